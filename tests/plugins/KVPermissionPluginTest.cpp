/*
 * Drives the start-up component KVPermissionPlugin through its steps: permission answer, legal
 * popup, consent and the change to the bootstrap scene. Some tests load the AndroidPermission
 * scene and let frames run it all, others put the component on an object of their own and call one
 * step directly. The steps read game variables, stored preferences, the system language and the
 * consent status, which are set through static calls, so tests set them before the step and clear
 * or restart between cases.
 */
#include "PluginsTest.h"
#include "core/state/KVPermissionPlugin.h"
#include "engagement/KVAdMediationManager.h"
#include "engagement/KVGoogleMobileAds.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/popups/LegalInfoPopUp.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/internet/KVInternetConfigData.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"
#include "services/AdNetwork.h"
#include "services/ConsentService.h"

using KVPlugins::GameBalancing::GameBalancingPlugin;

namespace {

class KVPermissionPluginTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        KVPlugins::Internet::KVInternetConfigData::SetDefaultServerList({});  // the clock asks no one
        // These files stand for the game's content: the start-up scene with its one component, the
        // scene that InBootstrap looks for, and the prefab from which the popup is cloned.
        WriteContent(
            "scenes/AndroidPermission.json",
            R"({"objects":[{"name":"KVPermissionPlugin","components":[{"type":"KVPermissionPlugin"}]}]})");
        WriteContent("scenes/bootstrap.json", R"({"objects":[{"name":"Boot"}]})");
        WriteContent("scenes/build.json", R"({"scenes":["AndroidPermission","bootstrap"]})");
        WriteContent("Resources/Prefabs/Menu/LegalInfoPopUp.json",
                     R"({"object":{"name":"LegalInfoPopUp","components":[{"type":"LegalInfoPopUp"}]}})");
    }
    // Sets the empty server list again after the base class's start, so that it holds whatever
    // that start did to the list.
    void OnGameStart() override {
        PluginsTest::OnGameStart();
        KVPlugins::Internet::KVInternetConfigData::SetDefaultServerList({});
    }
    // Cleared after a test as well as before it, because a stored acceptance would keep the legal
    // popup from showing.
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        PluginsTest::TearDown();
    }
    bool InBootstrap() const { return engine::SceneManager::GetActiveScene().name() == "bootstrap"; }
    /// A start-up component on its own object, with the given variables already loaded.
    KVPermissionPlugin* Plugin(std::map<std::string, std::string> vars) {
        // No frame runs between adding the component and setting the variables, so work that
        // begins in a later frame finds them in place.
        auto* go = engine::GameObject::Create("KVPermissionPlugin");
        auto* plugin = go->AddComponent<KVPermissionPlugin>();
        PluginsManager::SetGameVariables(std::move(vars));
        return plugin;
    }
};

TEST_F(KVPermissionPluginTest, OfflineStartReachesBootstrapOnceWithTheDefaultConsentAge) {
    engine::SceneManager::LoadScene("AndroidPermission");
    ASSERT_TRUE(FramesUntil([&] { return InBootstrap(); }, 400));
    EXPECT_TRUE(Logged("KVPLUGIN : LoadLegalInfoScreen _ 11"));
    // The exchange-rate table is asked for (no address is configured here).
    EXPECT_TRUE(Logged("KVCurrencyUtil.GetCurrencyDataFromServer()->>currency url is null"));
    EXPECT_TRUE(PluginsManager::hasInitilized);
    EXPECT_TRUE(PluginsManager::IsBuildVersionChanged());
    // The age is optional and stays empty until the consent step sets it, so it is checked before
    // it is read. The 16 is what ConsentAge gives without a Legal_Consent_Age variable.
    ASSERT_TRUE(KVAdMediationManager::PlayerAge());
    EXPECT_EQ(*KVAdMediationManager::PlayerAge(), 16.0f);
    // The host survives the scene change.
    EXPECT_NE(engine::GameObject::Find(PluginsManager::NAME_KV_PLUGINS_MANAGER), nullptr);
}

TEST_F(KVPermissionPluginTest, OnlyAGivenConsentIsPassedToTheAdNetwork) {
    // A consent that is still required must leave the network untouched: consentSet stays false
    // too, which differs from passing on a refusal.
    for (const bool given : {true, false}) {
        SCOPED_TRACE(given);
        // The wait below ends as soon as a player age exists, so an age left from the first pass
        // would end the second wait too early.
        RestartGame();
        services::ConsentService::SetConsentStatus(given
                                                       ? services::ConsentService::ConsentStatus::NotRequired
                                                       : services::ConsentService::ConsentStatus::Required);
        KVPlugins::KVRuntarMainThreadHelper::CreateInstance();
        // The frames run by the wait may destroy this object, so it is held through a Ref and
        // tested before it is destroyed by hand.
        engine::Ref<engine::GameObject> probe = engine::GameObject::Create("Probe");
        probe->AddComponent<KVPermissionPlugin>()->CheckGoogleCMP();
        // The age is set whether or not consent was given, which makes it a sign in both passes
        // that the consent step has run.
        ASSERT_TRUE(FramesUntil([&] { return KVAdMediationManager::PlayerAge().has_value(); }, 50));
        EXPECT_EQ(services::AdNetwork::GetState().consentSet, given);
        EXPECT_EQ(services::AdNetwork::GetState().consentGiven, given);
        if (probe) engine::Object::DestroyImmediate(probe.get());
    }
    // The last pass leaves the status at Required, which must not carry over into later tests.
    services::ConsentService::Reset();
}

TEST_F(KVPermissionPluginTest, ResumesDoNotStartTheStartUpAgain) {
    auto* plugin = Plugin({});
    // The permission answer arrives through the device stand-in's queue, a frame or more later.
    ASSERT_TRUE(FramesUntil([&] { return plugin->started(); }, 50));
    // The pause and resume must come after started() is true, or the resume could itself be the
    // first start. The log line shows that the second attempt was turned away.
    plugin->OnApplicationPause(true);
    plugin->OnApplicationPause(false);
    ASSERT_TRUE(FramesUntil([&] { return Logged("StartGame->>Start-up already running"); }, 50));
}

TEST_F(KVPermissionPluginTest, ConsentAgeFromTheVariable) {
    // A missing and an empty variable both fall back to 16, but text that is not a number gives 0,
    // not the fallback.
    const std::pair<std::map<std::string, std::string>, int> cases[] = {{{}, 16},
                                                                        {{{"Legal_Consent_Age", ""}}, 16},
                                                                        {{{"Legal_Consent_Age", "18"}}, 18},
                                                                        {{{"Legal_Consent_Age", "abc"}}, 0}};
    for (const auto& [vars, age] : cases) {
        PluginsManager::SetGameVariables(vars);
        EXPECT_EQ(KVPermissionPlugin::ConsentAge(), age);
    }
}

TEST_F(KVPermissionPluginTest, LegalPopupFollowsTheVariablesLanguageAndAcceptance) {
    struct Case {
        std::map<std::string, std::string> vars;
        engine::SystemLanguage language;
        int accepted;  // -1: no preference yet
        bool popup;
    };
    using L = engine::SystemLanguage;
    // The popup needs EnableLegalInfoPopUp to be "true" in upper or lower case; "yes" does not
    // count. With ShowLegalPopUpInAllLanguages false it shows for English but not for French, and
    // a stored acceptance of 1 suppresses it even when both variables are true.
    const Case cases[] = {
        {{}, L::English, -1, false},
        {{{"EnableLegalInfoPopUp", "TRUE"}, {"ShowLegalPopUpInAllLanguages", "True"}}, L::French, -1, true},
        {{{"EnableLegalInfoPopUp", "true"}, {"ShowLegalPopUpInAllLanguages", "false"}}, L::French, -1, false},
        {{{"EnableLegalInfoPopUp", "true"}, {"ShowLegalPopUpInAllLanguages", "false"}}, L::English, -1, true},
        {{{"EnableLegalInfoPopUp", "yes"}, {"ShowLegalPopUpInAllLanguages", "true"}}, L::English, -1, false},
        {{{"EnableLegalInfoPopUp", "true"}, {"ShowLegalPopUpInAllLanguages", "true"}}, L::English, 1, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(i++);
        RestartGame();
        engine::PlayerPrefs::DeleteAll();
        // With -1 the key is not written at all, so the component meets a missing preference and
        // not a stored number.
        if (c.accepted >= 0) engine::PlayerPrefs::SetInt(LegalInfoPopUp::ACCEPTED_KEY, c.accepted);
        engine::Application::SetSystemLanguage(c.language);
        auto* plugin = engine::GameObject::Create("Probe")->AddComponent<KVPermissionPlugin>();
        PluginsManager::SetGameVariables(c.vars);
        plugin->LoadLegalInfoScreen();
        EXPECT_EQ(engine::GameObject::Find("LegalInfoPopUp(Clone)") != nullptr, c.popup);
        // Without a popup LoadLegalInfoScreen goes straight on to consent, which hands parameters
        // to KVGoogleMobileAds. With one, that step waits for the player, so exactly one of the
        // two must be seen.
        EXPECT_EQ(KVGoogleMobileAds::Instance().lastParams().has_value(), !c.popup);
        if (auto* popup = engine::GameObject::Find("LegalInfoPopUp(Clone)"))
            engine::Object::DestroyImmediate(popup);
        engine::Object::DestroyImmediate(plugin->gameObject());
    }
}

TEST_F(KVPermissionPluginTest, AcceptingTheLegalPopupRecordsItAndGoesOnToConsent) {
    auto* plugin = Plugin({{"EnableLegalInfoPopUp", "true"}, {"ShowLegalPopUpInAllLanguages", "true"}});
    plugin->LoadLegalInfoScreen();
    // Showing the popup already stores 0. The default of -1 tells that stored 0 from a key that
    // was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LegalInfoPopUp::ACCEPTED_KEY, -1), 0);
    auto* popup = engine::GameObject::Find("LegalInfoPopUp(Clone)");
    ASSERT_NE(popup, nullptr);
    Frames(1);
    popup->GetComponent<LegalInfoPopUp>()->OnAccept();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LegalInfoPopUp::ACCEPTED_KEY), 1);
    // Accepting is the only input given; consent and the scene change must follow from it as
    // frames run.
    ASSERT_TRUE(FramesUntil([&] { return InBootstrap(); }, 50));
}

}  // namespace
