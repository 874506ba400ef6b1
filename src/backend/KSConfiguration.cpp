#include "backend/KSConfiguration.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/content/Resources.h"

namespace Kestrune {

namespace {
void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}
}  // namespace

KSConfiguration KSConfiguration::Parse(const std::string& text) {
    KSConfiguration config;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogError(std::string("KSConfiguration: unreadable settings in ") + RESOURCE);
        return config;
    }
    ReadText(j, "sandboxHost", config.sandboxHost);
    ReadText(j, "productionHost", config.productionHost);
    ReadText(j, "appId", config.appId);
    ReadText(j, "secretKey", config.secretKey);
    auto timeout = j.find("httpTimeoutSeconds");
    if (timeout != j.end() && timeout->is_number() && timeout->get<double>() > 0)
        config.httpTimeoutSeconds = timeout->get<double>();
    auto bound = j.find("maxReplyBytes");
    if (bound != j.end() && bound->is_number_unsigned() && bound->get<std::uint64_t>() > 0 &&
        bound->get<std::uint64_t>() <= std::numeric_limits<std::size_t>::max())
        config.maxReplyBytes = static_cast<std::size_t>(bound->get<std::uint64_t>());
    return config;
}

KSConfiguration KSConfiguration::Load() {
    KSConfiguration config;
    if (auto* asset = engine::Resources::Load<engine::TextAsset>(RESOURCE))
        config = Parse(asset->text());
    else
        engine::Debug::LogError(std::string("KSConfiguration: settings missing: ") + RESOURCE);
    // A deployment's id and secret come from its environment, so no key ships in the content.
    if (const char* id = std::getenv(APP_ID_SETTING); id && *id) config.appId = id;
    if (const char* key = std::getenv(SECRET_KEY_SETTING); key && *key) config.secretKey = key;
    return config;
}

}  // namespace Kestrune
