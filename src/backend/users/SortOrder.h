/*
 * Names the two sort directions, with ascending as the zero value.
 */
#pragma once

namespace Kestrune {

enum class SortOrder { SORT_ASC = 0, SORT_DESC = 1 };

}  // namespace Kestrune
