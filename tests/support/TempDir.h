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

/// Points the game's data folder into a fresh folder for the object's life, so what the game keeps beside its
/// data folder (screen captures) is not shared with tests that run at the same time. The old folder comes
/// back.
class OwnDataFolder {
public:
    OwnDataFolder();
    ~OwnDataFolder();
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

private:
    TempDir m_dir{"data"};
    std::string m_previous;
};

}  // namespace testsupport
