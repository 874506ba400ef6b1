#pragma once
#include "engine/Engine.h"

/// The scan-line image effect on the Hovren camera; `scratch` adds the static of a damaged feed.
class ScanLineEffect : public engine::Behaviour {
public:
    bool scratch = false;
    float m_LineDensity = 1.0f;
};
