/*
 * Turns delivered news entries into cards and carries out the action behind a card's button.
 * Initialize hooks the row's focus event, stores the list and clones a template card per entry.
 * While a card turns, its Update calls RightSideUp or FlipSideUp, and its button comes back
 * through OnClickCallToActionBtn. One m_isRightSideUp flag serves the whole row, and
 * SpecificOutOfFocus reads it to decide whether a card should turn back. The controller asks for a
 * turn by setting the card's m_shouldFlip and leaves the rotation to the card.
 */
#include "menu/news/NewsFeedController.h"

#include "core/foundations/TextHelpers.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/platform/Application.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/news/NewsFeedUIItem.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/RolloutGroup.h"
#include "missions/TutorialManager.h"

ENGINE_COMPONENT(NewsFeedController) {
    type.Field("m_newsUIItem", &NewsFeedController::m_newsUIItem);
    type.Field("m_parentContentPanel", &NewsFeedController::m_parentContentPanel);
    type.Field("m_pipController", &NewsFeedController::m_pipController);
    type.Method("SpecificOutOfFocus", &NewsFeedController::SpecificOutOfFocus);
}

namespace {

using Call = TypeInfoScript::eCallType;

/// Only web pages leave the game: the address comes from a remote document.
bool IsWebAddress(const std::string& url) {
    auto starts = [&](const char* p) {
        const std::string prefix(p);
        return url.size() > prefix.size() &&
               TextHelpers::EqualsIgnoreCase(url.substr(0, prefix.size()), prefix);
    };
    return starts("https://") || starts("http://");
}

// Null when the object is not found or carries no BaseUIController, so callers test the result
// before they switch.
BaseUIController* ScreenOn(const char* objectName) {
    auto* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<BaseUIController>() : nullptr;
}

}  // namespace

void NewsFeedController::Start() {
    m_isRightSideUp = true;
}

void NewsFeedController::Initialize(const KVPlugins::NewsFeedList& list) {
    ListenToRow();
    m_newsList = list;
    PopulateNewsFeed();
}

void NewsFeedController::ListenToRow() {
    // A content-set call carries no argument: the card leaving the focus reaches us through a listener.
    auto* rollout = m_parentContentPanel ? m_parentContentPanel->GetComponent<RolloutGroup>() : nullptr;
    // Remembering the row keeps a second Initialize from adding the listener again, which would
    // run the handler twice per event.
    if (!rollout || m_listenedRow.get() == rollout) return;
    m_listenedRow = rollout;
    rollout->SpecificOutOfFocus.AddListener(
        [self = engine::Ref<NewsFeedController>(this)](engine::GameObject* card) {
            // The row may still hold this listener when the controller is gone, hence the Ref and
            // its test.
            if (self) self->SpecificOutOfFocus(card);
        });
}

// Empty text gives null silently; text that cannot be read gives null and a log line. A card
// accepts null: it shows an empty text and, once turned, no button.
std::shared_ptr<CallToActionNewsFeed> NewsFeedController::SetupCallToAction(const std::string& text) {
    std::string error;
    auto record = DataSaveUtility::Create<CallToActionNewsFeed>(text, &error);
    if (!record && !text.empty())
        engine::Debug::LogError("NewsFeedController: call to action not readable: " + error);
    return record;
}

void NewsFeedController::PopulateNewsFeed() {
    if (!m_newsUIItem) return;
    // Without a content panel the cards go under this object itself.
    auto* parent = m_parentContentPanel ? m_parentContentPanel->transform() : transform();
    for (const auto& entry : m_newsList) {
        if (!entry) continue;
        auto* copy = engine::Instantiate(m_newsUIItem->gameObject(), parent, false);
        if (!copy) continue;
        // The clone takes the template's local scale and position, whatever parent it was placed
        // under.
        copy->transform()->SetLocalScale(m_newsUIItem->transform()->localScale());
        copy->transform()->SetLocalPosition(m_newsUIItem->transform()->localPosition());
        copy->SetActive(true);
        auto* card = copy->GetComponent<NewsFeedUIItem>();
        if (!card) continue;
        engine::Debug::Log("news call to action: " + entry->CallOfAction());
        card->m_callToAction = SetupCallToAction(entry->CallOfAction());
        if (card->m_callToActionText)
            card->m_callToActionText->SetText(card->m_callToAction ? card->m_callToAction->m_callToActionText
                                                                   : "");
        if (card->m_firstImage) card->m_firstImage->texture = entry->TexturePreview().get();
        if (card->m_flipImage) card->m_flipImage->texture = entry->TextureBanner().get();
        // The card changes faces and runs its button through this pointer. Without it the card
        // would still rotate but keep showing the same side.
        card->m_controller = this;
        // A Close call just turns the card back, so its button reads "Done"; other buttons keep
        // the template's label.
        if (card->m_callToAction && card->m_callToAction->m_callType == Call::Close && card->m_button)
            if (auto* label = card->m_button->GetComponentInChildren<engine::Text>(true))
                label->SetText("Done");
        // Puts the new card in its front state, with banner, text and button hidden whatever the
        // template had switched on.
        RightSideUp(card);
    }
}

// The flag is set even when card is null. Repeated calls for one card set the same state again,
// which matters because a turning card can call this on several frames in a row.
void NewsFeedController::RightSideUp(NewsFeedUIItem* card) {
    m_isRightSideUp = true;
    if (!card) return;
    if (card->m_firstImage) card->m_firstImage->gameObject()->SetActive(true);
    if (card->m_flipImage) card->m_flipImage->gameObject()->SetActive(false);
    if (card->m_button) card->m_button->gameObject()->SetActive(false);
    if (card->m_callToActionText) card->m_callToActionText->gameObject()->SetActive(false);
    if (m_pipController) m_pipController->SetActive(true);
}

void NewsFeedController::FlipSideUp(NewsFeedUIItem* card) {
    m_isRightSideUp = false;
    if (!card) return;
    if (card->m_firstImage) card->m_firstImage->gameObject()->SetActive(false);
    if (card->m_flipImage) card->m_flipImage->gameObject()->SetActive(true);
    // A card without a readable call to action has no action to offer.
    if (card->m_button) card->m_button->gameObject()->SetActive(card->m_callToAction != nullptr);
    if (card->m_callToActionText) card->m_callToActionText->gameObject()->SetActive(true);
    // The pip object is hidden while a card shows its back and returns with RightSideUp.
    if (m_pipController) m_pipController->SetActive(false);
}

// Does nothing while the front is up, since a turn would then bring the banner forward. With the
// back up, the card that left the focus starts turning at its next Update.
void NewsFeedController::SpecificOutOfFocus(engine::GameObject* card) {
    if (m_isRightSideUp || !card) return;
    if (auto* item = card->GetComponent<NewsFeedUIItem>()) item->m_shouldFlip = true;
}

void NewsFeedController::OnClickCallToActionBtn(const std::shared_ptr<CallToActionNewsFeed>& callToAction,
                                                NewsFeedUIItem* card) {
    engine::Debug::Log("In controller c2a btn function");
    if (!callToAction) return;
    // The root is looked up by object name at each click. Without it the root screen switches
    // below do nothing, while popups, links and card turns still work.
    auto* rootObject = engine::GameObject::Find("Canvas");
    auto* root = rootObject ? rootObject->GetComponent<Mainscript>() : nullptr;
    if (root) engine::Debug::Log(root->gameObject()->name());
    const Call kind = callToAction->m_callType;
    engine::Debug::Log(std::to_string(static_cast<int>(kind)));
    auto switchTo = [&](const char* screen) {
        if (root) root->SwitchState(screen, true, true, false);
    };
    auto open = [](const char* popup) {
        if (auto* popups = PopupController::Instance())
            popups->ActivatePopup(popup, nullptr, SlideFrom::RIGHTSIDE);
    };
    // The order matters: the root is asked for the hangar first, then the tab index is stored, and
    // only then is the navigation screen requested, so the index is in place by that time. The
    // callers use 0 for vehicles, 1 for weapons, 2 for consumables, 3 for packs and 4 for gacha.
    auto storeTab = [&](int tab) {
        switchTo(MenuScreenNames::HANGARSCREEN);
        if (auto* ui = engine::FindObjectOfType<UIManager>()) ui->m_selectedIndex = tab;
        if (auto* store = ScreenOn(MenuScreenNames::HANGARSCREEN))
            store->SwitchState("StoreNavigationScreen", true, true, false);
    };
    switch (kind) {
        case Call::Campaign:
            switchTo(MenuScreenNames::MAPSCREEN);
            break;
        case Call::CampaignWithPvp: {
            switchTo(MenuScreenNames::MAPSCREEN);
            auto profile = CurrentProfile::Get();
            auto data = profile ? profile->PlayerData() : nullptr;
            auto* tutorial = TutorialManager::Get();
            // The PvP screen needs level 3 or more, the visited flag and a tutorial at PVE_ENDS or
            // later; a missing tutorial manager counts as finished. A level 2 player therefore
            // stays on the map opened above.
            if (data && data->m_level > 2 && data->m_isPvpFtueVisited &&
                (!tutorial || tutorial->CurrentState() >= TutorialManager::PVE_ENDS))
                if (auto* map = ScreenOn(MenuScreenNames::MAPSCREEN))
                    map->SwitchState(MenuScreenNames::PVPScreen, true, true, false);
            break;
        }
        case Call::Store:
            switchTo(MenuScreenNames::HANGARSCREEN);
            break;
        case Call::Base:
            switchTo(MenuScreenNames::PLAYERBASE);
            break;
        case Call::Inbox:
            open(PopupNames::INBOX_CLOSED_POPUP);
            break;
        case Call::Settings:
            open(PopupNames::SETTINGS_POPUP);
            break;
        case Call::Weapons:
            storeTab(1);
            break;
        case Call::Vehicles:
            storeTab(0);
            break;
        case Call::Consumables:
            storeTab(2);
            break;
        case Call::Gacha:
            storeTab(4);
            break;
        case Call::Packs:
            storeTab(3);
            break;
        case Call::URLLink:
            // A refused address is logged and nothing is opened.
            if (IsWebAddress(callToAction->m_linkURL))
                engine::Application::OpenURL(callToAction->m_linkURL);
            else
                engine::Debug::LogError("NewsFeedController: not a web address: " + callToAction->m_linkURL);
            break;
        case Call::Home:
        case Call::Close:
            // Neither call switches screens; the card turns back to its front.
            if (card) card->m_shouldFlip = true;
            break;
        default:
            engine::Debug::Log("Incorrect JSON");
            engine::Debug::Log("14");
            break;
    }
}
