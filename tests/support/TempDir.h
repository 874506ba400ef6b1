#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

/// A fresh folder under the build's test area, removed when the object goes.
class TempDir {
public:
    explicit TempDir(const std::string& label = "t");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::string str() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace testsupport
