#pragma once
#include <atomic>
#include <concepts>
#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace KVUtils::Diagnostics {

/// One argument of a formatted log line: its text form (numbers invariant, bools "True"/"False").
class FormatArg {
public:
    FormatArg(std::nullptr_t) {}
    FormatArg(const char* s) : m_text(s ? std::optional<std::string>(s) : std::nullopt) {}
    FormatArg(std::string s) : m_text(std::move(s)) {}
    FormatArg(std::string_view s) : m_text(std::string(s)) {}
    FormatArg(bool b) : m_text(b ? "True" : "False") {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) : m_text(std::to_string(v)) {}
    FormatArg(double v);
    FormatArg(float v);
    /// Empty for an absent value.
    const std::optional<std::string>& text() const { return m_text; }

private:
    std::optional<std::string> m_text;
};

/// The game's one logger. Each line opens with "KVLogs->Class->Method->>", the class and method being
/// those of the caller (captured at the call site), and goes to the native plug-in library's print entry.
/// The message of `Log` is always an argument, never a template, so braces in it are written unchanged.
/// Any thread may call it.
class Debug {
public:
#if defined(__cpp_lib_source_location)
    using Where = std::source_location;
#else
    // Compilers without the source-location builtin (clang 14 on this library): the bare function name.
    struct Where {
        const char* m_function = "";
        static constexpr Where current(const char* function = __builtin_FUNCTION()) {
            return Where{function};
        }
        constexpr const char* function_name() const { return m_function; }
    };
#endif
    static constexpr const char* prefix = "KVLogs";

    static void Log(std::string_view message = {}, Where where = Where::current());
    /// Composite formatting ("{0}", doubled braces); no argument list fills "{0}" with empty text.
    static void LogFormat(std::string_view format, Where where = Where::current());
    static void LogFormat(std::string_view format, const std::vector<FormatArg>& args,
                          Where where = Where::current());
    static void LogImportant(std::string_view format, Where where = Where::current());
    static void LogImportant(std::string_view format, const std::vector<FormatArg>& args,
                             Where where = Where::current());
    /// "Exception:" followed by the failure's message.
    static void LogException(const std::exception& e, Where where = Where::current());
    static void LogException(std::string_view message, Where where = Where::current());
    /// When the debug switch is on, saves `data` as the label's reply file under "Debug_Data".
    static bool SaveServerResponse(const std::string& label, const std::string& data);

    static bool DebugLogEnabled();
    static void SetDebugLogEnabled(bool on);
    static bool IsEditor();
    static void SetIsEditor(bool on);

    /// The class and method simple names from a compiler function signature; empty parts when not found.
    static std::pair<std::string, std::string> CallerOf(std::string_view signature);
    /// Fills a composite format; nullopt and `error` set on a malformed format or missing argument.
    static std::optional<std::string> Format(std::string_view format, const std::vector<FormatArg>& args,
                                             std::string* error = nullptr);
    /// Builds the finished line (exposed so tests can check a line without a sink).
    static std::string Log_Internal(const std::string& cls, const std::string& method,
                                    std::string_view format, const std::vector<FormatArg>* args);

private:
    static void PrintLogs(const std::string& line);
    static std::string GetTimeStampWithDate();
    static void DeleteFileRegex(const std::string& base, const std::string& folder);
};

}  // namespace KVUtils::Diagnostics
