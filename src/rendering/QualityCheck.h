#pragma once

/// The device's quality class and the shader detail level it selects.
class QualityCheck {
public:
    enum Quality : int { LOW = 1, MEDIUM = 2, HIGH = 3 };

    static inline int CurrentQuality = MEDIUM;
    /// Maximum shader detail level chosen by the last `ChangeQualitySettings` (200, 300 or 500).
    static inline int m_globalMaximumLOD = 300;

    /// 1, 2, 3 select the shader detail levels 200, 300, 500; other values change nothing.
    static void ChangeQualitySettings(int quality);
};
