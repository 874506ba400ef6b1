#pragma once
#include <optional>
#include <string>

/// Files of the cache and document stores. A store path is relative and stays inside its folder: an
/// absolute path or one with a ".." part is refused.
class StoreFile {
public:
    /// folder + "/" + path, or absent (with `error` set) for a path that would leave the folder.
    static std::optional<std::string> PathInside(const std::string& folder, const std::string& path,
                                                 std::string& error);
    /// The file's bytes; absent with `error` set when it cannot be read.
    static std::optional<std::string> Read(const std::string& file, std::string& error);
    /// Replaces the file's content (creating folders on the way); false with `error` set on failure.
    static bool Write(const std::string& file, const std::string& bytes, std::string& error);
};
