#pragma once
#include "engine/Engine.h"

/// A marker component of the Hovren's template; it has no behaviour.
class CriticalHitCamEffect : public engine::Behaviour {};
