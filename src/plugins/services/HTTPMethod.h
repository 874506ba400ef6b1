/*
 * Gives two HTTP request kinds fixed numbers; a zero-initialised value means POST.
 */
#pragma once
#include <cstdint>

namespace KVPlugins {

enum class HTTPMethod : std::int32_t { POST = 0, GET = 1 };

}  // namespace KVPlugins
