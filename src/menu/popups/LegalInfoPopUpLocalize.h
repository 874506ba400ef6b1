#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

/// A label of the legal popup whose text is picked by the device's system language.
class LegalInfoPopUpLocalize : public engine::Behaviour {
public:
    struct TextSetting {
        engine::SystemLanguage m_SelectedLanguage = engine::SystemLanguage::English;
        std::string m_Text;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_SelectedLanguage", &TextSetting::m_SelectedLanguage},
                                   std::pair{"m_Text", &TextSetting::m_Text});
        }
    };

    engine::Ref<engine::Text> m_TextBox;
    std::vector<TextSetting> m_Config;

    void Awake() override;
    /// The text for `language`, else the English one; empty when neither is configured.
    std::string GetText(engine::SystemLanguage language) const;

private:
    const TextSetting* Find(engine::SystemLanguage language) const;
};
