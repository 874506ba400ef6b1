#pragma once
#include <string>

/// TV-remote settings shared by the screens and the in-level input; "tvossettings.txt" may override some.
class TVOSGlobalConfig {
public:
    static inline bool UseTapToClick = false;
    /// Scales TV-remote drag positions around the drag start.
    static inline float IngameDragSensitivity = 0.7f;
    static inline bool UseSwipeForMissionSelect = true;
    static inline float MissionSelectScrollThreshold = 0.3f;
    static inline bool EnableMissionSelect = false;
    static inline bool TapToFire = false;
    static inline bool bShowCursor = true;
    static inline bool bremoteHeldHorizontal = false;
    static inline float maxClickTime = 0.05f;

    /// Applies the settings text line by line; a later line for a key wins, a value that does not parse
    /// keeps the previous one.
    static void Apply(const std::string& text);
    /// Back to the built-in values.
    static void ResetToDefaults();
};
