/*
 * Loads the names of the 32 layers from a JSON document into `LayerMask`. `ReadLayers` parses the
 * file and has `ReadTable` check it entry by entry; the first fault is logged and rejects the
 * whole table. `LoadLayers` then installs either the result or the built-in names, so a partly
 * read table never reaches `LayerMask`.
 */
#include "engine/content/ProjectSettings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// A layer number written as a JSON key: decimal digits only, 0..31.
std::optional<int> LayerNumber(const std::string& key) {
    int n = -1;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, n);
    // `ptr != end` rejects trailing text: "12a" parses as 12 but stops before the "a". A number
    // too large for an int is caught by `ec`.
    if (key.empty() || ec != std::errc() || ptr != end || n < 0 || n > 31) return std::nullopt;
    return n;
}

// The fault of a "layers" object, or empty when it is a sound table.
std::string ReadTable(const nlohmann::json& layers, ProjectSettings::LayerNames& out) {
    if (!layers.is_object()) return "\"layers\" is missing or not an object";
    std::set<std::string> seen;
    for (const auto& [key, value] : layers.items()) {
        auto n = LayerNumber(key);
        if (!n) return "layer number \"" + key + "\" is not between 0 and 31";
        if (!value.is_string() || value.get<std::string>().empty()) return "layer " + key + " has no name";
        const auto& name = value.get_ref<const std::string&>();
        // Names must be unique across numbers. On a fault `out` may already hold earlier entries,
        // so the caller must discard it.
        if (!seen.insert(name).second) return "layer name \"" + name + "\" is used twice";
        out[*n] = name;
    }
    return {};
}

}  // namespace

ProjectSettings::LayerNames ProjectSettings::BuiltInLayers() {
    LayerNames names{};
    names[0] = "Default";
    return names;
}

std::optional<ProjectSettings::LayerNames> ProjectSettings::ReadLayers(const std::filesystem::path& file) {
    auto fail = [&file](const std::string& fault) -> std::optional<LayerNames> {
        Debug::LogError("ProjectSettings: " + file.string() + ": " + fault +
                        "; using the engine's built-in layers");
        return std::nullopt;
    };
    std::ifstream in(file);
    if (!in) return fail("cannot be read");
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return fail("is not a JSON document");
    if (!doc.is_object()) return fail("is not a JSON object");
    LayerNames names{};
    // An absent "layers" is passed on as null, which fails the object check in `ReadTable` and
    // shares its message.
    auto fault = ReadTable(doc.contains("layers") ? doc["layers"] : nlohmann::json(), names);
    if (!fault.empty()) return fail(fault);
    return names;
}

bool ProjectSettings::LoadLayers(const std::filesystem::path& file) {
    auto read = ReadLayers(file);
    const LayerNames names = read.value_or(BuiltInLayers());
    // Writes all 32 slots, empty names included, so nothing from an earlier table survives. The
    // built-in names are not merged in: a valid document without "0" leaves layer 0 unnamed.
    for (int layer = 0; layer < 32; ++layer) LayerMask::SetLayerName(layer, names[layer]);
    return read.has_value();
}

std::filesystem::path ProjectSettings::DefaultFile() {
    return std::filesystem::path(Application::streamingAssetsPath()) / kFileName;
}

}  // namespace engine
