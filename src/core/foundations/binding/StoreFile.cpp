#include "core/foundations/binding/StoreFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::optional<std::string> StoreFile::PathInside(const std::string& folder, const std::string& path,
                                                 std::string& error) {
    const fs::path relative(path);
    bool leaves = path.empty() || relative.is_absolute() || relative.has_root_name();
    for (const auto& part : relative)
        if (part == "..") leaves = true;
    if (leaves) {
        error = "the path \"" + path + "\" leaves its folder";
        return std::nullopt;
    }
    return folder + "/" + path;
}

std::optional<std::string> StoreFile::Read(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool StoreFile::Write(const std::string& file, const std::string& bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    // Written beside the file and moved over it, so a failed write never leaves half a file.
    const std::string temporary = file + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            error = "cannot write " + file;
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        error = "cannot write " + file + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}
