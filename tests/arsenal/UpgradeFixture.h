/*
 * This fixture gives upgrade and store tests a small, known economy: a weapon catalogue loaded
 * from JSON, a player profile with a filled wallet, and a countdown service. SetUp writes the
 * content, loads it into the GlobalManager, and then subscribes to the upgrade hubs, whose
 * messages end up as short strings in one ordered list. TearDown undoes those subscriptions
 * because the hubs outlive the fixture. The remaining helpers build price widgets and tutorials,
 * read back what is displayed, and advance time. Derived fixtures load the menu scene themselves
 * after this SetUp has run.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/MenuFixture.h"
#include "menu/services/UIManager.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "services/NativePlugins.h"
#include "store/CurrencyContainer.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"

namespace arsenaltest {

/// The menu scene with a game state: weapon "mg_x" with three ladders (Damage d0..d2 on 600-second
/// countdowns, Accuracy a0 of length 0 and a1, ClipSize c0 and c1), owned without upgrades, and "mg_y"
/// (Damage y0, y1, 250 grind), not owned; low-altitude aircraft "veh" (rating 100, one machine-gun slot,
/// two consumables); the low-altitude consumable packs of 4; a wallet of
/// 1000 grind and 50 premium; the countdown service; and a recorder of the upgrade hub events.
class UpgradeTest : public menutest::MenuTest {
protected:
    // The order matters: the content must exist before it is loaded, the catalogue must be
    // refreshed before a weapon is looked up in it, and the profile must exist before it receives
    // money and a weapon.
    void SetUp() override {
        MenuTest::SetUp();
        // The ladder entries come from Level(), whose arguments are key, index, seconds, grind
        // price, premium price, threat gain and value. So d0 takes 600 seconds, costs 100 grind or
        // 5 premium, and adds 2 to the threat rating. Tests assert these numbers directly, so
        // changing one here changes their expected results.
        WriteContent("Resources/W.json",
                     std::string(R"({"type":"WarehouseData","m_weaponDataManager":{
          "m_allMGWeapons":[{"m_key":"mg_x","m_name":"MG X","m_iconName":"mg_x","m_index":1,"m_threatRating":10,
            "m_myType":1,"m_tierIndex":1,
            "m_damageUpgrades":{"m_myType":0,"m_upgradeData":[)") +
                         Level("d0", 0, 600, 100, 5, 2, 12) + "," + Level("d1", 1, 600, 200, 8, 3, 14) + "," +
                         Level("d2", 2, 600, 300, 9, 4, 16) + R"(]},
            "m_accuracyUpgrades":{"m_myType":4,"m_upgradeData":[)" +
                         Level("a0", 0, 0, 50, 3, 1, 0.005f) + "," + Level("a1", 1, 300, 60, 4, 1, 0.004f) +
                         R"(]},
            "m_clipSizeUpgrades":{"m_myType":5,"m_upgradeData":[)" +
                         Level("c0", 0, 0, 40, 2, 1, 30) + "," + Level("c1", 1, 0, 40, 2, 1, 40) + R"(]}},
           {"m_key":"mg_y","m_name":"MG Y","m_iconName":"mg_y","m_index":2,"m_threatRating":20,"m_myType":1,
            "m_costOfObject":{"GrindCurrency":250},
            "m_damageUpgrades":{"m_myType":0,"m_upgradeData":[)" +
                         Level("y0", 0, 0, 10, 1, 1, 1) + "," + Level("y1", 1, 0, 10, 1, 1, 2) + R"(]}}]},
          "m_vehicleDataManager":{"m_allvehicleData":[{"m_key":"veh","m_myType":4,"m_baseThreatRating":100,
            "m_consumableSlotCount":2,"m_weaponSlots":[{"m_myWeponType":1}]}]},
          "m_consumableDataManager":{"m_allConsumables":[
            {"m_key":"LA_ROCKETDAMAGE_4","m_costOfObject":{"GrindCurrency":400},"m_contentCount":4,"m_myType":0},
            {"m_key":"LA_MGDAMAGE_4","m_costOfObject":{"GrindCurrency":400},"m_contentCount":4,"m_myType":1},
            {"m_key":"LA_MISSILESTRIKE_4","m_costOfObject":{"PremiumCurrecny":20},"m_contentCount":4,"m_myType":2}]}})");
        gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
        // Derived fixtures call LoadMenu() after this SetUp, and the game state has to survive
        // that scene change.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>("W");
        gm->m_dataWarehouse->m_weaponDataManager.RefreshWeaponData();
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->m_playerProfile->Wallet()->SetGrindCurrency(1000);
        gm->m_playerProfile->Wallet()->SetPremiumCurrecny(50);
        // Only "mg_x" is given to the player. Tests that need "mg_y" add it themselves.
        gm->m_playerProfile->AddWeaponToInventory(*Catalogue());
        // The service starts at the engine's present wall-clock time and is shared between this
        // fixture and AsyncController.
        timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        AsyncController::Instance().m_timeManager = timers;
        Popup("ConvertGrindCurrencyPopup", "PopUp", 2);
        Popup("SmartIAPPopup", "PopUp", 2);
        using MM = MessageManagerScript;
        // The numbers 90 to 94 together with `this` identify these subscriptions, and TearDown has
        // to repeat the same pairs. Tests that add their own listeners with `this` use other
        // numbers, such as 80 and 81.
        MM::RefreshUpgradeBtnStateOnComplete.Subscribe(
            this, 90, [this](const std::string& k) { events.push_back("state:" + k); });
        MM::RefreshWeaponUpgradePowerInfoPanel.Subscribe(
            this, 91, [this](const std::string& t) { events.push_back("power:" + t); });
        MM::OnWeaponVehicleUpgradeDone.Subscribe(this, 92, [this] { events.push_back("done"); });
        MM::RegisterTimerForWeaponUpgrade.Subscribe(
            this, 93,
            [this](const std::string& k, const std::string& r) { events.push_back("timer:" + k + ":" + r); });
        // Reads three strings from the message, so a shorter vector would be indexed out of range.
        MM::WeaponUpgradeCompleteEventList.Subscribe(this, 94, [this](const std::vector<std::string>& k) {
            events.push_back("complete:" + k[0] + ":" + k[1] + ":" + k[2]);
        });
    }
    // The recording lambdas capture `this`. Left subscribed, they would write into the `events` of
    // a destroyed fixture as soon as a later test raised one of these static hubs.
    void TearDown() override {
        using MM = MessageManagerScript;
        MM::RefreshUpgradeBtnStateOnComplete.Unsubscribe(this, 90);
        MM::RefreshWeaponUpgradePowerInfoPanel.Unsubscribe(this, 91);
        MM::OnWeaponVehicleUpgradeDone.Unsubscribe(this, 92);
        MM::RegisterTimerForWeaponUpgrade.Unsubscribe(this, 93);
        MM::WeaponUpgradeCompleteEventList.Unsubscribe(this, 94);
        // Drops the global share of the countdown service so that the next test doesn't inherit
        // its timers. The fixture's own share lasts until the fixture is destroyed.
        AsyncController::Instance().m_timeManager.reset();
        MenuTest::TearDown();
    }
    // Builds one ladder entry as JSON text. The last argument fills both the upgrade value and the
    // display value, and std::to_string writes it with six decimals, so 0.005f becomes 0.005000.
    // The key is inserted without escaping and must not contain quotes.
    static std::string Level(const std::string& key, int index, int seconds, int grind, int premium,
                             int threat, float display) {
        return R"({"m_key":")" + key + R"(","m_index":)" + std::to_string(index) +
               R"(,"m_costOfObject":{"GrindCurrency":)" + std::to_string(grind) + R"(,"PremiumCurrecny":)" +
               std::to_string(premium) + R"(},"m_timerAndSkip":{"m_timeInSeconds":)" +
               std::to_string(seconds) + R"(},"m_threatRatingUpgrade":)" + std::to_string(threat) +
               R"(,"m_upgradeValue":)" + std::to_string(display) + R"(,"m_upgradeDisplayValue":)" +
               std::to_string(display) + "}";
    }
    /// Content of a price widget object `name`: a CurrencyContainer whose amount texts each sit under
    /// that currency's icon object; `priority` (currency numbers) adds a CurrencyPriority beside it.
    static std::string PriceWidget(const std::string& name, const std::string& priority = "") {
        // The references such as "Premium/Value" are paths to the children generated below, so the
        // names in `icons` and these paths must change together. `priority` is pasted between the
        // brackets as it is, so it has to be a comma-separated list of numbers.
        std::string out = R"({"name":")" + name + R"(","transform":{"type":"RectTransform"},"components":[)";
        if (!priority.empty())
            out += R"({"type":"CurrencyPriority","LstCurrencyPriority":[)" + priority + "]},";
        out += R"({"type":"CurrencyContainer","m_PremiumCurrencyValue":{"ref":"Premium/Value"},
            "m_IntelCurrencyValue":{"ref":"Intel/Value"},"m_GrindCurrencyValue":{"ref":"Grind/Value"}}],
          "children":[)";
        const char* icons[] = {"Premium", "Intel", "Grind"};
        // A comma goes before every entry except the first, which keeps the children array valid
        // JSON.
        for (int i = 0; i < 3; ++i)
            out += std::string(i ? "," : "") + R"({"name":")" + icons[i] +
                   R"(","transform":{"type":"RectTransform"},"children":[{"name":"Value",
              "transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]})";
        return out + "]}";
    }
    /// A price widget made in code under `parent`, laid out as `PriceWidget`.
    static CurrencyContainer* MakePriceWidget(engine::GameObject* parent, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* widget = go->AddComponent<CurrencyContainer>();
        // Holding pointers to the widget's three reference fields lets one loop create the objects
        // and assign the fields. Their order fixes which currency each icon belongs to.
        engine::Ref<engine::Text>* texts[] = {&widget->m_PremiumCurrencyValue, &widget->m_IntelCurrencyValue,
                                              &widget->m_GrindCurrencyValue};
        for (auto* text : texts) {
            // The icons all share one name here, unlike in PriceWidget. Shown() still works
            // because it goes from the text to its parent and never looks an icon up by name.
            auto* icon = engine::GameObject::Create("Icon");
            icon->transform()->SetParent(go->transform(), false);
            auto* value = engine::GameObject::Create("Value");
            value->transform()->SetParent(icon->transform(), false);
            *text = value->AddComponent<engine::Text>();
        }
        return widget;
    }
    /// The amount a price widget shows, with the currency whose icon is the only one shown ("250 grind").
    static std::string Shown(const CurrencyContainer* widget) {
        // An amount counts as shown when both its icon and its text are switched on themselves; a
        // hidden ancestor further up is ignored. If two currencies were visible the result would
        // be joined, as in "5 premium+100 grind", so a comparison with a single amount also proves
        // that the others are hidden. Nothing visible gives an empty string. The three text
        // references must be set.
        std::string out;
        const std::pair<const char*, engine::Text*> texts[] = {
            {"premium", widget->m_PremiumCurrencyValue.get()},
            {"intel", widget->m_IntelCurrencyValue.get()},
            {"grind", widget->m_GrindCurrencyValue.get()}};
        for (const auto& [name, text] : texts)
            if (text->transform()->parent()->gameObject()->activeSelf() && text->gameObject()->activeSelf())
                out += (out.empty() ? "" : "+") + text->text() + " " + name;
        return out;
    }
    /// A running tutorial at the first of `states`, whose steps advance through them in order.
    static TutorialManager* TutorialAt(std::initializer_list<int> states) {
        // `states` must not be empty, because the current state is taken from the first step. The
        // integers are cast to the tutorial's enum without a check.
        auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        for (int s : states)
            tutorial->tutorialSteps.emplace_back().state = static_cast<TutorialManager::TutorialState>(s);
        tutorial->m_currentState = tutorial->tutorialSteps.front().state;
        return tutorial;
    }
    // Returns the catalogue's definition of the weapon, whereas Owned() returns the player's
    // loadout for the same key, which is where installed levels are recorded.
    std::shared_ptr<WeaponData> Catalogue() {
        return gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey("mg_x");
    }
    std::shared_ptr<WeaponLoadout> Owned() { return gm->m_playerProfile->GetWeaponLoadoutForKey("mg_x"); }
    CurrencyHolder& Wallet() { return *gm->m_playerProfile->Wallet(); }
    // Searches the scene on each call, so it needs a loaded menu with a UIManager in it, and it
    // doesn't hold on to a manager from an earlier scene.
    UIManager& UI() { return *engine::FindObjectOfType<UIManager>(); }
    // Runs one frame per second instead of a single long step, so Seconds(600) is 600 updates and
    // a countdown passes through its intermediate values.
    void Seconds(int n) { Frames(n, 1.0); }
    /// Analytics events sent since `from`, by name.
    static std::vector<services::NativePlugins::Call> Sent(const std::string& name, std::size_t from = 0) {
        // `from` is a position among all "_SendEvent" calls, not among those with this name. To
        // look at later events, a test takes the total number of calls beforehand and passes that.
        // A start beyond the end gives an empty list.
        std::vector<services::NativePlugins::Call> out;
        auto all = services::NativePlugins::Calls("_SendEvent");
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].args[0] == name) out.push_back(all[i]);
        return out;
    }

    // Not owned here: the component belongs to its game object, which is kept across scene loads.
    GlobalManager* gm = nullptr;
    std::shared_ptr<TimerManager> timers;
    // Messages from the five hubs share this list in the order they arrive. It is filled from
    // SetUp onwards and not cleared in between, so comparing the whole list also proves that
    // nothing else was sent.
    std::vector<std::string> events;
};

}  // namespace arsenaltest
