#pragma once
#include <string>
#include <vector>

namespace engine {

/// Reads comma- (or otherwise-) separated text into rows of fields (RFC 4180: quoted fields may hold the
/// separator, doubled quotes and line breaks), on libcsv.
class CsvReader {
public:
    using Rows = std::vector<std::vector<std::string>>;
    /// The rows; on malformed text (strict quoting) `error` gets a message and the rows read so far return.
    static Rows Parse(const std::string& text, char separator = ',', std::string* error = nullptr);
};

}  // namespace engine
