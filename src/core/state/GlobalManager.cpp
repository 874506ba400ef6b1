#include "core/state/GlobalManager.h"

#include <charconv>

#include "arsenal/CurrencyHolder.h"
#include "arsenal/CurrencyItem.h"
#include "arsenal/ExclusiveItemDataManager.h"
#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "arsenal/eVehicleType.h"
#include "audio/AudioController.h"
#include "backend/KSManager.h"
#include "combat/units/StatManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/ObjectCopier.h"
#include "core/state/GameDataManager.h"
#include "core/state/GameKeys.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engagement/KVTapjoy.h"
#include "engagement/LocalPushNotificationManager.h"
#include "engagement/SDKController.h"
#include "engagement/achievements/AchievementManager.h"
#include "engagement/social/FacebookController.h"
#include "engine/content/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TweenAnimation.h"
#include "menu/AppRatingLikeUsManager.h"
#include "menu/ForceUpdatePopup.h"
#include "menu/InboxSystemManager.h"
#include "menu/NotificationManager.h"
#include "menu/OKPopup.h"
#include "menu/PopupController.h"
#include "menu/StarRatingData.h"
#include "missions/MissionData.h"
#include "missions/MissionHealthData.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/TierRewardManager.h"
#include "missions/TutorialManager.h"
#include "online/AsyncController.h"
#include "online/KV_AsyncMultiplayer.h"
#include "plugins/KVPluginsManager.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/push/KVPushNotification.h"
#include "plugins/update/GameUpdateConfigData.h"
#include "plugins/update/KVGameUpdateManager.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPMatchMakingAlgorithm.h"
#include "pvp_screens/IntelGenerator.h"
#include "pvp_screens/PlayerCarrierUpgradeData.h"
#include "pvp_screens/PlayerDestroyerUpgradeData.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"
#include "rendering/QualityCheck.h"
#include "rendering/QualityLevel.h"
#include "rendering/ResolutionManager.h"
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

std::shared_ptr<TimerManager> Timers() {
    return AsyncController::Instance().m_timeManager;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Creation and the start-up sequence.

void GlobalManager::Awake() {
    TBBActiveConsumableCount = 5;
    InitGameVersioning();
    m_ResultScreenObjectives.clear();
    SingletonManager<GlobalManager>::Awake();
    FacebookController::Instance().FBInit();
    FacebookController::Instance().LogAppLaunched();
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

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

void GlobalManager::DataWarehouseReady() {
    m_dataWarehouse = engine::Resources::Load<WarehouseData>(kWarehousePath);
    if (m_dataWarehouse)
        m_dataWarehouse->m_weaponDataManager.RefreshWeaponData();
    else
        engine::Debug::LogError(std::string("GlobalManager: the data warehouse ") + kWarehousePath +
                                " did not load; the catalogue is empty");
    if (!m_gameData) {
        m_gameData = std::make_shared<GameDataManager>();
        m_gameData->LoadData();
    }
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
    if (auto* store = StoreIAPManager::Instance()) store->Initialise();
    StartCoroutine(InitializeSDKs());
    PVPPlayedCount = Prefs().GetInt("pvpcount", 0);
}

void GlobalManager::OnEnable() {
    KVPlugins::KVPushNotification::onPushNotificationRegistration.Subscribe(
        this, &GlobalManager::onPushNotificationRegistration);
}

void GlobalManager::OnDisable() {
    KVPlugins::KVPushNotification::onPushNotificationRegistration.Unsubscribe(
        this, &GlobalManager::onPushNotificationRegistration);
}

void GlobalManager::onPushNotificationRegistration(std::string token) {
    Log::Log("GlobalManager: push registration arrived");
    AsyncController::DeviceToken = std::move(token);
}

namespace {
bool RemindersEnabled() {
    auto* lpn = LocalPushNotificationManager::Instance();
    return lpn && lpn->isLPNEnable;
}
}  // namespace

engine::Routine GlobalManager::InitializeSDKs() {
    KVTapjoy::Instance().Initialize();
    co_await LoadPriceOnline();
    if (auto* store = StoreIAPManager::Instance()) store->GetBackendIAPRewardGoldCurrencies();
    KVPluginsManager::RegisterKVPushNotification();
    if (RemindersEnabled()) LocalPushNotificationManager::Instance()->Init();
    if (!Timers()) {
        auto timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        AsyncController::Instance().m_timeManager = timers;
        timers->Init();
    }
    m_OfferMgr = std::make_shared<OfferManager>();
    m_OfferMgr->Initialise();
    if (!m_inboxSystemMgr) {
        m_inboxSystemMgr = std::make_shared<InboxSystemManager>();
        m_inboxSystemMgr->Initialize();
    }
    m_exclsvItemManager = std::make_shared<ExclusiveItemDataManager>();
    m_exclsvItemManager->GetExclusiveItems();
    if (!m_tierRewardMgr) {
        m_tierRewardMgr = std::make_shared<TierRewardManager>();
        m_tierRewardMgr->Initialise();
    }
    SDKController::Initialize();
    RefreshOnlineLocalizationData();
    isForceGameUpdateEnable = "0";
    if (auto v = PluginsManager::GetVariableValue("FORCE_GAME_UPDATE"); v && !v->empty())
        isForceGameUpdateEnable = *v;
    if (isForceGameUpdateEnable == "1") {
        m_SavedAppStoreData = KVPlugins::GameUpdate::KVGameUpdateManager::CheckForGameUpdate();
        CallBackGameUpdateRecieved(m_SavedAppStoreData);
    } else {
        LoadGameDataFromPrefs();
    }
    co_await engine::NextFrame{};
}

engine::Routine GlobalManager::LoadPriceOnline() {
    auto initialised = std::make_shared<bool>(false);
    auto done = [initialised] {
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
    while (!*initialised) {
        if (engine::Time::realtimeSinceStartup() >= deadline) {
            engine::Debug::LogWarning(
                "GlobalManager: no pricing answer within its time-out; going on without it");
            break;
        }
        co_await engine::WaitForSecondsRealtime(0.1f);
    }
    auto modified = std::make_shared<bool>(false);
    PricingToolWrapper::Callback keep = [modified](PricingToolWrapper::List list) {
        ItemCollection = std::move(list);
        *modified = true;
    };
    auto reorder = PricingToolWrapper::GetModifiedPricingList(
        KVPlugins::Pricing::Deprecated::PricingTool::Instance().GetItems(), keep);
    co_await reorder;
    while (!*modified) co_await engine::WaitForSecondsRealtime(0.1f);
    isPricingListModified = true;
    co_await engine::NextFrame{};
}

void GlobalManager::RefreshOnlineLocalizationData() {
    LocalizationManager::UpdateSources();
    std::string text = PluginsManager::GetFileData(kDownloadedLocalization).value_or("");
    if (text.empty())
        if (auto* asset = GeneralUtils::UtilityClass::Load<engine::TextAsset>(kBuiltInLocalization))
            text = asset->text();
    for (const auto& source : LocalizationManager::Sources()) {
        if (!source) continue;
        const std::string error = source->ImportCSV(text, LanguageSource::UpdateMode::Merge, ',', "");
        if (!error.empty()) {
            Log::Log("GlobalManager: localisation import failed: " + error);
            break;
        }
        LocalizationManager::LocalizeAll(false);
    }
}

void GlobalManager::CallBackGameUpdateRecieved(
    const std::shared_ptr<KVPlugins::GameUpdate::GameUpdateConfigData>& config) {
    if (!config || !config->IsVersionChanged) return LoadGameDataFromPrefs();
    if (!config->IsForceUpdate) {
        if (Prefs().GetSavedGameVersion() == engine::Application::version()) return LoadGameDataFromPrefs();
        return ShowUpdatePopup(false);
    }
    ShowUpdatePopup(true);
}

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
    if (*button == "key_update" || *button == "ok") {
        KVPlugins::GameUpdate::KVGameUpdateManager::OpenAppStore();
    } else if (*button == "key_skip") {
        m_updatePopupShown = false;
        DeactivatePopup();
        if (m_SavedAppStoreData && toggle && m_SavedAppStoreData->IsVersionChanged)
            Prefs().SaveCurrentGameVersion(engine::Application::version());
        LoadGameDataFromPrefs();
    } else if (*button == "key_quit") {
        m_updatePopupShown = false;
        engine::Application::Quit();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Profile load, first game, after-profile set-up and the first scene.

void GlobalManager::LoadGameDataFromPrefs() {
    if (!Timers()) {
        auto timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        AsyncController::Instance().m_timeManager = timers;
        timers->Init();
    }
    const int xp = Prefs().HasKey("Player1XP") ? Prefs().GetInt("Player1XP") : 0;
    if (!GetIsFirstGame() || xp != 0) {
        if (!m_playerProfile) m_playerProfile = std::make_shared<PlayerProfile>();
        m_playerProfile->LoadPlayerData();
        RefreshVehicleWeaponLoadout();
    } else {
        m_playerProfile = std::make_shared<PlayerProfile>();
        SetDefaultDataForPlayer();
        m_playerProfile->SavePlayerData();
        // Marked only once the grant is committed: a kill before this runs the first game again.
        Prefs().SetString(IsFirstGame, "no");
        Prefs().SaveAllPrefs();
    }
    if (m_OfferMgr) m_OfferMgr->IntailiseTimerVariables();
    if (!m_intelGenerator) m_intelGenerator = std::make_shared<IntelGenerator>();
    AfterPlayerProfileLoaded();
    LoadGame();
    InitializeAsyncController();
}

bool GlobalManager::GetIsFirstGame() {
    const std::string f = Prefs().GetString(IsFirstGame, "");
    const bool first = f.empty() || f == "yes";
    Log::Log(std::string("GlobalManager: first game = ") + (first ? "true" : "false"));
    return first;
}

void GlobalManager::SetDefaultDataForPlayer() {
    if (!m_playerProfile) return;
    engine::PlayerPrefs::SetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", 0);
    UnlockTriersForPlayer({{1, 1}});
    for (const char* key : {"mg_1_normal", "cannon_1_normal", "rocket_1_normal", "missile_1_normal"}) {
        AddWeaponToInventory(key);
        SetEquippedWeapon(key);
    }
    for (const char* key : {"veh_high1", "veh_low1"}) AddVehicleToInventory(key);
    SetEquippedHAORLAVehicle("veh_low1", eVehicleType::LOWALITITUDE);
    SetEquippedHAORLAVehicle("veh_high1", eVehicleType::HIGHALTITUDE);
    m_playerProfile->SetEconomyData(1, 0, "EconomyUp_1_0");
    m_playerProfile->SetShieldData(1, 0, "ShieldUp_1_0");
    m_playerProfile->SetCarrierData(1, 0, "CarrierUp_1_0");
    m_playerProfile->SetDestroyerData(1, 0, "DestroyerUp_1_0");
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

void GlobalManager::SetDefaultCurrency() {
    CurrencyHolder holder(WholeNumberVariable("Default_GrindCurrency").value_or(1000),
                          WholeNumberVariable("Default_PremiumCurrency").value_or(5),
                          WholeNumberVariable("Default_IntelCurrency").value_or(0));
    m_playerProfile->m_uncollectedIntel =
        static_cast<float>(WholeNumberVariable("Default_UncollectedIntel").value_or(200));
    AddCurrency(holder);
}

void GlobalManager::AfterPlayerProfileLoaded() {
    if (m_PVPmatchmakingalgorithm || !m_playerProfile) return;
    m_inGamePlayerVehicle = GetPlayerEquippedVehicleByType(GetLastUsedVehicleType());
    m_inGamePlayerWeapons = GetCurrentEquippedWeapons();
    if (m_intelGenerator) {
        m_intelGenerator->IsWakingUp = true;
        m_intelGenerator->RegisterTimer(false);
        if (!m_intelSubscribed) {
            m_intelGenerator->OnIntelGenerated.Subscribe(this, &GlobalManager::AddUncollectedIntel);
            m_intelSubscribed = true;
        }
    }
    m_currentSeledtedTier = m_playerProfile->CurrentTierIndex();
    RefreshVehicleWeaponLoadout();
    m_PVPmatchmakingalgorithm = std::make_shared<PVPMatchMakingAlgorithm>();
    if (m_EnergySystemManager) m_EnergySystemManager->Initialise();
    SendKVATimePlayedOnGameLaunch();
    if (RemindersEnabled()) LocalPushNotificationManager::Instance()->SetFirstLaunchLocalPushNotification();
    if (!m_notificationManager) m_notificationManager = std::make_shared<NotificationManager>();
    auto data = m_playerProfile->PlayerData();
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
            auto* made = engine::Instantiate(tutorialManagerTemplate.get());
            auto* tutorial = made ? made->GetComponent<TutorialManager>() : nullptr;
            if (tutorial && tutorial->CurrentState() <= 299)
                lastmissionState = MissionManagerScript::MissionState::InProgress;
        } else {
            engine::Debug::LogWarning("GlobalManager: no tutorial manager template");
        }
    }
    if (data)
        Log::Log("GlobalManager: player level " + std::to_string(data->m_level) + ", XP " +
                 std::to_string(data->m_xpAmount));
}

void GlobalManager::HandleTutorialConsistency() {
    auto data = m_playerProfile ? m_playerProfile->PlayerData() : nullptr;
    if (!data || !data->m_currentFtueState) return;
    auto& ftue = *data->m_currentFtueState;
    struct Rule {
        int start;
        int state;
        int newStart;
        int newState;
    };
    static constexpr Rule kRules[] = {{13, 113, 0, 100},  {29, 215, 25, 215}, {32, 302, 28, 302},
                                      {38, 308, 34, 308}, {45, 407, 41, 407}, {53, 508, 49, 508},
                                      {63, 610, 60, 610}};
    for (const auto& r : kRules) {
        if (ftue.stateStartindex != r.start || static_cast<int>(ftue.state) != r.state) continue;
        ftue.stateStartindex = r.newStart;
        ftue.state = static_cast<TutorialManager::TutorialState>(r.newState);
    }
    Log::Log("GlobalManager: tutorial checkpoint " + std::to_string(ftue.stateStartindex) + ", state " +
             std::to_string(static_cast<int>(ftue.state)));
    if (auto* tutorial = TutorialManager::Get()) tutorial->LoadCurrentState(ftue);
}

void GlobalManager::ShowOKPopUp(const std::string& title, const std::string& message,
                                std::function<void()> action) {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup("OkPopup", nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    auto* ok = popup ? popup->GetComponent<OKPopup>() : nullptr;
    if (!ok) {
        Log::Log("GlobalManager: no OK popup for \"" + title + "\": " + message);
        return;
    }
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
        if (data && data->m_currentFtueState && data->m_currentFtueState->stateStartindex < 1) {
            tutorial->LoadFromTutorialScene();
            return;
        }
        if (tutorial->CurrentState() == TutorialManager::S5_GO_TO_MISSION ||
            tutorial->CurrentState() == TutorialManager::S5_REWARDS_5)
            tutorial->GoToState(TutorialManager::S5_REWARDS_5, false);
        if (tutorial->IncrementAndcheckTutorialSceneToLoad() && tutorial->CurrentState() < 508) return;
    }
    CheckTierAssetBundleAtLaunch();
}

void GlobalManager::CheckTierAssetBundleAtLaunch() {
    engine::SceneManager::LoadScene("MainUI");
}

void GlobalManager::OnAsycSuccess() {
    if (!m_intelGenerator) m_intelGenerator = std::make_shared<IntelGenerator>();
    if (auto* audio = AudioController::Instance()) {
        audio->LoadMenuMusic();
        if (m_gameData && m_gameData->MusicEnabled()) StartCoroutine(audio->PlayLevelMusic());
    }
    engine::SceneManager::LoadScene("MainUI");
}

void GlobalManager::ResetGame() {
    m_playerProfile.reset();
    m_EnergySystemManager.reset();
    m_CurrentSelectedMission.reset();
    lastplayedMissionScene.clear();
    m_equippedConsumables.clear();
    m_lastCompleteObjective = nullptr;
    m_PVPmatchmakingalgorithm.reset();
    m_isPVEMissionWon = false;
    lastmissionState = MissionManagerScript::MissionState::Invalid;
}

void GlobalManager::InvokeSaveDataTOServer() {
    Invoke("SaveDataToServer", 60.0f);
}

void GlobalManager::SaveDataToServer() {
    AsyncController::Instance().UpdatePlayerGameData();
}

void GlobalManager::InitializeAsyncController() {
    if (backendAddress.empty()) return;
    Kestrune::KSManager::LoadSettings();
    for (auto& url : Kestrune::KSManager::BASE_URL) url = backendAddress + "/v1/app";
    Log::Log("GlobalManager: online services at " + backendAddress);
    AsyncController::Instance().Init(this);
}

void GlobalManager::StartPollingNotification() {
    if (auto* layer = KV_AsyncMultiplayer::Instance()) layer->StartPollingNotifications(120);
}

void GlobalManager::GiveDefaultConsumable() {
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
        if (RemindersEnabled()) {
            LocalPushNotificationManager::Instance()->CancelReturnDayLocalPushNotification();
            LocalPushNotificationManager::Instance()->SetReturnDaysLocalPushNotification();
        }
        return;
    }
    if (auto timers = Timers()) {
        timers->RefreshCurrentTime(engine::WallClock::Now());
        timers->AdjustTimer();
    }
    if (RemindersEnabled()) LocalPushNotificationManager::Instance()->CancelReturnDayLocalPushNotification();
}

void GlobalManager::OnApplicationFocus(bool) {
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

void GlobalManager::SaveAllData() {
    if (auto timers = Timers()) timers->SaveData(*timers);
    if (m_playerProfile) m_playerProfile->SavePlayerData();
    if (m_achievementManager) m_achievementManager->SaveAllAchData();
    if (m_gameData) {
        m_gameData->UpdateTotalTime();
        m_gameData->SaveData();
    }
    if (m_notificationManager) {
        m_notificationManager->SaveAllData();
        m_notificationManager->SaveData();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Wallet and experience.

std::optional<EconomyUpgradeLevels> GlobalManager::EconomyEntry() const {
    if (!m_dataWarehouse || !m_playerProfile || !m_playerProfile->m_economyUpgrade) return std::nullopt;
    return m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
        m_playerProfile->m_economyUpgrade->m_upgradeKey);
}

void GlobalManager::AddCurrency(const CurrencyHolder& holder) {
    if (!m_playerProfile) return;
    auto copy = ObjectCopier::Clone(&holder);
    auto wallet = m_playerProfile->Wallet();
    if (!wallet) {
        wallet = std::make_shared<CurrencyHolder>();
        m_playerProfile->SetWallet(wallet);
    }
    if (auto economy = EconomyEntry()) {
        const int w = wallet->m_intelCurrency, c = economy->m_vaultCapacity;
        if (w >= c)
            copy->m_intelCurrency = 0;
        else if (c - w < copy->m_intelCurrency)
            copy->m_intelCurrency = c - w;
    } else {
        engine::Debug::LogWarning(
            "GlobalManager: no economy entry for the player's base; intel is not capped");
    }
    wallet->AddCurrency(*copy);
    MessageManagerScript::RefreshPlayerProfileEvent();
}

void GlobalManager::AddCurrencyItem(const CurrencyItem& item) {
    CurrencyHolder holder;
    switch (item.type) {
        case eCurrencyType::PREMIUM:
            holder.m_premiumCurrency = item.value;
            break;
        case eCurrencyType::INTEL:
            holder.m_intelCurrency = item.value;
            break;
        case eCurrencyType::GRIND:
            holder.m_grindCurrency = item.value;
            break;
        default:
            Log::Log("undefined type of currency");
            break;
    }
    AddCurrency(holder);
}

void GlobalManager::AddIntelCurrecny(const CurrencyItem& item) {
    if (item.type != eCurrencyType::INTEL || !m_playerProfile || !m_playerProfile->Wallet()) return;
    m_playerProfile->Wallet()->m_intelCurrency += item.value;
    MessageManagerScript::RefreshPlayerProfileEvent();
}

void GlobalManager::AddUncollectedIntel(float amount) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    // By key: the economy record's tier index stays 1 while its key follows the base.
    auto entry = EconomyEntry();
    float& u = m_playerProfile->m_uncollectedIntel;
    if (!entry) {
        engine::Debug::LogWarning(
            "GlobalManager: no economy entry for the player's base; intel is not capped");
        u += amount;
        return;
    }
    const float limit = static_cast<float>(entry->m_intellLimit);
    u = u + amount < limit ? u + amount : limit;
}

bool GlobalManager::HasPlayerReachedMaxLevel() const {
    if (!m_playerProfile || !m_dataWarehouse) return false;
    return m_playerProfile->PlayerData()->m_level >=
           static_cast<int>(m_dataWarehouse->m_playerDataManager.m_playerDataArr.size());
}

void GlobalManager::AddPlayerXp(int amount) {
    if (!m_playerProfile || !m_dataWarehouse || HasPlayerReachedMaxLevel()) return;
    auto data = m_playerProfile->PlayerData();
    data->m_xpAmount += amount;
    data->m_rankName =
        m_dataWarehouse->m_playerDataManager.GetRankForLevel(data->m_level).value_or(data->m_rankName);
    m_playerProfile->SavePlayerXpData();
}

bool GlobalManager::CheckAndTriggerLevelUp() {
    if (!m_playerProfile || !m_dataWarehouse) return false;
    auto data = m_playerProfile->PlayerData();
    const int level = m_dataWarehouse->m_playerDataManager.GetLevelForXP(data->m_xpAmount);
    if (level == data->m_level) return false;
    data->m_level = level;
    m_playerProfile->SavePlayerLevelData();
    return true;
}

void GlobalManager::AddVehicleXp(int amount, eVehicleType type) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    auto loadout = type == eVehicleType::LOWALITITUDE ? m_playerProfile->EquippedLAVehicle()
                                                      : m_playerProfile->EquippedHAVehicle();
    if (!loadout) return;
    loadout->VehicleXp += amount;
    m_playerProfile->AddVehicleXP(loadout->VehicleKey, amount, m_dataWarehouse->m_vehicleDataManager,
                                  m_dataWarehouse->m_vehicleProgressionManager);
}

void GlobalManager::AddVehicleXP(int amount) {
    AddVehicleXp(amount, GetLastUsedVehicleType());
}

void GlobalManager::GiveRewardsToPlayer() {
    if (!m_CurrentSelectedMission) return;
    auto& reward = m_CurrentSelectedMission->MissionReward();
    AddCurrency(reward.CurrencyReward());
    AddPlayerXp(reward.PlayerXPReward());
    AddVehicleXP(reward.VehicleXPReward());
}

// ---------------------------------------------------------------------------------------------------------
// Inventory and loadout.

std::shared_ptr<WeaponData> GlobalManager::CatalogueWeaponWithUpgrades(const std::string& key) const {
    if (!m_dataWarehouse || !m_playerProfile) return nullptr;
    auto owned = m_playerProfile->GetWeaponLoadoutForKey(key);
    return m_dataWarehouse->m_weaponDataManager.GetWeaponWithUpgrade(
        key, owned ? owned->WeaponUpgrades.get() : nullptr);
}

void GlobalManager::AddVehicleToInventory(const std::string& key) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    if (auto v = m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(key))
        m_playerProfile->AddVehicleToInventory(*v);
    else
        engine::Debug::LogWarning("GlobalManager: no catalogue aircraft " + key);
}

void GlobalManager::AddWeaponToInventory(const std::string& key) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    if (auto w = m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(key))
        m_playerProfile->AddWeaponToInventory(*w);
    else
        engine::Debug::LogWarning("GlobalManager: no catalogue weapon " + key);
}

void GlobalManager::SetEquippedWeapon(const std::string& key) {
    if (m_playerProfile) m_playerProfile->SetEquippedWeapon(key);
}

eVehicleType GlobalManager::GetLastUsedVehicleType() const {
    return m_playerProfile ? m_playerProfile->LastUsedVehicleType() : eVehicleType::ANY;
}

void GlobalManager::SetLastUsedVehicleType(eVehicleType type) {
    if (m_playerProfile) m_playerProfile->SetLastUsedVehicleType(type);
}

std::shared_ptr<VehicleData> GlobalManager::GetPlayerEquippedVehicleByType(eVehicleType type) const {
    if (!m_playerProfile || !m_dataWarehouse) return nullptr;
    auto loadout = type == eVehicleType::HIGHALTITUDE ? m_playerProfile->EquippedHAVehicle()
                                                      : m_playerProfile->EquippedLAVehicle();
    if (!loadout) return nullptr;
    return m_dataWarehouse->m_vehicleDataManager.GetVehicleWithUpgrade(loadout->VehicleKey,
                                                                       loadout->UpgradeKey);
}

void GlobalManager::RefreshVehicleLoadout() {
    m_currentEquippedVehicle = GetPlayerEquippedVehicleByType(GetLastUsedVehicleType());
}

const GlobalManager::WeaponList& GlobalManager::GetCurrentEquippedWeapons() {
    m_currentVehicleEquippedWeaponsData.clear();
    if (!m_currentEquippedVehicle || !m_playerProfile) return m_currentVehicleEquippedWeaponsData;
    for (const auto& slot : m_currentEquippedVehicle->m_weaponSlots) {
        auto equipped = m_playerProfile->GetEquippedWeaponOfType(slot.m_myWeponType);
        if (!equipped || !m_playerProfile->GetWeaponLoadoutForKey(equipped->WeaponKey)) continue;
        if (auto w = CatalogueWeaponWithUpgrades(equipped->WeaponKey))
            m_currentVehicleEquippedWeaponsData.push_back(w);
    }
    return m_currentVehicleEquippedWeaponsData;
}

void GlobalManager::StartStopTweenAnimation(engine::TweenAnimation* animation, bool start, bool immediate) {
    if (!animation) return;
    if (!start) {
        animation->Rewind();
        animation->Pause();
        return;
    }
    m_varTweenAnimation = animation;
    if (immediate)
        animation->Play();
    else
        Invoke("StartTweenAnimation", 0.1f);
}

void GlobalManager::StartTweenAnimation() {
    if (auto* tween = m_varTweenAnimation.get()) tween->Play();
}

void GlobalManager::RefreshWeaponLoadout() {
    GetCurrentEquippedWeapons();
}

void GlobalManager::RefreshVehicleWeaponLoadout() {
    RefreshVehicleLoadout();
    RefreshWeaponLoadout();
}

void GlobalManager::SetEquippedHAORLAVehicle(const std::string& key, eVehicleType type) {
    if (!m_playerProfile) return;
    if (type == eVehicleType::LOWALITITUDE) {
        m_playerProfile->SetEquippedVehicleLA(key);
        m_playerProfile->SetLastUsedVehicleType(type);
    } else if (type == eVehicleType::HIGHALTITUDE) {
        m_playerProfile->SetEquippedVehicleHA(key);
        m_playerProfile->SetLastUsedVehicleType(type);
    }
    m_inGamePlayerVehicle = GetPlayerEquippedVehicleByType(type);
    // The mission's weapons are those of the aircraft just equipped, so the loadout is refreshed first.
    RefreshVehicleWeaponLoadout();
    m_inGamePlayerWeapons = m_currentVehicleEquippedWeaponsData;
}

void GlobalManager::SetInGamePlayerVehicle(eVehicleType type) {
    m_inGamePlayerVehicle = GetPlayerEquippedVehicleByType(type);
}

void GlobalManager::SetInGamePlayerWeapons() {
    RefreshVehicleWeaponLoadout();
    m_inGamePlayerWeapons = m_currentVehicleEquippedWeaponsData;
}

void GlobalManager::ClearAndAddInGamePlayerWeaponsList(const WeaponList& weapons) {
    m_inGamePlayerWeapons.clear();
    m_inGamePlayerWeapons.insert(m_inGamePlayerWeapons.end(), weapons.begin(), weapons.end());
}

GlobalManager::WeaponList GlobalManager::GetEquippedWeaponsList() const {
    WeaponList out;
    if (!m_playerProfile) return out;
    for (const auto& w : m_playerProfile->EquippedWeapons())
        if (w)
            if (auto d = CatalogueWeaponWithUpgrades(w->WeaponKey)) out.push_back(d);
    return out;
}

std::vector<GlobalManager::Group> GlobalManager::GetAllEquippedWeaponType() const {
    std::vector<Group> out;
    for (const auto& w : m_currentVehicleEquippedWeaponsData)
        if (w) out.push_back(w->m_myType);
    return out;
}

bool GlobalManager::IsActiveConsumable(Consumable type) {
    return type == Consumable::LA_MISSILESTRIKE || type == Consumable::HA_AIRSTRIKE;
}

std::string GlobalManager::GetDurevov1Name(Consumable type) {
    if (type == Consumable::LA_MISSILESTRIKE) return "SOLCannon";
    if (type == Consumable::HA_AIRSTRIKE) return "AirStrike";
    return "EAirStrike";
}

std::optional<std::string> GlobalManager::GetWeaponClassNameByWeaponGroup(Group group) {
    switch (group) {
        case Group::Machinegun:
            return LocalizationManager::GetTranslation("KEY_machinegun");
        case Group::Cannon:
            return LocalizationManager::GetTranslation("KEY_cannon");
        case Group::Rocket:
            return LocalizationManager::GetTranslation("KEY_rocket");
        case Group::Missile:
            return LocalizationManager::GetTranslation("KEY_missile");
        case Group::Bomb:
            return LocalizationManager::GetTranslation("KEY_bomb");
        case Group::AMR:
            return LocalizationManager::GetTranslation("KEY_amr");
        default:
            return std::nullopt;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Campaign unlocks.

void GlobalManager::UnlockTriersForPlayer(const std::vector<std::pair<int, int>>& tierToCluster) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    const auto& missions = m_dataWarehouse->m_missionDataManager;
    for (const auto& [tier, cluster] : tierToCluster) {
        if (tier == static_cast<int>(missions.m_tierMissions.size()) + 1 && m_gameData)
            m_gameData->SetFinalTierBossCompleted(true);
        auto t = missions.GetTierForIndex(tier);
        if (!t) continue;
        if (m_gameData) m_gameData->SetNewTierUnlocked(true);
        auto record = std::make_shared<MissionProgressData>();
        record->m_tierIndex = tier;
        record->m_clusterIndex = cluster;
        record->m_grindLoopsHA = t->m_loopCountHA;
        record->m_grindLoopsLA = t->m_loopCountLA;
        m_playerProfile->AddTierProgressionData(record);
        m_currentSeledtedTier = m_playerProfile->CurrentTierIndex();
    }
}

void GlobalManager::UnlockClusterForPlayer(const std::vector<std::pair<int, int>>& tierToCluster) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    for (const auto& [tier, cluster] : tierToCluster) {
        auto t = m_dataWarehouse->m_missionDataManager.GetTierForIndex(tier);
        auto record = m_playerProfile->GetTierDataOfPlayer(tier);
        if (!t || !record) {
            engine::Debug::LogWarning("GlobalManager: cluster unlock of unknown tier " +
                                      std::to_string(tier));
            continue;
        }
        const int current = m_playerProfile->GetCurrentClusterForTier(tier);
        if (t->m_clusterCount < current) {
            Log::Log("GlobalManager: tier " + std::to_string(tier) + " has no further cluster");
            continue;
        }
        record->m_clusterIndex = cluster;
        m_playerProfile->AddTierProgressionData(record);
        if (m_gameData) m_gameData->SetNewClusterUnlocked(true);
        Log::Log("GlobalManager: tier " + std::to_string(tier) + " at cluster " + std::to_string(cluster));
    }
}

void GlobalManager::UnlockTiersNextClusterForPlayer(int tier) {
    if (!m_playerProfile) return;
    const int cluster = m_playerProfile->GetCurrentClusterForTier(tier);
    if (CheckCompletedMissionsOfPlayer(eMissionCategory::Progression, tier, cluster))
        UnlockClusterForPlayer({{tier, cluster + 1}});
}

void GlobalManager::UnlockNextTierForPlayer() {
    if (!m_playerProfile) return;
    const int tier = m_playerProfile->CurrentTierIndex();
    if (CheckCompletedMissionsOfPlayer(eMissionCategory::Boss, tier, 0))
        UnlockTriersForPlayer({{tier + 1, 1}});
}

bool GlobalManager::CheckCompletedMissionsOfPlayer(eMissionCategory category, int tier, int cluster) const {
    if (!m_playerProfile || !m_dataWarehouse) return false;
    for (const auto& m :
         m_dataWarehouse->m_missionDataManager.GetMissionsForCategory(category, tier, cluster))
        if (m && !m_playerProfile->IsMissionComplete(m->m_key, tier)) return false;
    return true;
}

void GlobalManager::AddCompletedMissionsOfPlayer(const MissionData& mission, int tier) {
    if (!m_playerProfile) return;
    for (auto& p : m_playerProfile->MissionProgressList()) {
        if (!p || p->m_tierIndex != tier) continue;
        auto& done = p->m_completedMissions;
        if (std::find(done.begin(), done.end(), mission.m_key) == done.end()) {
            done.push_back(mission.m_key);
            p->m_completedMissionCount = static_cast<int>(done.size());
        }
    }
}

void GlobalManager::RemoveFromCompletedMissions(const std::string& missionKey, int tier) {
    if (!m_playerProfile || !m_dataWarehouse) return;
    auto mission = m_dataWarehouse->m_missionDataManager.GetMissionForKey(missionKey);
    for (auto& p : m_playerProfile->MissionProgressList()) {
        if (!p || p->m_tierIndex != tier) continue;
        auto& done = p->m_completedMissions;
        auto it = std::find(done.begin(), done.end(), missionKey);
        if (it == done.end()) continue;
        done.erase(it);
        p->m_completedMissionCount = static_cast<int>(done.size());
        if (mission) p->m_clusterIndex = mission->m_clusterIndex;
    }
}

bool GlobalManager::IsMissionEligibleToDisplay(const MissionData& mission, int tier, int cluster) const {
    if (!m_playerProfile) return false;
    const bool completed = m_playerProfile->IsMissionComplete(mission.m_key, tier);
    switch (mission.m_missionCategory) {
        case eMissionCategory::Progression:
            return !completed && mission.m_clusterIndex == cluster;
        case eMissionCategory::Boss:
        case eMissionCategory::Mini_Boss:
        case eMissionCategory::Grind:
            return (mission.m_linkedMission.empty() ||
                    m_playerProfile->IsMissionComplete(mission.m_linkedMission, tier)) &&
                   !completed;
        case eMissionCategory::Try_Before_Buy:
            return !completed;
        default:
            return true;
    }
}

std::shared_ptr<TierbaseMissions> GlobalManager::GetTierFromDatawarehouseByTierIndex(int tier) const {
    return m_dataWarehouse ? m_dataWarehouse->m_missionDataManager.GetTierForIndex(tier) : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Threat ratings.

int GlobalManager::GetThreatRatingForLoadout(const VehicleData* vehicle, bool ignorePremium) const {
    if (!vehicle) return 0;
    int rating = vehicle->m_baseThreatRating;
    for (const auto& slot : vehicle->m_weaponSlots) {
        const bool premium = slot.m_myWeponType == Group::Bomb || slot.m_myWeponType == Group::AMR;
        if (premium && ignorePremium) continue;
        auto equipped =
            m_playerProfile ? m_playerProfile->GetEquippedWeaponOfType(slot.m_myWeponType) : nullptr;
        if (!equipped) continue;
        if (auto w = CatalogueWeaponWithUpgrades(equipped->WeaponKey)) rating += w->m_threatRating;
    }
    return rating;
}

int GlobalManager::GetCurrentThreatRatingForLoadout() const {
    if (!m_playerProfile || !m_dataWarehouse) return 0;
    auto loadout = GetLastUsedVehicleType() == eVehicleType::HIGHALTITUDE
                       ? m_playerProfile->EquippedHAVehicle()
                       : m_playerProfile->EquippedLAVehicle();
    if (!loadout) return 0;
    auto vehicle = m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(loadout->VehicleKey);
    return GetThreatRatingForLoadout(vehicle.get(), true);
}

int GlobalManager::GetPvpBaseThreatRating() const {
    auto economy = EconomyEntry();
    if (!economy) {
        engine::Debug::LogWarning("GlobalManager: no economy entry for the player's base; threat rating 0");
        return 0;
    }
    return economy->m_threatRating;
}

int GlobalManager::GetUserPVPBaseThreatRating(const PlayerProfile* profile) const {
    if (!m_dataWarehouse) return 0;
    return TotalUserBaseTR(m_dataWarehouse->m_pvpProgressionManager.m_upgradeData, profile);
}

int GlobalManager::GetPlayerPVPBaseThreatRating() const {
    return GetUserPVPBaseThreatRating(m_playerProfile.get());
}

int GlobalManager::TotalUserBaseTR(const std::vector<UpgradeTierData>& tiers,
                                   const PlayerProfile* profile) const {
    if (!profile) return -1;
    const int tierIndex = profile->m_carrierUpgrade ? profile->m_carrierUpgrade->m_tierIndex : 0;
    for (const auto& t : tiers) {
        if (t.m_tierIndex != tierIndex) continue;
        auto level = [](const std::shared_ptr<PvPUpgradeData>& u) { return u ? u->m_upgradeLevel : 0; };
        return PlayerCarrierUpgradeData::GetCarrierUpgradeThreatRating(t.m_carrierUpgradeData,
                                                                       level(profile->m_carrierUpgrade)) +
               PlayerShieldUpgradeData::GetShieldUpgradeThreatRating(t.m_shieldUpgradeData,
                                                                     level(profile->m_shieldUpgradeData)) +
               PlayerDestroyerUpgradeData::GetDestroyerUpgradeThreatRating(
                   t.m_destroyerUpgradeData, level(profile->m_destroyerUpgrade)) +
               PlayerEconomyUpgradeData::GetEconomyUpgradeThreatRating(t.m_economyUpgradeData,
                                                                       level(profile->m_economyUpgrade));
    }
    engine::Debug::LogWarning("GlobalManager: no base upgrade tier " + std::to_string(tierIndex) +
                              "; threat rating 0");
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// PvP missions and setting toggles.

GlobalManager::PVPMissionData GlobalManager::GetNextPVPMission() {
    if (m_PVPScenes.empty()) return {};
    PVPSceneSequence += 1;
    if (PVPSceneSequence >= static_cast<int>(m_PVPScenes.size())) PVPSceneSequence = 0;
    return m_PVPScenes[static_cast<std::size_t>(PVPSceneSequence)];
}

std::optional<GlobalManager::PVPMissionData> GlobalManager::GetPVPMissionDataByName(
    const std::string& name) const {
    for (const auto& m : m_PVPScenes)
        if (m.m_SceneName == name) return m;
    return std::nullopt;
}

void GlobalManager::ToggleMusic() {
    if (m_gameData) m_gameData->m_musicToggle = !m_gameData->m_musicToggle;
}

bool GlobalManager::ToggleSound() {
    if (!m_gameData) return false;
    m_gameData->m_sfxToggle = !m_gameData->m_sfxToggle;
    return m_gameData->m_sfxToggle;
}

bool GlobalManager::ToggleVideoShare() {
    if (!m_gameData) return false;
    m_gameData->m_videoShare = !m_gameData->m_videoShare;
    return m_gameData->m_videoShare;
}

void GlobalManager::SetDefaultResolution() {
    if (m_gameData) m_gameData->SetResolutionScale(ResolutionManager::xScaleFactorAndroid);
}

void GlobalManager::SetDefaultQuality() {
    if (!m_gameData) return;
    switch (QualityLevel::m_iShaderLODLevel) {
        case 500:
            m_gameData->SetQualitySetting(3);
            break;
        case 300:
            m_gameData->SetQualitySetting(2);
            break;
        case 200:
            m_gameData->SetQualitySetting(1);
            break;
        default:
            break;
    }
}

void GlobalManager::SetDefaultResolutionAndQuality() {
    SetDefaultResolution();
    SetDefaultQuality();
}

// ---------------------------------------------------------------------------------------------------------
// Mission end.

void GlobalManager::OnMissionEnd(bool completed) {
    auto mission = m_CurrentSelectedMission;
    if (!m_playerProfile || !mission) {
        engine::Debug::LogWarning("GlobalManager: mission end without a profile or a selected mission");
        return;
    }
    const int tier =
        m_dataWarehouse ? m_dataWarehouse->m_missionDataManager.GetTierIndexForMission(mission->m_key) : 0;
    m_playerProfile->SetLastPlayedMission(mission->m_key);
    Log::Log("OnMissionEnd ");
    m_displayOTO = true;
    m_equippedConsumables.clear();
    if (!m_IsPVP) {
        m_unreportedMissionOutcome = completed ? "won" : "lost";
        if (completed) {
            for (const auto& record : m_playerProfile->MissionProgressList())
                if (record && record->m_tierIndex == 1 &&
                    static_cast<int>(record->m_completedMissions.size()) ==
                        TutorialManager::m_totalPVEFTUEMissions &&
                    m_gameData && !m_gameData->LowQualityWarning() &&
                    QualityCheck::CurrentQuality == QualityCheck::LOW)
                    m_gameData->SetLowQualityWarning(true);
            if (mission->m_missionCategory == eMissionCategory::Grind) {
                DoPostGrindMissionStuff();
            } else {
                auto* tutorial = TutorialManager::Get();
                if ((!tutorial || tutorial->CurrentState() > 599) && m_gameData)
                    m_gameData->SetPlayLastMissionAnim(true);
                AddCompletedMissionsOfPlayer(*mission, tier);
            }
            MessageManagerScript::MissionOverEvent(mission.get());
        } else if (m_gameData) {
            m_gameData->SetPlayLastMissionAnim(false);
        }
        UnlockTiersNextClusterForPlayer(tier);
        if (mission->m_missionCategory == eMissionCategory::Boss) UnlockNextTierForPlayer();
    }
    m_playerProfile->SaveMissionProgress();
    if (engine::PlayerPrefs::GetInt(GameKeys::HAS_LOCAL_MODIFICATIONS, 0) == 1)
        AsyncController::Instance().UpdatePlayerGameData();
    // The last-mission fields below are set after the report, which so carries those of the mission before.
    SendKVAOnResult(completed, false);
    if (completed) {
        m_playerProfile->SetLastMissionResult("WIN");
        m_playerProfile->SetLastPlayedWinMission(mission->m_key);
        if (mission->m_missionCategory == eMissionCategory::Boss ||
            mission->m_missionCategory == eMissionCategory::Mini_Boss)
            m_playerProfile->SetLastPlayedBoss(mission->m_key);
    } else {
        m_playerProfile->SetLastMissionResult("LOSE");
    }
}

void GlobalManager::DoPostGrindMissionStuff() {
    if (!m_CurrentSelectedMission || !m_playerProfile || !m_dataWarehouse) return;
    const auto& m = *m_CurrentSelectedMission;
    auto record = m_playerProfile->GetTierDataOfPlayer(
        m_dataWarehouse->m_missionDataManager.GetTierIndexForMission(m.m_key));
    if (!record) return;
    if (m.m_requiredVehicleType == eVehicleType::HIGHALTITUDE) {
        record->m_lastPlayerGrindHA = m.m_key;
        record->m_grindLoopsHA -= 1;
    } else {
        record->m_lastPlayerGrindLA = m.m_key;
        record->m_grindLoopsLA -= 1;
    }
}

float GlobalManager::GetCompletePercentageForTier(int tier) const {
    if (auto* tutorial = TutorialManager::Get(); tutorial && tutorial->CurrentState() < 502) return 0.0f;
    if (!m_dataWarehouse || !m_playerProfile) return 0.0f;
    auto t = m_dataWarehouse->m_missionDataManager.GetTierForIndex(tier);
    if (!t) return 0.0f;
    int total = 0, done = 0;
    for (const auto& m : t->m_tierMissions) {
        if (!m) continue;
        const auto c = m->m_missionCategory;
        if (c != eMissionCategory::Progression && c != eMissionCategory::Mini_Boss &&
            c != eMissionCategory::Boss)
            continue;
        ++total;
        if (m_playerProfile->IsMissionComplete(m->m_key, tier)) ++done;
    }
    if (m_currentSeledtedTier < 2) {
        total -= TutorialManager::m_totalPVEFTUEMissions;
        done -= TutorialManager::m_totalPVEFTUEMissions;
    }
    return total > 0 ? static_cast<float>(done) / static_cast<float>(total) * 100.0f : 0.0f;
}

int GlobalManager::PlayerWinIntelReward(const PlayerProfile* opponent) const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->PlayerIntelReward(opponent) : 0;
}

int GlobalManager::OpponentLostIntelDeduction(const PlayerProfile* opponent) const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->OpponentLostIntelDeduction(opponent) : 0;
}

int GlobalManager::PlayerWinVictoryPoints() const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->winVPDebit : 0;
}

int GlobalManager::OpponentLostVictoryPointsDeduction() const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->lostVPCredit : 0;
}

int GlobalManager::GetMatchMakingFetchUsersCount() const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->parm_I : 0;
}

int GlobalManager::GetCurrentSkillLevel() const {
    return m_PVPmatchmakingalgorithm ? m_PVPmatchmakingalgorithm->GetSKillLevel() : 0;
}

void GlobalManager::SetPlayerVictoryPoints() {
    if (m_playerProfile && m_PVPmatchmakingalgorithm)
        m_playerProfile->m_pvpVictoryPoints += m_PVPmatchmakingalgorithm->winVPDebit;
}

// ---------------------------------------------------------------------------------------------------------
// Analytics reports.

namespace {

/// The shortest text that reads back as the same float, in the invariant form.
std::string FloatText(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string CategoryName(eMissionCategory c) {
    switch (c) {
        case eMissionCategory::Progression:
            return "Progression";
        case eMissionCategory::Boss:
            return "Boss";
        case eMissionCategory::Mini_Boss:
            return "Mini_Boss";
        case eMissionCategory::Grind:
            return "Grind";
        case eMissionCategory::Try_Before_Buy:
            return "Try_Before_Buy";
        case eMissionCategory::OwnAndPlay:
            return "OwnAndPlay";
        case eMissionCategory::Any:
            return "Any";
        case eMissionCategory::None:
            return "None";
    }
    return std::to_string(static_cast<int>(c));
}

/// The three weapon slots of a report, each `text(weapon)` or empty. A list of fewer than two weapons is
/// not what a loadout should hold; the missing slots go out empty with one logged line.
void FillWeaponSlots(const GlobalManager::WeaponList& weapons, const std::string& report,
                     const std::function<std::string(const WeaponData&)>& text,
                     std::initializer_list<std::string*> slots) {
    if (weapons.size() < 2)
        Log::Log("GlobalManager: " + report + " with " + std::to_string(weapons.size()) +
                 " weapon(s); the missing weapon slots are sent empty");
    std::size_t i = 0;
    for (std::string* slot : slots) {
        *slot = i < weapons.size() && weapons[i] ? text(*weapons[i]) : std::string();
        ++i;
    }
}

std::string KeyAndRating(const WeaponData& w) {
    return w.m_key + "." + std::to_string(w.m_threatRating);
}

}  // namespace

float GlobalManager::GetUsedCnts(Group group) const {
    switch (group) {
        case Group::Machinegun:
            return StatManagerScript::GetStat(StatsKey::FiredMachinegun);
        case Group::Cannon:
            return StatManagerScript::GetStat(StatsKey::FiredCannon);
        case Group::Rocket:
            return StatManagerScript::GetStat(StatsKey::FiredRocket);
        case Group::Missile:
            return StatManagerScript::GetStat(StatsKey::FiredMissile);
        case Group::Bomb:
            return StatManagerScript::GetStat(StatsKey::FiredBomb);
        case Group::AMR:
            return StatManagerScript::GetStat(StatsKey::FiredAMR);
        case Group::Countermeasure:
            return StatManagerScript::GetStat(StatsKey::FiredCountermeasure);
        default:
            return 0.0f;
    }
}

std::string GlobalManager::PvpLeagueName() const {
    const std::string played = "PVP_" + std::to_string(PVPPlayedCount);
    const std::string league = PVPLeagueData::GetKVAEventString();
    return league.empty() ? played : played + "." + league;
}

GlobalManager::WeaponList GlobalManager::PvpVehicleWeapons(const std::string& vehicleKey) const {
    WeaponList list;
    if (!m_dataWarehouse || !m_playerProfile) return list;
    auto vehicle = m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(vehicleKey);
    if (!vehicle) return list;
    for (const auto& slot : vehicle->m_weaponSlots)
        for (const auto& equipped : m_playerProfile->EquippedWeapons()) {
            if (!equipped) continue;
            auto w = CatalogueWeaponWithUpgrades(equipped->WeaponKey);
            if (w && w->m_myType == slot.m_myWeponType) list.push_back(w);
        }
    return list;
}

void GlobalManager::FillProfileTail(KVAEvent& e) const {
    auto data = m_playerProfile ? m_playerProfile->PlayerData() : nullptr;
    e.Param_6 = std::to_string(data ? data->m_level : 0);
    e.Param_7 = m_playerProfile ? m_playerProfile->LastPlayedBoss() : std::string();
    e.Param_8 = m_playerProfile ? m_playerProfile->LastPlayedWinMission() : std::string();
}

void GlobalManager::SendKVAOnResult(bool won, bool aborted) {
    // The pause menu's quit reports at once as aborted; its objective must not report a second time.
    if (!aborted && m_lastCompleteObjective &&
        m_lastCompleteObjective->m_loseResultKey == "key_ResultScreen_PlayerQuit")
        return;
    auto mission = m_CurrentSelectedMission;
    if (!m_playerProfile || (!m_IsPVP && !mission)) {
        Log::Log("GlobalManager: no result report without a profile or a selected mission");
        return;
    }
    if (m_IsPVP)
        SendKVAFor_PVP_Mission_GamePlay();
    else
        SendKVAFor_PVE_Mission_GamePlay();

    KVAEvent e;
    int intelReward = 0;
    if (m_IsPVP) {
        e.EventName = "PVP_Mission_Result";
        e.Param_0 = PvpLeagueName();
        int rating = 0;
        if (m_dataWarehouse)
            for (const auto& loadout :
                 {m_playerProfile->EquippedHAVehicle(), m_playerProfile->EquippedLAVehicle()})
                if (loadout)
                    rating += GetThreatRatingForLoadout(
                        m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(loadout->VehicleKey).get(),
                        true);
        e.Param_1 = Extensions::ToUnit(rating, 2);
        e.Param_2 = std::to_string(GetUserPVPBaseThreatRating(m_currentOpponentProfile.get()));
        e.Param_3 = std::to_string(m_playerProfile->m_pvpVictoryPoints);
        if (m_currentOpponentProfile) {
            e.Param_4 = std::to_string(m_currentOpponentProfile->m_pvpVictoryPoints);
            intelReward = PlayerWinIntelReward(m_currentOpponentProfile.get());
        } else {
            Log::Log("GlobalManager: PvP result report without an opponent profile");
        }
    } else {
        e.EventName = "PVE_Mission_Result";
        e.Param_0 = CategoryName(mission->m_missionCategory) + "." + mission->m_key;
        if (m_currentEquippedVehicle)
            e.Param_1 = m_currentEquippedVehicle->m_key + "." +
                        std::to_string(m_currentEquippedVehicle->m_baseThreatRating);
        FillWeaponSlots(m_currentVehicleEquippedWeaponsData, e.EventName, KeyAndRating,
                        {&e.Param_2, &e.Param_3, &e.Param_4});
        e.Param_5 = std::to_string(mission->m_requiredThreatRating);
    }
    FillProfileTail(e);
    if (aborted) {
        e.Param_9 = "Abort";
    } else if (won) {
        e.Param_9 = "Win : Tier " + std::to_string(m_currentSeledtedTier) + "." +
                    FloatText(GetCompletePercentageForTier(m_currentSeledtedTier));
    } else {
        e.Param_9 = "Loss.";
        if (m_lastCompleteObjective) e.Param_9 += m_lastCompleteObjective->m_descriptionKey;
    }

    const bool campaignWin = won && !m_IsPVP;
    const CurrencyHolder reward = campaignWin ? mission->MissionReward().CurrencyReward() : CurrencyHolder();
    const CurrencyHolder wallet = m_playerProfile->Wallet() ? *m_playerProfile->Wallet() : CurrencyHolder();
    const int intel = won && m_IsPVP ? intelReward : reward.m_intelCurrency;
    const struct {
        const char* id;
        int amount;
        int balance;
    } sends[] = {{"1", reward.m_grindCurrency, wallet.m_grindCurrency},
                 {"2", intel, wallet.m_intelCurrency},
                 {"3", reward.m_premiumCurrency, wallet.m_premiumCurrency}};
    for (const auto& s : sends) {
        e.currencyID = s.id;
        e.currencyAmount = std::to_string(s.amount);
        e.accountBalance = std::to_string(s.balance);
        e.Param_10 = e.currencyAmount != "0" ? "Source" : "";
        e.SendEvent();
    }
    if (m_IsPVP) SendKVAforPVPVehicles(won);
}

void GlobalManager::SendKVAFor_PVE_Mission_GamePlay() {
    auto mission = m_CurrentSelectedMission;
    if (!mission) return;
    KVAEvent e;
    e.EventName = "PVE_Mission_GamePlay";
    e.Param_0 = CategoryName(mission->m_missionCategory) + "." + mission->m_key;
    e.Param_1 = FloatText(StatManagerScript::GetStat(StatsKey::FiredCountermeasure));
    FillWeaponSlots(
        m_currentVehicleEquippedWeaponsData, e.EventName,
        [this](const WeaponData& w) { return w.m_key + "." + FloatText(GetUsedCnts(w.m_myType)); },
        {&e.Param_2, &e.Param_3, &e.Param_4});
    e.SendEvent();
}

void GlobalManager::SendKVAFor_PVP_Mission_GamePlay() {
    if (!m_playerProfile) return;
    KVAEvent e;
    e.EventName = "PVP_Mission_GamePlay";
    e.Param_0 = PvpLeagueName();
    e.Param_1 = FloatText(StatManagerScript::GetStat(StatsKey::FiredCountermeasure));
    struct Side {
        PlayerProfile::VehicleRef loadout;
        const char* prefix;
        std::initializer_list<std::string*> slots;
    };
    const Side sides[] = {
        {m_playerProfile->EquippedLAVehicle(), "LA.", {&e.Param_2, &e.Param_3, &e.Param_4}},
        {m_playerProfile->EquippedHAVehicle(), "HA.", {&e.Param_5, &e.Param_6, &e.Param_7}}};
    for (const auto& side : sides) {
        const std::string prefix = side.prefix;
        FillWeaponSlots(
            PvpVehicleWeapons(side.loadout ? side.loadout->VehicleKey : std::string()), e.EventName,
            [this, &prefix](const WeaponData& w) {
                return prefix + w.m_key + "." + FloatText(GetUsedCnts(w.m_myType));
            },
            side.slots);
    }
    e.SendEvent();
}

void GlobalManager::SendKVAforPVPVehicles(bool won) {
    if (!m_playerProfile) return;
    const std::pair<const char*, PlayerProfile::VehicleRef> vehicles[] = {
        {"PVP_Mission_Result_Stats_HA", m_playerProfile->EquippedHAVehicle()},
        {"PVP_Mission_Result_Stats_LA", m_playerProfile->EquippedLAVehicle()}};
    for (const auto& [name, loadout] : vehicles) {
        const std::string key = loadout ? loadout->VehicleKey : std::string();
        auto vehicle =
            m_dataWarehouse ? m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(key) : nullptr;
        KVAEvent e;
        e.EventName = name;
        e.Param_0 = PvpLeagueName();
        e.Param_1 = key + "." + std::to_string(vehicle ? vehicle->m_baseThreatRating : 0);
        FillWeaponSlots(PvpVehicleWeapons(key), e.EventName, KeyAndRating,
                        {&e.Param_2, &e.Param_3, &e.Param_4});
        e.Param_5 = std::to_string(GetUserPVPBaseThreatRating(m_currentOpponentProfile.get()));
        FillProfileTail(e);
        e.Param_9 = won ? "Win" : "Loss";
        e.SendEvent();
    }
}

void GlobalManager::SendKVATimePlayedOnGameLaunch() {
    KVAEvent e;
    e.EventName = e.Param_0 = "timePlayed";
    e.Param_1 = std::to_string(m_gameData ? static_cast<long long>(m_gameData->TotalTimePlayed()) : 0LL);
    e.SendEvent();
}

void GlobalManager::SendKVAOnFirstLaunch() {
    KVAEvent e;
    e.EventName = e.Param_0 = "firstLaunch";
    e.SendEvent();
}

void GlobalManager::SendKVAForAssetBundle(const std::string& frontOrBack, const std::string& process,
                                          int priority, int location, const std::string& status,
                                          const std::string& error) {
    KVAEvent e;
    e.EventName = "Assetbundle";
    e.Param_0 = frontOrBack;
    e.Param_1 = process;
    e.Param_2 = "Tier " + std::to_string(priority - 1);
    e.Param_3 = location == 1   ? "GameLaunch"
                : location == 2 ? "Tier_Button_Click"
                : location == 3 ? "TierIntro"
                                : "";
    e.Param_4 = status;
    e.Param_5 = error;
    FillProfileTail(e);
    e.SendEvent();
}

void GlobalManager::SetMissionHealthData(MissionHealthData* data) {
    m_missionHealthData = data;
}

void GlobalManager::SetMissionHealthDataToNull() {
    m_missionHealthData = nullptr;
}

namespace {
const std::vector<UnitHealthContainer>* HealthRowsFor(GlobalManager& gm, int layer) {
    if (!gm.m_missionHealthData) {
        if (!gm.m_CurrentSelectedMission) return nullptr;
        gm.m_missionHealthData = engine::Resources::Load<MissionHealthData>(
            "MissionHealth/" + gm.m_CurrentSelectedMission->m_healthDataKey);
        if (!gm.m_missionHealthData) return nullptr;
    }
    return layer == 16 ? &gm.m_missionHealthData->m_enemyHealthData
                       : &gm.m_missionHealthData->m_allyHealthData;
}
}  // namespace

void GlobalManager::SetHealthValueForUnitType(const std::string& unitName, int layer, float& health) {
    if (const auto* rows = HealthRowsFor(*this, layer))
        for (const auto& row : *rows)
            if (row.m_unitName == unitName && row.m_healthValues > 0.0f) health = row.m_healthValues;
}

void GlobalManager::SetDamageValueForUnitType(const std::string& unitName, int layer, float& damage) {
    if (const auto* rows = HealthRowsFor(*this, layer))
        for (const auto& row : *rows)
            if (row.m_unitName == unitName && row.m_damageValues >= 0.0f) damage = row.m_damageValues;
}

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

void GlobalManager::SetLastCompleteObjective(MissionObjectiveBase* objective) {
    m_lastCompleteObjective = objective;
}
