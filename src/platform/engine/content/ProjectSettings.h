#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The project's settings document, "ProjectSettings.json" in the assets folder: {"layers": {"<number>":
/// "<name>", ...}} names the layers by number (0..31); a layer the document leaves out has no name. The
/// engine reads it on first use of the layer table: the game's layer names live in its content.
class ProjectSettings {
public:
    static constexpr const char* kFileName = "ProjectSettings.json";
    using LayerNames = std::array<std::string, 32>;

    /// The layers the engine names itself, used when the document cannot be read.
    static LayerNames BuiltInLayers();
    /// The document's layer table; none, with a logged error naming the file and the fault, when the file is
    /// missing or malformed (not JSON, no "layers" object, a number outside 0..31, an empty or repeated
    /// name).
    static std::optional<LayerNames> ReadLayers(const std::filesystem::path& file);
    /// Replaces the whole layer table (`LayerMask`) with the document's; false, with the error logged and the
    /// built-in layers in place, when it cannot be read.
    static bool LoadLayers(const std::filesystem::path& file);
    /// The document of the assets folder the engine runs on.
    static std::filesystem::path DefaultFile();
};

}  // namespace engine
