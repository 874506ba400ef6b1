/*
 * Tests how KVLocationManager asks for location permission and then the location service, and how
 * it answers the game's callback. Android answers after a refusal, a resume or a native message;
 * iOS waits for a native message; the editor answers at once. The manager lives on an object named
 * KVLocationManager, which receives the native messages by name. It holds one callback at a time,
 * and the static isLocationServiceAsked marks that the service stage is waiting.
 */
#include <algorithm>

#include "PluginsTest.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "plugins/location/KVLocationManager.h"
#include "plugins/services/AndroidPermissionUtil.h"
#include "services/AndroidDevice.h"

using namespace KVPlugins;

namespace {

class LocationTest : public pluginstest::PluginsTest {
protected:
    // The flags start as true because the device flows answer false for both, so a false can only
    // have come from the callback.
    struct Answer {
        int calls = 0;
        bool service = true, permission = true;
    };
    // The callback keeps a reference to the Answer, which must therefore outlive any request still
    // waiting.
    KVLocationPermission::Callback Recorder(Answer& a) {
        return [&a](bool service, bool permission) {
            ++a.calls;
            a.service = service;
            a.permission = permission;
        };
    }
    // Acts as the player leaving the game and coming back. It needs the manager to exist already,
    // so it is called only after a request has been made.
    void Resume() {
        KVLocationManager::instance->OnApplicationPause(true);
        KVLocationManager::instance->OnApplicationPause(false);
    }
};

TEST_F(LocationTest, AndroidReportsTheEmptyLocationFromItsOwnObject) {
    const KVLocation location = KVLocationManager::GetUserLocation();
    EXPECT_EQ(location.latitude, 0);
    EXPECT_EQ(location.longitude, 0);
    auto* go = engine::GameObject::Find("KVLocationManager");
    ASSERT_TRUE(go);
    EXPECT_TRUE(go->GetComponent<KVLocationManager>());
    // The second call must find the existing manager and not add another.
    KVLocationManager::GetUserLocation();
    EXPECT_EQ(engine::FindObjectsOfType<KVLocationManager>(true).size(), 1u);
    EXPECT_FALSE(KVLocationManager::IsLocationPermissionGranted());
    EXPECT_FALSE(KVLocationManager::IsLocationServiceEnabled());

    const auto parsed = KVLocation::FromJson(R"({"latitude":52.5,"longitude":13.4,"countryCode":"DE"})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->countryCode, "DE");
    EXPECT_EQ(KVLocation::FromJson(parsed->ToString())->latitude, 52.5);
}

TEST_F(LocationTest, AndroidFlowAnswersFalseFalseWhateverThePlayerChooses) {
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        // Clears the calls recorded in the previous pass, so that the counts below belong to this
        // pass alone.
        services::AndroidDevice::Reset();
        services::AndroidDevice::SetPermissionGranted(AndroidPermissionUtil::PERMISSION_FINE_LOCATION,
                                                      granted);
        Answer answer;
        LocationPopupParams texts;
        texts.permissionDisabledMsg = "We need your location";
        KVLocationManager::AskForLocationPermissionAndService(texts, Recorder(answer));
        Frames(2);
        // Kept in a local variable because the iterators below must both come from one list that
        // stays alive while ask is used.
        const auto calls = services::AndroidDevice::Calls();
        auto ask = std::find_if(calls.begin(), calls.end(),
                                [](auto& c) { return c.method == "askSelectivePermission"; });
        ASSERT_NE(ask, calls.end());
        EXPECT_EQ(std::get<std::string>(ask->args[3]), "We need your location");
        EXPECT_EQ(std::get<std::string>(ask->args[4]), "We need your location");
        // Only a granted permission leads on to the service. A refusal ends the flow, and its
        // answer has already arrived without a resume.
        EXPECT_EQ(services::AndroidDevice::CountCalls("startLocationUpdates"), granted ? 1 : 0);
        if (granted) {
            // The service was asked for: the answer waits for the player to come back.
            EXPECT_EQ(answer.calls, 0);
            EXPECT_TRUE(KVLocationPermission::isLocationServiceAsked);
            Resume();
        }
        EXPECT_EQ(answer.calls, 1);
        // Even with the permission granted, Android reports false for both values.
        EXPECT_FALSE(answer.service);
        EXPECT_FALSE(answer.permission);
        EXPECT_FALSE(KVLocationPermission::isLocationServiceAsked);
        // The first answer cleared the callback, so another resume must not call it again.
        Resume();
        EXPECT_EQ(answer.calls, 1);  // answered once
    }
    EXPECT_TRUE(Logged("KVLocationManager.AskForLocationPermission()->>Is location permission grantedTrue"));
    EXPECT_TRUE(Logged("KVLocationManager.AskForLocationPermission()->>Is location permission grantedFalse"));
}

TEST_F(LocationTest, TheServiceMessageEndsTheAndroidFlowAndALateMessageFindsNoCallback) {
    Answer answer;
    KVLocationManager::AskForLocationPermissionAndService({}, Recorder(answer));
    Frames(2);
    // Nothing was refused here, so the flow has reached the service stage and is waiting.
    ASSERT_EQ(answer.calls, 0);
    engine::GameObject::Find("KVLocationManager")
        ->SendMessage("OnLocationServiceNativeCallback", std::string("ok"));
    EXPECT_EQ(answer.calls, 1);
    // The first message used up the callback; the second finds none and is only logged.
    engine::GameObject::Find("KVLocationManager")
        ->SendMessage("OnLocationServiceNativeCallback", std::string("ok"));
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(Logged("KVLocationManager.CallGameCallback()->>Callback is null"));
    engine::GameObject::Find("KVLocationManager")
        ->SendMessage("OnIOSLocationPermissionNativeCallback", std::string("x"));
    EXPECT_TRUE(
        Logged("KVLocationManager.OnIOSLocationPermissionNativeCallback()->>Unknown Platform: Android"));
}

TEST_F(LocationTest, IOSKeepsTheCallbackUntilANativeMessageArrives) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    Answer first, second;
    KVLocationManager::AskForLocationPermissionAndService({}, Recorder(first));
    KVLocationManager::AskForLocationPermissionAndService({}, Recorder(second));  // replaces the first
    Frames(3);
    // A resume would end the waiting service stage on Android; on iOS it must leave the callback
    // alone.
    Resume();
    EXPECT_EQ(first.calls + second.calls, 0);
    EXPECT_EQ(services::AndroidDevice::CountCalls("askSelectivePermission"), 0);
    engine::GameObject::Find("KVLocationManager")
        ->SendMessage("OnIOSLocationPermissionNativeCallback", std::string("1"));
    // The manager keeps only the latest callback, so the first request is never answered.
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.service);
    EXPECT_FALSE(second.permission);
}

TEST_F(LocationTest, TheEditorAnswersAtOnceWithEverythingAllowed) {
    engine::Application::SetIsEditor(true);
    // Starts with both flags false, the reverse of the defaults, since the editor is expected to
    // answer true.
    Answer answer{0, false, false};
    KVLocationManager::AskForLocationPermissionAndService({}, Recorder(answer));
    // No frame has run since the request, so the callback was called before the request returned.
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.service);
    EXPECT_TRUE(answer.permission);
    EXPECT_EQ(services::AndroidDevice::CountCalls("askSelectivePermission"), 0);
}

}  // namespace
