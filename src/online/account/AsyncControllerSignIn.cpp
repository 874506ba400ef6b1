// The account controller's sign-in: the saved sign-in or the device's profiles on the online start, guest
// profiles, the user name, and linking the social account.
#include <algorithm>

#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engagement/social/FacebookController.h"
#include "engagement/social/SocialLoginNotificationPopUp.h"
#include "engine/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/popups/OKPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/SimpleYesNoPopup.h"
#include "online/KV_GameData.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_Wallet.h"
#include "online/account/AsyncController.h"
#include "online/account/LoginPopup.h"

namespace {
using Log = KVUtils::Diagnostics::Debug;
using Login_Type = AsyncController::Login_Type;
std::string T(const char* key) {
    return LocalizationManager::GetTranslation(key);
}
// The search resumes after the inserted text, so a replacement that contains the pattern cannot
// loop. With "Load %a?", "%a" and "x%a", the match at 5 is replaced, the search goes on from 8 and
// the result is "Load x%a?". The pattern must not be empty, as empty text matches at every
// position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
// A device without an ID gives empty text here, which then serves as the search term and in
// comparisons.
std::string ThisDevice() {
    return KV_AsyncMultiplayer::DeviceID().value_or("");
}
// Gives null when the controller, the popup or its component is missing; callers then ask no
// question.
SimpleYesNoPopup* OpenYesNo() {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup("SimpleYesNoPopup", nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    return popup ? popup->GetComponent<SimpleYesNoPopup>() : nullptr;
}
/// Occurrences of the characters that make a profile's name unfit to show in the choice question.
int ChoiceNameSpecials(const std::string& name) {
    // Repeats count separately, so "<<x>>" gives 4. Characters outside the set, such as "-" or
    // ".", count as ordinary.
    static constexpr std::string_view set = "~!@#$%^&*()_+{}:\"<>?";
    return static_cast<int>(std::count_if(name.begin(), name.end(),
                                          [](char c) { return set.find(c) != std::string_view::npos; }));
}
}  // namespace

// ---- online start and profile search ---------------------------------------------------------------------

void AsyncController::OnAsyncSuccess(double, const std::string&) {
    // The timer manager is made on the first online start and kept on later ones.
    if (!m_timeManager) {
        m_timeManager = std::make_shared<TimerManager>(engine::WallClock::Now());
        m_timeManager->Init();
    }
    const std::string reload = engine::PlayerPrefs::GetString(RELOAD_EXISTING_USERNAME, "");
    auto* layer = Layer::Instance();
    // A reload needs both the flag and a stored name. If either is missing, the start falls back
    // to the saved login or a search by device.
    if (!ISRELOADGAME || reload.empty()) {
        if (Layer::IsLoginCreated()) {
            m_LoginType = Layer::LoginType();
            m_Username = Layer::UserName();
            Log::Log("AsyncController: signing in as the saved user " + m_Username);
            if (layer) layer->Login(m_Username, m_LoginType, constLoginTag);
        } else {
            // With no saved login, this flag tells the search result handler to make a guest
            // profile when nothing suitable is found. It must be set before the search is sent.
            bInitialLoginCheck = true;
            SearchProfiles("device_id", ThisDevice());
        }
    } else if (reload != m_Username) {
        // m_LoginType is left as it stands here; the reload changes just the name to sign in with.
        m_Username = reload;
        Log::Log("AsyncController: signing in to the reloaded profile " + m_Username);
        if (layer) layer->Login(m_Username, m_LoginType);
    }
    StartNetworkPinging(10);
    if (auto* gm = GlobalManager::Get()) gm->OnAsycSuccess();
}

void AsyncController::SearchProfiles(const std::string& domain, const std::string& id) {
    OrderedMap<std::string, std::string> terms;
    terms.Set(domain, id);
    if (auto* layer = Layer::Instance()) layer->SeachProfiles(terms);
}

// Decides whether a found login belongs to this player under the given kind. The default case is
// the widest: a social, name or device match will do, and so will a login that holds no device ID.
bool AsyncController::VerifyUser(const std::shared_ptr<KV_Async::KV_Login>& login, Login_Type kind) const {
    if (!login) return false;
    const std::string fbId = FacebookController::Instance().m_UserID();
    // The empty checks here and on the social ID matter: without them, a player with no social
    // account would match each login whose FB_ID is also empty.
    const bool byName = !m_Username.empty() && m_Username == login->userName;
    const bool bySocial = !fbId.empty() && fbId == login->FB_ID;
    switch (kind) {
        case Login_Type::UserName:
            return byName;
        case Login_Type::Guest:
            return login->deviceID == ThisDevice();
        case Login_Type::Facebook:
            return bySocial;
        default:
            return bySocial || byName || login->deviceID == ThisDevice() || login->deviceID.empty();
    }
}

void AsyncController::OnSearchProfilesSuccessEvent(
    const std::vector<std::shared_ptr<KV_Async::KV_Login>>& profiles, const std::string&) {
    // Once a login is saved, search results matter just for a pending social link; otherwise they
    // are ignored.
    if (!profiles.empty() && Layer::IsLoginCreated()) {
        if (verifyLinkType != Login_Type::None) VerifyAccountLinked(profiles);
    } else if (!profiles.empty()) {
        if (!ValidLoginDetails)
            ValidLoginDetails = std::make_shared<std::vector<std::shared_ptr<KV_Async::KV_Login>>>();
        // The list outlives this call, since LoadProfile and OnLoginSuccess read it later, so
        // results of an earlier search have to go first.
        ValidLoginDetails->clear();
        for (const auto& p : profiles)
            if (VerifyUser(p, verifyLoginType)) {
                ValidLoginDetails->push_back(p);
                // With several matches, m_LoginDetail ends up holding the last one, while the
                // question below is about the first.
                m_LoginDetail = p;
            }
        // A pending link takes precedence over signing in, and it gets the unfiltered profiles,
        // not the verified ones.
        if (verifyLinkType != Login_Type::None) {
            VerifyAccountLinked(profiles);
        } else if (!ValidLoginDetails->empty()) {
            Layer::Log("OnSearchProfilesSuccessEvent", 2);
            if (ValidLoginDetails->size() > 1) {
                // Makes OnLoginSuccess take the device ID off the profiles that were not chosen,
                // so that a later device search no longer finds several.
                bDelinkDeviceID = true;
                const auto& first = ValidLoginDetails->front()->userName;
                // Two special characters are still shown, three are not: "a!b!c" appears as it is,
                // "a!!!b" as GUEST. LoadProfile still signs in with the real name.
                const std::string shown = ChoiceNameSpecials(first) > 2 ? "GUEST" : first;
                Log::Log("AsyncController: " + std::to_string(ValidLoginDetails->size()) +
                         " profiles on this device; asking whether to load " + first);
                if (auto* q = OpenYesNo())
                    q->SetPopUpInformationwithoutlocalize(
                        T("key_oldprofilepopup_title"),
                        ReplaceAll(T("key_oldprofilepopup_body"), "%a", shown),
                        [] { Instance().LoadProfile(); }, [] { Instance().ContinueProfile(); },
                        T("key_nolabel"), T("key_yeslabel"));
            } else {
                // A single match needs no question. It was found through the device, but the
                // sign-in goes by its user name.
                m_LoginType = Login_Type::UserName;
                m_Username = ValidLoginDetails->front()->userName;
                Log::Log("AsyncController: the device's profile is " + m_Username);
                if (auto* layer = Layer::Instance())
                    layer->Login(m_Username, Login_Type::UserName, constLoginTag);
            }
        } else if (bInitialLoginCheck) {
            // Profiles came back but none passed VerifyUser, so a first start is handled like an
            // empty result.
            ShowLoginPopup(false);
        }
    } else if (verifyLinkType == Login_Type::Facebook) {
        auto& fb = FacebookController::Instance();
        auto* layer = Layer::Instance();
        // Reached when no profile holds the social ID yet. A guest with the login popup open has
        // the social name put into that popup instead of being linked here; other players are
        // linked directly.
        const bool guest = layer && layer->CurrentPlayer() && layer->CurrentPlayer()->bIsGuest;
        if (guest && LoginPopupOpen()) {
            loginpopup->SetSocialLoginUserInfo(false, fb.DisplayName());
            if (auto cb = FBlinkSuccessCallback) cb();
        } else if (layer) {
            layer->LinkFBAccount(fb.m_UserID(), fb.m_Email, fb.m_ProfilePictureURL);
        }
        UpdatePlayerSocialData(Login_Type::Facebook);
        verifyLinkType = Login_Type::None;
    } else if (bInitialLoginCheck) {
        ShowLoginPopup(false);
    }
    // The failure handler doubles as the common clean-up. Each branch above ends here, so the
    // check flags cannot leak into the next search. They must stay set until this point, as the
    // branches read them.
    OnSearchProfilesFailureEvent(0, "", "");
}

// A failed search makes no guest profile; it just clears the three flags.
void AsyncController::OnSearchProfilesFailureEvent(int, const std::string&, const std::string&) {
    bInitialLoginCheck = false;
    verifyLoginType = Login_Type::None;
    verifyLinkType = Login_Type::None;
}

// Takes the first entry, the same one the question named. An empty or missing list does nothing.
void AsyncController::LoadProfile() {
    if (ValidLoginDetails && !ValidLoginDetails->empty())
        LoadProfile(Login_Type::UserName, ValidLoginDetails->front()->userName);
}

void AsyncController::LoadProfile(Login_Type kind, const std::string& userName) {
    DeactivatePopup();
    // This value is a marker for "make a new one", not a user name, so it must not reach Login.
    if (userName == Create_New_Profile) return ShowLoginPopup(false);
    m_LoginType = kind;
    m_Username = userName;
    bDelinkDeviceID = true;
    Log::Log("AsyncController: loading the chosen profile " + userName);
    if (auto* layer = Layer::Instance()) layer->Login(m_Username, m_LoginType, constLoginTag);
}

// The player declined the found profiles. With the flag set first, the sign-in to the new profile
// also takes the device ID off the old ones.
void AsyncController::ContinueProfile() {
    DeactivatePopup();
    bDelinkDeviceID = true;
    ShowLoginPopup(false);
}

// With a saved login the name is used to sign in; without one it becomes the name of a new profile
// created without the Guest role.
void AsyncController::TryLogin(const std::string& userName) {
    if (userName == Create_New_Profile) return;
    if (Layer::IsLoginCreated()) {
        if (auto* layer = Layer::Instance()) layer->Login(userName, Login_Type::UserName);
        DeactivatePopup();
        return;
    }
    m_Username = userName;
    CreateLogin(false);
}

// Despite the popup in its name, this opens nothing when no login is saved or createNew is set: it
// creates a guest under a fresh unique ID. The popup for choosing a name appears just for a saved
// login.
void AsyncController::ShowLoginPopup(bool createNew) {
    if (!Layer::IsLoginCreated() || createNew) {
        m_Username = Layer::GetUniqueID();
        Log::Log("AsyncController: making a guest profile");
        CreateLogin(true);
        return;
    }
    // An open popup is kept, so text the player has already typed is not lost to a second one.
    if (LoginPopupOpen()) return;
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup("LoginPopup", nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    loginpopup = popup ? popup->GetComponent<LoginPopup>() : nullptr;
    if (loginpopup)
        loginpopup->SetPopUpInformation(
            T("key_CREATEUSERNAME"), T("key_CREATEUSERNAMEDesc"),
            [](const std::string& name) { Instance().UpdateUserName(name); }, "");
}

// Shows the message in the login popup if that is open. Otherwise it falls back to the other
// overload, where the two texts are not used and a device without a saved login gets a guest
// profile.
void AsyncController::ShowLoginPopup(const std::string& errorText, const std::string& body,
                                     bool useExistingPopup) {
    if (useExistingPopup && LoginPopupOpen())
        loginpopup->SetExistPopupInformation(errorText, body, true);
    else
        ShowLoginPopup(false);
}

// Reads m_Username, the names, the email and m_LoginType from the controller, so callers must set
// the user name first.
void AsyncController::CreateLogin(bool guest) {
    auto gameData = std::make_shared<KV_Async::KV_GameData>();
    gameData->userName = m_Username;
    auto attributes = std::make_shared<OrderedMap<std::string, std::string>>();
    // Empty values are left out, so the request carries no blank attributes.
    auto row = [&](const char* key, const std::string& value) {
        if (!value.empty()) attributes->Set(key, value);
    };
    row("userName", m_Username);
    row("firstName", m_FirstName);
    row("lastName", m_LastName);
    row("Email", m_Email);
    attributes->Set("language", "English");
    // A guest in a debug build gets the roles Test and Guest; a named player in a release build
    // gets Normal alone.
    std::vector<std::string> roles{engine::Application::isDebugBuild() ? "Test" : "Normal"};
    if (guest) roles.push_back("Guest");
    if (auto* layer = Layer::Instance())
        layer->CreateLogin(m_Username, m_LoginType, attributes, gameData, "", "", roles);
}

void AsyncController::SetFirstLastName(const std::string& first, const std::string& last,
                                       const std::string& displayName) {
    // The display name stands in for a missing first name. CreateLogin later sends both fields, so
    // this has to run before it to have an effect on the new profile.
    m_FirstName = first.empty() ? displayName : first;
    m_LastName = last;
}

void AsyncController::OnCreateLoginSuccessEvent(const std::shared_ptr<KV_Async::KV_Player>& player,
                                                const std::string&) {
    Layer::Log("OnCreateLoginSuccessEvent", 2);
    auto* layer = Layer::Instance();
    if (!player || !layer) return;
    if (player->wallet) {
        // The currencies are added at 0 before the credit call, so that the list passed to
        // CreditWallet includes all four.
        for (const char* c : {"currency_1", "currency_2", "currency_3", "currency_4"})
            player->wallet->AddNewCurrency(c, 0);
        layer->CreditWallet(player->userName, player->wallet->currencies);
    }
    if (player->profileScores) {
        OrderedMap<std::string, std::string> scores;
        // Starts the new profile with rank 0 and the five scores at 0.0. The first game data
        // upload from here also depends on profileScores being present.
        scores.Set("rank", "0");
        for (const char* s : {"x1", "x2", "x3", "x4", "x5"}) scores.Set(s, "0.0");
        layer->UpdateProfileScores(player->userName, scores);
        UpdatePlayerGameData();
    }
}

void AsyncController::OnCreateLoginFailureEvent(int, const std::string& error, const std::string&) {
    // A taken name is reported in the open login popup. With no popup and no saved login, the call
    // ends in a new guest attempt under another unique ID. Other errors are ignored here.
    if (error == "E_PROFILE_EXISTS") ShowLoginPopup(m_Username, T("key_namealreadyexists"), true);
}

void AsyncController::OnLoginSuccess(const std::shared_ptr<KV_Async::KV_Player>& player, const std::string&) {
    Layer::Log("OnLoginSuccessEvent", 2);
    auto* layer = Layer::Instance();
    Log::Log("AsyncController: signed in as " + Layer::UserName() + (Layer::bIsNewUser ? " (new)" : ""));
    if (player && !DeviceToken.empty() && layer) layer->RegisterDeviceToken(DeviceToken);
    if (bDelinkDeviceID) {
        // Cleared before the loop so the clean-up runs for one sign-in. If the search found A, B
        // and C and the player signed in as A, then B and C are sent an empty device ID and A
        // keeps its own.
        bDelinkDeviceID = false;
        if (ValidLoginDetails && layer)
            for (const auto& login : *ValidLoginDetails)
                if (login && login->userName != Layer::UserName())
                    layer->UpdateDeviceID("", login->userName, Login_Type::UserName);
    }
    auto* gm = GlobalManager::Get();
    if (Layer::bIsNewUser) {
        if (gm) {
            // A new account starts from the device's profile, which goes up as its first save; only a
            // device without one starts from the first-game defaults.
            if (!gm->m_playerProfile || !gm->HasStoredProfile()) {
                gm->m_playerProfile = std::make_shared<PlayerProfile>();
                gm->SetDefaultDataForPlayer();
            }
            // The save and AfterPlayerProfileLoaded come before UpdatePlayerGameData, so the
            // upload follows a profile that is already in place.
            gm->m_playerProfile->SavePlayerData();
            gm->AfterPlayerProfileLoaded();
        }
        UpdatePlayerGameData();
        LoadGame();
    } else {
        // An existing account takes this path instead, so the device's profile is not uploaded
        // over it here.
        FetchAndSaveLocal();
    }
    // Ends a reload. With the name emptied and the flag off, the next online start uses the saved
    // login again.
    engine::PlayerPrefs::SetString(RELOAD_EXISTING_USERNAME, "");
    ISRELOADGAME = false;
}

void AsyncController::OnLoginFailure(int, const std::string& error, const std::string&) {
    // Passes true so that a new guest is made even though a login may still be saved.
    if (error == "E_NO_PROFILE") return ShowLoginPopup(true);
    // The saved name is one the backend no longer knows: it took a rename whose answer never came back.
    // The device's profile is found under its new name as on a first start, and signed in to.
    if (error == "E_PROFILE_NOT_FOUND" && Layer::IsLoginCreated()) {
        Log::Log("AsyncController: the backend knows no profile " + Layer::UserName() +
                 "; looking for this device's profile");
        // The saved login must be cleared before the search. While one counts as created,
        // OnSearchProfilesSuccessEvent takes its first branch and would not sign in to the profile
        // it found. The log line above needs the old name, so it comes earlier.
        Layer::Clear();
        Layer::userName.clear();
        Layer::name.clear();
        bInitialLoginCheck = true;
        SearchProfiles("device_id", ThisDevice());
    }
}

// ---- user name
// ---------------------------------------------------------------------------------------------

void AsyncController::UpdateUserName(const std::string& newName) {
    if (auto* gm = GlobalManager::Get(); gm && gm->m_playerProfile)
        gm->m_playerProfile->SavePlayerUserName(newName);
    MessageManagerScript::RefreshPlayerProfileEvent();
    if (auto* layer = Layer::Instance()) layer->UpdateUserName(newName, updatePlayerusername);
}

void AsyncController::OnUpdateUserNameSuccessEvent(const std::string& userName, const std::string& tag) {
    if (tag != updatePlayerusername) {
        Log::Log("OnUpdateUserNameSuccessEvent is not UPDATE_CURRENT_USERNAME");
        return;
    }
    m_Username = userName;
    auto* layer = Layer::Instance();
    if (layer && layer->CurrentPlayer()) m_name = layer->CurrentPlayer()->name;
    // Has to be read before DeactivatePopup, which may close the very popup being tested. It tells
    // a rename from the edit popup apart from a name chosen in the login popup.
    const bool editOpen = editusernamepopup && editusernamepopup->gameObject()->activeInHierarchy();
    DeactivatePopup();
    std::function<void()> next;
    if (!editOpen) {
        auto& fb = FacebookController::Instance();
        const bool linked =
            layer && layer->CurrentPlayer() && layer->CurrentPlayer()->IsFBLinkedWith(fb.m_UserID());
        // A link that was waiting for the name is sent now, and the proceed button then leads to
        // the stored callback. Without one, the button leads to the social login invitation.
        if (verifyLinkType == Login_Type::Facebook && !linked) {
            if (layer) layer->LinkFBAccount(fb.m_UserID(), fb.m_Email, fb.m_ProfilePictureURL);
            next = [] { Instance().AfterLoginPoPUpwithsocialLink(); };
        } else {
            next = [] { Instance().AfterLoginPopUp(); };
        }
    } else {
        // Closes popups until the login popup is no longer open. The limit of five keeps this from
        // running forever if it does not close. In this case the proceed button gets no further
        // action.
        for (int i = 0; i < 5 && LoginPopupOpen(); ++i) DeactivatePopup();
    }
    okpopupref = ShowOKPopUp("", T("key_great") + "\n" + T("key_nowletsgetgoing"), T("key_proceed"), next,
                             "<color=#39A782FF>" + M_Name() + "</color>", false);
    MessageManagerScript::RefreshPlayerProfileEvent();
    UpdatePlayerGameData();
    UpdatePlayerProfileScores(0, 0, Result::Win);
    // The chosen name ends the guest: a player at PvP's level now sees leagues and joins one at once.
    RunningLeaguesOnceShown();
}

// The stored callback is handed to the invitation instead of being run here; if the popup cannot
// be opened, nothing calls it at this point.
void AsyncController::AfterLoginPopUp() {
    DeactivatePopup();
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup(SocialLoginNotificationPopUp::TEMPLATE_NAME, nullptr,
                                                 SlideFrom::RIGHTSIDE)
                         : nullptr;
    if (auto* invite = popup ? popup->GetComponent<SocialLoginNotificationPopUp>() : nullptr)
        invite->SetPopUpInfo(updateUsernamecallback);
}

void AsyncController::AfterLoginPoPUpwithsocialLink() {
    DeactivatePopup();
    // The member is emptied before the call, so the callback runs once and may itself store a new
    // one without having it wiped.
    if (auto cb = std::exchange(updateUsernamecallback, nullptr)) cb();
}

void AsyncController::OnUpdateUserNameFailureEvent(int, const std::string& error, const std::string&) {
    Log::Log("Updateusername Failure " + error);
    // Just a taken name is handled; other errors end with the log line.
    if (error != "E_PROFILE_EXISTS") return;
    // The social sign-in that was part of this rename is undone, because the link it was meant for
    // cannot go ahead under the refused name.
    if (verifyLinkType == Login_Type::Facebook) FBLogout();
    // The popup object must itself implement UserNameEntry for this cast to succeed. If it does
    // not, or the edit popup is closed, the message goes to the login popup.
    auto* entry = editusernamepopup ? dynamic_cast<UserNameEntry*>(editusernamepopup.get()) : nullptr;
    if (entry && editusernamepopup->gameObject()->activeInHierarchy())
        entry->SetExistPopupInformation(T("key_namealreadyexists"));
    else
        ShowLoginPopup(m_Username, T("key_namealreadyexists"), true);
}

void AsyncController::EditUserName() {
    auto* popups = PopupController::Instance();
    // Kept as a member because both rename handlers use it to tell whether the edit popup is open.
    editusernamepopup =
        popups ? popups->ActivatePopup("EditUserNamePopup", nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    if (auto* entry = editusernamepopup ? dynamic_cast<UserNameEntry*>(editusernamepopup.get()) : nullptr)
        entry->SetPopUpInformation(M_Name(),
                                   [](const std::string& name) { Instance().UpdateUserName(name); });
}

// The callback must be stored before the popup opens. It is picked up after a successful rename,
// by AfterLoginPopUp or AfterLoginPoPUpwithsocialLink.
void AsyncController::PVP_Unlocked_GuestChangeprocess(std::function<void()> callback) {
    updateUsernamecallback = std::move(callback);
    ShowLoginPopup(false);
}

// ---- social linking
// ----------------------------------------------------------------------------------------

void AsyncController::TryLinkFBAccount(std::function<void()> callback) {
    FBlinkSuccessCallback = std::move(callback);
    // Set before the search, since the result handler uses it to choose linking over signing in.
    // Both paths below continue in SearchProfiles_FB, at once or after the social login.
    verifyLinkType = Login_Type::Facebook;
    auto& fb = FacebookController::Instance();
    if (fb.IsUserLoggedIn() && !fb.m_UserID().empty())
        SearchProfiles_FB(true);
    else
        fb.Login([](bool success) { Instance().SearchProfiles_FB(success); });
}

// The search answer decides what follows: no profile with this ID leads to linking, while an
// existing one leads to the question in VerifyAccountLinked.
void AsyncController::SearchProfiles_FB(bool success) {
    auto& fb = FacebookController::Instance();
    if (!success || fb.m_UserID().empty()) {
        // The callback runs on failure too and takes no argument, so whoever passed it cannot read
        // success from the call. It is copied, not moved out, so it stays stored for later steps.
        if (auto cb = FBlinkSuccessCallback) cb();
        return;
    }
    if (!IsUserFBVaild()) {
        if (!Layer::Instance()) {
            // Offline play: no backend profile can be searched or linked, so the attempt ends here.
            Log::Log("AsyncController: no online services; the social account stays unlinked");
            // Without a layer no search answer will arrive to clear this, so it is cleared here.
            verifyLinkType = Login_Type::None;
            if (auto cb = FBlinkSuccessCallback) cb();
            return;
        }
        SearchProfiles("fbid", fb.m_UserID());
        return;
    }
    // The account counts as linked already. Without the login popup the player is told so; with
    // it, the popup is filled with the social name instead.
    if (!LoginPopupOpen()) {
        if (auto cb = FBlinkSuccessCallback) cb();
        ShowOKPopUp(T("key_sync_title"), ReplaceAll(T("key_Alreadylinked_desc"), "%type", "Facebook"), "",
                    nullptr, "", false);
        return;
    }
    loginpopup->SetLoginUserInfo(false, fb.DisplayName());
    if (auto cb = FBlinkSuccessCallback) cb();
}

void AsyncController::VerifyAccountLinked(const std::vector<std::shared_ptr<KV_Async::KV_Login>>& profiles) {
    if (profiles.empty()) return;
    for (const auto& p : profiles)
        if (p && !p->userName.empty() && p->userName == Layer::UserName()) {
            UpdatePlayerSocialData(Login_Type::Facebook);
            break;
        }
    // The first profile found is kept before the question opens, because the answer comes after
    // this call has returned.
    existing_login = profiles.front();
    if (auto* q = OpenYesNo())
        q->SetPopUpInformationwithoutlocalize(
            T("key_oldprofilepopup_title"), ReplaceAll(T("key_existingprofile_desc"), "%type", "Facebook"),
            [] { Instance().ReLoadGame(); }, [] { Instance().ReLoadExistingProfileCancel(); },
            T("key_cancel"), T("key_Load"));
}

void AsyncController::LinkFBAccount(const std::string& id, const std::string& email,
                                    const std::string& picUrl, const std::string& tag) {
    if (auto* layer = Layer::Instance()) layer->LinkFBAccount(id, email, picUrl, tag);
}

void AsyncController::LinkGPAccount(const std::string& id, const std::string& email,
                                    const std::string& picUrl, const std::string& tag) {
    if (auto* layer = Layer::Instance()) layer->LinkGPAccount(id, email, picUrl, tag);
}

void AsyncController::TryLinkGPAccount(std::function<void()>) {
    Log::Log("Google+ Not Enabled!Google+ Error");
}

void AsyncController::OnLinkAccountSuccessEvent(Login_Type kind, const std::string&) {
    auto* layer = Layer::Instance();
    // The picture is loaded for whichever account kind was linked; the rest of the handler is for
    // Facebook.
    if (layer && layer->CurrentPlayer()) layer->CurrentPlayer()->LoadPicture(kind);
    if (kind != Login_Type::Facebook) return;
    // With the login popup open the callback is held back, and FBlinkCall runs it once the player
    // confirms the message below.
    if (!LoginPopupOpen())
        if (auto cb = FBlinkSuccessCallback) cb();
    SyncPopUps(true, Login_Type::Facebook, FacebookController::Instance().m_Username,
               [] { Instance().FBlinkCall(); });
}

// Failures outside a pending Facebook link are just logged. Otherwise the callback still runs if
// the login popup is closed, so the waiting caller can carry on.
void AsyncController::OnLinkAccountFailureEvent(int, const std::string&, const std::string&) {
    Log::Log("OnLinkAccountFailureEvent");
    if (verifyLinkType != Login_Type::Facebook) return;
    if (!LoginPopupOpen())
        if (auto cb = FBlinkSuccessCallback) cb();
    SyncPopUps(false, Login_Type::Facebook, FacebookController::Instance().m_Username,
               [] { Instance().DeactivatePopup(); });
}

void AsyncController::SyncPopUps(bool success, Login_Type kind, const std::string& userName,
                                 std::function<void()> callback) {
    if (kind != Login_Type::Facebook && kind != Login_Type::Google) return;
    const std::string type = kind == Login_Type::Facebook ? "Facebook" : "Google Play services";
    // The type is filled in first, so a user name that happens to contain "%type" stays as it is.
    // A text of "%type: %username" would become "Facebook: Ann".
    const std::string body =
        ReplaceAll(ReplaceAll(T(success ? "key_sync_success" : "key_sync_failed"), "%type", type),
                   "%username", userName);
    ShowOKPopUp(T("key_sync_title"), body, "", std::move(callback), "", false);
}

void AsyncController::FBlinkCall() {
    // If the login popup was closed in the meantime, there is nothing to fill in and just the
    // message is taken down.
    if (!LoginPopupOpen()) return DeactivatePopup();
    loginpopup->SetLoginUserInfo(false, FacebookController::Instance().DisplayName());
    if (auto cb = FBlinkSuccessCallback) cb();
}

void AsyncController::GPLinkCall() {
    if (!LoginPopupOpen()) return DeactivatePopup();
    if (auto cb = GPlinkSuccessCallback) cb();
}

void AsyncController::ReLoadExistingProfileCancel() {
    DeactivatePopup();
}

void AsyncController::FBLogout() {
    // The stored ID is deleted and saved before Logout, so the saved preferences no longer name
    // the account when the session ends.
    engine::PlayerPrefs::DeleteKey(FacebookController::FB_ID_KEY);
    engine::PlayerPrefs::Save();
    FacebookController::Instance().Logout();
}

void AsyncController::UpdatePlayerSocialData(Login_Type kind) {
    if (kind != Login_Type::Facebook) return;
    auto& fb = FacebookController::Instance();
    auto* layer = Layer::Instance();
    auto player = layer ? layer->CurrentPlayer() : nullptr;
    // Social details are copied just to a player who is linked with the current social ID, so
    // another account's name or picture cannot end up on this profile.
    if (!player || !player->IsFBLinkedWith(fb.m_UserID())) return;
    bool changed = false;
    // Empty values do not overwrite what the player has. For most fields "into" and "held" are the
    // same string, so the comparison must come before the assignment; the other way round, changed
    // would stay false.
    auto copy = [&](std::string& into, const std::string& value, const std::string& held) {
        if (value.empty()) return;
        changed = changed || value != held;
        into = value;
    };
    copy(player->firstName, fb.m_FirstName, player->firstName);
    copy(player->lastName, fb.m_LastName, player->lastName);
    // The picture is compared with the one in the login record but written to the player. Without
    // a login record the held value is empty, so a non-empty URL counts as a change.
    const std::string heldPic = player->login ? player->login->FB_PicUrl : std::string();
    copy(player->picUrl, fb.m_ProfilePictureURL, heldPic);
    if (player->login) copy(player->login->FB_Email, fb.m_Email, player->login->FB_Email);
    // Nothing new means no request to the backend.
    if (!changed) return;
    auto map = std::make_shared<OrderedMap<std::string, std::string>>();
    if (!m_FirstName.empty()) map->Set("firstName", m_FirstName);
    if (!m_LastName.empty()) map->Set("lastName", m_LastName);
    if (!fb.m_ProfilePictureURL.empty()) map->Set("FB_PicUrl", fb.m_ProfilePictureURL);
    if (!fb.m_Email.empty()) map->Set("FB_Email", fb.m_Email);
    // The device ID goes along with each update sent from here, even if it is empty, unlike the
    // rows above.
    map->Set("device_id", ThisDevice());
    layer->UpdateProfile(map);
}
