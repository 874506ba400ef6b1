/*
 * Feeds one reused block of zeros through zlib and collects the compressed output.
 */
#include "support/ZlibZeros.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace testsupport {

std::string ZlibOfZeros(std::size_t size) {
    z_stream zs{};
    if (deflateInit(&zs, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("zlib could not start");
    const std::vector<unsigned char> zeros(std::size_t{1} << 20, 0);
    std::string out;
    unsigned char buf[65536];
    std::size_t left = size;
    int flush = Z_NO_FLUSH;
    // The body runs at least once, so size 0 still reaches Z_FINISH and yields a complete, empty
    // stream.
    do {
        const std::size_t n = std::min(left, zeros.size());
        left -= n;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        zs.next_in = const_cast<unsigned char*>(zeros.data());
        zs.avail_in = static_cast<uInt>(n);
        // A completely filled buffer may mean more output is pending, so deflate repeats until it
        // leaves space.
        do {
            zs.next_out = buf;
            zs.avail_out = sizeof buf;
            deflate(&zs, flush);
            out.append(reinterpret_cast<const char*>(buf), sizeof buf - zs.avail_out);
        } while (zs.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&zs);
    return out;
}

}  // namespace testsupport
