/*
 * Fills a popup that sets two economy rows side by side and passes control on when it closes.
 * SetInfo writes the heading and three value pairs and stores the callback; ClosePopUp, which is
 * bound for the scene, dismisses the popup and then runs that callback. The remaining functions
 * turn numbers into coloured text.
 */
#include "pvp_screens/PlayerBaseEconomyUpgradePopUp.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/ColorManager.h"
#include "pvp/BaseUpgradeLevels.h"

ENGINE_COMPONENT(PlayerBaseEconomyUpgradePopUp) {
    using P = PlayerBaseEconomyUpgradePopUp;
    type.Base<PopUp>()
        .Field("subHeadingText", &P::subHeadingText)
        .Field("vaultValue1Text", &P::vaultValue1Text)
        .Field("vaultValue2Text", &P::vaultValue2Text)
        .Field("supplyValue1Text", &P::supplyValue1Text)
        .Field("supplyValue2Text", &P::supplyValue2Text)
        .Field("diamondperhourValue1Text", &P::diamondperhourValue1Text)
        .Field("diamondperhourValue2Text", &P::diamondperhourValue2Text);
    type.Method("ClosePopUp", &P::ClosePopUp);
}

namespace {

// The fallback is the same mid grey written as 128 of 255, about 0.5 per channel, for when no
// ColorManager exists.
engine::Color Grey() {
    if (auto* cm = ColorManager::Get()) return cm->Grey_Color;
    return engine::Color{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
}

// Both texts take the same colour, so a pair reads as one unit. A text not assigned in the scene
// is skipped without affecting its partner.
void Pair(const engine::Ref<engine::Text>& first, const engine::Ref<engine::Text>& second,
          const std::string& a, const std::string& b, bool changed) {
    const engine::Color color = changed ? ColorManager::WhiteColor() : Grey();
    if (auto* t = first.get()) t->SetText(ColorManager::SetColor(color, a));
    if (auto* t = second.get()) t->SetText(ColorManager::SetColor(color, b));
}

}  // namespace

std::string PlayerBaseEconomyUpgradePopUp::Decimal(float value) {
    return TextHelpers::ShortestText(value);
}

void PlayerBaseEconomyUpgradePopUp::SetInfo(int currentbaselevel, const EconomyProgressionData& previousdata,
                                            const EconomyProgressionData& currentdata,
                                            std::function<void()> closecallbackIn) {
    if (auto* t = subHeadingText.get())
        t->SetText(LocalizationManager::GetTranslation("key_yourbasereached") + " <color=#FF6C46FF>" +
                   LocalizationManager::GetTranslation("key_level") + std::to_string(currentbaselevel) +
                   "</color>");
    // The caller compares the raw numbers, not the texts. A capacity going from 500 to 800 shows
    // both in white; 500 and 500 shows both in grey.
    Pair(vaultValue1Text, vaultValue2Text, std::to_string(previousdata.VaultCapacity()),
         std::to_string(currentdata.VaultCapacity()),
         previousdata.VaultCapacity() != currentdata.VaultCapacity());
    Pair(supplyValue1Text, supplyValue2Text, std::to_string(previousdata.IntelLimit()),
         std::to_string(currentdata.IntelLimit()), previousdata.IntelLimit() != currentdata.IntelLimit());
    Pair(diamondperhourValue1Text, diamondperhourValue2Text, Decimal(previousdata.ROIntelGeneration()),
         Decimal(currentdata.ROIntelGeneration()),
         previousdata.ROIntelGeneration() != currentdata.ROIntelGeneration());
    closecallback = std::move(closecallbackIn);
}

void PlayerBaseEconomyUpgradePopUp::ClosePopUp() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
    // The callback is copied to a local first, so the call below does not depend on the member
    // once the popup is deactivated. It runs last, so a popup it opens comes after this one is
    // dismissed.
    auto cb = closecallback;
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
    if (cb) cb();
}

// Values 3 and 5 give "3 >>5" inside one colour: a space before the arrows and none after.
std::string PlayerBaseEconomyUpgradePopUp::GetValueColoredText(int value1, int value2,
                                                               const engine::Color& color) {
    return ColorManager::SetColor(color, std::to_string(value1) + " >>" + std::to_string(value2));
}

std::string PlayerBaseEconomyUpgradePopUp::GetValueColoredText(float value1, float value2,
                                                               const engine::Color& color) {
    return ColorManager::SetColor(color, Decimal(value1) + " >>" + Decimal(value2));
}

std::string PlayerBaseEconomyUpgradePopUp::GetValueColoredText(float value, const engine::Color& color) {
    return ColorManager::SetColor(color, Decimal(value));
}
