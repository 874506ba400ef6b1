/*
 * Fills one slot of the premium shop and carries out its button, for a store product or a free
 * reward. The two Populate overloads pick the mode: SetLook stores the slot's type, and
 * UpdateSlot, HandleFreeButtons and BuyButton branch on it later, so the look has to be applied
 * first. A product press goes to StoreIAPManager, while a social press marks the reward claimed,
 * grants any premium, opens a page and sends an analytics event. The claimed marks live outside
 * the slot, in saved data or the game settings, so a refilled slot shows the same state.
 */
#include "store/SmartIAPSlot.h"

#include <cmath>

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "engagement/KVAdSupportManager.h"
#include "engagement/KVTapjoy.h"
#include "engine/platform/Application.h"
#include "menu/services/NotificationBadgeHandler.h"
#include "menu/services/NotificationManager.h"
#include "menu/widgets/ColorManager.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "store/SmartIAPPopup.h"
#include "store/StoreDataItem.h"
#include "store/StoreIAPManager.h"

using Log = KVUtils::Diagnostics::Debug;

ENGINE_COMPONENT(SmartIAPSlot) {
    using S = SmartIAPSlot;
    type.Field("bgImage", &S::bgImage)
        .Field("txtValue", &S::txtValue)
        .Field("icon", &S::icon)
        .Field("txtDesc", &S::txtDesc)
        .Field("btnIapvaluetxt", &S::btnIapvaluetxt)
        .Field("btnBuy", &S::btnBuy)
        .Field("m_bonusText", &S::m_bonusText)
        .Field("m_TimerText", &S::m_TimerText)
        .Field("m_offerText", &S::m_offerText)
        .Field("m_oldValueText", &S::m_oldValueText)
        .Field("m_StrikeThruObject", &S::m_StrikeThruObject)
        .Field("m_offerObject", &S::m_offerObject)
        .Field("m_claimedObject", &S::m_claimedObject)
        .Field("m_smallGoldImage", &S::m_smallGoldImage)
        .Field("m_notificationHandler", &S::m_notificationHandler)
        .Method("BuyButton", &S::BuyButton);
}

namespace {

// These strings are keys in saved data; changing one would make a reward that was already claimed
// look unclaimed again.
constexpr const char* kFacebookMark = "FacebookLike_DONE";
constexpr const char* kRateMark = "Rate_DONE";

using controls::Show;

using controls::Show;

// Gives null while the manager or its game data is absent, so callers test it before touching the
// claim flags.
GameDataManager* SlotSettings() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_gameData ? gm->m_gameData.get() : nullptr;
}

}  // namespace

float SmartIAPSlot::GetValueForItem(const std::string& variable) {
    // The finite test also turns infinity into the default of 3, which matters because the social
    // handlers cast the result to int. Zero and negative values pass through, and ClaimSocial
    // grants nothing for them.
    const auto value = PluginsManager::ReadVariable<float>(variable, "SmartIAPSlot");
    return value && std::isfinite(*value) ? *value : 3.0f;
}

void SmartIAPSlot::SetLook(const IAPDataAssets& look) {
    m_myType = look.m_type;
    auto apply = [](engine::Image* image, engine::Sprite* sprite) {
        if (!image) return;
        image->sprite = sprite;
        image->gameObject()->SetActive(sprite != nullptr);
        if (sprite) image->SetNativeSize();
    };
    apply(bgImage.get(), look.m_bgImage.get());
    apply(icon.get(), look.m_icon.get());
}

void SmartIAPSlot::Populate(const IAPDataAssets& look, int amount,
                            const services::AppStore::Product& product) {
    SetLook(look);
    // This amount is provisional: UpdateSlot replaces it with the StoreItem's quantity, and it
    // stays when the store has no data for the product.
    if (txtValue) txtValue->SetText(std::to_string(amount));
    slotGold = amount;
    if (btnIapvaluetxt)
        btnIapvaluetxt->SetText(product.priceText.empty() ? Tr("key_getWeapon") : product.priceText);
    auto* store = StoreIAPManager::Instance();
    // A plain pointer that later UpdateSlot and RefreshSlot calls read again, so the data must
    // outlive the slot's use of it. It has to be set before UpdateSlot, which returns at once on
    // null.
    StoreItem = store ? store->GetStoreDataItem(product.id) : nullptr;
    UpdateSlot();
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_notificationManager && m_notificationHandler) {
        const auto& offers = gm->m_notificationManager->IAPOffers();
        if (std::find(offers.begin(), offers.end(), product.id) != offers.end()) {
            m_notificationHandler->gameObject()->SetActive(true);
            m_notificationHandler->CheckForNotification();
        }
    }
    // Keeps a copy, because BuyButton needs the product id long after this call; without an item a
    // press buys nothing.
    item = product;
}

void SmartIAPSlot::Populate(const IAPDataAssets& look) {
    SetLook(look);
    HandleFreeButtons();
}

void SmartIAPSlot::UpdateSlot() {
    if (static_cast<int>(m_myType) > static_cast<int>(IAPDataType::TYPE_6) || !StoreItem) return;
    // The stored and shown amount includes the bonus, while m_oldValueText below gets the bare
    // base: a base of 200 with a 25% offer shows 250 and an old value of 200.
    slotGold = StoreItem->GetRewardQuantity();
    if (txtValue) txtValue->SetText(std::to_string(slotGold));
    const double bonus = StoreItem->m_offerQty;
    Show(m_offerObject.get(), bonus > 0.0);
    Show(m_StrikeThruObject.get(), bonus > 0.0);
    if (m_offerText)
        m_offerText->SetText(
            ColorManager::SetColor(ColorManager::Palette().Blue_Color,
                                   TextHelpers::ShortestText(static_cast<float>(bonus)) + "% MORE FREE"));
    if (m_offerObject)
        if (auto* badge = m_offerObject->GetComponent<engine::Image>())
            badge->color = ColorManager::Palette().m_IapSlotOffer_color;
    if (m_oldValueText) m_oldValueText->SetText(std::to_string(StoreItem->m_iBaseRewardQty));
}

void SmartIAPSlot::RefreshSlot(const std::string& productId) {
    // Free slots have no StoreItem and other products differ in id, so a caller can pass the same
    // id to many slots and only matching ones redraw.
    if (StoreItem && StoreItem->m_ItemID == productId) UpdateSlot();
}

void SmartIAPSlot::HandleFreeButtons() {
    // Shown first because a slot refilled with another look could still have it hidden; the
    // Facebook case hides it again, as that page pays no premium.
    Show(m_smallGoldImage.get(), true);
    std::string value, desc = "key_GET", button;
    bool claimed = false;
    auto* settings = SlotSettings();
    switch (m_myType) {
        case IAPDataType::VIDEO:
            value = TextHelpers::ShortestText(GetValueForItem("KEY_GAMEVAR_REWARD_VID"));
            desc = "key_VIDEO_MSG";
            button = "key_VIDEO";
            break;
        case IAPDataType::OFFERWALL:
            desc = "key_OFFERWALL_MSG";
            button = "key_OFFERWALL";
            break;
        case IAPDataType::FACEBOOK:
            Show(m_smallGoldImage.get(), false);
            button = "key_LIKE_US";
            // The Facebook and rating marks are read from saved data, the Twitter and YouTube ones
            // from the game settings; each must match the place its click handler writes to.
            claimed = DataSaveUtility::Instance().GetBool(kFacebookMark, false);
            break;
        case IAPDataType::TWITTER:
            value = TextHelpers::ShortestText(GetValueForItem("KEY_GAMEVAR_REWARD_TW"));
            button = "key_FOLLOW";
            claimed = settings && settings->m_twitterRewardClaimed;
            break;
        case IAPDataType::YOUTUBE:
            value = TextHelpers::ShortestText(GetValueForItem("KEY_GAMEVAR_REWARD_YT"));
            button = "key_WATCH";
            claimed = settings && settings->m_youtubeRewardClaimed;
            break;
        case IAPDataType::RATEUS:
            value = TextHelpers::ShortestText(GetValueForItem("KEY_GAMEVAR_REWARD_RU"));
            button = "key_RATE_US";
            claimed = DataSaveUtility::Instance().GetBool(kRateMark, false);
            break;
        default:
            return;
    }
    if (claimed) return SetToClaim();
    if (txtValue) txtValue->SetText(value);
    if (txtDesc) txtDesc->SetText(Tr(desc));
    if (btnIapvaluetxt) btnIapvaluetxt->SetText(Tr(button));
    Show(m_claimedObject.get(), false);
}

void SmartIAPSlot::BuyButton() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
    // Relies on the enum listing the store products before VIDEO; a product type placed after it
    // would be handled as a free reward.
    if (static_cast<int>(m_myType) < static_cast<int>(IAPDataType::VIDEO)) {
        if (item)
            if (auto* store = StoreIAPManager::Instance()) store->BuyProduct(item->id);
    } else {
        HandleFreeBuy();
    }
    if (m_popupRef) m_popupRef->RefreshCurrency();
}

void SmartIAPSlot::HandleFreeBuy() {
    switch (m_myType) {
        case IAPDataType::OFFERWALL:
            return OnOfferWall();
        case IAPDataType::FACEBOOK:
            return OnClickFacebook();
        case IAPDataType::TWITTER:
            return OnClickTwitter();
        case IAPDataType::YOUTUBE:
            return OnClickYoutube();
        case IAPDataType::RATEUS:
            return OnClickRateus();
        // VIDEO and the product types end here, so this method does nothing for them.
        default:
            return;
    }
}

void SmartIAPSlot::ClaimSocial(int premium, const char* path, const char* analyticsKey) {
    const CurrencyItem grant(eCurrencyType::PREMIUM, premium);
    // Facebook passes 0 and so adds nothing, but still opens its page and reports the event. The
    // grant does not depend on the web address being set.
    if (auto* gm = GlobalManager::Get(); gm && premium > 0) gm->AddCurrencyItem(grant);
    // The game's web site is a setting (the address the redeem popup shows); the pages' paths are fixed.
    if (auto host = PluginsManager::GetVariableValue("GameNameURL"); host && !host->empty())
        engine::Application::OpenURL(*host + path);
    else
        engine::Debug::LogWarning("SmartIAPSlot: no address of the game's web site (GameNameURL)");
    // Sent after the grant, so the wallet is read once AddCurrencyItem has run.
    SendKVAFreeEvent(analyticsKey, grant);
}

void SmartIAPSlot::OnClickFacebook() {
    SetToClaim();
    DataSaveUtility::Instance().SetBool(kFacebookMark, true);
    ClaimSocial(0, "/duskharrow/fb_like.php", "FB_Like");
}

void SmartIAPSlot::OnClickTwitter() {
    SetToClaim();
    if (auto* s = SlotSettings()) s->m_twitterRewardClaimed = true;
    // The cast truncates: a value of 4.8 grants 4, and a missing variable grants the default 3.
    ClaimSocial(static_cast<int>(GetValueForItem("KEY_GAMEVAR_REWARD_TW")), "/duskharrow/twitter.php",
                "Twitter_Follow");
}

void SmartIAPSlot::OnClickYoutube() {
    SetToClaim();
    if (auto* s = SlotSettings()) s->m_youtubeRewardClaimed = true;
    ClaimSocial(static_cast<int>(GetValueForItem("KEY_GAMEVAR_REWARD_YT")), "/duskharrow/youtube_video.php",
                "Youtube");
}

void SmartIAPSlot::OnClickRateus() {
    SetToClaim();
    DataSaveUtility::Instance().SetBool(kRateMark, true);
    ClaimSocial(static_cast<int>(GetValueForItem("KEY_GAMEVAR_REWARD_RU")), "/duskharrow/rateus_android.php",
                "Rate_Us");
}

void SmartIAPSlot::OnOfferWall() {
    Log::Log(std::string("SmartIAPSlot >> OnOfferWall: device capable ") +
             (KVAdSupportManager::IsDeviceCapableToShowAds() ? "yes" : "no") + ", ads allowed " +
             (KVAdSupportManager::CanShowAds() ? "yes" : "no"));
    if (!KVAdSupportManager::CanShowAds()) return;
    KVTapjoy::Instance().ShowOfferwall("Free_Gold_Offerwall", [](bool) {});
    engine::Ref<SmartIAPSlot> self(this);
    // The callback is a static member, so opening the wall from another slot replaces it. It can
    // fire after this slot is gone, hence the test of self, and a balance of 0 is ignored.
    KVTapjoy::OnRewardRequestCallback = [self](const std::string&, int balance) {
        if (balance > 0 && self) self->OnOfferwallRequestResult(balance, balance);
    };
    SendKVAFreeEvent("Offerwall", std::nullopt);
}

void SmartIAPSlot::OnOfferwallRequestResult(double current, double total) {
    Log::Log("SmartIAPSlot >> OnOfferwallRequestResult->CurrentCredits =" +
             TextHelpers::ShortestText(static_cast<float>(current)) +
             ", TotalCredits=" + TextHelpers::ShortestText(static_cast<float>(total)));
    // Fractions are dropped before the test: 0.9 becomes 0 and is ignored, 12.7 releases 12.
    const int credits = static_cast<int>(current);
    if (credits < 1) return;
    KVAdSupportManager::ReleaseOfferWallRewardReward("PREMIUM", credits);
    SetToClaim();
}

void SmartIAPSlot::SetToClaim() {
    if (txtDesc) txtDesc->SetText("");
    if (txtValue) txtValue->SetText("");
    Show(m_smallGoldImage.get(), false);
    Show(m_claimedObject.get(), true);
    Show(btnBuy.get(), false);
}

void SmartIAPSlot::SendKVAFreeEvent(const std::string& key, const std::optional<CurrencyItem>& grant) {
    KVAEvent e;
    e.EventName = "Free_Coins_Explore";
    e.Param_0 = key;
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    if (profile) {
        e.FillLastPlayed(*profile);
    }
    e.Param_9 = "Source";
    // Currency fields need both a grant and a wallet to read. The offer wall passes no grant, so
    // its event carries just the key and the last-played data.
    if (grant && profile && profile->Wallet()) {
        const auto& w = *profile->Wallet();
        e.currencyID = CurrencyByType::AnalyticsId(grant->type);
        if (!e.currencyID.empty()) e.accountBalance = std::to_string(CurrencyByType::Balance(w, grant->type));
        e.currencyAmount = std::to_string(grant->value);
    }
    e.SendEvent();
}
