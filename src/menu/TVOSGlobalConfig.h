#pragma once

/// TV-remote settings shared by the screens and the in-level input.
class TVOSGlobalConfig {
public:
    /// Scales TV-remote drag positions around the drag start.
    static inline float IngameDragSensitivity = 0.7f;
    /// Whether the TV-remote cursor shows; levels switch it off.
    static inline bool bShowCursor = true;
};
