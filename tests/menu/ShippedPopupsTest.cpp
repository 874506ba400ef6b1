#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/persistence/PlayerData.h"
#include "core/state/RawDataHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/LevelUpPopUp.h"
#include "menu/popups/PopupController.h"
#include "plugins/update/GameUpdateConfigData.h"
#include "pvp_screens/PvPGameStateFixture.h"

namespace {

/// The shipped menu scene over the shipped catalogue, opened on the home screen.
class ShippedPopupsTest : public pvptest::PvPGameStateTest {
protected:
    void SetUp() override {
        PvPGameStateTest::SetUp();
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        auto* holder = engine::GameObject::Create("GlobalManager");
        engine::Object::DontDestroyOnLoad(holder);
        MakeGameState(holder);
        auto* raw = engine::GameObject::Create("RawDataHandler")->AddComponent<RawDataHandler>();
        engine::Object::DontDestroyOnLoad(raw->gameObject());
    }
    void OpenMenu() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
        Frames(2);
        ASSERT_NE(PopupController::Instance(), nullptr);
    }
    static engine::GameObject* Under(engine::GameObject* root, const std::string& path) {
        auto* t = root->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

// Every template name the game opens by constant, with the component its opener fills in (the plain base
// where the opener fills nothing).
TEST_F(ShippedPopupsTest, EveryNamedPopupOpensFromTheMenuWithItsOwnComponent) {
    OpenMenu();
    const std::vector<std::pair<const char*, const char*>> popups = {
        {PopupNames::ANDROID_PERMISSIONS_INFO_POPUP, "AndroidPermissionPopUp"},
        {PopupNames::LOWQUALITYWARNING_POPUP, "PopUp"},
        {PopupNames::SIMPLEYESNO_POPUP, "SimpleYesNoPopup"},
        {PopupNames::GLOBALNAVIGATION_POPUP, "GlobalNavigationHandler"},
        {PopupNames::MAIL_POPUP, "DoneButtonPopup"},
        {PopupNames::SETTINGS_POPUP, "SettingsScreenPopup"},
        {PopupNames::VaultLimitLow_PopUp, "VaultLimitLowPopUp"},
        {PopupNames::NEWSFEED_POPUP, "NewsFeedController"},
        {PopupNames::WEAPONUPGRADE_POPUP, "WeaponUpgradePopup"},
        {PopupNames::WEAPONUPGRADECOMPLETE_POPUP, "WeaponUpgradeCompletePopup"},
        {PopupNames::CONVERTGRINDCURR_POPUP, "ConvertGrindCurrencyPopup"},
        {PopupNames::CONVERTINTELCURR_POPUP, "ConvertIntelCurrencyPopup"},
        {PopupNames::SMARTIAP_POPUP, "SmartIAPPopup"},
        {PopupNames::DoneScreenPopUp, "DoneButtonPopup"},
        {PopupNames::PlayerProfileScreenPopUp, "PlayerProfilePopUp"},
        {PopupNames::REPAIRPAYMENTPOPUP, "RepairPaymentPopup"},
        {PopupNames::CreditsScreenPopUp, "CreditsScreenPopUp"},
        {PopupNames::EnergyRefillPopUp, "RefillEnergyPopup"},
        {PopupNames::PlayerBaseUpgradePopUp, "PlayerBaseUpgradePopup"},
        {PopupNames::PlayerBaseUpgradeCompletePopUp, "PlayerBaseUpgradeCompletePopup"},
        {PopupNames::playerBaseEconomyUpgradedPopUp, "PlayerBaseEconomyUpgradePopUp"},
        {PopupNames::SupportScreenPopUp, "SupportScreenPopUp"},
        {PopupNames::LevelUpScreenPopUp, "LevelUpPopUp"},
        {PopupNames::INBOX_CLOSED_POPUP, "InboxScreenController"},
        {PopupNames::INBOX_OPEN_POPUP, "RewardOpenScreenState"},
        {PopupNames::REDEEM_POPUP, "RedeemController"},
        {PopupNames::REDEEMED_POPUP, "RedeemedPopupController"},
        {PopupNames::RateOrLikeUsPopup, "RateOrLikeUsPopup"},
        {PopupNames::OneTimeOfferPopup, "OneTimeOfferController"},
        {PopupNames::HelpPopUp, "HelpPopUp"},
        {PopupNames::AchievementPopup, "AchievementPopup"},
        {PopupNames::TierLockedPopUp, "TierLockedPopUp"},
        {PopupNames::TierUnlockedPopUp, "TierUnlockedPopUp"},
        {PopupNames::TierUnlockedPopUp_2, "TierUnlockedPopUp"},
        {PopupNames::PVPUnlockedPopup, "PvpUnlockedPopup"},
        {PopupNames::SuggestiveSystemPopup, "SuggestiveSystemPopup"},
        {PopupNames::AdditionalContentPopup, "AdditionalContentPopup"},
        {PopupNames::AdditionalContentServerErrorPopup, "AdditionalContentServerErrorPopup"},
        {PopupNames::TierRewardPopup, "TierRewardPopup"},
        {PopupNames::GrindTBBUnlockedPopup, "GrindAndTBBUnlockedPopup"},
    };
    auto* service = PopupController::Instance();
    for (const auto& [name, type] : popups) {
        SCOPED_TRACE(name);
        auto* popup = service->ActivatePopup(name, nullptr, SlideFrom::RIGHTSIDE);
        ASSERT_NE(popup, nullptr) << "no template";
        const auto* info = engine::TypeRegistry::Find(type);
        ASSERT_NE(info, nullptr) << type;
        EXPECT_NE(popup->gameObject()->GetComponent(*info), nullptr) << "the template lacks " << type;
        Frames(1);
        service->DeactivatePopup();
        Frames(30);
    }
}

// The level-up popup's own animation reveals the reward, and its claim pays the level's reward from the
// shipped table (level 3: 150 grind and 5 premium) and closes.
TEST_F(ShippedPopupsTest, TheLevelUpPopupRevealsAndPaysTheLevelsReward) {
    profile->PlayerData()->m_xpAmount = 300;
    profile->PlayerData()->m_level = 3;
    const int grind = profile->Wallet()->GrindCurrency(), premium = profile->Wallet()->PremiumCurrecny();
    OpenMenu();
    auto* popup = PopupController::Instance()->ActivatePopup(PopupNames::LevelUpScreenPopUp, nullptr,
                                                             SlideFrom::RIGHTSIDE);
    ASSERT_NE(popup, nullptr);
    engine::GameObject* root = popup->gameObject();
    Frames(1);
    EXPECT_EQ(Under(root, "LevelUpInfo/LevelFrame/Level")->GetComponent<engine::Text>()->text(), "2")
        << "the previous level first";
    auto* claim = Under(root, "RewardInfo/Claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->activeInHierarchy());
    Frames(180);
    EXPECT_EQ(Under(root, "LevelUpInfo/LevelFrame/Level")->GetComponent<engine::Text>()->text(), "3");
    ASSERT_TRUE(claim->activeInHierarchy()) << "the animation reveals the reward";
    EXPECT_FALSE(Under(root, "LevelUpInfo")->activeInHierarchy());
    EXPECT_TRUE(Under(root, "RewardInfo/PremiumIcon")->activeInHierarchy()) << "premium comes first";
    EXPECT_EQ(Under(root, "RewardInfo/Value")->GetComponent<engine::Text>()->text(), "5");
    claim->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(profile->Wallet()->GrindCurrency(), grind + 150);
    EXPECT_EQ(profile->Wallet()->PremiumCurrecny(), premium + 5);
    Frames(30);
    EXPECT_TRUE(PopupController::Instance()->popUpHistory.empty());
}

// The start-up scene asks the update question itself, before the menu exists: a forced update shows its
// update and quit buttons and no skip.
class BootstrapSceneTest : public testsupport::EngineTest {};

TEST_F(BootstrapSceneTest, AForcedUpdateShowsItsPopupInTheStartUpScene) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("bootstrap", engine::LoadSceneMode::Single));
    auto* gm = GlobalManager::Get();
    ASSERT_NE(gm, nullptr);
    auto config = std::make_shared<KVPlugins::GameUpdate::GameUpdateConfigData>();
    config->IsVersionChanged = true;
    config->IsForceUpdate = true;
    gm->CallBackGameUpdateRecieved(config);
    auto* popup = engine::GameObject::Find("Canvas/Viewport/ForceUpdatePopup(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeInHierarchy());
    EXPECT_TRUE(popup->transform()->Find("Forced")->gameObject()->activeSelf());
    EXPECT_FALSE(popup->transform()->Find("Optional")->gameObject()->activeSelf());
}

}  // namespace
