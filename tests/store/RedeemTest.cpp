/*
 * Follows a redeem code from the input field to the granted reward and the popup that reports it.
 * The fixture builds a scene from the shipped popup prefabs, puts one weapon and one consumable in
 * the warehouse and replaces the redeem client with a lambda that records the code and keeps the
 * completion callback. A case types a code, presses the button and then calls the kept callback
 * itself, so it decides when and how the service answers. Results are read from the popup history,
 * the player profile and the wallet.
 */
#include <fstream>
#include <sstream>

#include "EconomyTest.h"
#include "engagement/redeem/ReedemRewardData.h"
#include "engine/platform/Application.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/popups/PopupController.h"
#include "store/RedeemController.h"
#include "store/RedeemedPopupController.h"

namespace {

using KVPlugins::ReedemRewardAPI::ReedemRewardData;
using Consumable = TypeInfoScript::ConsumableType;

/// The shipped redeem popups on a popup service, with a redeem client that answers as the test sets.
class RedeemTest : public storetest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        std::string list;
        for (const char* name : {"RedeemPopUp", "RedeemedPopUp", "RevengeLoading", "DoneButtonPopup"}) {
            // Each prefab is copied into the test's content and also added to the comma-separated
            // list that the scene's PopupController gets. Both must be done before the scene
            // loads.
            WriteContent(std::string("Resources/Prefabs/Menu/") + name + ".json",
                         ReadAsset(std::string("Resources/Prefabs/Menu/") + name + ".json"));
            list += std::string(list.empty() ? "" : ",") + R"({"asset":"Prefabs/Menu/)" + name + "\"}";
        }
        WriteContent("scenes/Redeem.json", R"({"objects":[
          {"name":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
            {"type":"PopupController","m_Popups":[)" +
                                               list + R"(]}],
           "children":[{"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]}]})");
        // The game state object was made before this scene and has to outlive the load, because
        // the cases read the profile from it.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        engine::SceneManager::LoadScene("Redeem");
        Frames(2);
        auto weapon = std::make_shared<WeaponData>();
        // The reward JSON in the cases finds this weapon by its key, and the rating of 120 is the
        // number expected in the popup's power text.
        weapon->m_key = "rocket_2";
        weapon->m_name = "key_rocket_2";
        weapon->m_threatRating = 120;
        warehouse.m_weaponDataManager.m_allMiscWeapons = {weapon};
        auto consumable = std::make_shared<ConsumableData>();
        consumable->m_key = "HA_AIRSTRIKE_3";
        consumable->m_myType = Consumable::HA_AIRSTRIKE;
        warehouse.m_consumableDataManager.m_allConsumables = {consumable};
        // The callback is stored and not called, which keeps the request open so that a case can
        // look at the loading popup before it answers.
        RedeemController::RedeemClient = [this](const std::string& code,
                                                std::function<void(const ReedemRewardData*)> done) {
            codes.push_back(code);
            pending = std::move(done);
        };
        popup = PopupController::Instance()->ActivatePopup("RedeemPopUp")->GetComponent<RedeemController>();
        Frames(2);
    }
    void TearDown() override {
        // The client is static and its lambda captures this fixture, and reachability is global
        // too. Both are put back so that later tests do not meet them.
        RedeemController::RedeemClient = nullptr;
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        EconomyTest::TearDown();
    }
    // The frame after the text change gives the popup time to update its button.
    void Type(const std::string& code) {
        popup->m_textInput->SetText(code);
        Frames(1);
    }
    // Names run from the oldest popup to the newest, and entries that no longer hold an object are
    // left out.
    std::vector<std::string> History() const {
        std::vector<std::string> out;
        for (const auto& p : PopupController::Instance()->popUpHistory)
            if (p) out.push_back(p->name());
        return out;
    }
    // Returns the record by value. The callback takes a pointer, so the caller must keep the
    // record in a variable while it is being answered.
    static ReedemRewardData Accepted(const std::string& json) {
        ReedemRewardData r("CODE");
        r.SetIsError(false);
        r.SetDeveloperData(json);
        return r;
    }
    // Looks in the newest popup and does not check the lookup, so the child must exist there with
    // a Text component.
    engine::Text* Top(const char* child) {
        return PopupController::Instance()
            ->popUpHistory.back()
            ->transform()
            ->Find(child)
            ->GetComponent<engine::Text>();
    }

    RedeemController* popup = nullptr;
    std::vector<std::string> codes;
    // Holds the latest request's callback: empty until a press reaches the client, and replaced by
    // the next press.
    std::function<void(const ReedemRewardData*)> pending;
};

TEST_F(RedeemTest, TheButtonFollowsTheInput) {
    // Checks each link before the tween is read, so a pulse that was never created counts as not
    // playing.
    auto pulsing = [&] { return popup->m_CTA && popup->m_CTA->tween && popup->m_CTA->tween->IsPlaying(); };
    EXPECT_FALSE(popup->m_redeemButton->interactable());
    EXPECT_FALSE(pulsing());
    Type("ABC");
    EXPECT_TRUE(popup->m_redeemButton->interactable());
    EXPECT_TRUE(pulsing()) << "a typed code calls for the press";
    Type("");
    EXPECT_FALSE(popup->m_redeemButton->interactable());
    EXPECT_FALSE(pulsing());
}

TEST_F(RedeemTest, ACodeWithAWeaponAndPremiumGrantsBoth) {
    Type("GIFT500");
    popup->m_redeemButton->Press();
    EXPECT_EQ(codes, std::vector<std::string>{"GIFT500"});
    // The field is cleared by the press itself, before any answer has come.
    EXPECT_EQ(popup->m_textInput->text(), "");
    EXPECT_EQ(History(), (std::vector<std::string>{"RedeemPopUp(Clone)", "RevengeLoading(Clone)"}));
    const auto result = Accepted(R"({"m_rewardItemList":[{"ItemType":0,"ItemKey":"rocket_2","ItemCount":1},
                                                       {"ItemType":3,"ItemKey":"PREMIUM","ItemCount":500}]})");
    pending(&result);
    // Gives the loading popup time to leave and the reward popup time to take its place.
    Frames(30);
    EXPECT_EQ(History(), (std::vector<std::string>{"RedeemPopUp(Clone)", "RedeemedPopUp(Clone)"}));
    EXPECT_TRUE(gm->m_playerProfile->IsWeaponBought("rocket_2"));
    EXPECT_EQ(Wallet().PremiumCurrecny(), 500);
    // The reward popup presents the weapon, so the count stays hidden although the same code also
    // granted 500 premium.
    EXPECT_FALSE(Top("Count")->gameObject()->activeSelf());
    // rfind with position 0 tests for a prefix: the text must start with the weapon's 120 and a
    // colour tag, and whatever follows is left open.
    EXPECT_EQ(Top("Threat")->text().rfind("Power: 120/<color=#F36946FF>", 0), 0u);
}

TEST_F(RedeemTest, AConsumableCodeShowsTheCountWithoutNameOrThreat) {
    Type("PERKS");
    popup->m_redeemButton->Press();
    const auto result =
        Accepted(R"({"m_rewardItemList":[{"ItemType":2,"ItemKey":"HA_AIRSTRIKE_3","ItemCount":3}]})");
    pending(&result);
    // No frame passes after the answer, so the grant and the popup's texts must be finished inside
    // the callback.
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 3);
    EXPECT_EQ(Top("Count")->text(), "3");
    EXPECT_FALSE(Top("Name")->gameObject()->activeSelf());
    EXPECT_FALSE(Top("Threat")->gameObject()->activeSelf());
}

TEST_F(RedeemTest, RefusedCodesShowInvalidKeyAndGrantNothing) {
    struct Case {
        const char* what;
        bool record;
        bool error;
        const char* data;
    } cases[] = {{"an error", true, true, ""},
                 {"no record", false, false, ""},
                 {"unreadable reward data", true, false, "{ nope"}};
    for (const auto& c : cases) {
        Type("USED");
        popup->m_redeemButton->Press();
        ReedemRewardData result("USED");
        result.SetIsError(false);
        // The record starts with a valid reward of 500 premium. In the error case the wallet
        // therefore stays at 0 because of the refusal, not because there was nothing to grant.
        result.SetDeveloperData(
            std::string(R"({"m_rewardItemList":[{"ItemType":3,"ItemKey":"PREMIUM","ItemCount":500}]})"));
        if (*c.data) result.SetDeveloperData(std::string(c.data));
        if (c.error) result.SetErrorCode(KVPlugins::ReedemRewardAPI::Error::E000);
        pending(c.record ? &result : nullptr);
        Frames(30);
        EXPECT_EQ(History(), (std::vector<std::string>{"RedeemPopUp(Clone)", "DoneButtonPopup(Clone)"}))
            << c.what;
        EXPECT_EQ(Wallet().PremiumCurrecny(), 0) << c.what;
        auto* done = PopupController::Instance()->popUpHistory.back().get();
        // A missing child gives a text such as "(no Title)", so the comparison fails with a clear
        // message and not with a null access.
        auto text = [&](const char* name) {
            auto* t = done->transform()->Find(name);
            return t ? t->GetComponent<engine::Text>()->text() : std::string("(no ") + name + ")";
        };
        EXPECT_EQ(text("Title"), "Invalid Key") << c.what;
        EXPECT_EQ(text("Body"), "Incorrect Redeem code / Invalid Key.") << c.what;
        auto* close = done->transform()->Find("Done");
        ASSERT_NE(close, nullptr) << "the done popup has its Done button";
        // Closing the popup leads back to the redeem popup alone, which is the state the next pass
        // starts from.
        close->GetComponent<engine::Button>()->Press();
        Frames(30);
        EXPECT_EQ(History(), std::vector<std::string>{"RedeemPopUp(Clone)"}) << c.what;
    }
    // The field holds the word null as text, not an empty string.
    EXPECT_EQ(popup->m_redeemResult, "null");
}

TEST_F(RedeemTest, WithoutANetworkThePressDoesNothing) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Type("ABC");
    popup->m_redeemButton->Press();
    // The press stops before the client is called, so no code is recorded and no loading popup
    // opens.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(History(), std::vector<std::string>{"RedeemPopUp(Clone)"});
}

}  // namespace
