#pragma once
#include "engine/Engine.h"

/// A scene marker beside the preference labels; it has no behaviour.
class PlayerPrefManagerScript : public engine::Behaviour {};
