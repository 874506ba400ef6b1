/*
 * Puts the game's consent question to KVGoogleMobileAds and checks the yes-or-no answer against a
 * scripted consent service. A test first sets the service's status, privacy options, error or form
 * answer, since the question is judged by them. Ask then sends the parameters and runs two frames,
 * because the answer comes through the main-thread queue and not from the call itself. The results
 * are read from three sides: the answers collected, the state KVGoogleMobileAds keeps, and the
 * request the service last received.
 */
#include "engagement/KVGoogleMobileAds.h"
#include "plugins/PluginsTest.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"
#include "services/AndroidDevice.h"
#include "services/ConsentService.h"

using Consent = services::ConsentService;
using Status = Consent::ConsentStatus;
using Privacy = Consent::PrivacyOptionsRequirementStatus;

namespace {

class ConsentTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        KVPlugins::KVRuntarMainThreadHelper::CreateInstance();
    }
    // Creates the helper again for a restarted game. Ask depends on its queue, so without a helper
    // no answer would reach the callback.
    void OnGameStart() override {
        PluginsTest::OnGameStart();
        KVPlugins::KVRuntarMainThreadHelper::CreateInstance();
    }
    /// Asks the game's question and returns every answer the callback got.
    std::vector<bool> Ask(GoogleConsentParams params = {16, 16, false, std::nullopt,
                                                        GoogleConsentParams::DebugGeography::EEA}) {
        // A list and not a single flag, so that a missing or a repeated answer shows. The callback
        // holds it by reference and must therefore have run before Ask returns; the two frames
        // below give it that time.
        std::vector<bool> answers;
        KVGoogleMobileAds::Instance().AskConsentForIronsource(params, [&](bool v) { answers.push_back(v); });
        EXPECT_TRUE(answers.empty()) << "the answer belongs to the main-thread queue";
        Frames(2);
        return answers;
    }
};

TEST_F(ConsentTest, TheDecisionFollowsTheConsentStatus) {
    struct Case {
        const char* name;
        Status status;
        Privacy privacy;
        bool updateError;
        // No value means the preference is absent, which is a case of its own beside a stored
        // text.
        std::optional<std::string> addtlConsent;
        bool nonGdprAnswer;
        bool expected;
    };
    // Several rows store a text with 2878 and still expect false: the text counts only when the
    // status is Obtained, the privacy options are NotRequired and the update brought no error. The
    // rows with nonGdprAnswer on show the other way to a yes, for instance Obtained with options
    // Required.
    const Case cases[] = {
        {"not required despite an update error", Status::NotRequired, Privacy::Required, true, "", false,
         true},
        {"obtained, string lists 2878", Status::Obtained, Privacy::NotRequired, false, "2~1.35.2878.41",
         false, true},
        {"obtained, only other ids", Status::Obtained, Privacy::NotRequired, false, "2~1.35.41", false,
         false},
        {"obtained, 2878 inside a longer id", Status::Obtained, Privacy::NotRequired, false, "2~128789",
         false, true},
        {"obtained, empty string", Status::Obtained, Privacy::NotRequired, false, "", false, false},
        {"obtained, string absent", Status::Obtained, Privacy::NotRequired, false, std::nullopt, false,
         false},
        {"obtained, update error", Status::Obtained, Privacy::NotRequired, true, "2~2878", false, false},
        {"obtained, options required", Status::Obtained, Privacy::Required, false, "2~2878", false, false},
        {"obtained, options required, flag on", Status::Obtained, Privacy::Required, false, "", true, true},
        {"obtained, options unknown", Status::Obtained, Privacy::Unknown, false, "2~2878", false, false},
        {"required, flag on", Status::Required, Privacy::NotRequired, false, "2~2878", true, true},
        {"unknown", Status::Unknown, Privacy::NotRequired, false, "2~2878", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only some rows set an update error and none takes it back, so the restart has to clear
        // it: the first row sets one, and the second answers true only without it. The setters
        // must therefore come after this line.
        RestartGame();
        Consent::SetConsentStatus(c.status);
        Consent::SetPrivacyOptionsRequirementStatus(c.privacy);
        if (c.updateError) Consent::SetUpdateError(Consent::FormError{7, "no network"});
        services::AndroidDevice::SetDefaultSharedPreference(KVGoogleMobileAds::ADDITIONAL_CONSENT_KEY,
                                                            c.addtlConsent);
        const auto answers =
            Ask({16, 16, c.nonGdprAnswer, std::nullopt, GoogleConsentParams::DebugGeography::EEA});
        // Ends the whole test when the count is wrong, since answers[0] needs an element to read.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.expected);
        // The stored state must agree with the answer the callback got, as the game may ask for
        // either.
        EXPECT_EQ(KVGoogleMobileAds::Instance().IsConsentObtained(), c.expected);
    }
}

TEST_F(ConsentTest, ARequiredFormIsShownAndItsAnswerDecides) {
    Consent::SetConsentStatus(Status::Required);
    Consent::SetFormAnswer("2~2878.3");
    // The default parameters leave the non-GDPR flag off, so this yes can come only from the
    // form's answer, which contains 2878.
    EXPECT_EQ(Ask(), std::vector<bool>{true});
    EXPECT_EQ(Consent::FormsShown(), 1);
    EXPECT_TRUE(Logged("Consent has been gathered, IABTCF_AddtlConsent:2~2878.3"));

    // A form that fails to load leaves the status as it was: required, so the non-GDPR flag answers.
    RestartGame();
    Consent::SetConsentStatus(Status::Required);
    Consent::SetFormError(Consent::FormError{3, "form unavailable"});
    EXPECT_EQ(Ask(), std::vector<bool>{false});
    EXPECT_TRUE(Logged("LoadAndShowConsentFormIfRequired->Error:form unavailable, ErrorCode:3"));
}

TEST_F(ConsentTest, TheRequestTagsMinorsAndSendsDebugSettingsOnlyForTestDevices) {
    // Age 15 against a limit of 16 is tagged as under age. The second request, 16 against 16, is
    // not: the limit itself already counts as old enough.
    Ask({15, 16, false, std::nullopt, GoogleConsentParams::DebugGeography::EEA});
    auto request = Consent::LastRequest();
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->TagForUnderAgeOfConsent);
    // The EEA setting was passed in, but without test device ids it is left out of the request.
    EXPECT_FALSE(request->debugGeography);

    Ask({16, 16, false, std::vector<std::string>{"HASH1"}, GoogleConsentParams::DebugGeography::NotEEA});
    request = Consent::LastRequest();
    EXPECT_FALSE(request->TagForUnderAgeOfConsent);
    ASSERT_TRUE(request->debugGeography);
    EXPECT_EQ(*request->debugGeography, Consent::DebugGeography::NotEEA);
    EXPECT_EQ(request->TestDeviceHashedIds, std::vector<std::string>{"HASH1"});
    // The parameters of the latest question stay readable afterwards: 16 from the second call, not
    // 15 from the first.
    EXPECT_EQ(KVGoogleMobileAds::Instance().ConsentParams().PlayerAge, 16);
}

}  // namespace
