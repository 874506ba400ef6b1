#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Layer names (0..31) and masks built from them. Names come from the project's layer table.
class LayerMask {
public:
    int value = 0;
    LayerMask() = default;
    LayerMask(int v) : value(v) {}
    operator int() const { return value; }

    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Replaces a layer's name (the project table loads through this).
    static void SetLayerName(int layer, std::string name);
    static constexpr int Everything = ~0;
};

}  // namespace engine
