#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/ItemContainer.h"

class CurrencyContainer;
class StarRating;

/// A store bar's tab for one weapon: picture, name, power, stars and price.
class WeaponContainer : public ItemContainer {
public:
    engine::Ref<engine::Image> m_mainImage;
    engine::Ref<engine::Text> m_headingText;
    /// The weapon's maximum power.
    engine::Ref<engine::Text> m_consumableCount;
    engine::Ref<engine::Text> m_threatRating;
    bool m_isUnloadRequired = false;
    engine::Ref<engine::GameObject> m_lockImage;
    std::vector<engine::Ref<engine::GameObject>> m_stars;
    engine::Ref<StarRating> m_StarRating;
    engine::Ref<CurrencyContainer> m_Currency;

    /// Shows the first `count` upgrade stars.
    void SetUpStars(int count);
    /// Colours the first `count` stars orange.
    void ChangeStarColor(int count);
    /// A placeholder that ignores presses: no picture, the coming-soon heading.
    void SetToComingSoon();
    void OnDestroy() override;
};
