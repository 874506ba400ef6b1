#pragma once
#include "engine/Engine.h"

/// A scene marker on health-bar objects; it has no behaviour.
class HealthBarScript : public engine::Behaviour {};
