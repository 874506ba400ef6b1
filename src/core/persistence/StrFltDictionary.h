#pragma once
#include <string>

#include "core/persistence/UDictionary.h"

/// Text to float, set in content.
class StrFltDictionary : public UDictionary<std::string, float> {};
