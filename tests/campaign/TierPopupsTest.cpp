/*
 * Tests the popups around finishing a tier: the reward and its claim, the notice for a locked tier
 * and the message for a completed one. The fixture writes a reward popup template, registers a
 * single reward for tier 1 and opens the map; Open then activates the popup and hands it the
 * completion. A successful claim pays the wallet, marks the tier as claimed, sends an event and
 * closes the popup, and the tests read back each of these effects.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "campaign/TierLockedPopUp.h"
#include "campaign/TierRewardPopup.h"
#include "campaign/TierUnlockedPopUp.h"
#include "engine/ui/Slider.h"
#include "menu/widgets/ColorManager.h"
#include "missions/TierRewardManager.h"
#include "services/NativePlugins.h"

using namespace campaigntest;

namespace {

/// The reward popup with its labels and buttons, over a tier 1 reward of 40 premium.
class TierPopupsTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        // The ref entries tie the popup's fields to the children by name, so a renamed child must
        // be changed in both places. Claim and Done are bare objects, since the tests look only at
        // whether they are active.
        WriteContent("Resources/Popups/TierRewardPopup.json", R"({"object":{"name":"TierRewardPopup",
          "transform":{"type":"RectTransform"},"components":[{"type":"TierRewardPopup","m_IntialSlideFrom":0,
            "m_tierProgressionText":{"ref":"Pct","component":"Text"},"m_header":{"ref":"Header","component":"Text"},
            "m_itemDesc":{"ref":"Desc","component":"Text"},"m_tierProgress":{"ref":"Slider","component":"Slider"},
            "m_claimBtn":{"ref":"Claim"},"m_doneBtn":{"ref":"Done"}}],
          "children":[{"name":"Pct","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
            {"name":"Header","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
            {"name":"Desc","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
            {"name":"Slider","transform":{"type":"RectTransform"},"components":[{"type":"Slider"}]},
            {"name":"Claim","transform":{"type":"RectTransform"}},{"name":"Done","transform":{"type":"RectTransform"}}]}})");
        m_templates.push_back("TierRewardPopup");
        gm->m_tierRewardMgr = std::make_shared<TierRewardManager>();
        auto item = std::make_shared<TierRewardItem>();
        item->m_itemKey = "PREMIUM";
        item->m_itemTypeEnum = TypeInfoScript::eItemType::Currency;
        // The popup finds its reward by this index, so it has to match the tier that Open passes
        // to SetTierInfo.
        item->m_tierIndex = 1;
        item->m_itemCount = 40;
        gm->m_tierRewardMgr->m_tierRewards->push_back(item);
        // Comes last so that the map opens with the popup template and the reward already in
        // place.
        OpenMap();
    }
    TierRewardPopup& Open(float completion) {
        auto* popup = Service().ActivatePopup("TierRewardPopup")->GetComponent<TierRewardPopup>();
        // Completion is a fraction, where 1 means the whole tier. It is given after activation,
        // and the labels and buttons follow from it.
        popup->SetTierInfo(completion, 1);
        return *popup;
    }
    bool Active(TierRewardPopup& p, const char* child) {
        return p.transform()->Find(child)->gameObject()->activeSelf();
    }
    std::string Pct(TierRewardPopup& p) { return p.m_tierProgressionText->text(); }
    int Premium() { return gm->m_playerProfile->Wallet()->PremiumCurrecny(); }
};

TEST_F(TierPopupsTest, TheTwoColourTierNameIsCutAfterCharactersNotBytes) {
    // The record is shared with the code under test, so giving it a new name in the loop is enough
    // to feed in each case.
    auto tier = gm->m_dataWarehouse->m_missionDataManager.GetTierForIndex(1);
    ASSERT_TRUE(tier);
    const engine::Color a(1, 0, 0, 1), b(0, 0, 1, 1);
    struct Case {
        std::string name;
        // How many characters take the first colour. 0 and the full length are both allowed and
        // leave one part empty, but a cut beyond the end, such as 4 in a name of three characters,
        // gives an empty text.
        int cut;
        std::string head, tail;
        bool shown;
    };
    // "\u00c9" is two bytes, each CJK character three.
    const Case cases[] = {
        {"Tier One", 4, "Tier", " One", true},
        {"\u00c9vora", 1, "\u00c9", "vora", true},
        {"\u00c9vora", 2, "\u00c9v", "ora", true},
        {"\u65e5\u672c\u8a9e", 2, "\u65e5\u672c", "\u8a9e", true},
        {"\u65e5\u672c\u8a9e", 3, "\u65e5\u672c\u8a9e", "", true},
        {"\u65e5\u672c\u8a9e", 4, "", "", false},
        {"Tier", 0, "", "Tier", true},
    };
    for (const auto& c : cases) {
        tier->m_tierName = c.name;
        const auto text = TierUnlockedPopUp::TwoColourTierName(1, c.cut, a, b);
        // An empty head or tail still goes through SetColor, so a valid cut yields two coloured
        // parts even when one has no letters.
        EXPECT_EQ(text, c.shown ? ColorManager::SetColor(a, c.head) + ColorManager::SetColor(b, c.tail) : "")
            << c.name << " cut " << c.cut;
    }
}

TEST_F(TierPopupsTest, OnlyExactlyCompleteOffersTheClaim) {
    // 0.995 is rounded to 100% on the label, yet the claim stays closed. The button must follow
    // the exact fraction and not the number the player sees.
    const std::tuple<float, const char*, bool> cases[] = {
        {0.995f, "100%", false}, {1.0f, "100%", true}, {0.5f, "50%", false}, {0.0f, "0%", false}};
    for (auto [completion, shown, claim] : cases) {
        auto& p = Open(completion);
        EXPECT_EQ(Pct(p), shown) << completion;
        EXPECT_EQ(Active(p, "Claim"), claim) << completion;
        EXPECT_EQ(Active(p, "Done"), !claim) << completion;
        EXPECT_EQ(p.m_itemDesc->text(), "X 40");
        Service().DeactivatePopup();
        // Gives the closed popup time to finish before the next one opens from the same template.
        Frames(20);
    }
}

TEST_F(TierPopupsTest, AClaimedRewardShowsItsDoneStateAndGrantsNothingMore) {
    auto& p = Open(1.0f);
    p.ClaimReward();
    EXPECT_EQ(Premium(), 40);
    EXPECT_TRUE(gm->m_playerProfile->GetTierDataOfPlayer(1)->m_isRewardClaimed);
    EXPECT_TRUE(Service().popUpHistory.empty()) << "the claim closes the popup";
    Frames(20);
    auto& again = Open(1.0f);
    EXPECT_FALSE(Active(again, "Claim"));
    EXPECT_TRUE(Active(again, "Done"));
    // Called directly although the button is hidden, to show that the method itself checks the
    // claimed flag and does not rely on the button.
    again.ClaimReward();
    EXPECT_EQ(Premium(), 40) << "no second grant";
}

TEST_F(TierPopupsTest, TheClaimReportsTheRewardsKindAndTheCurrencyPaid) {
    // A starting balance other than zero separates the amount from the balance: 15 + 40 = 55,
    // where an empty wallet would report 40 for both.
    gm->m_playerProfile->Wallet()->m_premiumCurrency = 15;
    Open(1.0f).ClaimReward();
    std::vector<std::vector<std::string>> sent;
    // Other events go through the same native call, so the log is narrowed by the event's name,
    // which is the first argument.
    for (const auto& call : services::NativePlugins::Calls("_SendEvent"))
        if (!call.args.empty() && call.args[0] == "Tier_Completion_Reward_Collect") sent.push_back(call.args);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 5u);
    // The argument can hold several parts divided by semicolons, with the kind in front. Without a
    // semicolon, find returns npos and substr keeps the whole text.
    EXPECT_EQ(sent[0][1].substr(0, sent[0][1].find(';')), "Currency");
    EXPECT_EQ(sent[0][2], "3");
    EXPECT_EQ(sent[0][3], "40");
    EXPECT_EQ(sent[0][4], "55") << "the balance after the grant";
}

TEST_F(TierPopupsTest, ALockedTierWithoutItsPicturesLogsBothAndStillShowsItsTexts) {
    auto* popup = engine::GameObject::Create("Locked")->AddComponent<TierLockedPopUp>();
    popup->m_tierImage = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
    // Tier 7 has neither pictures nor data. Each failed lookup must be logged and passed over, so
    // that one missing item does not keep the next from being tried.
    popup->SetPopUpInfo(7);
    EXPECT_TRUE(
        Logged("Image with name Tier7_Image not found in \\Assets\\Resources\\TierInfoRelatedImages"));
    EXPECT_TRUE(Logged("Image with name Tier7_Icon not found in"));
    EXPECT_TRUE(Logged("Tier data for tier index 7 not found"));
    EXPECT_FALSE(popup->m_tierImage->sprite);
}

TEST_F(TierPopupsTest, AClaimWithoutARewardItemKeepsThePopupOpen) {
    gm->m_tierRewardMgr->m_tierRewards->clear();
    auto& p = Open(1.0f);
    p.ClaimReward();
    EXPECT_TRUE(Logged("Reward doesnot exist"));
    // A successful claim empties the history; here it still holds the popup, because there was
    // nothing to grant.
    EXPECT_EQ(Service().popUpHistory.size(), 1u);
}

TEST_F(TierPopupsTest, TheTierCompletePopupInTierOneShowsOnlyItsTemplate) {
    // The selected tier is still 1, so no earlier tier exists whose ending could be announced, and
    // the popup must not look one up.
    auto* popup = Service().ActivatePopup("TierUnlockedPopUp");
    Frames(2);
    EXPECT_FALSE(Logged("Event : TierOutro_"));
    EXPECT_FALSE(Logged("Tier data for tier index"));
    gm->m_currentSeledtedTier = 2;
    Service().ActivatePopup("TierUnlockedPopUp");
    Frames(2);
    // The outro belongs to the tier just finished, one below the selected one, so selecting tier 2
    // reports TierOutro_1.
    EXPECT_TRUE(Logged("Event : TierOutro_1"));
    (void)popup;
}

}  // namespace
