#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/foundations/SingletonBehaviour.h"

/// Per-language letter spacing and scale of texts.
class LetterSpaceConfig : public SingletonBehaviour<LetterSpaceConfig> {
public:
    struct LangItem {
        std::string language;
        float value = 0.0f;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"language", &LangItem::language},
                                   std::pair{"value", &LangItem::value});
        }
    };

    std::vector<LangItem> LanguageScales;
    std::vector<LangItem> LanguagePads;
    std::string currentLanguage;
    float reduce = 0.0f;
    float pad = 0.0f;
    float Scale = 0.0f;

    /// The pad of the current language; 0 when none is listed.
    static float GetPad();
    /// The scale of the current language; false (and 0) when none is listed.
    static bool GetScale(float& scale);

private:
    static const LangItem* Find(const std::vector<LangItem>& items);
};
