#include "plugins/foundation/Debug.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/foundations/TextHelpers.h"
#include "engine/core/TextHelpers.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "services/NativeLog.h"

namespace fs = std::filesystem;

namespace KVUtils::Diagnostics {
namespace {

struct Switches {
    std::atomic<bool> debugLogEnabled;
    std::atomic<bool> isEditor;
    Switches()
        : debugLogEnabled(engine::Application::isDebugBuild()), isEditor(engine::Application::isEditor()) {}
};

Switches& S() {
    static Switches s;
    return s;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '~';
}

// Strips "<...>" template arguments from one name part.
std::string StripTemplate(std::string_view part) {
    std::string out;
    int depth = 0;
    for (char c : part) {
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0)
            out += c;
    }
    return out;
}

}  // namespace

FormatArg::FormatArg(double v) : m_text(TextHelpers::ShortestText(v)) {}
FormatArg::FormatArg(float v) : m_text(TextHelpers::ShortestText(v)) {}

std::pair<std::string, std::string> Debug::CallerOf(std::string_view sig) {
    if (auto with = sig.find(" [with "); with != std::string_view::npos) sig = sig.substr(0, with);
    // The first '(' outside template brackets opens the parameter list of the named function.
    int angle = 0;
    size_t open = std::string_view::npos;
    for (size_t i = 0; i < sig.size(); ++i) {
        char c = sig[i];
        if (c == '<')
            ++angle;
        else if (c == '>' && angle > 0)
            --angle;
        else if (c == '(' && angle == 0) {
            // "operator()" names the call operator itself
            if (i >= 8 && sig.substr(i - 8, 8) == "operator" && i + 1 < sig.size() && sig[i + 1] == ')') {
                ++i;
                continue;
            }
            open = i;
            break;
        }
    }
    if (open == std::string_view::npos || open == 0) return {};
    // Walk back over the qualified name to the space that ends the return type.
    size_t start = open;
    angle = 0;
    while (start > 0) {
        char c = sig[start - 1];
        if (c == '>')
            ++angle;
        else if (c == '<')
            --angle;
        else if (angle == 0 && !(IsNameChar(c) || c == ':' || c == '(' || c == ')'))
            break;
        --start;
    }
    std::string_view name = sig.substr(start, open - start);
    std::vector<std::string> parts;
    angle = 0;
    size_t from = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++angle;
        else if (name[i] == '>')
            --angle;
        else if (angle == 0 && name[i] == ':' && name[i + 1] == ':') {
            parts.push_back(StripTemplate(name.substr(from, i - from)));
            from = i + 2;
            ++i;
        }
    }
    parts.push_back(StripTemplate(name.substr(from)));
    std::string method = parts.back();
    std::string cls = parts.size() >= 2 ? parts[parts.size() - 2] : std::string();
    return {cls, method};
}

std::optional<std::string> Debug::Format(std::string_view f, const std::vector<FormatArg>& args,
                                         std::string* error) {
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return fail("Input string was not in a correct format.");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = f.find('}', i);
        if (close == std::string_view::npos) return fail("Input string was not in a correct format.");
        std::string_view placeholder = f.substr(i + 1, close - i - 1);
        size_t end = placeholder.find_first_of(",:");
        const std::string number = engine::TextHelpers::TrimEnd(placeholder.substr(0, end), " ");
        size_t index = 0;
        auto r = std::from_chars(number.data(), number.data() + number.size(), index);
        if (number.empty() || r.ec != std::errc() || r.ptr != number.data() + number.size())
            return fail("Input string was not in a correct format.");
        if (index >= args.size())
            return fail(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        if (args[index].text()) out += *args[index].text();
        i = close;
    }
    return out;
}

std::string Debug::Log_Internal(const std::string& cls, const std::string& method, std::string_view format,
                                const std::vector<FormatArg>* args) {
    std::string error;
    auto head = Format("{0}->{1}->{2}->>", {FormatArg(prefix), FormatArg(cls.empty() ? "NotFound" : cls),
                                            FormatArg(method.empty() ? "NotFound" : method)});
    std::string templ = *head + std::string(format.empty() ? std::string_view("{0}") : format);
    static const std::vector<FormatArg> kOneEmpty{FormatArg(std::string())};
    auto line = Format(templ, args ? *args : kOneEmpty, &error);
    if (!line) return *Format("{0}->Exception->{1}", {FormatArg(prefix), FormatArg(error)});
    return *line;
}

void Debug::PrintLogs(const std::string& line) {
    services::NativeLog::Print(line);
}

void Debug::Log(std::string_view message, Where where) {
    auto [cls, method] = CallerOf(where.function_name());
    std::vector<FormatArg> args{FormatArg(message)};
    PrintLogs(Log_Internal(cls, method, "{0}", &args));
}

void Debug::LogFormat(std::string_view format, Where where) {
    auto [cls, method] = CallerOf(where.function_name());
    PrintLogs(Log_Internal(cls, method, format.empty() ? std::string_view("{0}") : format, nullptr));
}

void Debug::LogFormat(std::string_view format, const std::vector<FormatArg>& args, Where where) {
    auto [cls, method] = CallerOf(where.function_name());
    PrintLogs(Log_Internal(cls, method, format.empty() ? std::string_view("{0}") : format, &args));
}

void Debug::LogImportant(std::string_view format, Where where) {
    LogFormat(format, where);
}

void Debug::LogImportant(std::string_view format, const std::vector<FormatArg>& args, Where where) {
    LogFormat(format, args, where);
}

void Debug::LogException(const std::exception& e, Where where) {
    LogException(std::string_view(e.what()), where);
}

void Debug::LogException(std::string_view message, Where where) {
    auto [cls, method] = CallerOf(where.function_name());
    std::vector<FormatArg> args{FormatArg(message)};
    PrintLogs(Log_Internal(cls, method, "Exception:{0}", &args));
}

bool Debug::DebugLogEnabled() {
    return S().debugLogEnabled;
}
void Debug::SetDebugLogEnabled(bool on) {
    S().debugLogEnabled = on;
}
bool Debug::IsEditor() {
    return S().isEditor;
}
void Debug::SetIsEditor(bool on) {
    S().isEditor = on;
}

std::string Debug::GetTimeStampWithDate() {
    using namespace std::chrono;
    auto now = engine::WallClock::Now();
    auto day = floor<days>(now);
    year_month_day ymd(day);
    hh_mm_ss t(floor<seconds>(now - day));
    return std::to_string(unsigned(ymd.day())) + "_" + std::to_string(t.hours().count()) + "_" +
           std::to_string(t.minutes().count()) + "_" + std::to_string(t.seconds().count());
}

void Debug::DeleteFileRegex(const std::string& base, const std::string& folder) {
    try {
        for (auto& entry : fs::directory_iterator(folder)) {
            std::string path = entry.path().string();
            for (auto& c : path)
                if (c == '\\') c = '/';
            if (path.find(base) != std::string::npos) fs::remove(entry.path());
        }
    } catch (const std::exception& e) {
        PrintLogs(std::string("KVPlugins->DeleteFileRegex->>Exception:") + e.what());
    }
}

bool Debug::SaveServerResponse(const std::string& label, const std::string& data) {
    if (!DebugLogEnabled()) return true;
    try {
        const std::string folder = KVPlugins::KVRuntarManager::GetKVPluginsDataFolderPath() + "/Debug_Data";
        DeleteFileRegex(folder + "/" + label, folder);
        const std::string path = folder + "/" + label + "_" + GetTimeStampWithDate() + ".txt";
        std::error_code ec;
        if (!fs::is_directory(folder)) {
            if (fs::create_directories(folder, ec) || fs::is_directory(folder))
                PrintLogs("KVPluginsLogs->CreateDirectory->>Created Directory at Path:" + path);
            else
                PrintLogs("KVPluginsLogs->CreateDirectory->>Exception:" + ec.message());
        }
        bool written = false;
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            if (out) {
                out << data;
                out.close();
                written = static_cast<bool>(out);
            }
            if (!written) PrintLogs("KVPlugins->WriteFile->>Exception: could not write " + path);
        }
        PrintLogs("KVPlugins->WriteFile->>Write file to " + path +
                  ", Succeed:" + (written ? "True" : "False"));
        return written;
    } catch (const std::exception& e) {
        PrintLogs(std::string("KVPlugins->SaveServerResponse->>Exception:") + e.what());
        return false;
    }
}

}  // namespace KVUtils::Diagnostics
