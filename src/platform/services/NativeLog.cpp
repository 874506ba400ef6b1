/*
 * Sends each printed line to two independent places: an optional file that `SetLogFile` opens and
 * `Print` appends to, and the engine log while the echo flag is on. The file handle is shared
 * under one mutex and the flag is atomic.
 */
#include "services/NativeLog.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engine/Debug.h"

namespace services {

namespace {

struct LogFile {
    std::mutex lock;
    std::FILE* file = nullptr;
    ~LogFile() {
        if (file) std::fclose(file);
    }
};

LogFile& File() {
    static LogFile f;
    return f;
}

std::atomic<bool>& Echo() {
    static std::atomic<bool> on{true};
    return on;
}

}  // namespace

void NativeLog::Print(std::string_view line) {
    {
        LogFile& f = File();
        std::lock_guard g(f.lock);
        if (f.file) {
            std::fwrite(line.data(), 1, line.size(), f.file);
            std::fputc('\n', f.file);
            // Flushed per line, so the file is current even if the process dies right after.
            std::fflush(f.file);
        }
    }
    if (Echo()) engine::Debug::Log(line);
}

bool NativeLog::SetLogFile(const std::string& path) {
    LogFile& f = File();
    std::lock_guard g(f.lock);
    // The old file is closed before the new one is tried, so a failed open leaves file output off.
    if (f.file) std::fclose(f.file);
    f.file = nullptr;
    if (path.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    f.file = std::fopen(path.c_str(), "w");
    return f.file != nullptr;
}

void NativeLog::SetEcho(bool on) {
    Echo() = on;
}

}  // namespace services
