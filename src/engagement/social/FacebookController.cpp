/*
 * Signs the player in to Facebook and sends app events through the SDK wrapper. Login stores the
 * caller's callback, ends any open session and starts a new one; the result then travels through
 * LoginCallback, a profile request and DetailsCallback to ProcessFBLoginDetails, which fills the
 * profile fields, saves the id and reports success. SDK errors and cancelled logins reach the same
 * callback as false. The callbacks are static while the profile lives in the single instance, so a
 * reset has to clear both. Apart from LogAppLaunched, the event methods ask CanLog first and drop
 * the event while the SDK is not initialised.
 */
#include "engagement/social/FacebookController.h"

#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KV_ExternDeclarations.h"

using KVUtils::Diagnostics::Debug;
using Params = services::SocialNetwork::Params;

namespace {
void NativeLog(const std::string& text) {
    KVPlugins::KV_ExternDeclarations::NativeLog(text, KVPlugins::KV_ExternDeclarations::LogType::Normal);
}
// Reads a member as text without throwing on its type: an absent or null member gives an empty
// string, a string comes back without quotes, and anything else is written as JSON, so the number
// 42 becomes "42".
std::string TextOf(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

FacebookController& FacebookController::Instance() {
    // Created on first use, and again on the first call after ResetForTests has dropped the
    // previous instance.
    if (!s_instance) s_instance.reset(new FacebookController());
    return *s_instance;
}

// ---- start-up ----

void FacebookController::FBInit() {
    if (Sdk::IsInitialized()) return;
    Sdk::Init([this] { OnFBInit(); }, [this](bool shown) { OnHideGame(shown); });
}

void FacebookController::OnFBInit() {
    NativeLog("FB.init completed successfully");
    // A session kept from an earlier run restores the id here, without a login or a profile
    // request; the names, e-mail and picture stay as they were.
    if (Sdk::IsLoggedIn()) {
        const auto token = Sdk::CurrentAccessToken();
        if (token && !token->TokenString.empty() && !token->UserId.empty()) FB_ID = token->UserId;
    }
    // The advertiser id is asked for only when a DeviceInfoManager instance exists; no instance
    // and no value both end as an empty string, which skips the IDFA event below.
    const std::string advertiserId = KVPlugins::DeviceInfoManager::GetInstance()
                                         ? KVPlugins::DeviceInfoManager::GetAdvertiserId().value_or("")
                                         : std::string();
    if (!advertiserId.empty()) LogIDFAEvent();
    LogDeviceIDEvent();
}

void FacebookController::OnHideGame(bool shown) {
    NativeLog(std::string("is game shown? ") + (shown ? "True" : "False"));
}

// ---- sign-in ----

void FacebookController::Login(std::function<void(bool)> callback) {
    // Stored before anything else, because the later steps answer through this static member and
    // not through a parameter.
    loginCallback = std::move(callback);
    Logout();
    FBLogin();
}

void FacebookController::FBLogin() {
    // Logout clears the token when a session is open. Putting the copy back keeps the old token in
    // place until LoginCallback or DetailsCallback stores a new one.
    const std::string kept = m_AccessToken;
    Logout();
    m_AccessToken = kept;
    if (!Sdk::IsInitialized()) Sdk::Init([this] { OnFBInit(); }, [this](bool shown) { OnHideGame(shown); });
    Sdk::LogInWithReadPermissions({"public_profile", "email"},
                                  [this](const Sdk::LoginResult& result) { LoginCallback(result); });
}

void FacebookController::Logout() {
    // Without an open session the fields keep their values. With one, the id, e-mail, picture
    // address and token are cleared, while the names and the id saved in PlayerPrefs stay.
    if (!Sdk::IsLoggedIn()) return;
    Sdk::LogOut();
    FB_ID.clear();
    m_Email.clear();
    m_ProfilePictureURL.clear();
    m_AccessToken.clear();
}

bool FacebookController::IsUserLoggedIn() const {
    return Sdk::IsLoggedIn();
}

void FacebookController::Answer(bool success) {
    if (loginCallback) loginCallback(success);
}

void FacebookController::LoginCallback(const Sdk::LoginResult& result) {
    if (!result.Error.empty()) {
        Debug::Log("Error Response:\n" + result.Error);
        return Answer(false);
    }
    // A login the player abandons carries no error text, so it is recognised by the lack of a
    // session, a token or a user id.
    const auto token = Sdk::IsLoggedIn() ? Sdk::CurrentAccessToken() : std::nullopt;
    if (!token || token->UserId.empty()) {
        Debug::Log("Login cancelled by Player");
        return Answer(false);
    }
    // Token and id are set before the profile is requested, so both are usable even if that
    // request fails.
    m_AccessToken = token->TokenString;
    FB_ID = token->UserId;
    FBDetails();
}

void FacebookController::FBDetails() {
    Sdk::API("/me?fields=id,name,picture,email,first_name,last_name",
             [this](const Sdk::GraphResult& result) { DetailsCallback(result); });
}

void FacebookController::DetailsCallback(const Sdk::GraphResult& result) {
    if (!result.Error.empty()) {
        Debug::Log("Error Response:\n" + result.Error);
        return Answer(false);
    }
    if (!Sdk::IsLoggedIn()) {
        Debug::Log("Login cancelled by Player");
        return Answer(false);
    }
    // The token is read again because the SDK may hold a newer one by the time the profile
    // arrives; without one, the token from LoginCallback stays.
    if (auto token = Sdk::CurrentAccessToken()) m_AccessToken = token->TokenString;
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so is caught by the next check.
    const auto details = nlohmann::json::parse(result.RawResult, nullptr, false);
    if (!details.is_object()) {
        Debug::Log("FacebookController.DetailsCallback->>The profile is not a JSON object");
        return;
    }
    ProcessFBLoginDetails(details);
}

// Public, so a profile can also be handed in without a login. A member that is absent leaves its
// field unchanged, while one that is present but null empties it.
void FacebookController::ProcessFBLoginDetails(const nlohmann::json& details) {
    if (!details.is_object() || details.empty()) return;
    // "user_id" wins over "id": with user_id "7" and id "9" the stored id is "7".
    if (details.contains("user_id"))
        FB_ID = TextOf(details, "user_id");
    else if (details.contains("id"))
        FB_ID = TextOf(details, "id");
    if (details.contains("first_name")) m_FirstName = TextOf(details, "first_name");
    if (details.contains("last_name")) m_LastName = TextOf(details, "last_name");
    if (details.contains("email")) m_Email = TextOf(details, "email");
    // An empty id is not written, so it cannot overwrite the one saved by an earlier sign-in.
    if (!FB_ID.empty()) {
        engine::PlayerPrefs::SetString(FB_ID_KEY, FB_ID);
        engine::PlayerPrefs::Save();
    }
    // The picture address sits two levels down, as picture.data.url; each level is checked to be
    // an object before it is read.
    if (auto it = details.find("picture"); it != details.end() && it->is_object()) {
        const auto data = it->find("data");
        if (data != it->end() && data->is_object()) m_ProfilePictureURL = TextOf(*data, "url");
    }
    // Both callbacks run last, when the fields are filled and the id is saved, so they can read
    // the instance. The login callback goes first.
    if (loginCallback) loginCallback(true);
    if (FBDetailsCallback) FBDetailsCallback(details);
}

std::string FacebookController::DisplayName() const {
    // "Ann" and "Lee" give "Ann_Lee", and "Ann" alone gives "Ann". Without a first name the last
    // name is ignored and m_Username is returned.
    if (m_FirstName.empty()) return m_Username;
    if (m_LastName.empty()) return m_FirstName;
    return m_FirstName + "_" + m_LastName;
}

// ---- app events ----

bool FacebookController::CanLog(const char* event) {
    // Events refused here are not queued; a later initialisation does not send them.
    if (Sdk::IsInitialized()) return true;
    Debug::Log(std::string("FB_Analytics : ") + event + " skipped, the SDK is not initialised");
    return false;
}

void FacebookController::LogIDFAEvent() {
    if (!CanLog("IDFA")) return;
    Sdk::LogAppEvent("IDFA", std::nullopt,
                     {{"ID", KVPlugins::DeviceInfoManager::GetAdvertiserId().value_or("")}});
}

void FacebookController::LogDeviceIDEvent() {
    if (!CanLog("DeviceID")) return;
    // Before the first scene sets up the device information there is no id to send.
    const std::string id = KVPlugins::DeviceInfoManager::GetInstance()
                               ? KVPlugins::DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("")
                               : std::string();
    Sdk::LogAppEvent("DeviceID", std::nullopt, {{"DID", id}});
}

void FacebookController::LogAchievedLevelEvent(int level) {
    if (!CanLog("fb_mobile_level_achieved")) return;
    // The level goes out twice, as the event's numeric value and as a parameter.
    Sdk::LogAppEvent("fb_mobile_level_achieved", static_cast<float>(level), {{"fb_level", level}});
}

void FacebookController::LogInitiatedCheckoutEvent(const std::string& contentId,
                                                   const std::string& contentType, int numItems,
                                                   bool paymentInfoAvailable, const std::string& currency,
                                                   double totalPrice) {
    if (!CanLog("fb_mobile_initiated_checkout")) return;
    // The flag is sent as 1 or 0, and an empty currency becomes "USD". The price is narrowed to
    // float, so very large totals lose their smallest digits.
    Sdk::LogAppEvent("fb_mobile_initiated_checkout", static_cast<float>(totalPrice),
                     {{"fb_content_id", contentId},
                      {"fb_content_type", contentType},
                      {"fb_num_items", numItems},
                      {"fb_payment_info_available", paymentInfoAvailable ? 1 : 0},
                      {"fb_currency", currency.empty() ? std::string("USD") : currency}});
}

void FacebookController::LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                                              double totalValue) {
    if (!CanLog("fb_mobile_spent_credits")) return;
    Sdk::LogAppEvent("fb_mobile_spent_credits", static_cast<float>(totalValue),
                     {{"fb_content_id", contentId}, {"fb_content_type", contentType}});
}

void FacebookController::LogCompletedTutorialEvent(const std::string& contentId, bool success) {
    if (!CanLog("fb_mobile_tutorial_completion")) return;
    Sdk::LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                     {{"fb_content_id", contentId}, {"fb_success", success ? 1 : 0}});
}

void FacebookController::LogCompletedRegistrationEvent(const std::string& registrationMethod) {
    if (!CanLog("fb_mobile_complete_registration")) return;
    Sdk::LogAppEvent("fb_mobile_complete_registration", std::nullopt,
                     {{"fb_registration_method", registrationMethod}});
}

void FacebookController::LogPurchase(int numItems, const std::string& contentType,
                                     const std::string& contentId, const std::string& currency,
                                     double price) {
    if (!CanLog("purchase")) return;
    // Purchases use the SDK's own purchase call instead of a named app event, and the currency is
    // passed as given, with no default.
    Sdk::LogPurchase(static_cast<float>(price), currency,
                     {{"fb_num_items", numItems},
                      {"fb_content_type", contentType},
                      {"fb_content_id", contentId},
                      {"fb_currency", currency}});
}

void FacebookController::LogAppLaunched() {
    // Every start passes here: the line is for debugging sessions only.
    if (Debug::DebugLogEnabled()) Debug::Log("FB_Analytics : LogAppLaunched()");
    // With a session open the app is activated at once; otherwise activation waits for the
    // initialisation callback.
    if (Sdk::IsLoggedIn()) {
        Sdk::ActivateApp();
        return;
    }
    Sdk::Init([] { Sdk::ActivateApp(); }, nullptr);
}

void FacebookController::ResetForTests() {
    s_instance.reset();
    // These are static and would outlive the instance, leaving a new world calling into objects of
    // the old one.
    loginCallback = nullptr;
    FBDetailsCallback = nullptr;
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetFacebookWithWorld(engine::World::Phase::Reset,
                                                [] { FacebookController::ResetForTests(); });
}  // namespace
