#pragma once
#include <string>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"

/// One tile of the crate reel: the item's key, picture and the texts the information panel shows.
class GatchaItemContainer : public engine::Behaviour {
public:
    std::string Key;
    std::string ItemHeader;
    std::string ItemDesc;
    TypeInfoScript::ConsumableType ConsumableType = TypeInfoScript::ConsumableType::NONE;
    engine::Ref<engine::Image> m_itemImage;
    engine::Ref<engine::Image> m_consumableBG;
    engine::Ref<engine::Image> m_consumableRing;

    const std::string& ItemKey() const { return Key; }
    /// Hides the consumable background and ring of a tile that is no consumable.
    void Init();
};
