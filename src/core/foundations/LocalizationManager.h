#pragma once
// The game reads its texts through the engine's localisation package, under the names it has always used.
#include "engine/localization/LanguageSource.h"
#include "engine/localization/LocalizationManager.h"

using engine::LanguageSource;
using engine::LocalizationManager;
