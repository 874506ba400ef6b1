#pragma once
#include <string>

/// The game's identifiers at the maker's services and the addresses of its store and social pages.
class GameIdentifiers {
public:
    static constexpr const char* KV_GoogleGameKey = "KMP5_GP_GL_F";
    static constexpr const char* KV_iOSGameKey = "KMP5_IOS_GL_F";
    static constexpr const char* KV_AmazonGameKey = "KMP5_AZ_GL_F";
    // The signatures paired with the keys are read by nothing and are not shipped in the sources.
    static constexpr const char* KV_GoogleGameSHA = "";
    static constexpr const char* KV_iOSGameSHA = "";
    static constexpr const char* KV_AmazonGameSHA = "";

    static constexpr const char* KS_GameAppID = "10083";
    /// The backend client's secret: a build setting, taken from the environment variable
    /// HOVREN_KS_GAME_SECRET_KEY (empty when unset). Never shown or logged.
    static std::string KS_GameSecretKey();
    static constexpr const char* kSecretKeySetting = "HOVREN_KS_GAME_SECRET_KEY";

    static constexpr const char* FacebookKey = "";
    static constexpr const char* GoogleKey = "";

    static constexpr const char* IOS_Rateus_Url = "https://apps.apple.com/app/hovren";
    static constexpr const char* Android_Rateus_Url = "market://details?id=com.hovren.game";
    static constexpr const char* Amazon_Rateus_Url = "amzn://apps/android?p=com.hovren.game";
    static constexpr const char* Facebook_Likeus_Url = "https://www.facebook.com/hovrengame";
    static constexpr const char* Twitter_Url = "https://twitter.com/hovrengame";
    static constexpr const char* Youtube_Url = "https://www.youtube.com/@hovrengame";

    static constexpr const char* RateUs = "Rate";
    static constexpr const char* LikeUs = "FacebookLike";
};
