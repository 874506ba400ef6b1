#pragma once

/// Screen resolution as a fraction of the device's own size, which the first Init records.
class ResolutionManager {
public:
    static inline int HighResolutionWidth = 0;
    static inline int HighResolutionHeight = 0;
    static inline int LowResolutionWidth = 0;
    static inline int LowResolutionHeight = 0;
    static inline float xScaleFactorAndroid = 0.7f;
    static inline float yScaleFactorAndroid = 0.7f;
    static inline bool bInit = false;

    /// Records the native size on the first call; sets the low size to the scale factors of it.
    static void Init();
    static void SetLowResolution();
    static void SetDefaultResolution();
    /// The native size times `scaleFactor`, full screen.
    static void SetResolution(float scaleFactor);
    static void SetHighResolution();
};
