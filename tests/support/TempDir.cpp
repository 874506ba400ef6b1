#include "support/TempDir.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <system_error>

namespace testsupport {

TempDir::TempDir(const std::string& label) {
    static std::atomic<int> counter{0};
    const char* root = std::getenv("HOVREN_TEST_TMP");
    std::filesystem::path base = root ? root : std::filesystem::temp_directory_path() / "hovren-tests";
    m_path = base / (label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

}  // namespace testsupport
