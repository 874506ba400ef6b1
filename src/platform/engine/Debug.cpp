/*
 * Sends log lines of four levels through Write, which shortens an oversized line and passes it to
 * the installed sink, or to stderr when there is none. One mutex guards reading and replacing the
 * sink.
 */
#include "engine/Debug.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

// Built on first use, so logging from another file's static initialiser finds a constructed sink.
Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        case LogType::Exception:
            return "exception: ";
        default:
            return "";
    }
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    // Owns the shortened text, because message is only a view and must stay valid until the line
    // is written.
    std::string cut;
    if (message.size() > kMaxLineLength) {
        // Cut on a whole UTF-8 character: step back over continuation bytes.
        std::size_t end = kMaxLineLength;
        while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
        cut.assign(message.substr(0, end));
        // For 5000 ASCII bytes this keeps 4096 and appends "... (904 more bytes)".
        cut += "... (" + std::to_string(message.size() - end) + " more bytes)";
        message = cut;
    }
    // Copied under the lock but called outside it, so a sink may itself log or call SetSink
    // without deadlock.
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(type, message);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

}  // namespace engine
