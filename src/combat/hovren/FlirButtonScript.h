#pragma once
#include <string>

#include "audio/GameSoundScript.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// The vision button's label, sounds and disabled overlay, following the Hovren's thermal flag.
class FlirButtonScript : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_LabelFlir;
    engine::Ref<GameSoundScript> m_FlirOnSoundRef;
    engine::Ref<GameSoundScript> m_FlirOffSoundRef;
    engine::Ref<engine::GameObject> m_FlirDisabled;

    void Awake() override;
    void OnDestroy() override;

    void OnFlirOn();
    void OnFlirOff();

private:
    void SetLabel(const std::string& stateKey, const engine::Color& color);
};
