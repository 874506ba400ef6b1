#include "rendering/ScanLineEffect.h"

ENGINE_COMPONENT(ScanLineEffect) {
    type.Field("scratch", &ScanLineEffect::scratch).Field("m_LineDensity", &ScanLineEffect::m_LineDensity);
}
