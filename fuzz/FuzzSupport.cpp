/*
 * Gives a fuzzing process its own temporary data folders and a silent engine log, once, however
 * often Setup is called.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Application.h"

namespace fuzzsupport {

void Setup() {
    static const bool done = [] {
        char pattern[] = "/tmp/hovren-fuzz-XXXXXX";
        const char* dir = mkdtemp(pattern);
        if (!dir) std::abort();
        const std::filesystem::path root(dir);
        // Static because the exit handler captures nothing; made before the handler is registered,
        // it is still alive when the handler runs.
        static std::string made = root.string();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        std::filesystem::create_directories(root / "Resources");
        setenv("TMPDIR", dir, 1);
        engine::Application::SetDataFolder((root / "data").string());
        engine::Resources::SetRoot((root / "Resources").string());
        engine::Debug::SetSink([](engine::LogType, std::string_view) {});
        return true;
    }();
    (void)done;
}

}  // namespace fuzzsupport
