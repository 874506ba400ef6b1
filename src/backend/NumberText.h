#pragma once
#include <string>

namespace Kestrune {

/// The shortest decimal text that reads back as the same number: 1500 gives "1500", 12.5 gives "12.5".
std::string DecimalText(double value);
/// The same for a 32-bit float, read with its own precision: 2.5f gives "2.5", 0.1f gives "0.1".
std::string DecimalText(float value);

}  // namespace Kestrune
