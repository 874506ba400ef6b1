#include "rendering/QualityCheck.h"

void QualityCheck::ChangeQualitySettings(int quality) {
    switch (quality) {
        case LOW:
            m_globalMaximumLOD = 200;
            break;
        case MEDIUM:
            m_globalMaximumLOD = 300;
            break;
        case HIGH:
            m_globalMaximumLOD = 500;
            break;
        default:
            break;
    }
}
