#include "plugins/PluginsManager.h"

#include <utility>

std::optional<std::string> PluginsManager::GetVariableValue(const std::string& name) {
    auto it = s_variables.find(name);
    if (it == s_variables.end()) return std::nullopt;
    return it->second;
}

void PluginsManager::SetGameVariables(std::map<std::string, std::string> variables) {
    s_variables = std::move(variables);
}
