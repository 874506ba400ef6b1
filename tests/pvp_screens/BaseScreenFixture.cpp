/*
 * Sets up the whole base menu for tests: a scene written as JSON, the real resource folder, a
 * frozen clock and a profile with a known wallet. A test calls LoadMenu first, then OpenBase to
 * show the screen, and may call HideBase or Restart along the way. Restart writes the state out,
 * destroys the scene and reads the state back, so it checks what survives in the store.
 */
#include "BaseScreenFixture.h"

#include <chrono>

#include "core/persistence/DataSaveUtility.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "online/account/AsyncController.h"

namespace basetest {

namespace {

// The base screen and the other menu panels start inactive, so nothing of the base runs until
// OpenBase. The popups listed here are the ones the popup controller can open by name, and
// Viewport is where a test can look for opened ones.
constexpr const char* kScene = R"json({"objects":[
  {"name":"Canvas","tag":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
    {"type":"Mainscript","m_templates":[{"ref":"/Canvas/UGUIHomeScreenPanel"},{"ref":"/Canvas/UGUIMapScreen"},
      {"ref":"/Canvas/UGUIPlayerBase(New)"}]},
    {"type":"PopupController","m_Popups":[{"asset":"Prefabs/PlayerBase/PlayerBaseUpgradePopup"},
      {"asset":"Prefabs/PlayerBase/PlayerBaseUpgradeCompletePopup"},
      {"asset":"Prefabs/PlayerBase/BaseEconomyUpgradedPopUp"},{"asset":"Prefabs/Menu/OkPopup"},
      {"asset":"Prefabs/Menu/ConvertGrindCurrencyPopup"}]},
    {"type":"UIManager"}],
   "children":[
    {"name":"UGUIHomeScreenPanel","active":false,"transform":{"type":"RectTransform"}},
    {"name":"UGUIMapScreen","active":false,"transform":{"type":"RectTransform"},
     "components":[{"type":"MapScreen","m_templates":[{"ref":"/Canvas/UGUIMapScreen/UGUIPVPScreenPanel"}]}],
     "children":[{"name":"UGUIPVPScreenPanel","active":false,"transform":{"type":"RectTransform"}}]},
    {"name":"UGUIPlayerBase(New)","active":false,"template":"Prefabs/UI/PlayerBaseAnimations"},
    {"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]}]})json";

/// Active or not.
engine::GameObject* FindAny(const std::string& name) {
    // Passing true includes inactive objects, which is needed because the base screen is hidden
    // when OpenBase looks for it. The first object with the name wins.
    for (auto* o : engine::GameObject::AllInScenes(true))
        if (o->name() == name) return o;
    return nullptr;
}

}  // namespace

void BaseScreenTest::SetUp() {
    EngineTest::SetUp();
    using namespace std::chrono;
    engine::PlayerPrefs::DeleteAll();
    engine::WallClock::SetLocalOffset(minutes(0));
    engine::WallClock::Freeze(sys_days{2026y / 12 / 26} + hours(10));
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    WriteContent("scenes/BaseMenu.json", kScene);
    profile = std::make_shared<PlayerProfile>();
    // The tests check prices against these round starting sums: a 500 grind purchase must leave
    // 9500.
    profile->Wallet()->m_grindCurrency = 10000;
    profile->Wallet()->m_intelCurrency = 5000;
    profile->Wallet()->m_premiumCurrency = 100;
}

void BaseScreenTest::TearDown() {
    // Scene objects are destroyed first, while the timers and the button event they may use still
    // exist. Those are dropped afterwards.
    engine::World::Reset();
    AsyncController::Instance().m_timeManager.reset();
    PVPUpgradeUIButton::SetButtonInteractionEvent.Clear();
    engine::WallClock::UseSystem();
    engine::PlayerPrefs::DeleteAll();
    EngineTest::TearDown();
}

void BaseScreenTest::LoadMenu() {
    engine::SceneManager::LoadScene("BaseMenu");
    Frames(1);
    gm = engine::GameObject::Create("Global")->AddComponent<GlobalManager>();
    gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
    gm->m_playerProfile = profile;
    // Timers made earlier are kept: Restart puts a reloaded manager here before calling this, and
    // a new one would replace its restored countdowns. A test that loads the menu twice and wants
    // fresh timers must reset the pointer first.
    if (!timers) {
        timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        timers->Init();
    }
    AsyncController::Instance().m_timeManager = timers;
    Frames(1);
}

void BaseScreenTest::OpenBase() {
    auto* screen = FindAny("UGUIPlayerBase(New)");
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    Frames(2);
}

void BaseScreenTest::HideBase() {
    if (auto* screen = FindAny("UGUIPlayerBase(New)")) screen->SetActive(false);
    Frames(1);
}

void BaseScreenTest::Restart() {
    // Both saves must come before the reset below, since the new timers and records are filled
    // from the store alone.
    timers->SaveData(*timers);
    profile->SavePvpData();
    // The old profile supplies the key prefix for the reads below, before it is replaced.
    const std::string key = profile->PlayerKey();
    engine::World::Reset();
    AsyncController::Instance().m_timeManager.reset();
    PVPUpgradeUIButton::SetButtonInteractionEvent.Clear();
    // A new process: the countdowns come back without their callbacks, the base records from the store.
    timers = std::make_shared<TimerManager>(engine::WallClock::Now());
    timers->Init();
    auto fresh = std::make_shared<PlayerProfile>();
    // The wallet is handed over as an object instead of being read back, so sums spent before the
    // restart stay spent.
    fresh->SetWallet(profile->Wallet());
    for (auto [record, suffix] : {std::pair{fresh->m_carrierUpgrade, "CannonUpgrade"},
                                  std::pair{fresh->m_shieldUpgradeData, "ShieldUpgrade"},
                                  std::pair{fresh->m_destroyerUpgrade, "AIUpgrade"},
                                  std::pair{fresh->m_economyUpgrade, "EconomyUpgrade"}})
        record->LoadData(key + suffix);
    fresh->m_pendingUpgradeLevelkey = DataSaveUtility::Instance().GetString(key + "PendingPVP", "");
    profile = fresh;
    LoadMenu();
}

engine::GameObject* BaseScreenTest::PopupObject(const std::string& path) const {
    // Gives null both when no popup is open and when the path does not exist, so Active and Press
    // can report either case without a crash.
    auto* popup = Popup();
    if (!popup) return nullptr;
    auto* t = popup->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void BaseScreenTest::Press(const std::string& path) {
    auto* o = PopupObject(path);
    ASSERT_NE(o, nullptr) << path;
    auto* b = o->GetComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->Press();
}

TutorialManager* BaseScreenTest::AddTutorial(int state) {
    auto* t = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // One step is added for each state from 700 to 708 inclusive, nine in all, so the current
    // state passed in has a matching step when it lies in that range.
    for (int s = 700; s <= 708; ++s)
        t->tutorialSteps.emplace_back().state = static_cast<TutorialManager::TutorialState>(s);
    t->m_currentState = static_cast<TutorialManager::TutorialState>(state);
    return t;
}

PvPUpgradeData BaseScreenTest::Saved(const std::string& suffix) const {
    // Reads the store into a new record, so a test sees whether a change was really written and
    // not just made in memory.
    PvPUpgradeData d;
    d.LoadData(profile->PlayerKey() + suffix);
    return d;
}

}  // namespace basetest
