#include <gtest/gtest.h>

#include <map>

#include "CampaignFixture.h"
#include "campaign/RewarderDelegate.h"

using namespace campaigntest;

namespace {

using Strings = std::vector<std::string>;

struct Rule : campaign::IReward {
    Rule(std::string k, int a, std::string where) : key(std::move(k)), amount(a) {
        placement = std::move(where);
    }
    std::string GetRewardType() const override { return key; }
    int GetAmount() const override { return amount; }
    std::string key;
    int amount;
};

class AdvertTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        Popup("PVEADRewardPopUp", "PopUp", 0);
        Popup("PVPADRewardPopUp", "PopUp", 0);
        OpenMap();
        Map().ActiveConsumableColor = engine::Color(1, 0, 0, 1);
        Map().PassiveConsumableColor = engine::Color(0, 0, 1, 1);
    }
    static std::shared_ptr<campaign::IReward> R(const std::string& key, int amount = 2,
                                                const std::string& where = "won") {
        return std::make_shared<Rule>(key, amount, where);
    }
    int Count(TypeInfoScript::ConsumableType t) { return gm->m_playerProfile->GetConsumableCount(t); }
};

TEST_F(AdvertTest, AnOfferOfSeveralRulesKeepsOneAtRandom) {
    const std::vector<std::shared_ptr<campaign::IReward>> three = {R("c_mg", 1), R("c_mg", 2), R("c_mg", 3)};
    std::map<int, int> kept;
    for (int i = 0; i < 300; ++i) {
        Map().OnConsumableReward(three);
        ASSERT_EQ(Map().consumableRewards.size(), 1u);
        ++kept[Map().consumableRewards.front()->GetAmount()];
    }
    for (int amount : {1, 2, 3}) EXPECT_NEAR(kept[amount], 100, 30) << amount;
    auto only = R("c_air");
    Map().OnConsumableReward({only});
    EXPECT_EQ(Map().consumableRewards.front(), only);
}

TEST_F(AdvertTest, TheDialogTakesItsTextsAndColoursFromTheRule) {
    Map().OnConsumableReward({R("c_air", 1, "won")});
    EXPECT_EQ(Map().rewardRingColor, engine::Color(0, 0, 1, 1))
        << "an air strike is not among the active types";
    EXPECT_EQ(Map().dgDescription, "key_consumable_airstrike_desc");
    EXPECT_EQ(Map().dgTitle, "key_con_wontitle");
    EXPECT_EQ(Map().dgRewardName, "key_consumable_HA_AIRSTRIKE");
    Map().OnConsumableReward({R("c_mg", 1, "lost")});
    EXPECT_EQ(Map().rewardRingColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Map().dgDescription, "key_consumable_aprounds_desc");
    EXPECT_EQ(Map().dgSubTitle, "key_con_lostsubtitle");
}

TEST_F(AdvertTest, AvailabilityOpensThePopupAndASecondSignalClosesIt) {
    Map().OnPVERewardAvaliabilty(true);
    EXPECT_EQ(OpenCopies(), (Strings{"PVEADRewardPopUp(Clone)"}));
    Map().OnPVERewardAvaliabilty(true);
    Frames(2);
    EXPECT_TRUE(Service().popUpHistory.empty()) << "held: the second signal closes it";
    EXPECT_FALSE(Map().pverewardPopup);
    Map().OnPVPRewardAvaliabilty(false);
    EXPECT_TRUE(Service().popUpHistory.empty()) << "nothing held, nothing to close";
}

TEST_F(AdvertTest, DeliveryGrantsCatalogueConsumablesAndSkipsUnknownKeys) {
    Map().OnConsumableReward({R("c_mg", 2)});
    campaign::RewarderDelegate::Deliver({R("c_mg", 2), R("retired", 5)});
    EXPECT_EQ(Count(TypeInfoScript::ConsumableType::LA_MGDAMAGE), 2);
    EXPECT_TRUE(Logged("no consumable retired"));
}

}  // namespace
