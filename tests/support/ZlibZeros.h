#pragma once
#include <cstddef>
#include <string>

namespace testsupport {

/// A zlib stream of `size` zero bytes, deflated a megabyte at a time: a few hundred bytes a megabyte, so
/// a stream that inflates far past any bound costs the test little memory to make.
std::string ZlibOfZeros(std::size_t size);

}  // namespace testsupport
