/*
 * Builds the run's long-lived state and drives it from launch to quit. DataWarehouseReady loads
 * the catalogue and settings and starts InitializeSDKs, which brings up pricing, timers and offers
 * before the update check. That check ends in a popup or in LoadGameDataFromPrefs, which loads or
 * creates the profile, sets up what depends on it and picks the first scene. Later changes to the
 * profile stay in memory until the frame-end hook, a pause or a quit writes them. The timers are
 * shared through AsyncController, so either start-up step can create them and the other finds
 * them.
 */
#include "core/state/GlobalManager.h"

#include <iterator>

#include "arsenal/ExclusiveItemDataManager.h"
#include "audio/AudioController.h"
#include "backend/KSManager.h"
#include "core/events/SfxMuteQuery.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/PopUp.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/shared/TutorialStateName.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GameDataManager.h"
#include "core/state/GameKeys.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVTapjoy.h"
#include "engagement/LocalPushNotificationManager.h"
#include "engagement/SDKController.h"
#include "engagement/achievements/AchievementManager.h"
#include "engagement/social/FacebookController.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/KeyCode.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SleepTimeout.h"
#include "menu/inbox/InboxSystemManager.h"
#include "menu/popups/AppRatingLikeUsManager.h"
#include "menu/popups/ForceUpdatePopup.h"
#include "menu/popups/OKPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/widgets/StarRatingData.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/TierRewardManager.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/account/AsyncController.h"
#include "plugins/KVPluginsManager.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/push/KVPushNotification.h"
#include "plugins/update/GameUpdateConfigData.h"
#include "plugins/update/KVGameUpdateManager.h"
#include "pvp/PVPMatchMakingAlgorithm.h"
#include "pvp_screens/IntelGenerator.h"
#include "store/StoreIAPManager.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"
#include "store/offers/OfferManager.h"
#include "store/pricing/PricingPlugin.h"
#include "store/pricing/PricingTool.h"
#include "store/pricing/PricingToolWrapper.h"

using Log = KVUtils::Diagnostics::Debug;
using Consumable = TypeInfoScript::ConsumableType;

namespace {

DataSaveUtility& Prefs() {
    return DataSaveUtility::Instance();
}

/// The game variable as a whole number; absent when missing, empty or not a whole number.
std::optional<int> WholeNumberVariable(const std::string& name) {
    return PluginsManager::ReadVariable<int>(name, "GlobalManager");
}

// The array's length, 6, is also the bound DataWarehouseReady puts on stored consumables, so a new
// kind needs an entry here or a full inventory would exceed the bound.
constexpr Consumable kConsumableKinds[] = {Consumable::LA_ROCKETDAMAGE,  Consumable::LA_MGDAMAGE,
                                           Consumable::LA_MISSILESTRIKE, Consumable::HA_MISSILEDAMAGE,
                                           Consumable::HA_RAPIDCANNON,   Consumable::HA_AIRSTRIKE};

// May be null until InitializeSDKs or LoadGameDataFromPrefs has made the manager, so callers test
// the result.
std::shared_ptr<TimerManager> Timers() {
    return AsyncController::Instance().m_timeManager;
}

// A player action changes the profile in parts (the price, the item, the tutorial step, the reward): the
// marked profile is written whole, with the timers it runs on, after the frame's work and before the
// frame's commit, so the action is saved in one transaction. Ordered after the scene loads of the frame.
const engine::WorldHook kSaveChangedProfile(
    engine::World::Phase::FrameEnd,
    [] {
        auto* gm = GlobalManager::Get();
        if (!gm) return;
        gm->SaveChangedProfile();
        gm->NoteLocalChange();
    },
    1000);

// What the hub asks before it delivers a sound: without a game state there are no settings to say "muted".
bool GameSettingsMuteSfx() {
    const GlobalManager* game = SingletonManager<GlobalManager>::Get();
    return game && game->m_gameData && game->m_gameData->SFXMute();
}

// What the floors below read as the player's profile: the registered game state's, if any.
std::shared_ptr<PlayerProfile> RegisteredProfile() {
    const GlobalManager* game = SingletonManager<GlobalManager>::Get();
    return game ? game->m_playerProfile : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Creation and the start-up sequence.

void GlobalManager::Awake() {
    // Both hooks get plain functions that look the game state up on each call. They hold no
    // pointer to this object, and answer "not muted" and "no profile" when none is registered.
    SfxMuteQuery::Install(&GameSettingsMuteSfx);
    CurrentProfile::Install(&RegisteredProfile);
    TBBActiveConsumableCount = 5;
    InitGameVersioning();
    m_ResultScreenObjectives.clear();
    FacebookController::Instance().FBInit();
    FacebookController::Instance().LogAppLaunched();
    // This override takes the place of the base class's Awake, which therefore has to be called by
    // name.
    SingletonManager<GlobalManager>::Awake();
    // The setting is global: where a GameManagerScript starts later, its own timeout of 180
    // replaces this one.
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

// Remembers which version ran before the present one. With A stored as current and 0.1.70 built
// in, previous becomes A and current 0.1.70; the next launch finds them equal and writes nothing.
// A first launch stores an empty previous, which tells a new installation from an updated one.
void GlobalManager::InitGameVersioning() {
    using engine::PlayerPrefs;
    const bool hasPrevious = PlayerPrefs::HasKey("PreviousGameVersion");
    const bool hasCurrent = PlayerPrefs::HasKey("CurrentGameVersion");
    if (hasPrevious && hasCurrent) {
        const std::string current = PlayerPrefs::GetString("CurrentGameVersion");
        if (current == GameKeys::GAME_VERSION) return;
        PlayerPrefs::SetString("PreviousGameVersion", current);
        PlayerPrefs::SetString("CurrentGameVersion", GameKeys::GAME_VERSION);
    } else if (!hasPrevious && !hasCurrent) {
        PlayerPrefs::SetString("PreviousGameVersion", "");
        PlayerPrefs::SetString("CurrentGameVersion", GameKeys::GAME_VERSION);
    }
}

// Sets the list bounds here because the stored profile is read later, in LoadGameDataFromPrefs,
// and has to be measured against the catalogue. The null tests on the managers let a repeated call
// keep the existing objects and what they hold.
void GlobalManager::DataWarehouseReady() {
    m_dataWarehouse = engine::Resources::Load<WarehouseData>(kWarehousePath);
    if (m_dataWarehouse) {
        m_dataWarehouse->m_weaponDataManager.RefreshWeaponData();
        // A player owns each weapon, aircraft, consumable kind and tier at most once: a stored count
        // beyond the catalogue is damage.
        auto& bounds = PlayerProfile::s_listBounds;
        // A list of 12 gives a bound of 12. An empty list would give 0 and make any stored entry
        // look damaged, so it falls back to the general maximum.
        auto bound = [](std::size_t n) {
            return n > 0 ? static_cast<int>(n) : PlayerProfile::kMaxStoredCount;
        };
        bounds.weapons = bound(m_dataWarehouse->m_weaponDataManager.GetAllWeapons().size());
        bounds.vehicles = bound(m_dataWarehouse->m_vehicleDataManager.AllVehicleData().size());
        bounds.consumables = bound(std::size(kConsumableKinds));
        bounds.tiers = bound(m_dataWarehouse->m_missionDataManager.TierMissions().size());
        MissionProgressData::s_missionBound =
            bound(m_dataWarehouse->m_missionDataManager.GetAllMissions().size());
    } else
        engine::Debug::LogError(std::string("GlobalManager: the data warehouse ") + kWarehousePath +
                                " did not load; the catalogue is empty");
    // Start-up goes on from here with or without a catalogue, so code that uses m_dataWarehouse
    // has to allow for null.
    if (!m_gameData) {
        m_gameData = std::make_shared<GameDataManager>();
        m_gameData->LoadData();
    }
    // The rating and like managers are made as a pair, so testing the first stands for both.
    if (!m_AppRatingManager) {
        m_AppRatingManager = std::make_shared<AppRatingLikeUsManager>("Rate");
        m_AppRatingManager->SessionStart(1);
        m_AppLikeUsManager = std::make_shared<AppRatingLikeUsManager>("FacebookLike");
        m_AppLikeUsManager->SessionStart(1);
    }
    m_equippedConsumables.clear();
    DontDestroyOnLoad(gameObject());
    if (!m_achievementManager) m_achievementManager = std::make_shared<AchievementManager>();
    if (!m_EnergySystemManager) m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
    if (!StoreIAPManager::Instance())
        engine::GameObject::Create("StoreIAPManager")->AddComponent<StoreIAPManager>();
    // Instance is asked again because the component may have been added just above.
    if (auto* store = StoreIAPManager::Instance()) store->Initialise();
    // The routine can suspend at its first wait, so code after this line must not count on prices,
    // timers or the profile being ready.
    StartCoroutine(InitializeSDKs());
    PVPPlayedCount = Prefs().GetInt("pvpcount", 0);
}

// Paired with OnDisable, which must name the same object and method; otherwise the event would
// keep a handler on a disabled object.
void GlobalManager::OnEnable() {
    KVPlugins::KVPushNotification::onPushNotificationRegistration.Subscribe(
        this, &GlobalManager::onPushNotificationRegistration);
}

void GlobalManager::OnDisable() {
    KVPlugins::KVPushNotification::onPushNotificationRegistration.Unsubscribe(
        this, &GlobalManager::onPushNotificationRegistration);
}

void GlobalManager::onPushNotificationRegistration(std::string token) {
    // The token itself is left out of the log.
    Log::Log("GlobalManager: push registration arrived");
    AsyncController::DeviceToken = std::move(token);
}

namespace {
// A true result also proves that Instance is not null, which is why callers use the pointer
// without testing it again.
bool RemindersEnabled() {
    auto* lpn = LocalPushNotificationManager::Instance();
    return lpn && lpn->isLPNEnable;
}
}  // namespace

// The order matters. Offers and timers are built before the update check because that check can
// run straight into LoadGameDataFromPrefs, which uses both. With a popup open the routine simply
// ends, and the player's answer carries start-up on.
engine::Routine GlobalManager::InitializeSDKs() {
    KVTapjoy::Instance().Initialize();
    co_await LoadPriceOnline();
    if (auto* store = StoreIAPManager::Instance()) store->GetBackendIAPRewardGoldCurrencies();
    KVPluginsManager::RegisterKVPushNotification();
    if (RemindersEnabled()) LocalPushNotificationManager::Instance()->Init();
    // The manager is stored before Init runs, so a lookup through Timers() during Init already
    // finds it.
    if (!Timers()) {
        auto timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        AsyncController::Instance().m_timeManager = timers;
        timers->Init();
    }
    if (!m_inboxSystemMgr) {
        m_inboxSystemMgr = std::make_shared<InboxSystemManager>();
        m_inboxSystemMgr->Initialize();
    }
    // Offers and exclusive items are made anew on each run of this routine, whereas the inbox and
    // the tier rewards are kept if they exist.
    m_OfferMgr = std::make_shared<OfferManager>();
    m_OfferMgr->Initialise();
    m_exclsvItemManager = std::make_shared<ExclusiveItemDataManager>();
    m_exclsvItemManager->GetExclusiveItems();
    if (!m_tierRewardMgr) {
        m_tierRewardMgr = std::make_shared<TierRewardManager>();
        m_tierRewardMgr->Initialise();
    }
    SDKController::Initialize();
    RefreshOnlineLocalizationData();
    // A missing or empty variable leaves the check off. The comparison is with the exact text "1",
    // so a value such as "true" leaves it off as well.
    isForceGameUpdateEnable = "0";
    if (auto v = PluginsManager::GetVariableValue("FORCE_GAME_UPDATE"); v && !v->empty())
        isForceGameUpdateEnable = *v;
    if (isForceGameUpdateEnable == "1") {
        // Kept in a member because PopupButtonPressed reads it when the player answers, after this
        // call has returned.
        m_SavedAppStoreData = KVPlugins::GameUpdate::KVGameUpdateManager::CheckForGameUpdate();
        CallBackGameUpdateRecieved(m_SavedAppStoreData);
    } else {
        LoadGameDataFromPrefs();
    }
    co_await engine::NextFrame{};
}

engine::Routine GlobalManager::LoadPriceOnline() {
    // The flag is shared with the callback because an answer may come after the wait has given up
    // and the routine's frame is gone. A reference to a local would dangle then; the captured copy
    // keeps the flag alive.
    auto initialised = std::make_shared<bool>(false);
    // A function object, not a bare closure: the routine's frame keeps it, and a closure type has no linkage.
    const std::function<void()> done = [initialised] {
        *initialised = true;
        Log::Log("GlobalManager: pricing initialised");
    };
    if (PricingRefresh)
        PricingRefresh(kPricingTimeout, done);
    else
        KVPlugins::Pricing::PricingPlugin::Instance().RefreshPricingItems(done,
                                                                          static_cast<int>(kPricingTimeout));
    // The facade promises an answer by its time-out; past it (and a margin) start-up goes on without prices.
    const float deadline = engine::Time::realtimeSinceStartup() + kPricingTimeout + 1.0f;
    // Polls about ten times a second on the real-time clock, so a paused or slowed game clock does
    // not stretch the wait. If the time-out were 10, the loop would give up at the first poll 11
    // seconds or more after it began.
    while (!*initialised) {
        if (engine::Time::realtimeSinceStartup() >= deadline) {
            engine::Debug::LogWarning(
                "GlobalManager: no pricing answer within its time-out; going on without it");
            break;
        }
        co_await engine::WaitForSecondsRealtime(0.1f);
    }
    // The raw list is readable while the wrapper normalises it.
    ItemCollection = KVPlugins::Pricing::Deprecated::PricingTool::Instance().GetItems();
    auto modified = std::make_shared<bool>(false);
    // Captures the flag but not this: the list it fills is static, so a late answer needs no live
    // GlobalManager.
    PricingToolWrapper::Callback keep = [modified](PricingToolWrapper::List list) {
        ItemCollection = std::move(list);
        *modified = true;
    };
    auto reorder = PricingToolWrapper::GetModifiedPricingList(ItemCollection, keep);
    // The wrapper may call back while this is awaited or afterwards, so the flag is tested as
    // well. isPricingListModified turns true once the normalised list has replaced the raw one.
    co_await reorder;
    while (!*modified) co_await engine::WaitForSecondsRealtime(0.1f);
    isPricingListModified = true;
    co_await engine::NextFrame{};
}

void GlobalManager::RefreshOnlineLocalizationData() {
    LocalizationManager::UpdateSources();
    // A missing download and an empty one are treated alike: both fall back to the built-in text.
    std::string text = PluginsManager::GetFileData(kDownloadedLocalization).value_or("");
    if (text.empty())
        if (auto* asset = GeneralUtils::UtilityClass::Load<engine::TextAsset>(kBuiltInLocalization))
            text = asset->text();
    // Quoted texts that span lines would otherwise keep a stray carriage return.
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; ++at) text.erase(at, 1);
    for (const auto& source : LocalizationManager::Sources()) {
        if (!source) continue;
        // An empty result means success. The first failure ends the loop, so sources after it are
        // not imported, while those before it have already been merged and shown.
        const std::string error = source->ImportCSV(text, LanguageSource::UpdateMode::Merge, ',', "");
        if (!error.empty()) {
            Log::Log("GlobalManager: localisation import failed: " + error);
            break;
        }
        LocalizationManager::LocalizeAll(false);
    }
}

// Decides whether start-up goes on at once or waits for the player. No data or no new version
// loads the game, a forced update always asks, and an optional one asks unless it was declined for
// good on this app version. While the popup waits, this path has loaded no profile.
void GlobalManager::CallBackGameUpdateRecieved(
    const std::shared_ptr<KVPlugins::GameUpdate::GameUpdateConfigData>& config) {
    if (!config || !config->IsVersionChanged) return LoadGameDataFromPrefs();
    if (!config->IsForceUpdate) {
        // The two are equal when the player skipped with the toggle set on this same app version.
        // Installing another version makes them differ, and the question comes back.
        if (Prefs().GetSavedGameVersion() == engine::Application::version()) return LoadGameDataFromPrefs();
        return ShowUpdatePopup(false);
    }
    ShowUpdatePopup(true);
}

// The popup's callback holds a bare this, so it must not be called once this object is destroyed.
// The texts and buttons are logged whether or not a popup could be activated.
void GlobalManager::ShowUpdatePopup(bool forced) {
    m_updatePopupShown = true;
    if (auto* popups = PopupController::Instance())
        if (auto* popup = popups->ActivatePopup("ForceUpdatePopup", nullptr, SlideFrom::RIGHTSIDE))
            if (auto* update = popup->GetComponent<ForceUpdatePopup>())
                update->SetPopUpInformation(
                    "key_forceupdatetitle", "key_forceupdatemsg", forced,
                    [this](const std::string& word, bool toggle) { PopupButtonPressed(word, toggle); });
    engine::Debug::Log(std::string("ForceUpdatePopup: ") +
                       LocalizationManager::GetTranslation("key_forceupdatetitle") + " / " +
                       LocalizationManager::GetTranslation("key_forceupdatemsg") +
                       (forced ? " [key_update | key_quit]" : " [key_update | key_skip]"));
}

void GlobalManager::PopupButtonPressed(const std::optional<std::string>& button, bool toggle) {
    if (!button) return;
    // Going to the store closes nothing: the popup and its flag stay up, so a player who comes
    // back still has to choose.
    if (*button == "key_update" || *button == "ok") {
        KVPlugins::GameUpdate::KVGameUpdateManager::OpenAppStore();
    } else if (*button == "key_skip") {
        m_updatePopupShown = false;
        DeactivatePopup();
        // What is saved is the running version, the value CallBackGameUpdateRecieved compares at
        // the next launch. Skipping without the toggle saves nothing, so the question is asked
        // again then.
        if (m_SavedAppStoreData && toggle && m_SavedAppStoreData->IsVersionChanged)
            Prefs().SaveCurrentGameVersion(engine::Application::version());
        // Start-up stopped at the popup, and this call resumes it; without it the player would be
        // left with no profile and no scene.
        LoadGameDataFromPrefs();
    } else if (*button == "key_quit") {
        m_updatePopupShown = false;
        DeactivatePopup();
        engine::Application::Quit();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Profile load, first game, after-profile set-up and the first scene.

bool GlobalManager::HasStoredProfile() {
    // Either sign is enough. If the first-game marker is lost but the stored XP is 250, the
    // profile still counts as stored, which keeps the first game's defaults from being written
    // over it.
    const int xp = Prefs().HasKey("Player1XP") ? Prefs().GetInt("Player1XP") : 0;
    return !GetIsFirstGame() || xp != 0;
}

bool GlobalManager::SaveChangedProfile() {
    // The result tells whether a write took place; a frame without changes ends here and costs no
    // write.
    if (!m_playerProfile || !m_playerProfile->HasUnsavedChanges()) return false;
    if (auto timers = Timers()) timers->SaveData(*timers);
    m_playerProfile->SavePlayerData();
    return true;
}

void GlobalManager::NoteLocalChange(bool owedToPlayer) {
    if (!m_playerProfile || !m_playerProfile->NoteExchangeForm()) return;
    // Before the player's first input the game only sets itself up (the first game's profile, its level,
    // a repair): a fresh folder signing in to its account takes the account's copy, and a device coming
    // back takes the copy another device moved on. A player's change the cloud copy lacks until an upload
    // of it is confirmed: the next sign-in keeps the device's profile (a reward whose upload a kill caught).
    if (!owedToPlayer && engine::Input::playerInputCount() == 0) return;
    // Kept in the preferences, so the debt to the online copy outlives a restart.
    engine::PlayerPrefs::SetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, 1);
}

// Loads without side steps: unlike LoadGameDataFromPrefs it grants no defaults and opens no scene.
// With nothing stored the caller gets a newly constructed profile. The object is replaced, not
// refilled, so pointers taken earlier still lead to the old one.
void GlobalManager::LoadStoredProfile() {
    m_playerProfile = std::make_shared<PlayerProfile>();
    if (!HasStoredProfile()) return;
    m_playerProfile->LoadPlayerData();
    RefreshVehicleWeaponLoadout();
}

// The start-up paths meet here, whether no update was found or one was skipped. The profile comes
// first, then what reads it: offer timers, the after-load set-up, owed prizes and rewards, the
// first scene and last the online services.
void GlobalManager::LoadGameDataFromPrefs() {
    if (!Timers()) {
        auto timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        AsyncController::Instance().m_timeManager = timers;
        timers->Init();
    }
    if (HasStoredProfile()) {
        // An existing profile is refilled in place, so holders of the shared pointer see the
        // loaded data. The first game below takes a new object instead, so nothing from an earlier
        // profile mixes with the defaults.
        if (!m_playerProfile) m_playerProfile = std::make_shared<PlayerProfile>();
        m_playerProfile->LoadPlayerData();
        RefreshVehicleWeaponLoadout();
    } else {
        m_playerProfile = std::make_shared<PlayerProfile>();
        SetDefaultDataForPlayer();
        m_playerProfile->SavePlayerData();
        // Marked only once the grant is committed: a kill before this runs the first game again.
        Prefs().SaveAllPrefs();
        // HasStoredProfile reads this marker, so from the next launch on the stored profile is
        // loaded instead of granted afresh.
        Prefs().SetString(IsFirstGame, "no");
        Prefs().SaveAllPrefs();
    }
    if (m_OfferMgr) m_OfferMgr->IntailiseTimerVariables();
    // Has to exist before AfterPlayerProfileLoaded, which subscribes to its event and skips a
    // missing generator.
    if (!m_intelGenerator) m_intelGenerator = std::make_shared<IntelGenerator>();
    AfterPlayerProfileLoaded();
    PayOwedAttackPrizes();
    PayOwedLevelUpReward();
    LoadGame();
    InitializeAsyncController();
}

// A missing marker counts as a first game just as "yes" does; other text, such as the "no" written
// after the first grant, does not.
bool GlobalManager::GetIsFirstGame() {
    const std::string f = Prefs().GetString(IsFirstGame, "");
    const bool first = f.empty() || f == "yes";
    Log::Log(std::string("GlobalManager: first game = ") + (first ? "true" : "false"));
    return first;
}

// Fills a newly constructed profile, which the caller must save afterwards. The settings are
// different: they are stored here through m_gameData.
void GlobalManager::SetDefaultDataForPlayer() {
    if (!m_playerProfile) return;
    // The literal equals GameKeys::HAS_LOCAL_MODIFICATIONS and has to change with it. Zero means
    // that the default grants are not counted as changes owed to the player's online data.
    engine::PlayerPrefs::SetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", 0);
    UnlockTriersForPlayer({{1, 1}});
    // Each item is put into the inventory before it is equipped, here as for the two vehicles
    // below, so that what is equipped is also owned.
    for (const char* key : PlayerProfile::kDefaultEquippedWeapons) {
        AddWeaponToInventory(key);
        SetEquippedWeapon(key);
    }
    for (const char* key : {"veh_high1", "veh_low1"}) AddVehicleToInventory(key);
    SetEquippedHAORLAVehicle("veh_low1", eVehicleType::LOWALITITUDE);
    SetEquippedHAORLAVehicle("veh_high1", eVehicleType::HIGHALTITUDE);
    // In these four calls the key repeats the two numbers before it: (1, 0) goes with
    // EconomyUp_1_0. Change them together.
    m_playerProfile->SetEconomyData(1, 0, "EconomyUp_1_0");
    m_playerProfile->SetShieldData(1, 0, "ShieldUp_1_0");
    m_playerProfile->SetCarrierData(1, 0, "CarrierUp_1_0");
    m_playerProfile->SetDestroyerData(1, 0, "DestroyerUp_1_0");
    // Arms GiveDefaultConsumable, which acts on the exact text "no" and not on a missing marker.
    Prefs().SetString("DefaultConsumableGiven", "no");
    if (m_gameData) {
        m_gameData->SetLowQualityWarning(false);
        SetDefaultResolutionAndQuality();
        m_gameData->SetDragSensitivity(2);
        m_gameData->SetFireBtnPlacement(1);
        m_gameData->SaveData();  // committed with the profile, not only at quit
    }
    m_playerProfile->m_PlayerEnergy = 3;
    m_playerProfile->m_pvpAttemptVal = 0;
    SetDefaultCurrency();
}

// Needs a profile; SetDefaultDataForPlayer has tested for one. A variable replaces its default
// when it holds a whole number: 2500 for Default_GrindCurrency starts the player with 2500, while
// a missing or unreadable value gives 1000. A 0 is a valid number and is used as it stands.
void GlobalManager::SetDefaultCurrency() {
    CurrencyHolder holder(WholeNumberVariable("Default_GrindCurrency").value_or(1000),
                          WholeNumberVariable("Default_PremiumCurrency").value_or(5),
                          WholeNumberVariable("Default_IntelCurrency").value_or(0));
    m_playerProfile->m_uncollectedIntel =
        static_cast<float>(WholeNumberVariable("Default_UncollectedIntel").value_or(200));
    AddCurrency(holder);
}

void GlobalManager::AfterPlayerProfileLoaded() {
    // The matchmaking object doubles as the mark that this set-up has run, so another load does
    // not repeat it. ResetGame drops the object, which lets the next account through.
    if (m_PVPmatchmakingalgorithm || !m_playerProfile) return;
    m_inGamePlayerVehicle = GetPlayerEquippedVehicleByType(GetLastUsedVehicleType());
    m_inGamePlayerWeapons = GetCurrentEquippedWeapons();
    if (m_intelGenerator) {
        m_intelGenerator->IsWakingUp = true;
        m_intelGenerator->RegisterTimer(false);
        // The intel generator survives ResetGame, and the subscription with it. The flag prevents
        // a second handler, which would credit generated intel twice.
        if (!m_intelSubscribed) {
            m_intelGenerator->OnIntelGenerated.Subscribe(this, &GlobalManager::AddUncollectedIntel);
            m_intelSubscribed = true;
        }
    }
    m_currentSeledtedTier = m_playerProfile->CurrentTierIndex();
    RefreshVehicleWeaponLoadout();
    if (m_EnergySystemManager) m_EnergySystemManager->Initialise();
    m_PVPmatchmakingalgorithm = std::make_shared<PVPMatchMakingAlgorithm>();
    if (RemindersEnabled()) LocalPushNotificationManager::Instance()->SetFirstLaunchLocalPushNotification();
    SendKVATimePlayedOnGameLaunch();
    if (!m_notificationManager) m_notificationManager = std::make_shared<NotificationManager>();
    auto data = m_playerProfile->PlayerData();
    // Writes the finished state into the profile before the test of m_tutorialCompleted below, so
    // that test fails and no tutorial is created. Missions the catalogue does not know are passed
    // over.
    if (m_skipFtue && data) {
        data->m_currentFtueState->state = TutorialManager::TUTORIAL_COMPLETED;
        data->m_tutorialCompleted = true;
        data->m_isPvpFtueVisited = true;
        data->m_isBaseVisited = true;
        if (m_dataWarehouse)
            for (const char* key : {"ftue_1", "ftue_2", "ftue_3"})
                if (auto m = m_dataWarehouse->m_missionDataManager.GetMissionForKey(key))
                    AddCompletedMissionsOfPlayer(
                        *m, m_dataWarehouse->m_missionDataManager.GetTierIndexForMission(key));
        for (int i = 0; i < 3; ++i) UnlockTiersNextClusterForPlayer(1);
    }
    if (data && !data->m_tutorialCompleted) {
        if (auto ha = m_playerProfile->EquippedHAVehicle())
            SetEquippedHAORLAVehicle(ha->VehicleKey, eVehicleType::HIGHALTITUDE);
        if (tutorialManagerTemplate) {
            // LoadGame runs after this and asks TutorialManager::Get, so the tutorial object has
            // to be created by now.
            auto* made = engine::Instantiate(tutorialManagerTemplate.get());
            auto* tutorial = made ? made->GetComponent<TutorialManager>() : nullptr;
            // The comparison relies on the enumerators standing in the order of play, so a new
            // state must be inserted at its place in the sequence.
            if (tutorial && tutorial->CurrentState() < TutorialManager::S3_GO_TO_HOMESCREEN)
                lastmissionState = MissionManagerScript::MissionState::InProgress;
        } else {
            engine::Debug::LogWarning("GlobalManager: no tutorial manager template");
        }
    }
    if (data)
        Log::Log("GlobalManager: player level " + std::to_string(data->m_level) + ", XP " +
                 std::to_string(data->m_xpAmount));
}

// Maps certain stored tutorial positions to others; index and state must both match. Index 29 with
// REWARD_2_VEHICLE_2_DESC_2 becomes 25 with the same state, while index 29 with another state
// stays as it is.
void GlobalManager::HandleTutorialConsistency() {
    auto data = m_playerProfile ? m_playerProfile->PlayerData() : nullptr;
    if (!data || !data->m_currentFtueState) return;
    auto& ftue = *data->m_currentFtueState;
    Log::Log("HandleTutorialConsistency for " + std::to_string(ftue.stateStartindex) + " and " +
             tutorial::TutorialStateName(ftue.state));
    using T = TutorialManager;
    struct Rule {
        int start;
        T::TutorialState state;
        int newStart;
        T::TutorialState newState;
    };
    static constexpr Rule kRules[] = {{13, T::REWARDS_CURRENCY_INFO, 0, T::PVP_LEVEL_1},
                                      {29, T::REWARD_2_VEHICLE_2_DESC_2, 25, T::REWARD_2_VEHICLE_2_DESC_2},
                                      {32, T::S3_HOMESCREEN_MSG_2, 28, T::S3_HOMESCREEN_MSG_2},
                                      {38, T::S3_REWARD_3_CONSUMABLE, 34, T::S3_REWARD_3_CONSUMABLE},
                                      {45, T::S4_REWARD_4, 41, T::S4_REWARD_4},
                                      {53, T::S5_REWARDS_5, 49, T::S5_REWARDS_5},
                                      {63, T::S6_REWARD_6, 60, T::S6_REWARD_6}};
    // No rule's result matches another rule's start, so going on after a match changes nothing
    // more and the order of rows does not matter. Keep it so when adding a row, or one position
    // could be mapped twice.
    for (const auto& r : kRules) {
        if (ftue.stateStartindex != r.start || ftue.state != r.state) continue;
        ftue.stateStartindex = r.newStart;
        ftue.state = r.newState;
    }
    // Handed over even when no rule matched, so the manager works from the profile's position in
    // either case.
    if (auto* tutorial = TutorialManager::Get()) tutorial->LoadCurrentState(ftue);
}

void GlobalManager::ShowOKPopUp(const std::string& title, const std::string& message,
                                std::function<void()> action) {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup("OkPopup", nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    auto* ok = popup ? popup->GetComponent<OKPopup>() : nullptr;
    // Without a popup the action is dropped, not run, so a caller must not depend on it to carry
    // on.
    if (!ok) {
        Log::Log("GlobalManager: no OK popup for \"" + title + "\": " + message);
        return;
    }
    // An empty action becomes one that closes the popup; a given action is passed on unchanged.
    if (!action) action = [this] { DeactivatePopup(); };
    ok->SetPopUpInformation(title, message, std::move(action), "", "");
}

void GlobalManager::DeactivatePopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void GlobalManager::LoadGame() {
    DeactivatePopup();
    if (auto* tutorial = TutorialManager::Get()) {
        HandleTutorialConsistency();
        auto data = m_playerProfile ? m_playerProfile->PlayerData() : nullptr;
        // The corrections above can lead here: index 13 with REWARDS_CURRENCY_INFO has just become
        // 0, so that player starts from the tutorial scene.
        if (data && data->m_currentFtueState && data->m_currentFtueState->stateStartindex < 1) {
            tutorial->LoadFromTutorialScene();
            return;
        }
        if (tutorial->CurrentState() == TutorialManager::S5_GO_TO_MISSION ||
            tutorial->CurrentState() == TutorialManager::S5_REWARDS_5)
            tutorial->GoToState(TutorialManager::S5_REWARDS_5, false);
        // The first call stands left of the && so that it runs whatever the state is. With the
        // operands swapped, later states would skip it and whatever it advances.
        if (tutorial->IncrementAndcheckTutorialSceneToLoad() &&
            tutorial->CurrentState() < TutorialManager::S5_REWARDS_5)
            return;
    }
    CheckTierAssetBundleAtLaunch();
}

void GlobalManager::CheckTierAssetBundleAtLaunch() {
    engine::SceneManager::LoadScene("MainUI");
}

void GlobalManager::OnAsycSuccess() {
    if (!m_intelGenerator) m_intelGenerator = std::make_shared<IntelGenerator>();
    // Menu music is loaded whatever the setting says; the setting decides just whether it plays,
    // and missing settings count as off.
    if (auto* audio = AudioController::Instance()) {
        audio->LoadMenuMusic();
        if (m_gameData && m_gameData->MusicEnabled()) StartCoroutine(audio->PlayLevelMusic());
    }
    engine::SceneManager::LoadScene("MainUI");
}

// Drops what belongs to the present account, while the catalogue, settings, achievements and intel
// generator stay. Nothing is saved here, so changes not yet written go with the profile; a caller
// who wants them must save first.
void GlobalManager::ResetGame() {
    m_playerProfile.reset();
    m_EnergySystemManager.reset();
    m_CurrentSelectedMission.reset();
    lastplayedMissionScene.clear();
    m_equippedConsumables.clear();
    m_lastCompleteObjective = nullptr;
    // The next start-up builds them again for the account it loads, not the previous one's inbox.
    m_inboxSystemMgr.reset();
    m_OfferMgr.reset();
    m_PVPmatchmakingalgorithm.reset();
    m_isPVEMissionWon = false;
    lastmissionState = MissionManagerScript::MissionState::Invalid;
}

void GlobalManager::InvokeSaveDataTOServer() {
    // Found by its registered name and run 60 seconds later, so a change reaches the server with
    // that delay.
    Invoke("SaveDataToServer", 60.0f);
}

void GlobalManager::SaveDataToServer() {
    AsyncController::Instance().UpdatePlayerGameData();
}

void GlobalManager::InitializeAsyncController() {
    // No address means the game runs without online services, and nothing below is touched.
    if (backendAddress.empty()) return;
    Kestrune::KSManager::LoadSettings();
    // Done after LoadSettings so that this address has the last word. The path is simply appended,
    // so backendAddress must not end in a slash or the result would hold two.
    for (auto& url : Kestrune::KSManager::BASE_URL) url = backendAddress + "/v1/app";
    Log::Log("GlobalManager: online services at " + backendAddress);
    AsyncController::Instance().Init(this);
}

void GlobalManager::StartPollingNotification() {
    if (auto* layer = KV_AsyncMultiplayer::Instance()) layer->StartPollingNotifications(120);
}

void GlobalManager::GiveDefaultConsumable() {
    // Grants once per first game: SetDefaultDataForPlayer writes "no", and the marker turns to
    // "yes" before the items are added, so a second call stops here. Six kinds at 3 each make 18
    // items. Without a marker nothing is given.
    if (!m_playerProfile || Prefs().GetString("DefaultConsumableGiven", "") != "no") return;
    Prefs().SetString("DefaultConsumableGiven", "yes");
    for (auto c : {Consumable::LA_MISSILESTRIKE, Consumable::LA_MGDAMAGE, Consumable::LA_ROCKETDAMAGE,
                   Consumable::HA_MISSILEDAMAGE, Consumable::HA_AIRSTRIKE, Consumable::HA_RAPIDCANNON})
        m_playerProfile->AddConsumables(c, 3);
}

void GlobalManager::SetReturnLPN() {
    Prefs().SetBool("ReturDayLPN", true);
}

// ---------------------------------------------------------------------------------------------------------
// Every frame, pause, focus and quit.

void GlobalManager::Update() {
    // Comes before the debug test, because the timers have to advance in release builds too.
    if (auto timers = Timers()) timers->Update();
    // The offers' test shortcuts are developer tools; release builds ignore the keys.
    if (!m_OfferMgr || !engine::Application::isDebugBuild()) return;
    if (engine::Input::GetKeyUp(engine::KeyCode::A)) m_OfferMgr->CheckIfOneTimeOfferIsValidTEST();
    if (engine::Input::GetKeyUp(engine::KeyCode::B) && m_OfferMgr->GetFeaturedPack())
        m_OfferMgr->ShowFeaturedOffer();
}

void GlobalManager::ShowFeaturedOfferIfValid() {
    if (m_OfferMgr && m_OfferMgr->GetFeaturedPack()) m_OfferMgr->ShowFeaturedOffer();
}

void GlobalManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveAllData();
        // The process may be ended in the background without another frame.
        Prefs().SaveAllPrefs();
        if (RemindersEnabled()) {
            // The earlier reminder is cancelled before a new one is set, so repeated pauses do not
            // pile reminders up.
            LocalPushNotificationManager::Instance()->CancelReturnDayLocalPushNotification();
            LocalPushNotificationManager::Instance()->SetReturnDaysLocalPushNotification();
        }
        return;
    }
    // No frames ran while the game was paused, so the wall clock is read anew before the timers
    // are adjusted to it.
    if (auto timers = Timers()) {
        timers->RefreshCurrentTime(engine::WallClock::Now());
        timers->AdjustTimer();
    }
    if (RemindersEnabled()) LocalPushNotificationManager::Instance()->CancelReturnDayLocalPushNotification();
}

// The argument is unused, so gaining and losing focus are handled alike: landscape is allowed both
// ways round, portrait is not, and the timers catch up with the clock.
void GlobalManager::OnApplicationFocus(bool) {
    engine::Screen::SetAutorotateToLandscapeLeft(true);
    engine::Screen::SetAutorotateToLandscapeRight(true);
    engine::Screen::SetAutorotateToPortrait(false);
    engine::Screen::SetAutorotateToPortraitUpsideDown(false);
    if (auto timers = Timers()) {
        timers->RefreshCurrentTime(engine::WallClock::Now());
        timers->AdjustTimer();
    }
    if (auto* audio = AudioController::Instance()) audio->ResumeAllMusic();
}

void GlobalManager::OnApplicationQuit() {
    if (auto timers = Timers()) timers->SaveData(*timers);
    if (m_playerProfile) m_playerProfile->SavePlayerData();
    if (m_achievementManager) m_achievementManager->SaveAllAchData();
    if (m_gameData) {
        // Has to come before SaveData, or the saved total would lack the latest play time.
        m_gameData->UpdateTotalTime();
        m_gameData->SaveData();
    }
    if (auto* lpn = LocalPushNotificationManager::Instance()) {
        lpn->CancelReturnDayLocalPushNotification();
        lpn->SetReturnDaysLocalPushNotification();
    }
}

void GlobalManager::OnDestroy() {
    engine::Debug::LogWarning("GlobalManager destroyed");
}

// Hands the parts over for storing but leaves the commit to others: OnApplicationPause follows it
// with SaveAllPrefs because no later frame may come to do it.
void GlobalManager::SaveAllData() {
    if (auto timers = Timers()) timers->SaveData(*timers);
    if (m_playerProfile) m_playerProfile->SavePlayerData();
    if (m_gameData) {
        m_gameData->UpdateTotalTime();
        m_gameData->SaveData();
    }
    if (m_achievementManager) m_achievementManager->SaveAllAchData();
    if (m_notificationManager) {
        m_notificationManager->SaveAllData();
        m_notificationManager->SaveData();
    }
}

// Lists the names by which fields and methods can be reached as text. InvokeSaveDataTOServer asks
// for "SaveDataToServer", for example, so renaming a method means changing both its registration
// and such strings.
ENGINE_COMPONENT(GlobalManager) {
    type.ExecutionOrder(-100)
        .Field("m_skipFtue", &GlobalManager::m_skipFtue)
        .Field("tutorialManagerTemplate", &GlobalManager::tutorialManagerTemplate)
        .Field("m_PVPScenes", &GlobalManager::m_PVPScenes)
        .Field("m_ratingData", &GlobalManager::m_ratingData)
        .Method("DataWarehouseReady", &GlobalManager::DataWarehouseReady)
        .Method("SaveDataToServer", &GlobalManager::SaveDataToServer)
        .Method("StartPollingNotification", &GlobalManager::StartPollingNotification)
        .Method("SetMissionHealthDataToNull", &GlobalManager::SetMissionHealthDataToNull)
        .Method("StartTweenAnimation", &GlobalManager::StartTweenAnimation);
}

// Null is allowed and means that no objective is remembered, the same value ResetGame sets.
void GlobalManager::SetLastCompleteObjective(MissionObjectiveBase* objective) {
    m_lastCompleteObjective = objective;
}
