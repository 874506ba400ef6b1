/*
 * Opens the vault warning and PvP-unlocked popups through the popup controller, presses their
 * buttons and checks what the rest of the game then shows or saves. The fixture loads the menu
 * first and then adds both prefabs to the controller's list, which the tests open from by name.
 * Presses are followed by stepped frames, after which the tests read the popup history, the top
 * screen, the saved flag or the event count. The event list is static, so it is emptied after each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseScreenFixture.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "pvp_screens/PvpUnlockedPopup.h"
#include "pvp_screens/VaultLimitLowPopUp.h"

namespace {

/// The base screen's menu with the shipped vault warning and PvP-unlocked popups added to the service.
class PvpPopupTest : public basetest::BaseScreenTest {
protected:
    void SetUp() override {
        BaseScreenTest::SetUp();
        LoadMenu();
        auto* popups = PopupController::Instance();
        ASSERT_NE(popups, nullptr);
        for (const char* path :
             {"Prefabs/Campaign/VaultLimitLowPopup", "Prefabs/PlayerBase/PVPUnlockedPopUp"}) {
            // The last part of the path is the name the tests later pass to ActivatePopup, so a
            // renamed prefab must be changed in both places.
            auto* t = engine::Resources::Load<engine::GameObject>(path);
            ASSERT_NE(t, nullptr) << path;
            popups->m_Popups.emplace_back(t);
        }
    }
    void TearDown() override {
        // A test subscribes a lambda that refers to its own local counter. Clearing here, even
        // after a failed assertion has ended the test early, keeps the static list from calling it
        // once that counter is gone.
        MessageManagerScript::PVPUnlockedEventList.Clear();
        BaseScreenTest::TearDown();
    }
    void SetLevel(int level) { profile->PlayerData()->m_level = level; }
    // The frame runs before the component is fetched. Null means either that no popup was
    // activated or that it carries no T, so callers assert on the result.
    template <class T>
    T* Open(const std::string& name) {
        auto* p = PopupController::Instance()->ActivatePopup(name);
        Frames(1);
        return p ? p->GetComponent<T>() : nullptr;
    }
    // Entries in the history that are null or inactive are skipped, so a popup that has closed but
    // is still listed does not count as open. Names come from the live instances and so end in
    // "(Clone)".
    std::vector<std::string> OpenPopups() const {
        std::vector<std::string> names;
        for (const auto& p : PopupController::Instance()->popUpHistory)
            if (p && p->activeInHierarchy()) names.push_back(p->name());
        return names;
    }
    static engine::GameObject* Child(engine::Behaviour* popup, const std::string& path) {
        auto* t = popup->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    static std::string TopScreen() {
        auto* root = engine::GameObject::Find("Canvas")->GetComponent<Mainscript>();
        auto* top = root ? root->TopScreen() : nullptr;
        return top ? top->name() : "";
    }
};

TEST_F(PvpPopupTest, TheVaultWarningShowsTheLossAndOpensTheEconomyUpgradeOnceLevelThreeIsReached) {
    SetLevel(3);
    auto* vault = Open<VaultLimitLowPopUp>("VaultLimitLowPopup");
    ASSERT_NE(vault, nullptr);
    vault->SetIntelLostAmount(120);
    EXPECT_EQ(Child(vault, "IntelToLose")->GetComponent<engine::Text>()->text(), "120");
    EXPECT_FALSE(Child(vault, "Locked")->activeSelf());
    EXPECT_TRUE(Child(vault, "Unlocked")->activeSelf());
    EXPECT_TRUE(Child(vault, "Upgrade")->GetComponent<engine::CanvasGroup>()->interactable);

    Child(vault, "Upgrade")->GetComponent<engine::Button>()->Press();
    Frames(2);
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(TopScreen(), "UGUIPlayerBase(New)");
    ASSERT_NE(Base(), nullptr);
    // Reaching the base screen is not enough: the press must also have selected the economy
    // upgrade there.
    EXPECT_EQ(Base()->_currentUpgrade, BASECURRENTUPGRADE::ECONOMY);
}

TEST_F(PvpPopupTest, TheVaultWarningsUpgradeDoesNothingAtLevelTwoOrBelow) {
    // Two is the highest locked level, one below the three used in the test above. Each round
    // closes its popup at the end, because the next one expects exactly one open popup.
    for (int level : {2, 0}) {
        SCOPED_TRACE(level);
        SetLevel(level);
        auto* vault = Open<VaultLimitLowPopUp>("VaultLimitLowPopup");
        ASSERT_NE(vault, nullptr);
        EXPECT_TRUE(Child(vault, "Locked")->activeSelf());
        EXPECT_FALSE(Child(vault, "Unlocked")->activeSelf());
        auto* group = Child(vault, "Upgrade")->GetComponent<engine::CanvasGroup>();
        EXPECT_FALSE(group->interactable);
        EXPECT_FLOAT_EQ(group->alpha, 0.3f);
        vault->UpgradeBtnClickGoToBase();  // reached directly: the locked button itself takes no press
        Frames(2);
        EXPECT_EQ(OpenPopups(), std::vector<std::string>{"VaultLimitLowPopup(Clone)"});
        EXPECT_NE(TopScreen(), "UGUIPlayerBase(New)");
        Child(vault, "Close")->GetComponent<engine::Button>()->Press();
        Frames(1);
        EXPECT_TRUE(OpenPopups().empty());
    }
}

TEST_F(PvpPopupTest, ClosingThePvpUnlockedPopupSavesTheFlagAndRaisesTheEvent) {
    int raised = 0;
    MessageManagerScript::PVPUnlockedEventList.Subscribe(this, 1, [&] { ++raised; });
    auto* popup = Open<PvpUnlockedPopup>("PVPUnlockedPopUp");
    ASSERT_NE(popup, nullptr);
    // The default passed is false, so the later true can only come from a value that closing the
    // popup stored.
    EXPECT_FALSE(DataSaveUtility::Instance().GetBool("toShownPvpUnlockedCTA", false));
    EXPECT_EQ(raised, 0);
    Child(popup, "Ok")->GetComponent<engine::Button>()->Press();
    Frames(1);
    EXPECT_TRUE(DataSaveUtility::Instance().GetBool("toShownPvpUnlockedCTA", false));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(OpenPopups().empty());
}

}  // namespace
