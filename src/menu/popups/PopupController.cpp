/*
 * Opens popups as copies of named templates and closes them again. popUpHistory is the stack of
 * open copies: ActivatePopup pushes, DeactivatePopup takes the top one, ClosePopup takes a given
 * one, and both end in CloseTaken. A popup that slides out waits in m_closing until the delayed
 * DestroyPopup removes it. The rest handles a purchase the wallet cannot cover: it opens the
 * matching shop or conversion popup and works out the price of the shortfall in premium currency.
 */
#include "menu/popups/PopupController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "campaign/MapScreenUIController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "engine/platform/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "menu/navigation/PopupNames.h"
#include "plugins/foundation/AndroidUtil.h"
#include "store/ConvertGrindCurrencyPopup.h"
#include "store/ConvertIntelCurrencyPopup.h"
#include "store/DedidaZeridov.h"
#include "store/SmartIAPPopup.h"
#include "store/pricing/PricingPlugin.h"

ENGINE_COMPONENT(PopupController) {
    type.Field("m_Popups", &PopupController::m_Popups);
    type.Field("m_TimeforIntialTransition", &PopupController::m_TimeforIntialTransition);
    type.Field("m_walletHeader", &PopupController::m_walletHeader);
    type.Method("DeactivatePopup", &PopupController::DeactivatePopup);
    type.Method("DestroyPopup", &PopupController::DestroyPopup);
    type.Method("HideAllPopups", &PopupController::HideAllPopups);
}

namespace {

float Width(engine::GameObject* go) {
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    return rect ? rect->rect().width : 0.0f;
}

engine::Vector2 OffScreen(SlideFrom side, float width) {
    return side == SlideFrom::LEFTSIDE ? engine::Vector2(-width, 0.0f) : engine::Vector2(width, 0.0f);
}

void ShowBackKeyBlockedToast() {
    KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                      KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                      KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
}

}  // namespace

void PopupController::Awake() {
    m_UICanvas = engine::GameObject::FindWithTag("Canvas");
    s_instance = this;
    HideAllPopups();
}

void PopupController::OnDestroy() {
    // Clears the pointer only if it is still this object, so that a newer controller's
    // registration survives the old one's destruction.
    if (s_instance.get() == this) s_instance = nullptr;
}

// Returns null when no template has the name, when the copy fails, or when the copy has no PopUp
// component; in the last case the copy is still opened. The slide argument can only switch the
// slide off with NONE: for any other value the template's own m_IntialSlideFrom decides the side.
PopUp* PopupController::ActivatePopup(const std::string& name, engine::GameObject* parent, SlideFrom slide) {
    engine::GameObject* source = nullptr;
    for (auto& t : m_Popups)
        if (t && t->name() == name) {
            source = t.get();
            break;
        }
    if (!source) {
        engine::Debug::LogWarning("PopupController: no popup template named " + name);
        return nullptr;
    }
    engine::GameObject* host = parent ? parent : m_UICanvas.get();
    engine::Transform* under = nullptr;
    if (host) {
        under = host->transform()->Find("Viewport");
        if (!under) under = host->transform();
    }
    auto* copy = engine::Instantiate(source, under, false);
    if (!copy) return nullptr;
    // The tutorial popup is left off the stack, so DeactivatePopup does not take it and it does
    // not count as an open popup.
    if (name != kTutorialPopup) popUpHistory.emplace_back(copy);
    engine::Debug::Log("popup opened: " + name);
    // HideAllPopups left the template inactive, so the copy has to be switched on.
    copy->SetActive(true);
    copy->transform()->SetAsLastSibling();
    auto* popup = copy->GetComponent<PopUp>();
    if (popup && slide == SlideFrom::NONE) popup->m_IntialSlideFrom = SlideFrom::NONE;
    if (popup && popup->m_IntialSlideFrom != SlideFrom::NONE) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform())) {
            // The laid-out position is kept as the target, and the copy starts one width to the
            // side: laid out at x 0 and 800 wide, RIGHTSIDE starts at 800 and slides to 0.
            const auto laidOut = rect->anchoredPosition();
            rect->SetAnchoredPosition(laidOut + OffScreen(popup->m_IntialSlideFrom, Width(copy)));
            engine::TweenAnchorPos(rect, laidOut, m_TimeforIntialTransition);
        }
    }
    if (m_walletHeader && popup && popup->m_bShowWallet) {
        if (auto* wallet = engine::Instantiate(m_walletHeader.get(), copy->transform(), false)) {
            wallet->SetActive(true);
            wallet->transform()->SetAsLastSibling();
        }
    }
    return popup;
}

void PopupController::DeactivatePopup() {
    // The back key is refused only for a top popup whose name contains kBackKeyLockedPopup; a
    // search is used rather than equality, so a copy with something added to the template's name
    // still matches.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !popUpHistory.empty() && popUpHistory.back() &&
        popUpHistory.back()->name().find(kBackKeyLockedPopup) != std::string::npos) {
#ifndef NDEBUG
        engine::Debug::LogError("#### trying to start google native popup");
#endif
        ShowBackKeyBlockedToast();
        return;
    }
    engine::GameObject* top = nullptr;
    // Entries whose object is already gone are dropped on the way, so one call closes the topmost
    // popup that still exists.
    while (!popUpHistory.empty() && !top) {
        top = popUpHistory.back().get();
        popUpHistory.pop_back();
    }
    if (top) CloseTaken(top);
}

void PopupController::ClosePopup(engine::GameObject* popup) {
    auto it = std::find_if(popUpHistory.begin(), popUpHistory.end(),
                           [&](const auto& entry) { return entry.get() == popup; });
    // A popup that is not on the stack, for example one already closed, is ignored, so it is not
    // closed twice.
    if (!popup || it == popUpHistory.end()) return;
    popUpHistory.erase(it);
    CloseTaken(popup);
}

void PopupController::CloseTaken(engine::GameObject* top) {
    engine::Debug::LogWarning("Destroy popup=" + top->name());
    auto* popup = top->GetComponent<PopUp>();
    if (!popup) return;
    popup->Close();
    auto* rect = dynamic_cast<engine::RectTransform*>(top->transform());
    if (popup->m_IntialSlideFrom != SlideFrom::NONE && rect) {
        engine::TweenAnchorPos(rect, OffScreen(popup->m_IntialSlideFrom, Width(top)),
                               m_TimeforIntialTransition);
        // The slide takes as long as the delay below, and with one delay for all, popups come due
        // in the order they were queued.
        m_closing.emplace_back(top);
        Invoke("DestroyPopup", m_TimeforIntialTransition);
    } else {
        Destroy(top);
    }
    StartCoroutine(CheckForMissionIconAnimation());
}

void PopupController::DestroyPopup() {
    // Closes overlap: each delayed call takes the oldest closed popup, so every one is destroyed after its
    // slide.
    while (!m_closing.empty()) {
        auto go = m_closing.front();
        m_closing.pop_front();
        if (go) {
            // Tweens are stopped first so that none keeps moving a transform that is about to be
            // destroyed.
            engine::KillTweens(go->transform());
            Destroy(go.get());
            return;
        }
    }
}

void PopupController::HideAllPopups() {
    for (auto& t : m_Popups)
        if (t) t->SetActive(false);
}

engine::Routine PopupController::CheckForMissionIconAnimation() {
    // The frame's wait lets a popup opened straight after a close enter the history, so the map
    // animations start only when none has replaced it.
    co_await engine::NextFrame{};
    engine::Debug::LogError("popUpHistory.Count " + std::to_string(popUpHistory.size()));
    if (popUpHistory.empty() && MapScreenUIController::m_isMapScreen) {
        engine::Debug::LogError("pop up controller animation done");
        MessageManagerScript::CheckAllMissionIconAnim();
        auto* gm = GlobalManager::Get();
        if (gm && gm->m_gameData && gm->m_gameData->NewTierUnlocked())
            MessageManagerScript::OnNewTierIntroComplete();
    }
}

int PopupController::WalletAmount(eCurrencyType type) {
    auto* gm = GlobalManager::Get();
    auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    if (!wallet) return 0;
    return CurrencyByType::Balance(*wallet, type);
}

// Opens the popup for the missing currency and then reports the shortfall. callFunction is passed
// on to the two conversion popups only; the PREMIUM branch does not use it.
void PopupController::ActivateInsufficientCurrencyPopup(const CurrencyItem& item,
                                                        std::function<void()> callFunction, bool fromPopup) {
    std::string typeName;
    switch (item.type) {
        case eCurrencyType::PREMIUM:
            typeName = "PREMIUM";
            if (!fromPopup) DedidaZeridov::UvovADARORUzoro("Insufficient_Gold_Popup");
            if (auto* p = ActivatePopup(PopupNames::SMARTIAP_POPUP, nullptr, SlideFrom::RIGHTSIDE))
                if (auto* shop = p->GetComponent<SmartIAPPopup>()) shop->SetPopupInfo(item);
            break;
        case eCurrencyType::INTEL:
            typeName = "INTEL";
            if (auto* p = ActivatePopup(PopupNames::CONVERTINTELCURR_POPUP, nullptr, SlideFrom::RIGHTSIDE))
                if (auto* c = p->GetComponent<ConvertIntelCurrencyPopup>())
                    c->SetPopupInfo(item, callFunction);
            break;
        case eCurrencyType::GRIND:
            typeName = "GRIND";
            if (auto* p = ActivatePopup(PopupNames::CONVERTGRINDCURR_POPUP, nullptr, SlideFrom::RIGHTSIDE))
                if (auto* c = p->GetComponent<ConvertGrindCurrencyPopup>())
                    c->SetPopupInfo(item, callFunction);
            break;
    }
    KVAEvent e;
    e.EventName = "Insufficient_Popup";
    e.Param_0 = typeName;
    // A price of 500 with 320 in the wallet is reported as 180, whether or not a popup could be
    // opened.
    e.Param_1 = std::to_string(item.value - WalletAmount(item.type));
    e.SendEvent();
}

CurrencyItem PopupController::AlgoCurrencyConversion(const CurrencyItem& item) const {
    if (item.type != eCurrencyType::INTEL && item.type != eCurrencyType::GRIND)
        return {eCurrencyType::PREMIUM, 0};
    // Only INTEL and GRIND get here, and for them the table has ten entries, matching the index
    // range 0 to 9 enforced below.
    const auto table = GetBackendGrindConversionValues(item.type);
    auto* gm = GlobalManager::Get();
    const int tier = gm && gm->m_playerProfile ? gm->m_playerProfile->CurrentTierIndex() : 1;
    // Tiers count from 1: tier 3 reads entry 2. Tier 0 or lower uses entry 0 with a warning, and
    // tier 11 or higher uses entry 9 silently.
    int index = tier - 1;
    if (index < 0 || index > 9) {
        if (index < 0)
            engine::Debug::LogWarning("PopupController: tier " + std::to_string(tier) +
                                      " below 1, first rate used");
        index = index < 0 ? 0 : 9;
    }
    const float shortfall = static_cast<float>(item.value - WalletAmount(item.type));
    const float rate = static_cast<float>(table[static_cast<std::size_t>(index)]);
    // Rounds up so that the premium price covers the whole shortfall: 600 missing at a rate of 250
    // is 2.4, charged as 3.
    return {eCurrencyType::PREMIUM, static_cast<int>(std::ceil(shortfall / rate))};
}

std::vector<int> PopupController::GetBackendGrindConversionValues(eCurrencyType type) const {
    const int* fallback = type == eCurrencyType::INTEL   ? kDefaultIntelConversion
                          : type == eCurrencyType::GRIND ? kDefaultGrindConversion
                                                         : nullptr;
    if (!fallback) return {};
    const std::vector<int> defaults(fallback, fallback + 10);
    auto item = KVPlugins::Pricing::PricingPlugin::Instance().GetItem("GrindConversionArr");
    if (!item) return defaults;
    const std::string text = type == eCurrencyType::INTEL ? item->Extra_2() : item->Extra_1();
    std::vector<int> out;
    bool valid = true;
    std::size_t start = 0;
    while (valid) {
        const auto end = text.find(';', start);
        const std::string field =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int v = 0;
        // from_chars takes no leading space or plus sign, and the pointer check rejects trailing
        // characters, so 12a fails. An empty field fails too, which makes a closing semicolon
        // invalid, and so does a number too large for int.
        const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
        valid = ec == std::errc() && ptr == field.data() + field.size() && v > 0;
        out.push_back(v);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // A price is divided by an entry picked by tier: anything but ten positive rates falls back whole.
    if (!valid || out.size() != 10) {
        engine::Debug::LogError("PopupController: GrindConversionArr is not ten positive whole numbers: \"" +
                                text + "\"; the built-in table is used");
        return defaults;
    }
    return out;
}
