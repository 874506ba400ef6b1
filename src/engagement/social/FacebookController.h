#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/rendering/Texture2D.h"
#include "services/SocialNetwork.h"

/// The social network: sign-in (to link the online account and show the player's name) and a few standard
/// app events. The access token and the e-mail stay in memory and out of every log line.
class FacebookController {
public:
    using Sdk = services::SocialNetwork;
    static constexpr const char* FB_ID_KEY = "KV_FB_ID";

    std::string m_Username;
    std::string FB_ID;
    std::string m_FirstName, m_LastName;
    std::shared_ptr<engine::Texture2D> m_ProfilePicture;
    std::string m_ProfilePictureURL;
    std::string m_Email;
    std::string m_AccessToken;

    static inline std::function<void(bool)> loginCallback;
    static inline std::function<void(const nlohmann::json&)> FBDetailsCallback;

    static FacebookController& Instance();

    void FBInit();
    void OnFBInit();
    void OnHideGame(bool shown);
    void Login(std::function<void(bool)> callback);
    void FBLogin();
    void Logout();
    bool IsUserLoggedIn() const;
    std::string DisplayName() const;
    void SetFBID(const std::string& id) { FB_ID = id; }
    const std::string& m_UserID() const { return FB_ID; }

    void LogIDFAEvent();
    void LogDeviceIDEvent();
    void LogAchievedLevelEvent(int level);
    void LogInitiatedCheckoutEvent(const std::string& contentId, const std::string& contentType, int numItems,
                                   bool paymentInfoAvailable, const std::string& currency, double totalPrice);
    void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                              double totalValue);
    void LogCompletedTutorialEvent(const std::string& contentId, bool success);
    void LogCompletedRegistrationEvent(const std::string& registrationMethod);
    void LogPurchase(int numItems, const std::string& contentType, const std::string& contentId,
                     const std::string& currency, double price);
    void LogAppLaunched();

    void ProcessFBLoginDetails(const nlohmann::json& details);

    static void ResetForTests();

private:
    FacebookController() = default;
    void LoginCallback(const Sdk::LoginResult& result);
    void FBDetails();
    void DetailsCallback(const Sdk::GraphResult& result);
    /// Sends an app event when the SDK is up; otherwise only a log line.
    static bool CanLog(const char* event);
    static void Answer(bool success);

    static inline std::unique_ptr<FacebookController> s_instance;
};
