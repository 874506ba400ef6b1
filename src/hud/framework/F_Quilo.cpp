/*
 * Writes event values to the debug log as text; the event number is dropped. ValueText tries a
 * fixed list of types in turn and gives an empty text for a missing value or an unlisted type.
 */
#include "hud/framework/F_Quilo.h"

#include <string>

void F_Quilo::OnEvent(int, const std::any& value) {
    engine::Debug::Log("Sending message [" + ValueText(value) + "] to Quilo");
}

std::string F_Quilo::ValueText(const std::any& value) {
    if (!value.has_value()) return "";
    // The cast matches the exact stored type: a long is not read as int and gives an empty text,
    // while 0.5f becomes "0.500000".
    if (auto* s = std::any_cast<std::string>(&value)) return *s;
    if (auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
    if (auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
    if (auto* f = std::any_cast<float>(&value)) return std::to_string(*f);
    if (auto* d = std::any_cast<double>(&value)) return std::to_string(*d);
    if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    return "";
}

ENGINE_COMPONENT(F_Analytics) {}
ENGINE_COMPONENT(F_Quilo) {
    type.Base<F_Analytics>();
}
