#pragma once
#include <string>
#include <vector>

#include "core/persistence/CurrencyItem.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The price button of the store screens: a price in a game currency (icon and colour by currency), a
/// discounted price (struck price, reduced price, discount text) or a store product's price text.
class ButtonController : public engine::Behaviour {
public:
    /// Index 0 grind, 1 premium, 2 intel.
    std::vector<engine::Ref<engine::Sprite>> m_currencyIcons;
    engine::Ref<engine::Text> m_discountRate;
    engine::Ref<engine::Text> m_originalPrice;
    engine::Ref<engine::Text> m_newPrice;
    engine::Ref<engine::Text> m_preFix;
    engine::Ref<engine::Image> m_currencyIcon;
    engine::Ref<engine::Image> m_cancelImage;
    engine::Ref<engine::Text> m_IapPrice;

    void SetButton(const CurrencyItem& currency);
    void SetButton(const CurrencyItem& currency, float discount);
    /// The flag is not read: the look always follows the currency.
    void SetButton(const CurrencyItem& currency, float discount, bool forceDefaultColor);
    /// A plain label in the palette's green.
    void SetButton(const std::string& label);
    void SetIAPButton(const std::string& price, float discount);
    void SetIAPButton(const std::string& price);

    void SetGrindText();
    void SetIntelText();
    void SetPremiumText();
    void SetGrindColor();
    void SetIntelColor();
    void SetPremiumColor();
    void SetTextColor(const engine::Color& colour);

    void PlaySlideInAnim();
    void PlayUnfoldAnimation();
    void PlayFoldAnimation();

    /// The price after a discount of `percent`, truncated toward zero.
    static int DiscountedPrice(int price, float percent);
    /// "20%" and the coloured "OFF".
    static std::string DiscountText(float percent);

private:
    void SetCurrencyLook(eCurrencyType type);
    void SetIcon(std::size_t index);
};
