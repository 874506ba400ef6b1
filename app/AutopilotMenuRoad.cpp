// The menu road: from wherever the saved game stands, the level-up claimed when one is owed, the menus'
// popups, the shop's free videos up to the day's limit, the briefing, the sale at a won trial's briefing and
// the leaderboard; with a backend, whose road flies campaign missions up to PvP, then a trial flown to a win
// and what it lent bought.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Autopilot.h"
#include "AutopilotShared.h"
#include "campaign/MissionIconsController.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "menu/news/NewsFeedUIItem.h"
#include "missions/MissionData.h"
#include "store/CurrencyContainer.h"

using namespace autopilot;

namespace {

// These paths are joined when the program starts, and objects at namespace scope in one source
// file are initialised from top to bottom. A prefix therefore has to stand above the paths built
// on it: kViewport before kNews, and kNews before kNewsCard. Moved below, it would be read before
// it is constructed.
const std::string kViewport = "Canvas/Viewport/";
const std::string kLevelUp = kViewport + "LevelUpPopUp(Clone)/";
const std::string kNavigation = kViewport + "GlobalNavigationPopup(Clone)/";
const std::string kShop = kViewport + "SmartIAPPopup(Clone)/";
// The slot doubles as the sign of an offer: while it shows, the shop has a video to watch, and its
// Buy child is what gets pressed. The checks for a refused video wait for it to be hidden.
const std::string kVideoSlot = kShop + "Scroll/Content/VIDEO";
// The board and the league panel sit under the map's PvP panel and not under the viewport, so the
// steps test them with Shown and close them by their own Close buttons, without Top or
// CloseTopPopup.
const std::string kLeaderboard = kMap + "UGUIPVPScreenPanel/GlobalLeaderboard";
const std::string kLeague = kMap + "UGUIPVPScreenPanel/LeagueEvent";
const std::string kNews = kViewport + "NewsFeedPopup(Clone)/";
// The feed's first card: the road turns it over and back.
const std::string kNewsCard = kNews + "Cards/Card(Clone)";
const std::string kStore = "Canvas/UIGUIStoreScreen/";
// Campaign wins the road may fly to open a trial: a road player ends the first tier at level 3, below
// which its trials stay hidden, and the boss's win opens the second tier, whose trials always show.
constexpr int kTrialRoadWins = 3;

// Null when there is no game manager or no player profile. The wallet is looked up anew on each
// call and not kept, so a step that runs much later still reads the current profile's wallet.
std::shared_ptr<CurrencyHolder> Wallet() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
}

// A missing wallet reads as 0, the same as an empty one. Callers that need to mark a balance as
// not read yet therefore use -1, which cannot be mistaken for a real 0.
int Premium() {
    auto wallet = Wallet();
    return wallet ? wallet->PremiumCurrecny() : 0;
}

int Grind() {
    auto wallet = Wallet();
    return wallet ? wallet->GrindCurrency() : 0;
}

// For a price whose currency is known only once its widget has been read, as in the briefing's
// sale; the steps that know their currency call Grind or Premium.
int Balance(eCurrencyType type) {
    auto wallet = Wallet();
    return wallet ? CurrencyByType::Balance(*wallet, type) : 0;
}

// A missing object, an object without a Text component and an empty label all give the empty
// string. Callers use that as "nothing to read yet" and look again, so none of them has to test
// for null.
std::string TextAt(const std::string& path) {
    auto* go = engine::GameObject::Find(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

/// The text at `path` without its colour tags.
std::string PlainTextAt(const std::string& path) {
    return engine::Text::StripRichText(TextAt(path));
}

/// The first news card at rest (not turning), or none.
NewsFeedUIItem* RestingNewsCard() {
    // Null covers a missing card, a missing component and a card still in its turn. One test thus
    // keeps the news steps from reading or pressing a card that is between its two sides.
    auto* go = engine::GameObject::Find(kNewsCard);
    auto* card = go ? go->GetComponent<NewsFeedUIItem>() : nullptr;
    return card && !card->m_shouldFlip ? card : nullptr;
}

// A match on the start of the name, so "SmartIAPPopup" also matches "SmartIAPPopup(Clone)". With
// no popup open the name is empty and a real popup name does not match. An empty argument would
// match whatever is on top, and also nothing at all, so callers have to pass a name.
bool Top(const std::string& popup) {
    return Autopilot::TopPopup().rfind(popup, 0) == 0;
}

/// Closes the top popup: the tier's intro, which the back key leaves open, by a tap.
void CloseTopPopup() {
    // Read once, so the test and the path pressed speak of the same popup even though the path is
    // built from its full name. With no popup open neither branch runs, and the back key is not
    // sent to the screen below.
    const std::string popup = Autopilot::TopPopup();
    if (popup.rfind("TierUnlockedPopUp", 0) == 0)
        Autopilot::Press(kViewport + popup + "/TapToClose");
    else if (!popup.empty())
        Autopilot::Back();
}

/// Towards the navigation popup's `button`: the popup on top closed, the navigation opened, the button
/// pressed.
void ThroughTheNavigation(const std::string& button) {
    // Takes one action per call and relies on being called again. From a screen under some popup,
    // the first call closes that popup, the second opens the navigation and the third presses the
    // button. The navigation is tested first because it is a popup too: the second branch would
    // close it again as soon as it had opened, and the button would not be reached.
    if (Top("GlobalNavigationPopup"))
        Autopilot::Press(kNavigation + button);
    else if (!Autopilot::TopPopup().empty())
        CloseTopPopup();
    else
        Autopilot::Press("Canvas/Header/Navigation");
}

/// True once the map has shown, zoomed out and without a popup, for 3 s on end: its icons have settled.
/// `since` keeps when that began (below 0 while it has not).
bool SettledOnTheMap(double& since) {
    // The zoom-out button shows while the map is zoomed in on a mission, so its absence is what
    // tells that the map is zoomed out.
    if (Autopilot::Screen() != "UGUIMapScreen" || !Autopilot::TopPopup().empty() ||
        Autopilot::Shown(kZoomOut)) {
        // Any break starts the count again: 2.9 s of quiet map followed by a popup count for
        // nothing, and a full 3 s must pass after it closes. The caller has to keep `since`
        // between calls and start it below 0.
        since = -1.0;
        return false;
    }
    return WaitedFor(since, 3.0);
}

/// The map zoomed out, or the popup over it closed.
void ZoomOutOrClose() {
    // One action per call, the zoom before the popup. When the map is already zoomed out and clear
    // it does nothing, so it can run while SettledOnTheMap counts its 3 s without disturbing the
    // count.
    if (Autopilot::Shown(kZoomOut))
        Autopilot::Press(kZoomOut);
    else if (!Autopilot::TopPopup().empty())
        CloseTopPopup();
}

/// The map's try-before-buy icons, in the map's order.
std::vector<std::string> TrialIcons() {
    // An empty list means either that the icons are not up or that the map holds no trial. Both
    // callers ask only after SettledOnTheMap has passed, and take empty as no trial.
    std::vector<std::string> out;
    auto* icons = engine::GameObject::Find(kIcons);
    if (!icons || !icons->activeInHierarchy()) return out;
    // The names returned serve as mission keys as well: later steps compare them with the selected
    // mission's m_key, ask the profile whether that mission is complete, and append them to kIcons
    // to press the icon. Inactive children and those without mission data are left out.
    for (auto* child : icons->transform()->children()) {
        auto* c = child->gameObject()->GetComponent<MissionIconsController>();
        if (child->gameObject()->activeInHierarchy() && c && c->m_missionInfo &&
            c->m_missionInfo->m_missionCategory == eMissionCategory::Try_Before_Buy)
            out.push_back(child->gameObject()->name());
    }
    return out;
}

/// The model the briefing placed beside its aircraft panel, empty when none.
std::string BriefingModel() {
    // Looks at the panel's direct children only and returns the first active one whose name starts
    // with "Gunship_". An empty result sends the caller's step round for another look, since the
    // model may appear after the panel.
    auto* panel = engine::GameObject::Find(kBrief + "Aircraft");
    if (!panel || !panel->activeInHierarchy()) return {};
    auto* t = panel->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = t->GetChild(i)->gameObject();
        if (child->activeInHierarchy() && child->name().rfind("Gunship_", 0) == 0) return child->name();
    }
    return {};
}

}  // namespace

// Adds two steps, one that opens the popup and one that closes it, with whatever `whileOpen` adds
// in between. The lambdas copy `button` and `popup` because they run after this method has
// returned and its reference parameters may be gone.
void Autopilot::AddNavigationPopupStep(const std::string& leg, const std::string& button,
                                       const std::string& popup, const std::function<void()>& whileOpen) {
    m_road.push_back({leg + popup, "popup " + popup, [popup] { return Top(popup); },
                      [button] {
                          // The navigation popup counts as a popup, so it has to be recognised
                          // before the last branch, which would close it. Each call does one
                          // thing: a stray popup is closed, then the navigation opened, then the
                          // button pressed.
                          if (Top("GlobalNavigationPopup"))
                              Press(kNavigation + button);
                          else if (TopPopup().empty())
                              Press("Canvas/Header/Navigation");
                          else
                              CloseTopPopup();
                      },
                      10});
    // Called now, while the road is being built, not when the popup opens. It appends to m_road,
    // so its steps land between the opening and the closing step; called after the next push_back
    // they would run against a closed popup. The test matters because calling an empty
    // std::function throws.
    if (whileOpen) whileOpen();
    // Passes only with no popup left, not just this one gone, so the next step starts from a bare
    // screen. That usually takes two actions: this popup's own Close, then the navigation popup
    // under it.
    m_road.push_back({leg + popup + " closed", "no popup", [] { return TopPopup().empty(); },
                      [popup] {
                          // The popup opened over the navigation popup, which is closed after it.
                          if (Top(popup))
                              Press(kViewport + popup + "(Clone)/Close");
                          else
                              CloseTopPopup();
                      },
                      10});
}

// Only two steps are added here. What follows depends on what the game shows, so a step's check
// stores a function in m_fork just before it returns true, and that function adds the steps for
// the outcome found. The chain runs on this way through the claim, the popups, the videos, the
// briefing and the trials, each method adding its own part and then handing over to the next.
void Autopilot::AddMenuRoadSteps() {
    const std::string leg = "menu: ";
    // Wherever the road left the player (the tutorial's last mission ends on the map), the menus start
    // from the home screen.
    m_road.push_back({leg + "home screen", "screen UGUIHomeScreenPanel, or the level-up popup over it",
                      [] { return Screen() == "UGUIHomeScreenPanel" || Top("LevelUpPopUp"); },
                      [] {
                          // While neither a popup nor a screen is up, no branch applies and
                          // nothing is pressed: the step waits for the game to show something. The
                          // level-up popup already counts as arrival in the check, since the next
                          // step needs to find it open.
                          if (Top("GlobalNavigationPopup"))
                              Press(kNavigation + "Home");
                          else if (!TopPopup().empty())
                              CloseTopPopup();
                          else if (!Screen().empty())
                              Press("Canvas/Header/Navigation");
                      },
                      60});
    // The home screen opens the level-up popup when the XP has passed the stored level; a level already
    // claimed (after a campaign road) owes none, and the road goes on without it.
    auto quiet = std::make_shared<double>(-1.0);
    // Decides between two continuations, and both end in AddMenuWalkSteps. `quiet` is shared
    // through a pointer because it has to keep its value from one look to the next while the
    // lambda is stored and copied.
    m_road.push_back({leg + "level-up popup", "the level-up popup, or 3 s on the home screen without one",
                      [this, leg, quiet] {
                          if (Top("LevelUpPopUp")) {
                              // Both calls append to m_road, so their order here is their order on
                              // the road: the reward is claimed before the walk opens other
                              // popups. `leg` is captured by value, as the function runs after
                              // this method has returned.
                              m_fork = [this, leg] {
                                  AddLevelUpClaimSteps(leg);
                                  AddMenuWalkSteps(leg);
                              };
                              return true;
                          }
                          const double now = engine::Time::unscaledTime();
                          // Leaving the home screen or a popup over it sets the clock back to -1,
                          // so the 3 s have to be unbroken. A popup that opens late is still
                          // caught this way by the test at the top.
                          if (Screen() != "UGUIHomeScreenPanel" || !TopPopup().empty()) {
                              *quiet = -1.0;
                              return false;
                          }
                          // Set once, at the first quiet look. Quiet first seen at 100.0 lets the
                          // step pass at 103.0; setting it on every look would keep the difference
                          // at 0 and the step would not pass.
                          if (*quiet < 0) *quiet = now;
                          if (now - *quiet < 3.0) return false;
                          Report("no level-up owed: the level is claimed already");
                          m_fork = [this, leg] { AddMenuWalkSteps(leg); };
                          return true;
                      },
                      [] {
                          // An open popup holds the quiet time at its start, so it has to go
                          // before the 3 s can run.
                          if (!TopPopup().empty()) CloseTopPopup();
                      },
                      30});
}

// Two steps share `before`: the first notes the wallet while the claim button is waiting, the
// second presses it and compares. The balance has to be noted before the press, or the rise would
// already be in it.
void Autopilot::AddLevelUpClaimSteps(const std::string& leg) {
    auto before = std::make_shared<int>(0);
    m_road.push_back({leg + "level-up reward",
                      "the level's reward shown",
                      [before] {
                          // The two currencies are added together, so a reward in either shows as
                          // a rise. With 500 and 20 the sum is 520; after a claim of 100 it is
                          // 620, and the next step reports 100.
                          if (!Shown(kLevelUp + "RewardInfo/Claim")) return false;
                          *before = Grind() + Premium();
                          return true;
                      },
                      {},
                      10});
    m_road.push_back({leg + "level-up claimed", "the popup closed and the wallet risen",
                      [this, before] {
                          // Both have to hold, in whichever order they happen: a popup that closes
                          // without a payment does not pass, nor does a payment under a popup
                          // still open, which would be in the way of the walk's first step.
                          if (Top("LevelUpPopUp") || Grind() + Premium() <= *before) return false;
                          Report("the wallet rose by " + std::to_string(Grind() + Premium() - *before));
                          return true;
                      },
                      [] { Press(kLevelUp + "RewardInfo/Claim"); }, 10});
}

// Each part leaves the screen as the next needs it: the profile and news parts end without a
// popup, so the shop button in the header can be pressed, and the shop is then left open for the
// video step.
void Autopilot::AddMenuWalkSteps(const std::string& leg) {
    AddNavigationPopupStep(leg, "Profile", "PlayerProfilePopUp");
    // The lambda runs inside this call and puts the card steps between the opening and the closing
    // of the news popup, the only time the cards are there to read.
    AddNavigationPopupStep(leg, "News", "NewsFeedPopup", [this, leg] { AddNewsCardSteps(leg); });
    // The premium shop's free videos: watched while the shop offers one, then the one past the day's
    // limit refused, in this shop and in the shop opened again.
    m_road.push_back({leg + "premium shop", "popup SmartIAPPopup", [] { return Top("SmartIAPPopup"); },
                      [] { Press("Canvas/Header/Shop"); }, 10});
    // Only the first video's step is added. It decides by its outcome whether another video's step
    // or the refusal steps come next, and the rest of the road hangs on the latter.
    AddFreeVideoStep(leg, 1);
}

// The three steps are all added before it is known whether the feed has a card. They share
// `cards`, which the first sets when it has listed some; the other two pass at once while it is
// false, so an empty feed does not stop the road.
void Autopilot::AddNewsCardSteps(const std::string& leg) {
    // The cards are built once the feed and its pictures have come; without a feed none is, and the card
    // steps pass.
    auto since = std::make_shared<double>(-1.0);
    auto cards = std::make_shared<bool>(false);
    m_road.push_back({leg + "news cards",
                      "the feed's cards listed, or 5 s of the popup without one",
                      [this, since, cards] {
                          auto* row = engine::GameObject::Find(kNews + "Cards");
                          const int count = row ? row->transform()->childCount() : 0;
                          // A missing row and an empty one count alike. The wait runs from the
                          // first look without a card, and once 5 s are over the step passes with
                          // `cards` still false.
                          if (count == 0) {
                              if (!WaitedFor(*since, 5.0)) return false;
                              Report("news: the feed brought no card");
                              return true;
                          }
                          for (int i = 0; i < count; ++i) {
                              auto* card = row->transform()->GetChild(i);
                              // Reads a label below this card through its transform and not by a
                              // path from the root: the cards are told apart by their index, and a
                              // path would not say which one is meant. A missing child or label
                              // reads as an empty string.
                              auto text = [card](const char* child) {
                                  auto* t = card->Find(child);
                                  auto* label = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
                                  return label ? label->text() : std::string();
                              };
                              Report("news card " + std::to_string(i + 1) + ": \"" + text("Text") +
                                     "\", its button reads " + text("CallToAction/Label"));
                          }
                          *cards = true;
                          return true;
                      },
                      {},
                      30});
    // A tap turns the first card over to its text and button; its button (a closing card's "Done") turns it
    // back.
    auto button = std::make_shared<std::string>();
    // `button` carries the label from this step to the next. It is read here, while the back of
    // the card is showing.
    m_road.push_back(
        {leg + "news card turned over", "the first card at rest on its back, its button shown",
         [this, cards, button] {
             if (!*cards) return true;
             // All three are needed: a card in its turn has not arrived, and the back may show
             // before the button on it does.
             if (!RestingNewsCard() || !Shown(kNewsCard + "/Back") || !Shown(kNewsCard + "/CallToAction"))
                 return false;
             *button = TextAt(kNewsCard + "/CallToAction/Label");
             Report("news card turned over: \"" + TextAt(kNewsCard + "/Text") + "\" and " + *button);
             return true;
         },
         [] {
             // Pressed only at rest. While the card turns nothing is sent, so a second tap does
             // not follow the first before the turn has finished.
             if (RestingNewsCard()) Press(kNewsCard);
         },
         10});
    m_road.push_back({leg + "news card turned back", "the first card at rest on its front",
                      [this, cards, button] {
                          if (!*cards) return true;
                          // The front shown and the back hidden are both asked for, so a moment
                          // with both sides active does not pass as a finished turn.
                          if (!RestingNewsCard() || !Shown(kNewsCard + "/Front") ||
                              Shown(kNewsCard + "/Back"))
                              return false;
                          // The front hides the button: its label is the one read on the back.
                          Report("news card turned back by its " + *button + " button");
                          return true;
                      },
                      [] {
                          if (RestingNewsCard() && Shown(kNewsCard + "/CallToAction"))
                              Press(kNewsCard + "/CallToAction");
                      },
                      10});
}

// One step per video, added one at a time because the number the shop will still offer is not
// known beforehand. A rise in premium leads to the step for video + 1, 3 s without an offer to the
// refusal steps. With three videos paid, the steps run 1, 2, 3 and then 4, which expects the
// refusal; a shop that has none left earlier ends the chain at that number.
void Autopilot::AddFreeVideoStep(const std::string& leg, int video) {
    constexpr int kDailyVideos = 3;  // the shipped reward document's limit
    // -1 means not read yet, since 0 is a real balance. The first look fills it in, before a video
    // has been started, so whatever a video pays shows as a rise above it.
    auto premium = std::make_shared<int>(-1);
    auto quiet = std::make_shared<double>(-1.0);
    const std::string name = leg + "free video " + std::to_string(video);
    m_road.push_back({name,
                      video <= kDailyVideos ? "premium risen by a watched video, or no video offered"
                                            : "no video offered past the day's limit, premium unchanged",
                      [this, leg, video, premium, quiet] {
                          if (*premium < 0) *premium = Premium();
                          if (Premium() > *premium) {
                              // A video past the limit that pays is a fault: the step is never reached.
                              if (video > kDailyVideos) return false;
                              Report("free video " + std::to_string(video) + ": premium rose by " +
                                     std::to_string(Premium() - *premium));
                              // Captured by value, because this lambda is stored and runs after
                              // the check and its locals are gone. The next step gets a fresh
                              // `premium`, so each video is measured from the balance the one
                              // before left.
                              m_fork = [this, leg, video] { AddFreeVideoStep(leg, video + 1); };
                              return true;
                          }
                          const double now = engine::Time::unscaledTime();
                          // The slot is hidden for other reasons than a refusal, for instance
                          // while another popup covers the shop. Time counts towards the refusal
                          // only with the shop on top and no slot, and starts again after any
                          // break.
                          if (!Top("SmartIAPPopup") || Shown(kVideoSlot)) {
                              *quiet = -1.0;
                              return false;
                          }
                          if (*quiet < 0) *quiet = now;
                          if (now - *quiet < 3.0) return false;
                          Report("free video " + std::to_string(video) +
                                 " refused: the shop offers none, premium stays " +
                                 std::to_string(Premium()));
                          m_fork = [this, leg, video] { AddFreeVideoRefusedAgainSteps(leg, video); };
                          return true;
                      },
                      [] {
                          // The reward's popup is answered first, as it lies over the shop. It may
                          // still be open when the rise in premium has already passed the step;
                          // the next video's step then closes it by this same branch.
                          if (Top("FreeRewardOkPopup"))
                              Press(kViewport + "FreeRewardOkPopup(Clone)/OkButton");
                          else if (Shown(kVideoSlot + "/Buy"))
                              Press(kVideoSlot + "/Buy");
                      },
                      30});
}

// Closes the shop, opens it again and looks once more, so the refusal is shown to hold for a newly
// opened shop as well. `video` is the number that was refused and is used for the report.
void Autopilot::AddFreeVideoRefusedAgainSteps(const std::string& leg, int video) {
    m_road.push_back({leg + "premium shop closed", "no popup", [] { return TopPopup().empty(); },
                      [] {
                          if (Top("SmartIAPPopup"))
                              Press(kShop + "CloseButton");
                          else
                              CloseTopPopup();
                      },
                      10});
    m_road.push_back({leg + "premium shop again", "popup SmartIAPPopup", [] { return Top("SmartIAPPopup"); },
                      [] { Press("Canvas/Header/Shop"); }, 10});
    auto premium = std::make_shared<int>(-1);
    auto since = std::make_shared<double>(-1.0);
    m_road.push_back({leg + "free video refused again",
                      "3 s of the shop opened again without a video, premium unchanged",
                      [this, video, premium, since] {
                          const double now = engine::Time::unscaledTime();
                          // The balance and the start of the wait are taken in the same look, the
                          // first with the shop open again, so the closing and opening before it
                          // do not count towards the 3 s.
                          if (*premium < 0) {
                              *premium = Premium();
                              *since = now;
                          }
                          // A visible slot or a balance that has moved either way holds the step
                          // back. There is no action beside this check: the step watches and
                          // presses nothing, so it cannot cause a change itself.
                          if (Shown(kVideoSlot) || Premium() != *premium) return false;
                          if (now - *since < 3.0) return false;
                          Report("free video " + std::to_string(video) +
                                 " still refused in the shop opened again, premium stays " +
                                 std::to_string(Premium()));
                          return true;
                      },
                      {},
                      10});
    m_road.push_back({leg + "premium shop closed again", "no popup", [] { return TopPopup().empty(); },
                      [] {
                          if (Top("SmartIAPPopup"))
                              Press(kShop + "CloseButton");
                          else
                              CloseTopPopup();
                      },
                      10});
    // Called directly and not through m_fork, because nothing here depends on an outcome: its
    // steps simply follow the closing of the shop.
    AddMenuBriefingAndBoardSteps();
}

void Autopilot::AddMenuBriefingAndBoardSteps() {
    const std::string leg = "menu: ";
    // The briefing's aircraft model.
    AddCampaignMapStep(leg);
    // The mission's key goes into a member and not a shared local, because the step after this one
    // needs it to press the icon.
    m_road.push_back({leg + "focused mission", "a selected mission icon and no popup",
                      [this] {
                          // Written on every look, so a key from an earlier part of the road does
                          // not linger: a popup on top clears it, and the step passes only with a
                          // key found on a clear map.
                          m_missionKey = TopPopup().empty() ? FocusedMissionIcon() : std::string();
                          return !m_missionKey.empty();
                      },
                      [] { CloseTopPopup(); }, 30});
    m_road.push_back({leg + "briefing model", "the briefing shows an aircraft model",
                      [this] {
                          const std::string model = BriefingModel();
                          if (model.empty()) return false;
                          Report("the briefing shows " + model);
                          return true;
                      },
                      [this] {
                          // The icon is pressed only until the briefing is up. After that the step
                          // waits for the model, and pressing the icon again could disturb the
                          // briefing it waits on.
                          if (!Shown(kBrief)) Press(kIcons + "/" + m_missionKey);
                      },
                      10});
    AddMenuTrialSteps(leg);
}

// Lists the trials once and passes the list on, so the briefings are visited in the order found
// here even if the map changes in between.
void Autopilot::AddMenuTrialSteps(const std::string& leg) {
    // The map zoomed out, its icons settled. A new player's first tier shows its trials from level 4 on.
    auto settled = std::make_shared<double>(-1.0);
    m_road.push_back({leg + "trials on the map", "the map's trials listed, or 3 s of the map without one",
                      [this, leg, settled] {
                          if (!SettledOnTheMap(*settled)) return false;
                          const auto icons = TrialIcons();
                          std::string names;
                          // The separator goes before every name but the first, so two icons A and
                          // B read "A, B" with no comma at either end.
                          for (const auto& icon : icons) names += (names.empty() ? "" : ", ") + icon;
                          Report(icons.empty() ? "no trial on the map: nothing to buy at a briefing"
                                               : "trials on the map: " + names);
                          // An empty list must not reach AddMenuTrialBriefingSteps, which reads
                          // icons[i] at once. Both ways lead on to the board steps: directly, or
                          // as the `then` that the briefing steps call when they are done.
                          m_fork = [this, leg, icons] {
                              if (icons.empty())
                                  AddMenuBoardSteps();
                              else
                                  AddMenuTrialBriefingSteps(leg, icons, 0, [this] { AddMenuBoardSteps(); });
                          };
                          return true;
                      },
                      [] { ZoomOutOrClose(); }, 30});
}

// Adds the step for one trial and, by its outcome, one of three continuations: the sale in the
// briefing, the sale in the store, or the next trial. The walk stops at the first trial with
// something to sell, so at most one purchase is made, and `then` is called once at its end. `i`
// must be a valid index into `icons`.
void Autopilot::AddMenuTrialBriefingSteps(const std::string& leg, const std::vector<std::string>& icons,
                                          std::size_t i, const std::function<void()>& then) {
    const std::string icon = icons[i];
    m_road.push_back(
        {leg + "trial briefing " + icon, "the trial's briefing: a price to pay, or nothing sold",
         [this, leg, icons, i, icon, then] {
             auto* gm = GlobalManager::Get();
             auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
             // The selected mission has to be this trial, not just some trial: the panel of the
             // one visited before may still be showing, and its sale would be taken for this
             // one's.
             if (!mission || mission->m_key != icon || !Shown(kBrief + "Trial")) return false;
             // A trial sells what it lent once it is won and the player still lacks it.
             for (const std::string sold : {"Trial/Weapon/", "Trial/Consumable/"})
                 if (Shown(kBrief + sold + "NotOwned/Buy")) {
                     // `panel` is built into the capture because `sold` is gone when the loop
                     // ends, while the fork runs later. It keeps the trailing slash, so the
                     // purchase steps can append "NotOwned/Buy" or "Owned" to it.
                     m_fork = [this, leg, panel = kBrief + sold, then] {
                         AddMenuTrialPurchaseSteps(leg, panel, then);
                     };
                     return true;
                 }
             // A lent aircraft is sold in the store, once its trial is won.
             auto profile = gm->m_playerProfile;
             // Empty when the trial lends no aircraft, which skips the store. Otherwise the
             // aircraft must still be missing from the profile and the trial complete in the tier
             // now selected; if either fails, the trial counts as selling nothing.
             const std::string vehicle = mission->m_vehicleToTry;
             if (!vehicle.empty() && profile && !profile->IsVehicleBought(vehicle) &&
                 profile->IsMissionComplete(icon, gm->m_currentSeledtedTier)) {
                 Report(icon + " was won: the lent " + vehicle + " is sold in the store");
                 m_fork = [this, leg, vehicle, then] { AddStoreAircraftPurchaseSteps(leg, vehicle, then); };
                 return true;
             }
             Report(icon + " sells nothing: " +
                    std::string(Shown(kBrief + "Trial/Aircraft") ? "the lent aircraft is sold in the store"
                                                                 : "not won yet, or what it lent is owned") +
                    (Shown(kBrief + "Launch") ? "; the launch is offered" : ""));
             m_fork = [this, leg, icons, i, then] {
                 // With three trials, i = 0 and 1 lead to the next briefing; at i = 2 the test 3 <
                 // 3 fails and the walk ends with `then`. The recursion runs through m_fork, so a
                 // further step is added only once the one before has passed.
                 if (i + 1 < icons.size()) {
                     AddMenuTrialBriefingSteps(leg, icons, i + 1, then);
                 } else {
                     Report("no trial's briefing sells anything");
                     then();
                 }
             };
             return true;
         },
         [icon] {
             // Zoomed in on another mission, the map hides the other icons.
             auto* gm = GlobalManager::Get();
             auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
             // Selected and with its briefing on screen: then nothing is pressed and the check is
             // left to read the panel. Otherwise it takes up to two calls, the first to zoom out
             // and the second to press the icon, which shows only on the zoomed-out map.
             const bool onShow = mission && mission->m_key == icon && Shown(kBrief);
             if (Shown(kZoomOut) && !onShow)
                 Press(kZoomOut);
             else if (!onShow)
                 Press(kIcons + "/" + icon);
         },
         10});
}

// The check and the action work in turn over `price` and `before`: the check first notes price and
// balance, the action then buys, and the check compares. A wallet too small is a valid outcome as
// well, proven by the refusal.
void Autopilot::AddMenuTrialPurchaseSteps(const std::string& leg, const std::string& panel,
                                          const std::function<void()>& then) {
    auto price = std::make_shared<CurrencyItem>();
    auto before = std::make_shared<int>(-1);
    m_road.push_back(
        {leg + "trial bought",
         "the price charged, the item owned and the launch offered; or a short wallet refused and unchanged",
         [this, panel, price, before] {
             auto* gm = GlobalManager::Get();
             auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
             // An empty name stands for the consumable pack. A name that is not empty also tells
             // that the mission, and with it the game manager, was there, and the ownership test
             // further down relies on that when it uses `gm` without testing it again.
             const std::string weapon = mission ? mission->m_weaponsToTry : std::string();
             // The first look only takes notes and returns false even when it succeeds, so that
             // the action gets its turn to buy. The action in turn waits for `before` to reach 0
             // or more, so no purchase can come before the balance is known.
             if (*before < 0) {
                 auto* buy = engine::GameObject::Find(panel + "NotOwned/Buy");
                 auto* widget = buy ? buy->GetComponent<CurrencyContainer>() : nullptr;
                 if (!widget) return false;
                 *price = widget->GetCurrencyItem();
                 *before = Balance(price->type);
                 Report("the briefing sells " +
                        (weapon.empty() ? std::string("the consumable pack") : weapon) + " for " +
                        std::to_string(price->value) + " " + CurrencyName(price->type) +
                        "; the wallet holds " + std::to_string(*before));
                 return false;
             }
             // With a price of 50 and a wallet of 30 the purchase cannot succeed, so success here
             // means a popup has opened and the balance is still 30. Without the popup the step
             // would pass before the button had been tried.
             if (price->value > *before) {
                 if (TopPopup().empty() || Balance(price->type) != *before) return false;
                 Report("the purchase is refused: " + TopPopup() + " opens, the wallet stays " +
                        std::to_string(Balance(price->type)));
                 return true;
             }
             // A weapon sold is owned after the sale; a pack shows in the owned panel.
             const bool owned =
                 weapon.empty() || (gm->m_playerProfile && gm->m_playerProfile->IsWeaponBought(weapon));
             // The charge has to be exact: from 200 at a price of 50 only 150 passes, neither 200
             // nor 100. The item and the two panels are waited for too, as they may change after
             // the wallet does.
             if (Balance(price->type) != *before - price->value || !owned || !Shown(panel + "Owned") ||
                 !Shown(kBrief + "Launch"))
                 return false;
             Report("bought " + (weapon.empty() ? std::string("the consumable pack") : weapon) +
                    " from the briefing for " + std::to_string(price->value) + " " +
                    CurrencyName(price->type) + ": " + std::to_string(*before) + " -> " +
                    std::to_string(Balance(price->type)) + "; the launch is offered");
             return true;
         },
         [panel, before] {
             // Not pressed under a popup, so a refusal stays open for the check to see, and not
             // once the sale has hidden the button.
             if (*before >= 0 && TopPopup().empty() && Shown(panel + "NotOwned/Buy"))
                 Press(panel + "NotOwned/Buy");
         },
         10});
    // Passes at once after a sale without a popup; after a refusal it closes the one that opened,
    // so that what follows finds a clear screen.
    m_road.push_back({leg + "trial left", "the briefing without a popup", [] { return TopPopup().empty(); },
                      [] { CloseTopPopup(); }, 10});
    // Called while the steps are being added, not when the purchase is done: `then` appends its
    // own steps behind those above. Left out, the road would end here.
    then();
}

// Goes home, to the store's aircraft bar, then buys. The price is not read beforehand, unlike in
// the briefing; it is worked out from how far the GRIND balance fell.
void Autopilot::AddStoreAircraftPurchaseSteps(const std::string& leg, const std::string& vehicle,
                                              const std::function<void()>& then) {
    // The store opens from the home screen, as a player coming from the briefing would go.
    m_road.push_back({leg + "home before the store", "screen UGUIHomeScreenPanel, no popup",
                      [] { return Screen() == "UGUIHomeScreenPanel" && TopPopup().empty(); },
                      [] { ThroughTheNavigation("Home"); }, 30});
    // The bar names its buttons after the vehicles, so the key the mission gave as m_vehicleToTry
    // leads straight to the right one. The Buy button is one for the whole screen and applies to
    // the aircraft chosen there.
    const std::string bar = kStore + "BottomBar/Layout/" + vehicle + "/Button",
                      buy = kStore + "VehicleScreen/Instigator/Buybtn";
    m_road.push_back({leg + "store aircraft", "the store's aircraft bar showing " + vehicle,
                      [bar] { return Shown(bar); },
                      [] {
                          // Up to three stages, one per call: the navigation leads to the store,
                          // the store's landing bar to the vehicles, and the check passes when the
                          // aircraft's own button shows. The last branch opens the navigation
                          // while none of this is on screen yet.
                          if (Top("GlobalNavigationPopup"))
                              Press(kNavigation + "Store");
                          else if (!TopPopup().empty())
                              CloseTopPopup();
                          else if (Shown(kStore + "LandingBottomBar/Layout2/key_store_vehicles/Button"))
                              Press(kStore + "LandingBottomBar/Layout2/key_store_vehicles/Button");
                          else
                              Press("Canvas/Header/Navigation");
                      },
                      20});
    // Stays at -1 until Buy is pressed. It tells the check that there is a balance to compare
    // with, and the action that the purchase has already been tried.
    auto before = std::make_shared<int>(-1);
    m_road.push_back(
        {leg + "store aircraft bought", vehicle + " owned and the price charged",
         [this, vehicle, before] {
             auto* gm = GlobalManager::Get();
             auto profile = gm ? gm->m_playerProfile : nullptr;
             // Ownership alone is not enough: the balance must also have dropped below what it was
             // at the press. With 5000 before and 3800 after, the price reported is 1200.
             if (*before < 0 || !profile || !profile->IsVehicleBought(vehicle) || Grind() >= *before)
                 return false;
             Report("bought " + vehicle + " in the store for " + std::to_string(*before - Grind()) +
                    " GRIND: " + std::to_string(*before) + " -> " + std::to_string(Grind()));
             return true;
         },
         [bar, buy, before] {
             // Chosen in the bar, then bought; the purchase celebration hides the buttons a
             // moment.
             if (*before >= 0) return;
             // While Buy is hidden the aircraft has not been chosen, so its button in the bar is
             // pressed; a later call then finds Buy and presses it.
             if (!Shown(buy)) {
                 Press(bar);
             } else if (TopPopup().empty()) {
                 *before = Grind();
                 // The balance is taken just before the press, so the drop holds the price and
                 // nothing spent earlier. Having set it, the action returns at once on later
                 // calls, and Buy is pressed a single time.
                 Press(buy);
             }
         },
         20});
    then();
}

// `wins` is how many campaign missions may still be flown in search of a trial. Each round looks
// at the map and, finding none, flies one and calls this method again with one less, so a start at
// 3 runs 3, 2, 1, 0 and the round at 0 gives up.
void Autopilot::AddMenuTrialRoadSteps(int wins) {
    const std::string leg = "menu: ";
    m_road.push_back({leg + "map for a trial", "screen UGUIMapScreen with its icons and no popup",
                      [] { return Screen() == "UGUIMapScreen" && TopPopup().empty() && Shown(kIcons); },
                      [] { ThroughTheNavigation("Campaign"); }, 30});
    // The map zoomed out, its icons settled: a trial not won yet is flown; without one a campaign win may
    // open the next tier, whose trials show at any level.
    auto settled = std::make_shared<double>(-1.0);
    m_road.push_back(
        {leg + "trial to fly", "a trial not won on the map, or 3 s of the map without one",
         [this, leg, wins, settled] {
             if (!SettledOnTheMap(*settled)) return false;
             auto* gm = GlobalManager::Get();
             auto profile = gm ? gm->m_playerProfile : nullptr;
             std::string trial;
             // The loop runs through all icons but keeps the first trial not yet won, as `trial`
             // is no longer empty after that. Without a profile none is chosen, since nothing
             // tells which are won.
             for (const auto& icon : TrialIcons())
                 if (trial.empty() && profile && !profile->IsMissionComplete(icon, gm->m_currentSeledtedTier))
                     trial = icon;
             if (!trial.empty()) {
                 Report("trial to fly: " + trial);
                 m_fork = [this, leg, trial] {
                     // The same mission is flown and then visited again: the win is what puts its
                     // sale in the briefing or its aircraft in the store. The list holds this one
                     // trial, so whatever the outcome, the road goes on to the settle step.
                     AddCampaignMissionSteps(true, trial);
                     AddMenuTrialBriefingSteps(leg, {trial}, 0, [this, leg] { AddSettleStep(leg); });
                 };
             } else if (wins > 0) {
                 Report("no trial to fly on the map: a campaign mission first");
                 // The next round starts with its own step back to the map, so it does not matter
                 // on which screen the mission leaves the player.
                 m_fork = [this, wins] {
                     AddCampaignMissionSteps(true);
                     AddMenuTrialRoadSteps(wins - 1);
                 };
             } else {
                 Report("no trial to fly on the map");
                 // With no trial and no wins left the road still has to end properly, so it goes
                 // to the settle step just as it does after a purchase.
                 m_fork = [this, leg] { AddSettleStep(leg); };
             }
             return true;
         },
         [] { ZoomOutOrClose(); }, 30});
}

// Either the road ends here at the settle step, or it goes on to PvP, the league and a trial,
// whose last round adds the settle step in its turn.
void Autopilot::AddMenuBoardSteps() {
    const std::string leg = "menu: ";
    // The game-wide leaderboard from the PvP menu, which a player below PvP's level reaches by campaign
    // wins first, signed in. Without a backend there is no board to read.
    if (GlobalManager::backendAddress.empty()) {
        // A step whose check passes at the first look. It exists for its report, which this way
        // appears at its place on the road and not already when the steps are added.
        m_road.push_back({leg + "no backend",
                          "the leaderboard left out",
                          [this] {
                              Report("no backend named: no leaderboard to read");
                              return true;
                          },
                          {},
                          10});
        return AddSettleStep(leg);
    }
    // What follows is handed over as a function, because the number of steps on the way to PvP
    // depends on the player's level. `leg` is copied into it, so it may run after this method has
    // returned.
    AddStepsToPvP([this, leg] {
        AddPvPMenuSteps(leg);
        m_road.push_back({leg + "leaderboard", "the leaderboard panel shown",
                          [] { return Shown(kLeaderboard); },
                          [] { Press(kMap + "UGUIPVPScreenPanel/Leaderboard"); }, 10});
        // ReadLeaderboard is both the check and the report: it returns false without reporting
        // while the board is loading, so the rows are written once, on the look that passes.
        m_road.push_back({leg + "leaderboard rows",
                          "a row and the player's rank and score read",
                          [this] { return ReadLeaderboard(); },
                          {},
                          30});
        m_road.push_back({leg + "leaderboard closed", "the leaderboard panel hidden",
                          [] { return !Shown(kLeaderboard); }, [] { Press(kLeaderboard + "/Close"); }, 10});
        AddMenuLeagueSteps(leg);
        // Comes last because it flies missions and leaves the PvP menu, which the board and league
        // steps before it need open.
        AddMenuTrialRoadSteps(kTrialRoadWins);
    });
}

// `shown` links the steps: the first sets it when a league is found, and the two tab steps pass at
// once while it is false. The closing step needs no such test, since a panel that did not open is
// hidden already.
void Autopilot::AddMenuLeagueSteps(const std::string& leg) {
    // The league panel from the PvP menu: the league the player is in, how long it runs and how far the
    // player is. A player who sees no league finds the panel's banner hidden, and the tab steps pass.
    auto since = std::make_shared<double>(-1.0);
    auto shown = std::make_shared<bool>(false);
    m_road.push_back({leg + "league panel",
                      "the league panel's banner with its kind and time left, or 5 s without one",
                      [this, since, shown] {
                          const std::string kind = TextAt(kLeague + "/League/Kind"),
                                            left = TextAt(kLeague + "/League/Timer");
                          // The banner may show before its texts are filled in, so both texts have
                          // to be there as well; the report would otherwise have gaps.
                          if (Shown(kLeague + "/League") && !kind.empty() && !left.empty()) {
                              Report("league: " + kind + ", " + left + " left");
                              *shown = true;
                              return true;
                          }
                          // Reached on every look without a complete banner, so the 5 s run from
                          // the first of them. When they are over the step passes with `shown`
                          // still false, which is the normal way on for a player without a league.
                          if (!WaitedFor(*since, 5.0)) return false;
                          // Without a league to show the button leaves the panel closed.
                          Report(Shown(kLeague) ? "league: the panel shows no league"
                                                : "league: no league to show, the panel stays closed");
                          return true;
                      },
                      [] {
                          // Pressed only while the panel is closed; once it is open the step just
                          // waits for the banner's texts.
                          if (!Shown(kLeague)) Press(kMap + "UGUIPVPScreenPanel/League");
                      },
                      10});
    const std::string board = kLeague + "/Leaderboard/", progress = kLeague + "/Milestones/Progress";
    m_road.push_back({leg + "league leaderboard", "the league's name, tier and time left on its leaderboard",
                      [this, shown, board] {
                          if (!*shown) return true;
                          // A visible title may still be empty, so the text is tested too, and the
                          // tab is pressed again until it has come.
                          if (!Shown(board + "Title") || TextAt(board + "Title").empty()) return false;
                          Report("league leaderboard: " + TextAt(board + "Title") + ", " +
                                 TextAt(board + "SubTitle") + ", " + TextAt(board + "TimeRemaining") +
                                 " left");
                          return true;
                      },
                      [] { Press(kLeague + "/Tabs/Leaderboard"); }, 10});
    m_road.push_back({leg + "league milestones", "the player's progress towards the league's milestones",
                      [this, shown, progress] {
                          if (!*shown) return true;
                          // The same test as on the leaderboard tab: the label has to be visible
                          // and filled before it is reported.
                          if (!Shown(progress) || TextAt(progress).empty()) return false;
                          Report("league milestones: " + PlainTextAt(progress));
                          return true;
                      },
                      [] { Press(kLeague + "/Tabs/Milestones"); }, 10});
    m_road.push_back({leg + "league panel closed", "the league panel hidden", [] { return !Shown(kLeague); },
                      [] { Press(kLeague + "/Close"); }, 10});
}

// Returns false until the board can be read and reports nothing until then, which lets it serve as
// a step's check. It changes no member, as the const says; all it leaves behind is the report.
bool Autopilot::ReadLeaderboard() const {
    // The board's answer has come once the loading marker is gone; a player not on the board yet (no PvP
    // points) has no rank there.
    auto* rows = engine::GameObject::Find(kLeaderboard + "/Rows");
    // The loading marker is tested together with the rows, because the container can be there
    // before the answer is; reading it then would report the player as not on the board.
    if (!rows || Shown(kLeaderboard + "/Loading")) return false;
    for (auto* row : rows->transform()->children()) {
        // Each row's labels are found by a path made from the row's own name, so the order of the
        // report is the order of the rows under their parent.
        const std::string at = kLeaderboard + "/Rows/" + row->gameObject()->name() + "/";
        Report("leaderboard row: " + TextAt(at + "Rank") + ", " + TextAt(at + "Name") + ", " +
               TextAt(at + "Score"));
    }
    const std::string rank = TextAt(kLeaderboard + "/UserRank");
    // An empty rank and "--" both mean no rank. They are reported as a normal outcome, so a player
    // without PvP points still passes the step.
    if (rank.empty() || rank == "--")
        Report("leaderboard: " + TextAt(kLeaderboard + "/UserName") + " is not on the board yet");
    else
        Report("leaderboard: " + TextAt(kLeaderboard + "/UserName") + " ranks " + rank + " with " +
               TextAt(kLeaderboard + "/UserScore"));
    return true;
}
