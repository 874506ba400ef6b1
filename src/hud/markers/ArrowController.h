#pragma once
#include "engine/Engine.h"

/// A scene marker beside the hint arrows; it has no behaviour.
class ArrowController : public engine::Behaviour {};
