#pragma once
#include "engine/Engine.h"

/// An empty developer component.
class AssertTest : public engine::Behaviour {};
