#include "plugins/foundation/KVJsonHelper.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/foundations/TextHelpers.h"
#include "plugins/foundation/Debug.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;

void KVJsonHelper::PrintException(const std::exception& e, const std::string& label) {
    if (!Debug::DebugLogEnabled() && !Debug::IsEditor()) return;
    Debug::LogImportant("KVJsonHelper->{0}->>InnerException: {1}", {label, std::string(e.what())});
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        Debug::LogImportant("KVJsonHelper->{0}->>InnerException: {1}", {label, std::string(inner.what())});
    } catch (...) {
    }
}

bool KVJsonHelper::SameName(const std::string& a, const char* b) {
    return TextHelpers::EqualsIgnoreCase(a, b);
}

void KVJsonHelper::Strip(nlohmann::json& j, Settings settings) {
    if (j.is_array()) {
        for (auto& e : j) Strip(e, settings);
        return;
    }
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end();) {
        Strip(*it, settings);
        bool drop = it->is_null();
        if (settings == Settings::ignoreNullAndDefaultSettings)
            drop = drop || (it->is_boolean() && !it->get<bool>()) ||
                   (it->is_number() && it->get<double>() == 0.0) ||
                   (it->is_string() && it->get<std::string>().empty());
        it = drop ? j.erase(it) : std::next(it);
    }
}

bool KVJsonHelper::WriteText(const std::string& path, const std::string& text) {
    // A new file renamed into place: a reader never meets a half-written file.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("could not open " + temp);
        out << text;
        out.close();
        if (!out) throw std::runtime_error("could not write " + temp);
    }
    std::filesystem::rename(temp, path);
    return true;
}

bool KVJsonHelper::ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), {});
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return true;
}

}  // namespace KVPlugins
