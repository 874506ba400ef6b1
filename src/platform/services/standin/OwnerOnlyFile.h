#pragma once
#include <string>

namespace services::standin {

/// Writes `text` as the file at `path`, readable by its owner only, and has it on the disk before it takes
/// the old file's place in one rename: a stop at any point leaves the old file or the new one whole. False
/// when any step failed (the old file is then as it was).
bool WriteOwnerOnlyFile(const std::string& path, const std::string& text);

}  // namespace services::standin
