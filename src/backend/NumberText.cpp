#include "backend/NumberText.h"

#include "core/foundations/TextHelpers.h"

namespace Kestrune {

std::string DecimalText(double value) {
    return TextHelpers::ShortestText(value);
}

std::string DecimalText(float value) {
    return TextHelpers::ShortestText(value);
}

}  // namespace Kestrune
