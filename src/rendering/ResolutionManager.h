#pragma once

/// Screen resolution as a fraction of the device's own.
class ResolutionManager {
public:
    static inline float xScaleFactorAndroid = 0.7f;
    /// Sets the resolution to the native size times `scale`, full screen.
    static void SetResolution(float scale);

private:
    static inline int s_nativeWidth = 0;
    static inline int s_nativeHeight = 0;
};
