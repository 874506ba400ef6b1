/*
 * Describes the templates a level can load, each tied to one detail level and optionally to an
 * object that supplies its position and rotation.
 */
#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"

/// Loads a level's time-of-day set for the device's shader detail level.
class TODLoader : public engine::Behaviour {
public:
    // The numbers are compared directly with the shader system's maximum LOD, so changing one
    // changes which devices load the entry.
    enum class EQuality : int { EQuality_Low = 200, EQuality_Med = 300, EQuality_High = 500 };

    struct CTemplateToLoad {
        std::string m_sTemplatePath;
        engine::Ref<engine::GameObject> m_SpawnObject;
        EQuality m_eLODQuality = EQuality::EQuality_High;
        // Pairs each content name with its member; a new member needs a pair here to be listed.
        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_sTemplatePath", &CTemplateToLoad::m_sTemplatePath},
                                   std::pair{"m_SpawnObject", &CTemplateToLoad::m_SpawnObject},
                                   std::pair{"m_eLODQuality", &CTemplateToLoad::m_eLODQuality});
        }
    };

    std::vector<CTemplateToLoad> m_templatesToLoad;

    void Start() override;
    void OnDestroy() override;
    void OnTutorialProgression();
    static void SetDefaultShaderValues();

private:
    bool m_subscribed = false;
};
