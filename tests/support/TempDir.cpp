/*
 * Creates uniquely named folders and redirects the data folder into one, undoing both on
 * destruction.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <system_error>

#include "engine/platform/Application.h"

namespace testsupport {

TempDir::TempDir(const std::string& label) {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("HOVREN_TEST_TMP");
    std::filesystem::path base = root ? root : std::filesystem::temp_directory_path() / "hovren-tests";
    // The process id separates concurrent test programs and the counter separates folders within
    // one: t-4211-0, then t-4211-1.
    m_path = base / (label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

OwnDataFolder::OwnDataFolder() : m_previous(engine::Application::persistentDataPath()) {
    engine::Application::SetDataFolder((m_dir.path() / "data").string());
}

OwnDataFolder::~OwnDataFolder() {
    engine::Application::SetDataFolder(m_previous);
}

}  // namespace testsupport
