#pragma once
#include "engine/Engine.h"

/// A placeholder component of list templates; it has no behaviour.
class listcheck : public engine::Behaviour {};
