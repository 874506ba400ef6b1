#pragma once
#include "engine/Engine.h"

/// A scene marker of a round-based level; it has no behaviour.
class RoundManagerScript : public engine::Behaviour {};
