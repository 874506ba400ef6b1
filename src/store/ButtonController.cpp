/*
 * Writes prices into a button's text fields and tints them by currency. The SetButton overloads
 * for a currency first apply the icon and colour through SetCurrencyLook, then fill the numbers;
 * the SetIAPButton overloads show ready-made price text and hide the currency parts. Most parts
 * are optional and skipped when not set. No overload restores what another has hidden, so a button
 * is best given one kind of content after it is spawned. The animation methods stand apart and
 * touch only the transform.
 */
#include "store/ButtonController.h"

#include <cmath>
#include <cstdio>

#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "menu/widgets/ColorManager.h"

ENGINE_COMPONENT(ButtonController) {
    type.Field("m_currencyIcons", &ButtonController::m_currencyIcons)
        .Field("m_discountRate", &ButtonController::m_discountRate)
        .Field("m_originalPrice", &ButtonController::m_originalPrice)
        .Field("m_newPrice", &ButtonController::m_newPrice)
        .Field("m_preFix", &ButtonController::m_preFix)
        .Field("m_currencyIcon", &ButtonController::m_currencyIcon)
        .Field("m_cancelImage", &ButtonController::m_cancelImage)
        .Field("m_IapPrice", &ButtonController::m_IapPrice);
    type.Method("PlaySlideInAnim", &ButtonController::PlaySlideInAnim);
    type.Method("PlayUnfoldAnimation", &ButtonController::PlayUnfoldAnimation);
    type.Method("PlayFoldAnimation", &ButtonController::PlayFoldAnimation);
}

namespace {
using controls::Show;
}  // namespace

// Works in double, so large prices keep their whole units. A price of 999 at 15 percent gives 999
// - 149.85 = 849.15, returned as 849; 5 at 50 percent gives 2.5, returned as 2.
int ButtonController::DiscountedPrice(int price, float percent) {
    const double p = price;
    return static_cast<int>(std::trunc(p + (static_cast<double>(percent) * -0.01) * p));
}

std::string ButtonController::DiscountText(float percent) {
    // The shortest text that reads back as the same percent, not cut to six significant digits.
    return TextHelpers::ShortestText(percent) + "%" +
           ColorManager::SetColor(ColorManager::Palette().White_Color, "OFF");
}

// An undiscounted price goes into the new-price text; the original price and discount texts are
// not touched.
void ButtonController::SetButton(const CurrencyItem& currency) {
    SetCurrencyLook(currency.type);
    if (m_newPrice) m_newPrice->SetText(std::to_string(currency.value));
}

void ButtonController::SetButton(const CurrencyItem& currency, float discount) {
    SetCurrencyLook(currency.type);
    if (m_originalPrice) m_originalPrice->SetText(std::to_string(currency.value));
    if (m_newPrice) m_newPrice->SetText(std::to_string(DiscountedPrice(currency.value, discount)));
    if (m_discountRate) m_discountRate->SetText(DiscountText(discount));
}

void ButtonController::SetButton(const CurrencyItem& currency, float discount, bool /*forceDefaultColor*/) {
    SetButton(currency, discount);
}

// The label uses the original-price text, where the plain currency price uses the new-price one,
// so a template for labels must have that field set.
void ButtonController::SetButton(const std::string& label) {
    if (!m_originalPrice) return;
    m_originalPrice->SetText(label);
    m_originalPrice->color = ColorManager::GreenColor();
}

// The price arrives as finished text, so no reduced amount is calculated; the discount only feeds
// the discount text.
void ButtonController::SetIAPButton(const std::string& price, float discount) {
    if (m_discountRate) m_discountRate->SetText(DiscountText(discount));
    if (m_IapPrice) {
        m_IapPrice->gameObject()->SetActive(true);
        m_IapPrice->SetText(price);
    }
    Show(m_originalPrice.get(), false);
    Show(m_currencyIcon.get(), false);
}

// Hides the new-price text, where the discounted overload hides the original one.
void ButtonController::SetIAPButton(const std::string& price) {
    if (m_IapPrice) {
        m_IapPrice->gameObject()->SetActive(true);
        m_IapPrice->SetText(price);
    }
    Show(m_newPrice.get(), false);
    Show(m_currencyIcon.get(), false);
}

void ButtonController::SetCurrencyLook(eCurrencyType type) {
    switch (type) {
        case eCurrencyType::PREMIUM:
            SetPremiumText();
            SetPremiumColor();
            break;
        case eCurrencyType::INTEL:
            SetIntelText();
            SetIntelColor();
            break;
        case eCurrencyType::GRIND:
            SetGrindText();
            SetGrindColor();
            break;
        // Other currency types keep the icon and colours already on the button.
        default:
            break;
    }
}

void ButtonController::SetIcon(std::size_t index) {
    // An index past the end of the icon list keeps the present sprite, so a short list does no
    // harm.
    if (m_currencyIcon && index < m_currencyIcons.size()) m_currencyIcon->sprite = m_currencyIcons[index];
}

void ButtonController::SetGrindText() {
    SetIcon(0);
}
void ButtonController::SetIntelText() {
    SetIcon(2);
}
void ButtonController::SetPremiumText() {
    SetIcon(1);
}
void ButtonController::SetGrindColor() {
    SetTextColor(ColorManager::Palette().Grey_Color);
}
void ButtonController::SetIntelColor() {
    SetTextColor(ColorManager::Palette().TextBlue_Color);
}
void ButtonController::SetPremiumColor() {
    SetTextColor(ColorManager::Palette().Yellow_Color);
}

void ButtonController::SetTextColor(const engine::Color& colour) {
    if (m_originalPrice) m_originalPrice->color = colour;
    // The cancel image takes the same colour as the price texts, so the set reads as one currency.
    if (m_cancelImage) m_cancelImage->color = colour;
    if (m_newPrice) m_newPrice->color = colour;
}

void ButtonController::PlaySlideInAnim() {
    auto* t = transform();
    auto local = t->localPosition();
    // The start is set in local space, while the rounding below works on the world position.
    t->SetLocalPosition({-1000.0f, local.y, local.z});
    engine::Ref<engine::Transform> moved(t);
    // Each step rounds x to a whole unit and keeps y and z. The Ref stops the callback from
    // touching a transform destroyed during the one-second move.
    engine::TweenMoveX(t, 25.0f, 1.0f)->OnUpdate([moved] {
        if (!moved) return;
        auto p = moved->position();
        moved->SetPosition({std::round(p.x), p.y, p.z});
    });
}

void ButtonController::PlayUnfoldAnimation() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    rect->SetLocalScale({1.0f, 0.0f, 1.0f});
    // A pivot at the top edge makes the height grow downwards from there, from scale 0 to 1. Both
    // scale and pivot are set before the tween, which starts from the current scale.
    rect->SetPivot({0.5f, 1.0f});
    engine::TweenScale(rect, engine::Vector3(1.0f, 1.0f, 1.0f), 1.0f);
}

void ButtonController::PlayFoldAnimation() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    // With the pivot at the bottom edge, the button shrinks down onto it. It ends at zero height
    // but stays active.
    rect->SetPivot({0.5f, 0.0f});
    engine::TweenScale(rect, engine::Vector3(1.0f, 0.0f, 1.0f), 1.0f);
}
