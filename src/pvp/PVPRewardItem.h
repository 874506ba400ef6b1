#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
class Sprite;
class Texture2D;
}  // namespace engine

/// What a league prize item is.
enum class PVPRewardType : int {
    Weapon = 0,
    Vehicle = 1,
    Consumable = 2,
    Currency = 3,
    Energy = 4,
    League = 5,
    URL = 6
};

/// One prize item of a league's reward content. A URL item's key is a picture address, downloaded on demand.
class PVPRewardItem : public std::enable_shared_from_this<PVPRewardItem> {
public:
    /// The picture made from the downloaded image; none until it has loaded.
    std::shared_ptr<engine::Sprite> urlTexture;

    PVPRewardType ItemType() const { return m_itemType; }
    void SetItemType(PVPRewardType value) { m_itemType = value; }
    /// A catalogue key, a currency name, a league type name or a picture address, by the type.
    const std::string& ItemKey() const { return m_itemKey; }
    void SetItemKey(std::string value) { m_itemKey = std::move(value); }
    int ItemCount() const { return m_itemCount; }
    void SetItemCount(int value) { m_itemCount = value; }

    /// Starts the download on `component` when no picture is loaded and none is on its way.
    void FetchURLTexture(engine::Behaviour* component);
    /// The picture when loaded; otherwise starts its download on the online layer's component.
    engine::Sprite* GetUrlTexture();
    /// Downloads the key as a picture: a sprite over the whole texture, pivot (0, 0); none on an error.
    static engine::Routine WWWLoadData(std::shared_ptr<PVPRewardItem> item);

private:
    PVPRewardType m_itemType = PVPRewardType::Weapon;
    std::string m_itemKey;
    int m_itemCount = 0;
    std::shared_ptr<engine::Texture2D> m_texture;
    bool m_loading = false;
};
