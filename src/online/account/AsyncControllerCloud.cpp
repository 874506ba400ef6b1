// The account controller's cloud copy of the profile: upload, the choice between the local and the cloud
// profile at login, the first load after login, the account reset and the reload with another profile.
#include <filesystem>
#include <utility>

#include "core/foundations/LocalizationManager.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/SimpleYesNoPopup.h"
#include "missions/TutorialManager.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "store/StoreIAPManager.h"

namespace {
using Log = KVUtils::Diagnostics::Debug;
bool SignedIn() {
    auto* layer = KV_AsyncMultiplayer::Instance();
    return layer && layer->IsUserLoggedIn() && !KV_AsyncMultiplayer::UserName().empty();
}
// An upload asked for during the frame, sent once the frame's work is done (one for all asks of a frame).
bool g_uploadAtFrameEnd = false;
// While the account's own saved data is on its way, which profile plays is not settled: an upload then
// would put the device's profile over the account's copy before the sign-in could choose it (a fresh
// folder's first game over the account it signs in to). The ask waits for the answer, or for longer than
// the request's time-out when none comes (a request the layer never sent).
constexpr double kOwnSavedDataWaitCloud = 60.0;
double g_ownSavedDataAskedAtCloud = -1.0;
bool OwnSavedDataAwaitedCloud() {
    return g_ownSavedDataAskedAtCloud >= 0.0 &&
           engine::Time::unscaledTime() - g_ownSavedDataAskedAtCloud < kOwnSavedDataWaitCloud;
}
const engine::WorldHook kUploadAtFrameEnd(
    engine::World::Phase::FrameEnd,
    [] {
        if (OwnSavedDataAwaitedCloud() || !std::exchange(g_uploadAtFrameEnd, false)) return;
        if (SignedIn()) AsyncController::Instance().UpdatePlayerGameData(std::string());
    },
    1100);
const engine::WorldHook kForgetUploadWithWorld(engine::World::Phase::Reset, [] {
    g_uploadAtFrameEnd = false;
    g_ownSavedDataAskedAtCloud = -1.0;
});
bool OwnTag(const std::string& tag, const std::string& userName) {
    return tag.empty() || tag == userName;
}
void DestroyObjectOf(engine::Behaviour* component) {
    if (component) engine::Object::Destroy(component->gameObject());
}
/// The game state's profile, made when it has none.
std::shared_ptr<PlayerProfile>& ProfileOf(GlobalManager& gm) {
    if (!gm.m_playerProfile) gm.m_playerProfile = std::make_shared<PlayerProfile>();
    return gm.m_playerProfile;
}
}  // namespace

void AsyncController::UpdatePlayerGameData() {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return;
    // The whole profile, not the wallet alone: every caller changed more than the balances (an item, the
    // tutorial, the uncollected intel), and a kill must not keep the price without what it paid for.
    gm->m_playerProfile->MarkUnsaved();
    gm->SaveChangedProfile();
    Log::Log("UpdatePlayerGameData: profile saved");
    // Every caller changed the profile: keep the cloud copy current, so another device and the players who
    // attack this base meet the profile as it is. The upload commits what it carries, so it waits for the
    // end of the frame: asked in the middle of an action (a mission's end before its reward is paid), it
    // would commit half of it. An input between frames (the autopilot's) is one action with the frame after.
    if (SignedIn()) g_uploadAtFrameEnd = true;
}

void AsyncController::UpdatePlayerGameData(const std::string& tag) {
    auto* gm = GlobalManager::Get();
    auto* layer = Layer::Instance();
    if (!gm || !gm->m_playerProfile || !layer) return;
    // What goes out is in the store first: an action of this frame, not yet written, would otherwise be in
    // the cloud copy alone after a kill; and marked as the device's change when it is the player's, so a
    // game killed before the upload lands keeps its own newer copy at the next sign-in rather than the
    // older cloud one. What the player did not change needs no mark: the cloud copy holds it or the upload.
    gm->SaveChangedProfile();
    gm->NoteLocalChange();
    SavedMap entries;
    entries.Set(constPlayerData, CompressedDataObject(*gm->m_playerProfile));
    Log::Log("AsyncController: uploading the profile (" +
             std::to_string(entries.Find(constPlayerData)->size()) + " characters)");
    engine::PlayerPrefs::Save();
    layer->UpdatePlayerSavedData(entries, tag);
}

void AsyncController::FetchAndSaveLocal() {
    auto* layer = Layer::Instance();
    if (!layer) return;
    g_ownSavedDataAskedAtCloud = engine::Time::unscaledTime();
    layer->GetUserSavedData(std::nullopt);
}

void AsyncController::OnGetUserSavedDataSuccessEvent(const std::shared_ptr<KV_Async::KV_User>& user,
                                                     const std::shared_ptr<SavedMap>& saved,
                                                     const std::string& tag) {
    if (!OwnTag(tag, m_Username)) return OnOpponentSavedData(user, saved, tag);
    g_ownSavedDataAskedAtCloud = -1.0;
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    const std::string* packed = saved ? saved->Find(constPlayerData) : nullptr;
    if (packed) {
        auto cloud = DecompressDataObject<PlayerProfile>(*packed);
        const bool deviceProfile = gm->m_playerProfile && gm->HasStoredProfile();
        if (!cloud || packed->empty() || (Layer::bIsNewUser && !deviceProfile)) {
            Log::Log("AsyncController: no usable cloud profile; the first-game profile is kept");
            ProfileOf(*gm);
            gm->SetDefaultDataForPlayer();
            gm->m_playerProfile->SavePlayerData();
            UpdatePlayerGameData();
        } else if (Layer::bIsNewUser) {
            // The new account's cloud copy is the device's profile it started from: kept, not reset.
            Log::Log("AsyncController: a new account plays on with the device's profile");
            gm->m_playerProfile->SavePlayerData();
            UpdatePlayerGameData();
        } else if (engine::PlayerPrefs::GetInt(HAS_LOCAL_MODIFICATIONS, 0) == 1) {
            Log::Log("AsyncController: the local profile has newer changes; it is kept and uploaded");
            ProfileOf(*gm)->LoadPlayerData();
            gm->RefreshVehicleWeaponLoadout();
            UpdatePlayerGameData();
        } else {
            Log::Log("AsyncController: playing with the cloud profile");
            // What this device has sent and not had confirmed (match reports, loss-score updates) is kept
            // on it alone, so it stays owed whichever copy wins; so are the tutorial gift's paid mark and an
            // owed level-up, which the cloud form does not carry and a cloud copy must never clear.
            if (gm->m_playerProfile) cloud->KeepDeviceRecordsOf(*gm->m_playerProfile);
            gm->m_playerProfile = cloud;
            gm->m_playerProfile->SavePlayerData();
        }
    } else {
        UpdatePlayerGameData();
    }
    auto* layer = Layer::Instance();
    if (layer && layer->CurrentPlayer()) SetPlayerProfileScore(layer->CurrentPlayer()->profileScores);
    gm->AfterPlayerProfileLoaded();
    float delay = 0;
    if (IsPlayerCanSeeLeague() && layer) {
        layer->GetRunningLeagues_KV("");
        layer->GetSessions(20, "");
        delay = 2;
    }
    if (monoInstance) monoInstance->Invoke("StartPollingNotification", delay);
    LoadGame();
}

void AsyncController::OnGetUserSavedDataFailureEvent(int code, const std::string& error,
                                                     const std::string& tag) {
    if (OwnTag(tag, m_Username)) g_ownSavedDataAskedAtCloud = -1.0;  // answered, if only by a failure
    if (code != -130001) return;
    if (!OwnTag(tag, m_Username)) return OnOpponentSavedDataMissing(code, error, tag);
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    if (!gm->m_playerProfile) {
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->SetDefaultDataForPlayer();
        gm->m_playerProfile->SavePlayerData();
    }
    UpdatePlayerGameData();
}

void AsyncController::LoadGame() {
    DeactivatePopup();
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    if (auto* tutorial = TutorialManager::Get()) {
        HandleTutorialConsistency();
        auto data = gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
        if (data && data->CurrentFtueState() && data->CurrentFtueState()->stateStartindex < 1) {
            Log::Log("AsycController LoadGame LoadFromTutorialScene");
            tutorial->LoadFromTutorialScene();
            return;
        }
        const auto state = tutorial->CurrentState();
        if (state > TutorialManager::S5_MET_THREAT_RATING && state <= TutorialManager::S5_REWARDS_5)
            tutorial->GoToState(TutorialManager::S5_REWARDS_5, false, false);
        // The start-up has resumed at this checkpoint already, in its scene: resumed here once more with
        // the profile the sign-in chose, it must land as a start does, one step on in a scene loaded anew,
        // not at the checkpoint in a menu reloaded on its first screen.
        if (tutorial->IncrementAndcheckTutorialSceneToLoad(true) &&
            tutorial->CurrentState() < TutorialManager::S5_REWARDS_5)
            return;
    }
    gm->CheckTierAssetBundleAtLaunch();
}

void AsyncController::HandleTutorialConsistency() {
    if (auto* gm = GlobalManager::Get()) gm->HandleTutorialConsistency();
}

// ---- account reset ---------------------------------------------------------------------------------------

void AsyncController::Clear_LocalServer_Data() {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup("SimpleYesNoPopup", nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    if (auto* q = popup ? popup->GetComponent<SimpleYesNoPopup>() : nullptr)
        q->SetPopUpInformationwithoutlocalize(
            LocalizationManager::GetTranslation("key_cleardata_title"),
            LocalizationManager::GetTranslation("key_cleardata_desc"),
            [] { Instance().ResetProfileScores(); }, [] { Instance().DeactivatePopup(); },
            LocalizationManager::GetTranslation("key_nolabel"),
            LocalizationManager::GetTranslation("key_yeslabel"));
}

void AsyncController::ResetProfileScores() {
    if (auto* popups = PopupController::Instance())
        popups->ActivatePopup("RevengeLoading", nullptr, SlideFrom::RIGHTSIDE);
    OrderedMap<std::string, std::string> scores;
    scores.Set("rank", "0");
    for (const char* s : {"x1", "x2", "x3", "x4", "x5", "rp"}) scores.Set(s, "0.0");
    if (auto* layer = Layer::Instance()) layer->UpdateProfileScores(m_Username, scores, RESETSERVERDATATAG);
}

void AsyncController::OnUpdateProfileScoresSuccessEvent(const std::shared_ptr<KV_Async::KV_ProfileScores>&,
                                                        const std::string& tag) {
    if (OnLossScoreAcknowledged(tag) || tag != RESETSERVERDATATAG) return;
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    gm->SetDefaultDataForPlayer();
    gm->m_playerProfile->SavePlayerData();
    UpdatePlayerGameData(RESETSERVERDATATAG);
}

void AsyncController::OnUpdatePlayerSavedDataSuccessEvent(const std::shared_ptr<KV_Async::KV_User>&,
                                                          const std::shared_ptr<SavedMap>& saved,
                                                          const std::string& tag) {
    // The cloud copy stands for the device's only when it is the profile as it is now: a change made
    // while the upload was on its way keeps the device's profile the newer one.
    auto* gm = GlobalManager::Get();
    const std::string* held = saved ? saved->Find(constPlayerData) : nullptr;
    if (held && gm && gm->m_playerProfile && *held == CompressedDataObject(*gm->m_playerProfile))
        engine::PlayerPrefs::SetInt(HAS_LOCAL_MODIFICATIONS, 0);
    if (tag == LossChargeTag) ClearChargedLoss();
    if (tag.find(RESETSERVERDATATAG) != std::string::npos) ResetGame();
}

void AsyncController::OnUpdatePlayerSavedDataFailureEvent(int, const std::string& error, const std::string&) {
    Log::Log("AsyncController: the profile upload failed (" + error + "); it goes out again in 60 s");
    if (auto* gm = GlobalManager::Get()) gm->InvokeSaveDataTOServer();
}

/// The steps both restarts share once the preferences say which profile comes back.
static void TearDownRun(AsyncController& c) {
    if (auto* layer = KV_AsyncMultiplayer::Instance()) layer->Logout();
    c.OnDisable();
    c.Clear();
}

void AsyncController::ResetGame() {
    Log::Log("AsyncController: the account was reset; restarting for " + m_Username);
    engine::PlayerPrefs::DeleteAll();
    PluginsManager::DeleteKVPluginsData();
    engine::PlayerPrefs::SetString(RELOAD_EXISTING_USERNAME, m_Username);
    ISRELOADGAME = true;
    DestroyObjectOf(TutorialManager::Get());
    DestroyObjectOf(StoreIAPManager::Instance());
    Layer::SaveLogin(m_Username, "", Login_Type::UserName);
    TearDownRun(*this);
    if (auto* gm = GlobalManager::Get()) {
        gm->ResetGame();
        OnGetBattleLogSessionsEvent.Clear();
        DestroyObjectOf(gm);
    }
    DestroyObjectOf(StoreIAPManager::Instance());
    engine::PlayerPrefs::SetInt("LegalInfoPopUpAccepted", 1);
    engine::PlayerPrefs::SetString("NextLevelToLoad", "AndroidPermission");
    engine::SceneManager::LoadScene("loading");
}

void AsyncController::ReLoadGame() {
    UpdatePlayerGameData();
    LoadsaveData();
}

void AsyncController::LoadsaveData() {
    engine::PlayerPrefs::DeleteAll();
    PluginsManager::DeleteKVPluginsData();
    // The wallet alone: the whole profile written back here would be the account being left, saved into
    // the next one's store and uploaded to the old account once more (ReLoadGame has just uploaded it).
    if (auto* gm = GlobalManager::Get(); gm && gm->m_playerProfile) gm->m_playerProfile->SavePlayerCurrency();
    DestroyObjectOf(TutorialManager::Get());
    if (existing_login) {
        engine::PlayerPrefs::SetString(RELOAD_EXISTING_USERNAME, existing_login->userName);
        ISRELOADGAME = true;
        Layer::SaveLogin(existing_login->userName, "", Login_Type::UserName);
    }
    TearDownRun(*this);
    engine::PlayerPrefs::Save();
    if (auto* gm = GlobalManager::Get()) {
        gm->ResetGame();
        OnGetBattleLogSessionsEvent.Clear();
        DestroyObjectOf(gm);
    }
    DestroyObjectOf(StoreIAPManager::Instance());
    engine::PlayerPrefs::SetString("NextLevelToLoad", "bootstrap");
    engine::SceneManager::LoadScene("loading");
    engine::SceneManager::LoadScene(0);
}

void AsyncController::Clear() {
    for (auto* s :
         {&m_Email, &m_FirstName, &m_LastName, &m_Sex, &m_Country, &m_City, &m_State, &m_Username, &m_name})
        s->clear();
}

bool AsyncController::TryClearFolder(const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return false;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_directory(ec)) {
            TryClearFolder(entry.path().string());
            std::filesystem::remove(entry.path(), ec);
        } else {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    return true;
}
