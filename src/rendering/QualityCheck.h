#pragma once

/// The device's quality class and the shader detail level it selects.
class QualityCheck {
public:
    enum Quality : int { LOW = 1, MEDIUM = 2, HIGH = 3 };

    static inline int CurrentQuality = MEDIUM;

    /// 1, 2, 3 set the engine's global maximum shader detail level to 200, 300, 500; other values do nothing.
    static void ChangeQualitySettings(int quality);
};
