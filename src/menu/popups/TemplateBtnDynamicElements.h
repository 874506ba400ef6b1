#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

/// One item of a CreateScrollList: the button's text, picture and click call (which gets the button's name).
struct TemplateBtnDynamicElements {
    std::string m_btnChildText;
    engine::Ref<engine::Sprite> m_btnChildImage;
    std::function<void(const std::string&)> buttonClickMethod;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_btnChildText", &TemplateBtnDynamicElements::m_btnChildText},
                               std::pair{"m_btnChildImage", &TemplateBtnDynamicElements::m_btnChildImage});
    }
};
