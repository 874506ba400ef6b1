#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Button.h"

/// One item of a CreateScrollList: the button's text, picture, the button made for it and its click call
/// (which gets the button's name).
struct TemplateBtnDynamicElements {
    std::string m_btnChildText;
    engine::Ref<engine::Sprite> m_btnChildImage;
    engine::Ref<engine::Button> m_btnRef;
    std::function<void(const std::string&)> buttonClickMethod;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_btnChildText", &TemplateBtnDynamicElements::m_btnChildText},
                               std::pair{"m_btnChildImage", &TemplateBtnDynamicElements::m_btnChildImage},
                               std::pair{"m_btnRef", &TemplateBtnDynamicElements::m_btnRef});
    }
};
