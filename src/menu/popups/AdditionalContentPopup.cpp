/*
 * Shows the picture and two-coloured name of the tier next in line for download and runs one of
 * two callbacks on the player's answer. Start fills in the tier from TierwiseAssetbundleManager,
 * while the callbacks arrive separately through SetPopUpInformation. Either button uses up both
 * callbacks, so they have to be set again before the next question.
 */
#include "menu/popups/AdditionalContentPopup.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/state/GlobalManager.h"
#include "core/state/TierwiseAssetbundleManager.h"
#include "engine/rendering/Sprite.h"
#include "menu/widgets/ColorManager.h"
#include "missions/TierbaseMissions.h"

ENGINE_COMPONENT(AdditionalContentPopup) {
    type.Base<PopUp>();
    type.Field("m_tierImage", &AdditionalContentPopup::m_tierImage);
    type.Field("m_tierName", &AdditionalContentPopup::m_tierName);
    type.Field("m_tierNamePart1Color", &AdditionalContentPopup::m_tierNamePart1Color);
    type.Field("m_tierNamePart2Color", &AdditionalContentPopup::m_tierNamePart2Color);
    type.Field("m_noOfCharToSplitForTierName", &AdditionalContentPopup::m_noOfCharToSplitForTierName);
    type.Method("YesBtnClicked", &AdditionalContentPopup::YesBtnClicked);
    type.Method("NoBtnClicked", &AdditionalContentPopup::NoBtnClicked);
    type.Method("Reset", &AdditionalContentPopup::Reset);
}

void AdditionalContentPopup::Start() {
    // The tier index is one below the stored priority: a priority of 3 gives index 2 and the
    // picture "Tier2_Image".
    SetPopUpInfo(TierwiseAssetbundleManager::m_PriorityToDownload - 1);
}

void AdditionalContentPopup::SetPopUpInfo(int tierIndex) {
    const std::string tier = std::to_string(tierIndex);
    auto* picture =
        GeneralUtils::UtilityClass::Load<engine::Sprite>("TierInfoRelatedImages/Tier" + tier + "_Image");
    // A missing picture is logged and the method goes on, so the name still appears.
    if (!picture)
        engine::Debug::LogError("Image with name Tier" + tier +
                                "_Image not found in \\Assets\\Resources\\TierInfoRelatedImages");
    else if (m_tierImage)
        m_tierImage->sprite = picture;
    auto* gm = GlobalManager::Get();
    auto record = gm ? gm->GetTierFromDatawarehouseByTierIndex(tierIndex) : nullptr;
    const std::string name = record ? LocalizationManager::GetTranslation(record->TierName()) : "";
    if (name.empty()) {
        engine::Debug::LogError("Tier data for tier index " + tier + " not found");
        // The name text keeps what it had; the picture may already have changed.
        return;
    }
    // A negative setting counts as 0, which puts the whole name in the second colour. With 4,
    // "Tier Two" splits into "Tier" and " Two"; a name of 4 characters or fewer stays whole in the
    // first colour.
    const std::size_t split = static_cast<std::size_t>(std::max(0, m_noOfCharToSplitForTierName));
    const std::string first = name.substr(0, std::min(split, name.size()));
    const std::string rest = split < name.size() ? name.substr(split) : "";
    if (m_tierName)
        m_tierName->SetText(ColorManager::SetColor(m_tierNamePart1Color, first) +
                            ColorManager::SetColor(m_tierNamePart2Color, rest));
}

void AdditionalContentPopup::SetPopUpInformation(std::function<void()> inYesResponse,
                                                 std::function<void()> inNoResponse) {
    yesResponse = std::move(inYesResponse);
    noResponse = std::move(inNoResponse);
}

void AdditionalContentPopup::YesBtnClicked() {
    // The callback is moved out first because Reset clears both members. Running it last lets it
    // call SetPopUpInformation for a follow-up question without having those new callbacks wiped,
    // and a second click finds nothing to run.
    auto yes = std::move(yesResponse);
    Reset();
    if (yes) yes();
}

void AdditionalContentPopup::NoBtnClicked() {
    // Same order as for yes, for the same reasons.
    auto no = std::move(noResponse);
    Reset();
    if (no) no();
}

// Drops both callbacks without running either, which also releases whatever they captured.
void AdditionalContentPopup::Reset() {
    yesResponse = nullptr;
    noResponse = nullptr;
}
