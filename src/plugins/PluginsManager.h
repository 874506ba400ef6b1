#pragma once
#include <map>
#include <optional>
#include <string>

/// The plug-in host's static facade. For now the remote game variables only.
class PluginsManager {
public:
    /// The remote game variable's text, or absent when it is unknown or not loaded.
    static std::optional<std::string> GetVariableValue(const std::string& name);
    /// Installs the loaded game variables (replacing any earlier set).
    static void SetGameVariables(std::map<std::string, std::string> variables);

private:
    static inline std::map<std::string, std::string> s_variables;
};
