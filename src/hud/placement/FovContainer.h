#pragma once
#include <string>

#include "core/persistence/UDictionary.h"

/// Fields of view by name.
class FovContainer : public UDictionary<std::string, float> {};
