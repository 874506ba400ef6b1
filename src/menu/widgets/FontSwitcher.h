#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Application.h"

/// Chooses the localisation source (and with it the fonts) by the device's system language when created.
class FontSwitcher : public engine::Behaviour {
public:
    /// Text assets of the three sources (CSV string tables).
    std::string m_englishSource = kBuiltInTable;
    std::string m_chineseSource = kBuiltInTable;
    std::string m_koreanSource = kBuiltInTable;

    void Awake() override;
    /// The source for a system language; other languages use the English one and switch to English.
    const std::string& SourceFor(engine::SystemLanguage language) const;

private:
    static constexpr const char* kBuiltInTable =
        "ZivorivEvedaData/game_variable_api_files/cdn_files/LocalizationData/LocalizationCSV";
};
