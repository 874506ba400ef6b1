#pragma once
#include "engine/Engine.h"

/// The older camera post-processing component; what the game still uses of it is the stun flash.
class PostProcessing : public engine::Behaviour {
public:
    float m_StunDuration = 1.0f;  ///< seconds the flash takes to fade
    float m_Wash = 0.0f;          ///< white wash over the picture, 0..1
    float m_FrameBlend = 0.0f;    ///< blend of the captured frame over the live one, 0..1
    int m_CapturedFrame = -1;     ///< frame number of the last capture

    /// Captures the current frame and fades wash and frame blend from 1 to 0.
    void StartStun();

private:
    engine::Routine FadeStun();
    engine::Coroutine m_Stun;
};
