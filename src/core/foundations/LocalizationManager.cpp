/*
 * Resolves a key by asking the sources in order; the first non-empty text in the current language
 * wins, and without one the key itself is returned.
 */
#include "core/foundations/LocalizationManager.h"

#include "engine/Engine.h"

void LocalizationManager::UpdateSources() {
    // Being static, the hook is registered once, on the first call.
    static const engine::WorldHook hook(engine::World::Phase::Reset, [] { LocalizationManager::Reset(); });
    if (s_sources.empty()) s_sources.push_back(std::make_shared<LanguageSource>());
}

std::string LocalizationManager::GetTranslation(const std::string& key) {
    for (const auto& s : s_sources)
        if (s)
            if (const auto* t = s->Translation(key, s_language)) return *t;
    return key;
}

void LocalizationManager::Reset() {
    s_sources.clear();
    s_language = "English";
}
