#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/shared/PackItem.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/widgets/StarRating.h"

/// One layout of a pack's contents, for packs of one item count: shared by the packs screen and the offer
/// popup, with the texts and pictures both show for an item.
class TemplateForOTOPacks {
public:
    /// One item slot of the layout.
    struct ItemsOfOTOPack {
        engine::Ref<engine::Image> m_imgItem;
        engine::Ref<engine::Text> m_txtItemName;
        engine::Ref<engine::Text> m_txtItemCount;
        engine::Ref<engine::Text> m_txtItemPower;
        engine::Ref<StarRating> m_StarRating;

        static auto ContentFields() {
            using S = ItemsOfOTOPack;
            return std::make_tuple(
                std::pair{"m_imgItem", &S::m_imgItem}, std::pair{"m_txtItemName", &S::m_txtItemName},
                std::pair{"m_txtItemCount", &S::m_txtItemCount},
                std::pair{"m_txtItemPower", &S::m_txtItemPower}, std::pair{"m_StarRating", &S::m_StarRating});
        }
    };

    engine::Ref<engine::GameObject> m_templateConainer;
    std::vector<ItemsOfOTOPack> m_allItemsInTemplate;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_templateConainer", &TemplateForOTOPacks::m_templateConainer},
                               std::pair{"m_allItemsInTemplate", &TemplateForOTOPacks::m_allItemsInTemplate});
    }

    /// The item's localised name; "No count found" (logged) for a kind without one.
    static std::string GetName(const PackItem& item);
    /// A weapon's coloured power and fully upgraded power, an aircraft's power, else the count.
    static std::string GetCountOrPower(const PackItem& item);
    /// The item's picture; none (logged) for a kind without one.
    static engine::Sprite* SetItemImages(const PackItem& item);
    /// The count text: "x " and the count, the "x " in a size tag when `fontSize` is above 0.
    static std::string CountText(const PackItem& item, float fontSize);
    /// Fills slot `index` with the item: picture, name, count or power and star rating. The weapon's threat
    /// and fully upgraded threat are added to `threat` and `maxThreat`.
    void FillSlot(std::size_t index, const PackItem& item, float fontSize, int& threat, int& maxThreat) const;

    /// The consumable background behind a slot's picture: its two circles coloured for the consumable's
    /// type (filled and hollow) and sized to the picture's height, then a copy of `background` put at the
    /// picture, as the second child of the picture's parent. Returns the copy (none for an item that is not
    /// a known consumable, or without a background), which the caller destroys with the next contents.
    static engine::GameObject* PlaceConsumableBackground(const ItemsOfOTOPack& slot, const PackItem& item,
                                                         engine::GameObject* background,
                                                         engine::Image* circle, engine::Image* hollowCircle);
    /// A weapon's or an aircraft's slot hides the background's circles.
    static void HideConsumableCircles(engine::Image* circle, engine::Image* hollowCircle);
};
