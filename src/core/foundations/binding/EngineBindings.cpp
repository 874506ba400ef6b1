#include "core/foundations/binding/BindableType.h"
#include "engine/ui/Text.h"

// Engine components whose members the binding components reach by member path: a label by its text and
// colour.

namespace {
using Text = engine::Text;  // registered under the engine's own type name, as content names it
}  // namespace

BINDABLE_TYPE(Text) {
    type.Property<std::string>(
        "text", [](const Text& t) { return t.text(); }, [](Text& t, const std::string& v) { t.SetText(v); });
    type.Property<engine::Color>(
        "color", [](const Text& t) { return t.color; }, [](Text& t, const engine::Color& v) { t.color = v; });
}
