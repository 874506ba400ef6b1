#pragma once

/// The device class's shader detail level (200 low, 300 medium, 500 high).
class QualityLevel {
public:
    static inline int m_iShaderLODLevel = 500;
};
