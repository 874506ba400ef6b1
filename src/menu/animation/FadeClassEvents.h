#pragma once
#include "engine/core/EventEntries.h"

/// A completion event of FadeChildObjects whose calls are set in content.
using FadeClassEvents = engine::EventEntries;
