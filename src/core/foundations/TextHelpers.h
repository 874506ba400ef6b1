#pragma once
#include "engine/core/TextHelpers.h"

// The game uses the engine's text helpers under their plain name: one definition for both floors.
using engine::TextHelpers;
