// The online layer's saved sign-in, token expiry, sign-in, profile creation, profile search and logout.
#include <cmath>
#include <random>

#include "backend/KSException.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/users/KSUser.h"
#include "core/foundations/TextHelpers.h"
#include "engine/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_GameData.h"
#include "online/KV_Http.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_Text.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"
#include "online/KV_Wallet.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"

namespace KV_Async {

using engine::PlayerPrefs;

namespace {
std::string SignInAttr(const std::shared_ptr<Kestrune::KSUser>& u, const char* key) {
    const auto* v = u ? u->_attribs.Find(key) : nullptr;
    return v ? *v : std::string();
}
const std::string* FindSignInAttr(const std::shared_ptr<Kestrune::KSUser>& u, const char* key) {
    return u ? u->_attribs.Find(key) : nullptr;
}
std::string SignInBeforeSeparator(const std::string& tag) {
    auto at = tag.find("|||");
    return at == std::string::npos ? tag : tag.substr(0, at);
}
}  // namespace

// ---- saved sign-in --------------------------------------------------------------------------------

void KV_AsyncMultiplayer::Load() {
    userName = PlayerPrefs::GetString("KV_AM_userName", "");
    loginType = static_cast<KV_Login_Type>(PlayerPrefs::GetInt("KV_AM_loginType", 0));
    name = PlayerPrefs::GetString("KV_AM_name", "");
    latitude = PlayerPrefs::GetFloat("KV_AM_Latitude", 0);
    longitude = PlayerPrefs::GetFloat("KV_AM_Longitude", 0);
    FB_Expiry = PlayerPrefs::GetString("KV_AM_FB_Expiry", "");
    GP_Expiry = PlayerPrefs::GetString("KV_AM_GP_Expiry", "");
    Log("Load userName := " + userName + " loginType := " + LoginTypeName(loginType), 2);
}

void KV_AsyncMultiplayer::Save() {
    Log("Save userName := " + userName + " loginType := " + LoginTypeName(loginType), 2);
    PlayerPrefs::SetString("KV_AM_userName", userName);
    PlayerPrefs::SetInt("KV_AM_loginType", static_cast<int>(loginType));
    PlayerPrefs::SetString("KV_AM_name", name);
    PlayerPrefs::SetFloat("KV_AM_Latitude", latitude);
    PlayerPrefs::SetFloat("KV_AM_Longitude", longitude);
    PlayerPrefs::SetString("KV_AM_FB_Expiry", FB_Expiry);
    PlayerPrefs::SetString("KV_AM_GP_Expiry", GP_Expiry);
    PlayerPrefs::Save();
}

void KV_AsyncMultiplayer::Clear() {
    for (const char* key : {"KV_AM_userName", "KV_AM_loginType", "KV_AM_name", "KV_AM_Latitude",
                            "KV_AM_Longitude", "KV_AM_FB_Expiry", "KV_AM_GP_Expiry"})
        PlayerPrefs::DeleteKey(key);
    PlayerPrefs::Save();
}

void KV_AsyncMultiplayer::SaveLogin(const std::string& uName, const std::string& dName, KV_Login_Type lType) {
    if (lType == KV_Login_Type::None || uName.empty()) return;
    PlayerPrefs::SetString("KV_AM_userName", uName);
    PlayerPrefs::SetInt("KV_AM_loginType", static_cast<int>(lType));
    PlayerPrefs::SetString("KV_AM_name", dName);
}

std::string KV_AsyncMultiplayer::GetUniqueID() {
    static std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<int> byte(0, 255);
    unsigned char b[16];
    for (auto& x : b) x = static_cast<unsigned char>(byte(random));
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // variant 1
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[b[i] >> 4];
        text += hex[b[i] & 0x0F];
    }
    static const std::string set = "_-+:<>.(){}[]";
    const int r = std::uniform_int_distribution<int>(0, 1199)(random);
    const auto index =
        static_cast<std::size_t>(std::nearbyint(static_cast<float>(r) * 0.01f));  // half to even
    const char picked = set[std::min<std::size_t>(index, set.size() - 1)];
    for (auto& c : text)
        if (c == '-') c = picked;
    return text;
}

std::string KV_AsyncMultiplayer::ExpiryText(DateTime expiry) {
    return std::to_string(ConvertToUnixTimestamp(expiry));
}

bool KV_AsyncMultiplayer::IsAccessTokenExpired(KV_Login_Type linkType, DateTime expiry) {
    if (expiry == DateTime::min()) return true;
    if (linkType == KV_Login_Type::Google && !GP_Expiry.empty()) return GP_Expiry != ExpiryText(expiry);
    if (linkType == KV_Login_Type::Facebook && !FB_Expiry.empty()) return FB_Expiry != ExpiryText(expiry);
    return true;
}

void KV_AsyncMultiplayer::GetGPAccessTokenExpiry(const std::string& accessToken, const std::string& tag) {
    if (accessToken.empty() || !InitialCheck(tag)) return;
    // Every answer carries the last remembered tag, so the open requests are kept under it.
    const std::string remembered = tag.empty() ? "gp_token_expiry" : tag;
    RetagOpen(tag, remembered);
    for (int i = 0; i < gpTokenRequestsOpen; ++i) RetagOpen(gp_token_expiry_tag, remembered);
    ++gpTokenRequestsOpen;
    gp_token_expiry_tag = remembered;
    // The token goes into the query escaped; it is never logged, nor is the address that carries it.
    StartCoroutine(GetTokenInfo(KV_ServerLayer::tokenInfoUrl +
                                "?access_token=" + engine::Application::EscapeURL(accessToken)));
}

engine::Routine KV_AsyncMultiplayer::GetTokenInfo(std::string url) {
    services::HttpRequest http;
    http.url = std::move(url);
    auto reply = std::make_shared<services::HttpResponse>();
    co_await HttpExchange(std::move(http), reply);
    Log("GetTokenInfo " + reply->body);
    if (gpTokenRequestsOpen > 0) --gpTokenRequestsOpen;
    _parse_token_data(reply->ok ? reply->body : reply->error, gp_token_expiry_tag);
}

void KV_AsyncMultiplayer::_parse_token_data(const std::string& text, const std::string& tag) {
    auto fail = [&](const std::string& message) {
        const Ex e(-20, "E_SERVER_ERROR", message);
        OnFaliure(e, -20, "E_SERVER_ERROR", tag);
        OnGetGPAccessTokenExpiryFailureEvent.Raise(-20, std::string("E_SERVER_ERROR"), tag);
    };
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("Invalid JSON in output" + text);
    auto it = j.find("expires_in");
    if (it == j.end()) return fail("No Data in output" + text);
    std::int64_t seconds = 0;
    if (it->is_number_integer()) {
        seconds = it->get<std::int64_t>();
    } else {
        const std::string s = it->is_string() ? it->get<std::string>() : it->dump();
        seconds = KV_Text::ToInt64(KV_Text::ReadDouble(s));
    }
    Log("expires_in " + std::to_string(seconds));
    OnSuccess(seconds, tag);
    OnGetGPAccessTokenExpirySuccessEvent.Raise(seconds, tag);
}

// ---- users and attribute names --------------------------------------------------------------------

std::shared_ptr<Kestrune::KSUser> KV_AsyncMultiplayer::GetUser(KV_Login_Type type,
                                                               const std::string& uName) const {
    if (type == KV_Login_Type::None || uName.empty()) return nullptr;
    if (player && uName == player->userName && currentPlayerUser &&
        SignInAttr(currentPlayerUser, "username") == uName)
        return currentPlayerUser;
    return Kestrune::KSUser::Make(TextHelpers::ToLower(LoginTypeName(type)), uName);
}

std::string KV_AsyncMultiplayer::GetMappedKey(const std::string& key) {
    if (key == "firstName") return "first_name";
    if (key == "lastName") return "last_name";
    if (key == "device_id") return "device_id";
    if (key == "FB_ID") return "fbid";
    if (key == "GP_ID") return "googleid";
    if (key == "FB_PicUrl" || key == "GP_PicUrl") return "picture_url";
    return key;
}

// ---- creation and login ---------------------------------------------------------------------------

void KV_AsyncMultiplayer::CreateLogin(const std::string& uName, KV_Login_Type type,
                                      const std::shared_ptr<OrderedMap<std::string, std::string>>& profile,
                                      const std::shared_ptr<KV_GameData>& gameData,
                                      const std::optional<std::string>& customData,
                                      const std::optional<std::string>& extras,
                                      const std::vector<std::string>& roles, const std::string& tag) {
    if (uName.empty() || type == KV_Login_Type::None) return;
    const bool hasProfile = profile && !profile->empty();
    if (hasProfile) profileData = profile;
    loginType = type;
    if (!InitialCheck(tag)) return;
    OrderedMap<std::string, std::string> attrs;
    if (hasProfile) {
        const auto& p = *profile;
        auto row = [&](const char* key, const char* attribute) {
            if (const auto* v = p.Find(key)) attrs.Set(attribute, *v);
        };
        row("firstName", "first_name");
        row("lastName", "last_name");
        row("email", "email");
        attrs.Set("device_id", DeviceID().value_or(""));
        attrs.Set("device", Device());
        engine::Debug::Log("game id : " + KV_ServerLayer::gameID);
        engine::Debug::Log("version : " + KV_ServerLayer::version);
        engine::Debug::Log("device id :" + KV_ServerLayer::deviceID);
        attrs.Set("kv_game_id", KV_ServerLayer::gameID);
        attrs.Set("kv_device_id", KV_ServerLayer::deviceID);
        attrs.Set("kv_version", KV_ServerLayer::version);
        row("KV_ID", "KV_ID");
        row("GP_ID", "googleid");
        row("GP_ID", "GP_ID");
        row("GP_Email", "GP_Email");
        row("GP_PicUrl", "GP_PicUrl");
        row("GP_PicUrl", "picture_url");
        row("FB_ID", "fbid");
        row("FB_ID", "FB_ID");
        row("FB_Email", "FB_Email");
        row("FB_PicUrl", "FB_PicUrl");
        row("FB_PicUrl", "picture_url");
        row("Email", "Email");
        row("latitude", "latitude");
        row("longitude", "longitude");
        row("language", "language");
        row("country", "country");
    }
    if (gameData)
        for (const auto& [k, v] : gameData->attribs) attrs.Set("gameData_" + k, v);
    if (customData) attrs.Set("customData", *customData);
    if (extras) attrs.Set("extras", *extras);
    if (!roles.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < roles.size(); ++i) joined += (i ? "," : "") + roles[i];
        attrs.Set("roles", joined);
    }
    // The backend client refuses, sending nothing, a creation whose data repeats the new user's identity
    // attribute: the counted request then ends here with the creation's failure.
    if (!Kestrune::KSUser::Create(TextHelpers::ToLower(LoginTypeName(type)), uName, attrs, tag))
        CloseUnsent("CreateLogin: the profile data repeats the identity attribute", tag,
                    OnCreateLoginFailureEvent);
}

void KV_AsyncMultiplayer::OnProfileCreatedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                                const std::string& tag) {
    Log("OnProfileCreatedEvent  tag " + tag);
    bNotificationPollCalledOnce = false;
    if (user) {
        bIsNewUser = true;
        InitializePlayer(user);
    }
    OnSuccess(user, tag);
    if (!PlayerPresent()) return;
    OnCreateLoginSuccessEvent.Raise(player, tag);
    if (player->wallet) {
        for (const char* c : {"currency_1", "currency_2", "currency_3", "currency_4"})
            player->wallet->AddNewCurrency(c, 0);
        CreditWallet(player->userName, player->wallet->currencies);
    }
    if (player->profileScores) {
        OrderedMap<std::string, std::string> reset;
        reset.Set("rank", "0");
        for (const char* x : {"x1", "x2", "x3", "x4", "x5"}) reset.Set(x, "0.0");
        UpdateProfileScores(userName, reset);
    }
    Login(player->userName, KV_Login_Type::UserName, tag);
}

void KV_AsyncMultiplayer::OnProfileCreationFailedEvent(const Ex& e, const std::string& tag) {
    bNotificationPollCalledOnce = false;
    Fail("OnProfileCreationFailedEvent", e, tag, OnCreateLoginFailureEvent);
}

void KV_AsyncMultiplayer::Login(const std::string& uName, KV_Login_Type type, const std::string& tag) {
    std::string n = uName;
    if (type == KV_Login_Type::None || n.empty()) {
        type = loginType;
        n = userName;
    } else {
        loginType = type;
    }
    if (n.empty() || type == KV_Login_Type::None) return;
    if (!InitialCheck(tag)) return;
    GetUser(type, n)->Login(tag);
}

void KV_AsyncMultiplayer::OnLoginSucceededEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                                const std::string& tag) {
    bNotificationPollCalledOnce = false;
    Log("OnLoginSucceededEvent  tag " + tag);
    if (user) {
        if (!player || !currentPlayerUser || bIsNewUser) {
            InitializePlayer(user);
            if (player->latitude != 0 && player->longitude != 0) {
                latitude = player->latitude;
                longitude = player->longitude;
                if (player->profileScores) {
                    player->profileScores->latitude = player->latitude;
                    player->profileScores->longitude = player->longitude;
                }
                PlayerPrefs::SetFloat("KV_AM_Latitude", latitude);
                PlayerPrefs::SetFloat("KV_AM_Longitude", longitude);
            }
        }
        bIsLoggedIn = true;
    }
    OnSuccess(user, tag);
    if (!PlayerPresent()) return;
    OnLoginSuccessEvent.Raise(player, tag);
    if (auto login = player->login) {
        auto map = std::make_shared<OrderedMap<std::string, std::string>>();
        auto refresh = [&](const char* key, std::string& member, const std::string& current) {
            if (member.empty() || member != current) map->Set(key, current);
            member = current;
        };
        refresh("device_id", login->deviceID, DeviceID().value_or(""));
        refresh("device", login->device, Device());
        refresh("kv_game_id", login->kv_game_id, KV_ServerLayer::gameID);
        refresh("kv_device_id", login->kv_device_id, KV_ServerLayer::deviceID);
        refresh("kv_version", login->kv_version, KV_ServerLayer::version);
        if (!map->empty()) UpdateProfile(map);
    }
    if (KV_ServerLayer::bEnableChat) JoinChatServer();
}

void KV_AsyncMultiplayer::OnLoginFailedEvent(const Ex& e, const std::string& tag) {
    bNotificationPollCalledOnce = false;
    Fail("OnLoginFailedEvent", e, tag, OnLoginFailureEvent);
}

void KV_AsyncMultiplayer::InitializePlayer(const std::shared_ptr<Kestrune::KSUser>& user) {
    Log("InitializePlayer player " + (player ? player->type : std::string()));
    if (!player) player = std::make_shared<KV_Player>();
    currentPlayerUser = user;
    playerLoggedInOn = std::to_string(static_cast<std::int64_t>(std::floor(currentTimeInSeconds)));
    auto& p = *player;
    if (!user->_attribs.empty()) {
        if (!p.gameData) p.gameData = std::make_shared<KV_GameData>();
        for (const auto& [key, value] : user->_attribs) {
            if (key == "locked")
                p.bIsLocked = KV_Text::ReadBool(value);
            else if (key == "first_name")
                p.firstName = value;
            else if (key == "last_name")
                p.lastName = value;
            else if (key == "email")
                p.email = value;
            else if (key == "username")
                p.userName = value;
            else if (key == "latitude")
                p.latitude = KV_Text::ToFloat(KV_Text::ReadDouble(value));
            else if (key == "longitude")
                p.longitude = KV_Text::ToFloat(KV_Text::ReadDouble(value));
            else if (key == "customData")
                p.customData = value;
            else if (key == "extras")
                p.extras = value;
            else if (key == "roles")
                p.roles = value;
            else if (key == "country")
                p.country = value;
            else if (key == "language")
                p.language = value;
            else if (key == "picture_url")
                p.picUrl = value;
            else if (key == "existingLeagues") {
                auto j = nlohmann::json::parse(value, nullptr, false);
                if (!value.empty() && j.is_object()) {
                    p.existingLeagues = std::make_shared<std::map<std::string, std::string>>();
                    for (auto it = j.begin(); it != j.end(); ++it)
                        if (it->is_string()) (*p.existingLeagues)[it.key()] = it->get<std::string>();
                }
            } else if (key.rfind("gameData_", 0) == 0) {
                p.gameData->SetAttribute(KV_Text::ReplaceAll(key, "gameData_", ""), value);
            }
        }
        if (p.login)
            p.login->CopyFrom(user);
        else
            p.login = KV_Login::Create(user);
        p.name = GetName(p.userName, p.firstName, p.lastName, p.email);
    }
    if (p.profileScores)
        p.profileScores->CopyFrom(user);
    else
        p.profileScores = KV_ProfileScores::Create(user);
    if (p.profileScores) p.profileScores->loggedInOn = playerLoggedInOn;
    if (p.wallet)
        p.wallet->CopyFrom(user->wallet);
    else
        p.wallet = KV_Wallet::Create(user);
    if (const auto url = user->picture_url(); !url.empty()) p.picUrl = url;
    if (user->picture) p.SetPic(user->picture);
    if (!p.roles.empty()) p.bIsGuest = KV_Text::Contains(p.roles, "Guest");
    if (user->is_bot) p.bIsBot = *user->is_bot;
    p.Initialize();
    p.LoadPicture(false);
    if (IsLoginCreated() && !userName.empty() && !name.empty() && loginType != KV_Login_Type::None &&
        userName == p.userName && name == p.name)
        return;
    userName = p.userName;
    name = p.name;
    if (loginType == KV_Login_Type::None) loginType = KV_Login_Type::UserName;
    Save();
}

void KV_AsyncMultiplayer::OnProfileRetrievedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                                  const std::string& tag) {
    Log("OnProfileRetrievedEvent tag " + tag);
    std::shared_ptr<KV_User> result;
    if (user) {
        const auto* replyName = FindSignInAttr(user, "username");
        const bool own = !player || !currentPlayerUser ||
                         (bIsNewUser && (userName.empty() || (replyName && *replyName == userName))) ||
                         (!player->userName.empty() && replyName && *replyName == player->userName);
        if (own) {
            InitializePlayer(user);
            result = player->CreateUser();
        } else {
            result = KV_User::Create(user);
            currentOpponentUser = user;
            if (result && !result->userName.empty() && bTakeRevenge) {
                std::shared_ptr<KV_League> league;
                if (revengeSession && !revengeSession->leagueId.empty() && player && player->leagues)
                    league = player->leagues->GetLeague(revengeSession->leagueId);
                SelectOpponent(result, revengeSession, league, tag);
            }
        }
    }
    OnSuccess(user, tag);
    if (PlayerPresent()) OnGetProfileSuccessEvent.Raise(result, tag);
    bTakeRevenge = false;
}

void KV_AsyncMultiplayer::OnProfileRetrievalFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnProfileRetrievalFailedEvent", e, tag, OnGetProfileFailureEvent);
    if (bTakeRevenge) OnOpponentSelectedFailureEvent.Raise(e.err_code, e.err_str, tag);
    bTakeRevenge = false;
}

// ---- profile search -------------------------------------------------------------------------------

void KV_AsyncMultiplayer::SeachProfiles(const OrderedMap<std::string, std::string>& terms,
                                        const std::string& tag) {
    if (terms.empty() || !InitialCheck(tag)) return;
    Kestrune::KSUser::Search(terms, tag);
}

void KV_AsyncMultiplayer::OnProfileSearchCompletedEvent(
    const std::vector<std::shared_ptr<Kestrune::KSUser>>& users, const std::string& tag) {
    Log("OnProfileSearchCompletedEvent tag " + tag);
    testUserLogin.clear();
    for (const auto& u : users) {
        if (!u || u->_attribs.empty()) continue;
        auto record = KV_Login::Create(u);
        testUserLogin.push_back(record);
        record->LoadPicture(false);
        Log(record->ToJson());
    }
    OnSuccess(users, tag);
    if (!bUpdateUserName) {
        OnSearchProfilesSuccessEvent.Raise(testUserLogin, tag);
        return;
    }
    const auto at = tag.find("|||");
    const std::string first = SignInBeforeSeparator(tag);
    const std::string wanted = at == std::string::npos ? std::string() : tag.substr(at + 3);
    // The clash that matters is with the name asked for: a profile that already holds it.
    bool taken = false;
    for (const auto& l : testUserLogin)
        if (!wanted.empty() && l->userName == wanted) taken = true;
    if (taken) {
        bUpdateUserName = false;
        const Ex e(-10003, "USER_EXISTS", "User Already Exists!");
        OnFaliure(e, e.err_code, e.err_str, first);
        OnUpdateUserNameFailureEvent.Raise(-10003, std::string("USER_EXISTS"), first);
        return;
    }
    if (loginType != KV_Login_Type::None && !userName.empty() && currentPlayerUser && !wanted.empty() &&
        wanted != userName && InitialCheck(first)) {
        currentPlayerUser->SetAttribute("username", wanted);
        bUpdateUserName = true;
        currentPlayerUser->UpdateProfile(tag);
    }
}

void KV_AsyncMultiplayer::OnProfileSearchFailedEvent(const Ex& e, const std::string& tag) {
    Log("OnProfileSearchFailedEvent " + e.Message() + " tag " + tag);
    OnFaliure(e, e.err_code, e.err_str, tag);
    if (bUpdateUserName) {
        OnUpdateUserNameFailureEvent.Raise(e.err_code, e.err_str, SignInBeforeSeparator(tag));
        bUpdateUserName = false;
    } else {
        OnSearchProfilesFailureEvent.Raise(e.err_code, e.err_str, tag);
    }
}

// ---- logout ---------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::Logout() {
    bNotificationPollCalledOnce = false;
    StopPollingNotifications();
    bPollNotificationsActive = bPollInProgress = false;
    Clear();
    if (savedData) savedData->Clear();
    savedData.reset();
    if (player) player->Clear();
    player.reset();
    bDisableIndicatorEvent = false;
    prevDeltaTime = -1;
    currentTimeInSeconds = 0;
    prevSyncTimeInSeconds = 0;
    userName.clear();
    name.clear();
    loginType = KV_Login_Type::None;
    bIsNewUser = bIsLoggedIn = bTakeRevenge = false;
    if (profileData) profileData->Clear();
    profileData.reset();
    matchMakingUsers.clear();
    gameScores.reset();
    gameScore.reset();
    for (const auto& l : leaguesInfo)
        if (l) l->Clear();
    for (const auto& r : rewardedLeagues)
        if (r) r->Clear();
    leaguesInfo.clear();
    rewardedLeagues.clear();
    checkingLeagues.clear();
    unKnownLeagues.clear();
    currentPlayerUser.reset();
    currentOpponentUser.reset();
    opponent.reset();
    currentSession.reset();
    currentLeague.reset();
    revengeSession.reset();
    testUserLogin.clear();
    KV_WWWRequest::Clear();
    bPollInProgress = false;
    bDeLinkSocialAccount = bLinkFB = bLinkGP = bUpdateGameData = bUpdateExistingLeagues = false;
    bUpdateDeviceID = bUpdateUserName = false;
    bCheckOnceForRunningLeagues = false;
    pauseTime = 0;
    bApplicationPaused = false;
}

}  // namespace KV_Async
