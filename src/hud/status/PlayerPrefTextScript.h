#pragma once
#include <string>

#include "engine/Engine.h"

namespace engine {
class Text;
}

/// A label that shows one value of the preferences store.
class PlayerPrefTextScript : public engine::Behaviour {
public:
    enum class PrefType : int { PT_Int = 0, PT_Float = 1, PT_String = 2 };

    PrefType m_PrefType = PrefType::PT_Int;
    std::string m_PrefName;
    std::string m_DefaultValue;
    engine::Ref<engine::Text> m_TextMesh;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnPlayerPrefsChanged();
};
