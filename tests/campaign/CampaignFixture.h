/*
 * Builds a complete menu world out of generated JSON, so campaign tests can drive the map, mission
 * icons, briefing and tier list without shipped assets. One pair of mission tables feeds both the
 * warehouse content and the scene's anchor objects, which keeps mission keys and anchor names in
 * step. SetUp prepares the content, global manager, player profile and timers, but does not load
 * the scene. A test then adjusts level, tier progress, tutorial state or the extra JSON strings,
 * and calls OpenMap, which writes the scene, loads it and switches to the map screen. The lookup
 * helpers at the end search the live scene on each call, so they are meant for use after OpenMap.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "campaign/CampaignDetailsScreen.h"
#include "campaign/MapScreen.h"
#include "campaign/MapScreenUIController.h"
#include "campaign/MissionIconsController.h"
#include "core/persistence/MissionProgressData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/TierWiseAdMonetizationConfig.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "menu/MenuFixture.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/services/UIManager.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"

namespace campaigntest {

/// One mission of the test catalogue.
struct M {
    // Also the source of three other strings: the mission name, the anchor name "A_" + key and the
    // level name "Level_" + key. It goes into JSON without escaping, so it must not contain quotes
    // or backslashes.
    std::string key;
    // The tables use 0 for ordinary progression missions, 1 for a boss, 2 for a mini-boss, 3 for
    // grinds and 4 for the weapon trial.
    int category = 0;
    int cluster = 1;
    // Matches m_myType of the aircraft in the warehouse: 4 fits la_1 and la_2, 5 fits ha_1.
    int vehicle = 4;
    // The default of 10 lies below the base rating of each aircraft in the catalogue (70 to 90),
    // while the 120 of t1_p4 lies above all of them.
    int tr = 10;
    // Defaulted like the others: most rows of the tables stop before these two.
    std::string linked{};
    // Appended straight after the last generated member, so a non-empty value has to start with a
    // comma, as the one of t1_tbb does.
    std::string extra{};  // further JSON members
};

/// The menu scene with the map container, its map (icon template, anchors, content), the briefing and the
/// consumable loadout, over a catalogue of two tiers:
/// tier 1 (2 clusters): ftue_1..3 (cluster 1), t1_p4 and t1_p5 (cluster 2), the mini-boss t1_mb after t1_p4,
/// the boss t1_boss after t1_mb, low-altitude grinds t1_ga1..3 and a high-altitude grind t1_gh1, a weapon
/// trial t1_tbb; tier 2 (1 cluster, cooldowns of 0): t2_p1, t2_p2, the boss t2_boss, a low-altitude grind
/// t2_g1. Aircraft: la_1 (low, base 80, slots rocket and bomb), la_2, ha_1; weapons rk_1 (30), bm_1 (50).
class CampaignTest : public menutest::MenuTest {
protected:
    // Rows are positional, in the field order of M, so a row that needs a late field must spell
    // out the earlier ones: t1_tbb repeats the default 10 and an empty link just to reach its
    // extra members. Row order matters too, because Anchors() derives positions from it; a row
    // inserted here moves the anchor of each later mission, including those of tier 2.
    static std::vector<M> Tier1() {
        return {{"ftue_1", 0, 1},
                {"ftue_2", 0, 1},
                {"ftue_3", 0, 1},
                {"t1_p4", 0, 2, 4, 120},
                {"t1_p5", 0, 2, 4, 60},
                {"t1_mb", 2, 2, 4, 10, "t1_p4"},
                {"t1_boss", 1, 2, 4, 10, "t1_mb"},
                {"t1_ga1", 3, 1},
                {"t1_ga2", 3, 1},
                {"t1_ga3", 3, 1},
                {"t1_gh1", 3, 1, 5},
                {"t1_tbb", 4, 1, 4, 10, "", R"(,"m_weaponsToTry":"rk_1")"}};
    }
    // Progression missions and the boss need vehicle type 5 here, but the grind needs type 4, the
    // reverse of most of tier 1. The boss links to t2_p2, not to t2_p1.
    static std::vector<M> Tier2() {
        return {
            {"t2_p1", 0, 1, 5}, {"t2_p2", 0, 1, 5}, {"t2_boss", 1, 1, 5, 10, "t2_p2"}, {"t2_g1", 3, 1, 4}};
    }

    // Returns the missions as comma-separated JSON objects without the enclosing brackets, which
    // the caller supplies; an empty list gives an empty string and so a valid empty array. The
    // spawn position name written here must equal the object name written by Anchors(), since that
    // name is what ties a mission to its place on the map.
    static std::string Missions(const std::vector<M>& list) {
        std::string out;
        for (const auto& m : list)
            out += (out.empty() ? "" : ",") + std::string(R"({"m_key":")") + m.key + R"(","m_name":")" +
                   m.key + R"(","m_missionCategory":)" + std::to_string(m.category) +
                   R"(,"m_clusterIndex":)" + std::to_string(m.cluster) + R"(,"m_requiredVehicleType":)" +
                   std::to_string(m.vehicle) + R"(,"m_requiredThreatRating":)" + std::to_string(m.tr) +
                   R"(,"m_linkedMission":")" + m.linked + R"(","m_spawnPositionGOName":"A_)" + m.key +
                   R"(","m_levelToLoad":"Level_)" + m.key + "\"" + m.extra + "}";
        return out;
    }

    // Produces one scene object per mission of both tiers. Each starts with a comma, even the
    // first, because OpenMap places the text right after the Icons object in the same children
    // array.
    static std::string Anchors() {
        std::string out;
        // Counts on across both tiers, so no two missions share a position. With i raised before
        // use, ftue_1 gets (10, 5), t1_p4 as fourth row gets (40, 20) and t2_p1, the thirteenth,
        // gets (130, 65). Tests that compare map positions depend on these numbers.
        int i = 0;
        for (const auto& list : {Tier1(), Tier2()})
            for (const auto& m : list) {
                ++i;
                out += std::string(",") + R"({"name":"A_)" + m.key +
                       R"(","transform":{"type":"RectTransform","anchoredPosition":[)" +
                       std::to_string(i * 10) + "," + std::to_string(i * 5) + "]}}";
            }
        return out;
    }

    void SetUp() override {
        MenuTest::SetUp();
        // A fixed seed makes engine random draws repeat from run to run, so a test can rely on the
        // outcome of a random choice.
        engine::Random::InitState(7);
        for (const char* name : {"TierUnlockedPopUp", "TierUnlockedPopUp_2"}) TierPopup(name);
        Popup("VaultLimitLowPopup", "PopUp", 2);
        Popup("PopUpWarningLowQuality", "PopUp", 2);
        // The numbers differ on purpose-relevant fields so that a mix-up shows: tier 1 has 600 s
        // and 900 s timers and loop counts 2 (HA) and 3 (LA), tier 2 has 4 and 5. Tier 3 exists
        // but has no missions. Slot types 8 and 32 of la_1 match the types of rk_1 and bm_1,
        // whereas slot type 16 of ha_1 has no weapon in this catalogue. The cost of 12 belongs to
        // rk_1, the weapon that t1_tbb offers to try.
        WriteContent("Resources/W.json", std::string(R"({"type":"WarehouseData",
          "m_missionDataManager":{"m_tierMissions":[
            {"m_tierIndex":1,"m_tierName":"Tier One","m_clusterCount":2,"m_laTimerInSeconds":600,"m_haTimerInSeconds":900,
             "m_loopCountHA":2,"m_loopCountLA":3,"m_tierMissions":[)") +
                                             Missions(Tier1()) + R"(]},
            {"m_tierIndex":2,"m_tierName":"Tier Two","m_clusterCount":1,"m_laTimerInSeconds":0,"m_haTimerInSeconds":0,
             "m_loopCountHA":4,"m_loopCountLA":5,"m_tierMissions":[)" +
                                             Missions(Tier2()) + R"(]},
            {"m_tierIndex":3,"m_tierName":"Tier Three","m_clusterCount":1,"m_tierMissions":[]}]},
          "m_vehicleDataManager":{"m_allvehicleData":[
            {"m_key":"la_1","m_myType":4,"m_baseThreatRating":80,"m_weaponSlots":[{"m_myWeponType":8},{"m_myWeponType":32}]},
            {"m_key":"la_2","m_myType":4,"m_baseThreatRating":90,"m_weaponSlots":[{"m_myWeponType":8}]},
            {"m_key":"ha_1","m_myType":5,"m_baseThreatRating":70,"m_weaponSlots":[{"m_myWeponType":16}]}]},
          "m_consumableDataManager":{"m_allConsumables":[{"m_key":"c_air","m_myType":53},{"m_key":"c_mg","m_myType":1}]},
          "m_weaponDataManager":{"m_allRocketLaunchers":[{"m_key":"rk_1","m_myType":8,"m_threatRating":30,"m_costOfObject":{"PremiumCurrecny":12}}],
            "m_allBombs":[{"m_key":"bm_1","m_myType":32,"m_threatRating":50}]}})");
        gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
        // OpenMap loads a scene later; without this the manager, and the state a test has put into
        // it, would go away with the scene it was created in.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        // "W" is the Resources/W.json written above, named without folder and extension, so the
        // write has to come first. The warehouse and the profile must both be in place before
        // Level() and Tier() below, which work through them.
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>("W");
        gm->m_gameData = std::make_shared<GameDataManager>();
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->m_currentSeledtedTier = 1;
        Level(2);
        // Gives the player a progress record for the current tier, at cluster 1 with nothing
        // completed. SetUp adds no record for tier 2; a test that needs one calls Tier(2, ...)
        // itself.
        Tier(1, 1);
        // Starts from the current wall clock time. The fixture keeps its own shared pointer, so a
        // test can work on the same manager that the controller uses.
        timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        AsyncController::Instance().m_timeManager = timers;
    }
    void TearDown() override {
        // The controller is a shared instance that outlives the single test, so its timer manager
        // is detached here and the next test cannot meet old timers. The member timers still keeps
        // the object alive while the base class tears down.
        AsyncController::Instance().m_timeManager.reset();
        MenuTest::TearDown();
    }

    /// A tier popup template carrying TierUnlockedPopUp in the mode its name gives.
    void TierPopup(const std::string& name) {
        // Only the exact name selects the tier-complete mode: "TierUnlockedPopUp" gives true,
        // "TierUnlockedPopUp_2" gives false.
        const bool complete = name == "TierUnlockedPopUp";
        WriteContent(
            "Resources/Popups/" + name + ".json",
            R"({"object":{"name":")" + name +
                R"(","transform":{"type":"RectTransform","sizeDelta":[400,300]},"components":[{"type":"TierUnlockedPopUp","m_IntialSlideFrom":0,"m_isTierCompletePopUp":)" +
                (complete ? "true" : "false") + "}]}}");
        // OpenMap turns this list into the popup controller's templates, so a popup added after
        // the scene has loaded is not part of it.
        m_templates.push_back(name);
    }

    void Level(int level) { gm->m_playerProfile->PlayerData()->m_level = level; }
    // Fetches the player's progress for a tier, creating it on first use, and then overwrites
    // cluster and completed missions. Leaving out the last argument therefore clears the completed
    // list: Tier(1, 2) after Tier(1, 1, {"ftue_1"}) leaves nothing completed. The tier must be one
    // that the warehouse defines, 1 to 3, because its record is read without a check.
    std::shared_ptr<MissionProgressData> Tier(int tier, int cluster,
                                              std::vector<std::string> completed = {}) {
        auto p = gm->m_playerProfile->GetTierDataOfPlayer(tier);
        if (!p) {
            p = std::make_shared<MissionProgressData>();
            p->m_tierIndex = tier;
            auto record = gm->GetTierFromDatawarehouseByTierIndex(tier);
            // Loop counts are copied only when the record is created, so tier 1 starts with 2 for
            // HA and 3 for LA. A later call for the same tier keeps whatever the counts have
            // become in the meantime.
            p->m_grindLoopsHA = record->m_loopCountHA;
            p->m_grindLoopsLA = record->m_loopCountLA;
            gm->m_playerProfile->AddTierProgressionData(p);
        }
        // Set after the record was handed to the profile, for new and existing records alike; this
        // relies on the profile sharing the object. The returned pointer lets a test change
        // further fields.
        p->m_clusterIndex = cluster;
        p->m_completedMissions = std::move(completed);
        return p;
    }
    // Reuses an existing manager, so repeated calls change the state instead of creating a second
    // manager. The number is cast to the enum without a range check.
    TutorialManager* Tutorial(int state) {
        auto* t = TutorialManager::Get();
        if (!t) t = engine::GameObject::Create("tutorial")->AddComponent<TutorialManager>();
        t->m_currentState = static_cast<TutorialManager::TutorialState>(state);
        return t;
    }

    /// Loads the menu scene and opens the map container (the map shows itself with it).
    void OpenMap() {
        // Tier progress, templates and the extra JSON strings should be set before this call,
        // since the strings are spliced into the scene text here and later changes to them have no
        // effect on the loaded scene. Each template becomes an asset entry such as
        // "Popups/TierUnlockedPopUp", the path of its file below Resources; commas go only between
        // entries, so an empty list stays valid.
        std::string popups;
        for (const auto& t : m_templates)
            popups += (popups.empty() ? "" : ",") + std::string(R"({"asset":"Popups/)") + t + "\"}";
        // Icon template that the map controller refers to as m_templateBtnMission. It is inactive
        // and lies beside the content, while its toggle group and its attach target are the Icons
        // object inside Content/Scale. None of its three tweens plays by itself, and the "Check"
        // tween reports its end to OnCheckMarkAnimComplete, so the steps that follow the check
        // mark depend on that tween running to completion. The tick begins at scale zero with its
        // image disabled.
        const std::string icon =
            R"({"name":"IconTemplate","active":false,"transform":{"type":"RectTransform"},
          "components":[{"type":"Toggle","isOn":false,"group":{"ref":"/Canvas/UGUIMapScreen/Map/Content/Scale/Icons","component":"ToggleGroup"}},
            {"type":"AttachToParentScript","m_isUIElement":true,"m_ParentRef":{"ref":"/Canvas/UGUIMapScreen/Map/Content/Scale/Icons"}},
            {"type":"MissionIconsController","m_missionIconGO":{"ref":"Picture"},"m_missionIcon":{"ref":"Picture","component":"Image"},
             "m_missionIconBG":{"ref":"BG","component":"Image"},"m_missionIconGlowBG":{"ref":"Glow","component":"Image"},
             "m_vehicleIcon":{"ref":"Vehicle","component":"Image"},"m_vehicleIconAnim":{"ref":"Vehicle","component":"TweenAnimation"},
             "m_vehicleIconEndPos":12,"m_vehicleIconMoveUpDuration":0.2,
             "m_missionCompletedTickMark":{"ref":"Tick"},"m_bossCompleteVFX":{"ref":"VFX"},
             "m_grindTimerInfoContainer":{"ref":"Grind"},"m_grindTimerText":{"ref":"Grind","component":"Text"},
             "m_selectedMissionRippleGO":{"ref":"Ripple"},"m_rippleEffectDelayTime":1.0,
             "m_progressionGrindTBBIconBGColor":[0,1,0,1],"m_bossIconBGColor":[1,0,0,1],"m_miniBossIconBGColor":[1,0.5,0,1],
             "m_bGTRLowColor":[0.2,0.2,0.2,1],"m_glowBGTRLowColor":[0.3,0.3,0.3,1],"m_bGGreyedOutColor":[0.5,0.5,0.5,1]}],
          "children":[
            {"name":"Picture","transform":{"type":"RectTransform"},"components":[{"type":"Image"},
              {"type":"TweenAnimation","id":"PopIn","animationType":5,"endValueFloat":1,"optionalBool0":true,"duration":0.2,"autoPlay":false,"autoKill":false},
              {"type":"TweenAnimation","id":"PopOut","animationType":5,"endValueFloat":0,"optionalBool0":true,"duration":0.2,"autoPlay":false,"autoKill":false}]},
            {"name":"Vehicle","transform":{"type":"RectTransform"},"components":[{"type":"Image"},
              {"type":"TweenAnimation","id":"Check","animationType":5,"endValueFloat":1.2,"optionalBool0":true,"duration":0.3,"autoPlay":false,"autoKill":false,
               "onComplete":[{"target":{"ref":"/Canvas/UGUIMapScreen/Map/IconTemplate","component":"MissionIconsController"},"method":"OnCheckMarkAnimComplete"}]}]},
            {"name":"BG","transform":{"type":"RectTransform"},"components":[{"type":"Image"}]},
            {"name":"Glow","transform":{"type":"RectTransform"},"components":[{"type":"Image"}]},
            {"name":"Tick","scale":[0,0,0],"transform":{"type":"RectTransform"},"components":[{"type":"Image","enabled":false}]},
            {"name":"VFX","active":false,"transform":{"type":"RectTransform"}},
            {"name":"Grind","active":false,"transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
            {"name":"Ripple","active":false,"transform":{"type":"RectTransform"}}]})";
        // References are resolved by object path, so renaming or moving an object means changing
        // each reference to it, as well as the paths used by tests and by ContentPosition(). The
        // screens under the canvas start inactive; Map and TierList are active themselves and so
        // appear as soon as UGUIMapScreen does, while the briefing has to be opened separately.
        // The member extras follow an existing member and must begin with a comma; the child
        // extras precede another child and must end with one.
        WriteContent("scenes/MainUI.json", R"({"objects":[
          {"name":"Canvas","tag":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
            {"type":"Mainscript","m_templates":[{"ref":"/Canvas/UGUIHomeScreenPanel"},{"ref":"/Canvas/UGUIMapScreen"},
              {"ref":"/Canvas/UGUIConsumables"}]},
            {"type":"PopupController","m_Popups":[)" +
                                               popups +
                                               R"(]},
            {"type":"UIManager","m_campaignDetailsScreenRef":{"ref":"/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif","component":"CampaignDetailsScreen"}}],
           "children":[
            {"name":"UGUIHomeScreenPanel","active":false,"transform":{"type":"RectTransform"}},
            {"name":"UGUIConsumables","active":false,"transform":{"type":"RectTransform"}},
            {"name":"UGUIMapScreen","active":false,"transform":{"type":"RectTransform"},"components":[
              {"type":"MapScreen","ParentManager":{"ref":"/Canvas","component":"Mainscript"},
               "m_templates":[{"ref":"UGUICampaignDetailsMissionBreif"},{"ref":"MiniLoadOut"},{"ref":"UGUIPVPScreenPanel"}]}],
             "children":[
              {"name":"Map","transform":{"type":"RectTransform"},"components":[
                {"type":"MapScreenUIController","ParentManager":{"ref":"/Canvas/UGUIMapScreen","component":"MapScreen"},
                 "m_templateBtnMission":{"ref":"IconTemplate"},"m_contentToMooveForZoom":{"ref":"Content"},
                 "m_contentToScaleForZoom":{"ref":"Content/Scale"},"m_mapZoomOutBtn":{"ref":"ZoomOut"},
                 "m_gradientParent":{"ref":"Gradient"},"m_gradientParentTobeEnabledOnZoom":{"ref":"ZoomOverlay"},
                 "m_zoomOutForCenterPoistionOffSet":100,"m_zoomOutForLeftPoistionOffSet":-50,"m_zoomOutForTopPoistionOffSet":20,
                 "m_zoomSpeed":0.5,"m_timeToWait":0.3,"m_timeToWaitForNewTierPopUp":0.5,
                 "m_clusterIntro":{"ref":"Banner"},"m_txtClusterIntroOutro":{"ref":"Banner","component":"Text"})" +
                                               m_mapExtra + R"(}],
               "children":[
                {"name":"Content","transform":{"type":"RectTransform"},"children":[
                  {"name":"Scale","transform":{"type":"RectTransform"},"children":[
                    {"name":"Icons","transform":{"type":"RectTransform"},"components":[{"type":"ToggleGroup","allowSwitchOff":true}]})" +
                                               Anchors() + R"(]}]},
                {"name":"ZoomOut","active":false,"transform":{"type":"RectTransform"},"components":[{"type":"Image"},{"type":"Button"}]},
                {"name":"Gradient","transform":{"type":"RectTransform"}},
                {"name":"ZoomOverlay","active":false,"transform":{"type":"RectTransform"}},
                {"name":"Banner","active":false,"transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},)" +
                                               m_mapChildrenExtra + icon + R"(]},
              {"name":"UGUICampaignDetailsMissionBreif","active":false,"transform":{"type":"RectTransform"},"components":[
                {"type":"CampaignDetailsScreen","ParentManager":{"ref":"/Canvas/UGUIMapScreen","component":"MapScreen"},
                 "m_btnLaunchVehicle":{"ref":"Launch"},"m_timerLockedPanel":{"ref":"Locked"},"m_txtTimer":{"ref":"Locked","component":"Text"},
                 "m_tbbPanel":{"ref":"TBB"},"m_tbbWeaponPurPanel":{"ref":"TBB/WPur"},"m_tbbWeaponNotPurPanel":{"ref":"TBB/WNot"},
                 "m_weaponMissionUnlockContainer":{"ref":"TBB/WNot","component":"CurrencyContainer"},"m_tbbPerkPurPanel":{"ref":"TBB/PPur"},"m_tbbPerkNotPurPanel":{"ref":"TBB/PNot"},"m_CinematicController":{"ref":"/Cinematic","component":"CinematicController"})" +
                                               m_briefExtra + R"(}],
               "children":[
                {"name":"Launch","transform":{"type":"RectTransform"}},)" +
                                               m_briefChildrenExtra + R"(
                {"name":"Locked","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
                {"name":"TBB","transform":{"type":"RectTransform"},"children":[
                  {"name":"WPur","active":false,"transform":{"type":"RectTransform"}},
                  {"name":"WNot","active":false,"transform":{"type":"RectTransform"},"components":[
                    {"type":"CurrencyContainer","m_GrindCurrencyValue":{"ref":"Grind/Grind","component":"Text"},
                     "m_PremiumCurrencyValue":{"ref":"Premium/Premium","component":"Text"}}],"children":[
                    {"name":"Grind","transform":{"type":"RectTransform"},"children":[
                      {"name":"Grind","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]},
                    {"name":"Premium","transform":{"type":"RectTransform"},"children":[
                      {"name":"Premium","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]}]},
                  {"name":"PPur","active":false,"transform":{"type":"RectTransform"}},
                  {"name":"PNot","active":false,"transform":{"type":"RectTransform"}}]}]},
              {"name":"TierList","transform":{"type":"RectTransform"},"components":[
                {"type":"PvpDisabledScreen","ParentManager":{"ref":"/Canvas/UGUIMapScreen","component":"MapScreen"},
                 "m_btnTemplateTierButton":{"ref":"TierButton"},"m_tierButtonContainer":{"ref":"Buttons"},
                 "m_tierInfoContainer":{"ref":"Info"},"m_campaignProgressSlider":{"ref":"Info/Slider","component":"Slider"},
                 "m_campaignProgressPercent":{"ref":"Info/Pct","component":"Text"},"m_lblCampaignProgress":{"ref":"Info/Lbl","component":"Text"},
                 "m_clusterMissionsCount":{"ref":"Info/Cluster","component":"Text"},"m_bossMiniBossMissionsCount":{"ref":"Info/Boss","component":"Text"},
                 "m_pvpStartedPack":{"ref":"Starter"},"m_starterpackTimer":{"ref":"StarterTimer","component":"Text"},
                 "m_storeOffrBtn":{"ref":"StoreOffer"},"m_storeBtn":{"ref":"Store"},"m_tierRewardBtn":{"ref":"Reward"}}],
               "children":[
                {"name":"Buttons","transform":{"type":"RectTransform"}},
                {"name":"Info","transform":{"type":"RectTransform"},"children":[
                  {"name":"Slider","transform":{"type":"RectTransform"},"components":[{"type":"Slider"}]},
                  {"name":"Pct","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
                  {"name":"Lbl","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
                  {"name":"Cluster","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
                  {"name":"Boss","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]},
                {"name":"Starter","active":false,"transform":{"type":"RectTransform"}},
                {"name":"StarterTimer","active":false,"transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
                {"name":"StoreOffer","active":false,"transform":{"type":"RectTransform"}},
                {"name":"Store","active":false,"transform":{"type":"RectTransform"}},
                {"name":"Reward","transform":{"type":"RectTransform"}},
                {"name":"TierButton","active":false,"transform":{"type":"RectTransform"},"components":[{"type":"Image"},{"type":"Button"},
                  {"type":"TierIconsController","m_tierName":{"ref":"Label","component":"Text"},"m_lockImage":{"ref":"Lock","component":"Image"},
                   "m_pointerImage":{"ref":"Pointer","component":"Image"},"m_btnBG":{"ref":"/Canvas/UGUIMapScreen/TierList/TierButton","component":"Image"},
                   "m_tierBtnStateDetails":[{"m_tierBtnState":0,"m_btnBgColor":[0,0,1,1]},{"m_tierBtnState":1,"m_btnBgColor":[0.5,0.5,0.5,1]},
                     {"m_tierBtnState":2,"m_btnBgColor":[0,0,0,1]}]}],
                 "children":[{"name":"Label","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
                   {"name":"Lock","transform":{"type":"RectTransform"},"components":[{"type":"Image"}]},
                   {"name":"Pointer","active":false,"transform":{"type":"RectTransform"},"components":[{"type":"Image"}]}]}]},
              {"name":"MiniLoadOut","active":false,"transform":{"type":"RectTransform"}},
              {"name":"UGUIPVPScreenPanel","active":false,"transform":{"type":"RectTransform"}}]},
            {"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]},
          {"name":"Cinematic","active":false,"components":[{"type":"CinematicController")" +
                                               m_cinematicExtra + R"(}]}]})");
        engine::SceneManager::LoadScene("MainUI");
        // Lets the loaded scene come up before its Mainscript is looked up, as the result is used
        // without a null check.
        Frames(2);
        engine::FindObjectOfType<Mainscript>()->SwitchState(MenuScreenNames::MAPSCREEN, true, false, false);
        // Gives the opened screen a few updates, so that a test looks at the map after its first
        // frames and not in the middle of being shown.
        Frames(3);
    }

    // Needs a loaded map, as the result of the search is dereferenced directly.
    MapScreenUIController& Map() { return *engine::FindObjectOfType<MapScreenUIController>(); }
    // The flag includes inactive objects, which is needed because the briefing is inactive when
    // the scene loads. A result therefore does not mean that the briefing is visible; Shown()
    // answers that.
    CampaignDetailsScreen* Brief() { return engine::FindObjectOfType<CampaignDetailsScreen>(true); }
    UIManager& UI() { return *engine::FindObjectOfType<UIManager>(); }
    /// Icon names on the map, in creation order.
    std::vector<std::string> Icons() {
        std::vector<std::string> out;
        // Entries can be empty, for example after an icon was destroyed, and are skipped, so the
        // result may be shorter than the controller's list.
        for (auto& i : Map().m_instantiatedMissions)
            if (i) out.push_back(i->name());
        return out;
    }
    // Finds an icon by its object name, which is expected to be the mission key. Returns null if
    // the map shows no such icon; the pointer does not own the object and should not be kept once
    // the map rebuilds its icons.
    engine::GameObject* Icon(const std::string& key) {
        for (auto& i : Map().m_instantiatedMissions)
            if (i && i->name() == key) return i.get();
        return nullptr;
    }
    // Passes a missing icon on as null, so a test can check for absence without a separate lookup.
    MissionIconsController* IconCtl(const std::string& key) {
        auto* i = Icon(key);
        return i ? i->GetComponent<MissionIconsController>() : nullptr;
    }
    // Reads the object that the controller moves for zooming. The scale is applied to its child
    // Content/Scale, so a pure change of scale does not show here.
    engine::Vector3 ContentPosition() {
        return engine::GameObject::Find("/Canvas/UGUIMapScreen/Map/Content")->transform()->localPosition();
    }
    // True only if the object and all its parents are active: the Launch object is active in
    // itself but not shown while the briefing is closed. An unknown path also gives false, so a
    // mistyped path looks the same as a hidden object.
    bool Shown(const char* path) {
        auto* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }

    // Not owned here; the engine object created in SetUp holds the component.
    GlobalManager* gm = nullptr;
    std::shared_ptr<TimerManager> timers;
    // Spliced in right after the type of the cinematic controller, hence the leading comma. The
    // default gives it a single clip entry; a test that wants others replaces the string before
    // OpenMap.
    std::string m_cinematicExtra = R"(,"m_CinematicConfig":[{"m_ClipID":7}])";
    /// Further members of the map controller, and further children of the map (each ending in a comma).
    std::string m_mapExtra, m_mapChildrenExtra;
    /// The same for the briefing.
    std::string m_briefExtra, m_briefChildrenExtra;
};

}  // namespace campaigntest
