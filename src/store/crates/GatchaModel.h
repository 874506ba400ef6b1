/*
 * Holds the picture, texts, key and consumable type of a reel item and raises a property change
 * when the picture is set.
 */
#pragma once
#include <string>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/BaseModel.h"
#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"

/// A bindable record of one crate reel item; only a new picture is announced.
class GatchaModel : public BaseModel {
public:
    // The property name handed to OnPropertyChanged; a listener that picks out picture changes
    // must compare with this same text.
    static constexpr const char* SPRITE = "Sprite";

    engine::Ref<engine::Sprite> Sprite() const { return m_sprite; }
    void SetSprite(engine::Ref<engine::Sprite> sprite) {
        // Stored before the announcement, so a listener that calls Sprite() from its handler
        // already gets the new picture. Setting the same picture again is announced too.
        m_sprite = std::move(sprite);
        OnPropertyChanged(SPRITE);
    }
    const std::string& ItemHeader() const { return m_itemHeader; }
    void SetItemHeader(const std::string& v) { m_itemHeader = v; }
    const std::string& ItemDesc() const { return m_itemDesc; }
    void SetItemDesc(const std::string& v) { m_itemDesc = v; }
    const std::string& ItemKey() const { return m_itemKey; }
    void SetItemKey(const std::string& v) { m_itemKey = v; }
    TypeInfoScript::ConsumableType ConsumableType() const { return m_consumableType; }
    void SetConsumableType(TypeInfoScript::ConsumableType v) { m_consumableType = v; }

private:
    engine::Ref<engine::Sprite> m_sprite;
    std::string m_itemHeader, m_itemDesc, m_itemKey;
    TypeInfoScript::ConsumableType m_consumableType = TypeInfoScript::ConsumableType::NONE;
};
