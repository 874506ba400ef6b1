#pragma once

/// The campaign map screen; only its shown flag exists yet.
class MapScreenUIController {
public:
    /// The campaign map is the shown screen.
    static inline bool m_isMapScreen = false;
};
