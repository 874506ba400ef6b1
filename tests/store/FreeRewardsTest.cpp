/*
 * Checks the free-reward rules and their way from an XML document to a Rewarder on a screen
 * object. InitiateADRewards::Apply reads the document, sets the limits and reset hours, and writes
 * the rules into cache files, from which a ComponentConstructor fills the Rewarder. Other tests
 * build rules by hand and take them through attempts, delivery and resets. Limits and reset hours
 * belong to a rule type and not to a single rule, so they outlast a test: SetUp gives them usable
 * values and TearDown puts them back to 0.
 */
#include <set>

#include "EconomyTest.h"
#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/ComponentConstructor.h"
#include "core/foundations/binding/iCache.h"
#include "engagement/InitiateADRewards.h"
#include "engine/math/Random.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"
#include "store/rewards/RewardPreference.h"
#include "store/rewards/Rewarder.h"

namespace {

using Consumable = TypeInfoScript::ConsumableType;

constexpr const char* kDocumentPath =
    "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/RewardPreference.txt";

// One of the two gold rules is inactive, to show that such rules are cached too. Gold and energy
// have different limits and hours (3 in 24 h, 2 in 12 h), so a value that lands on the wrong one
// of these two types is noticed.
const char* kDocument = R"(<?xml version="1.0" encoding="utf-8"?>
<RewardPreference xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <goldRewards>
    <GoldReward active="true" minTier="2" maxTier="4" amount="10" />
    <GoldReward active="false" minTier="1" maxTier="9" amount="99" />
  </goldRewards>
  <energyRewards><EnergyReward active="true" minTier="1" maxTier="10" amount="2" /></energyRewards>
  <multiplierRewards><MultiplierReward active="true" fightNo="M_1" amount="2" /></multiplierRewards>
  <pveConsumableRewards>
    <PVEConsumableReward active="true" placement="won" minAttemp="2" maxAttemp="3" fightNo="M_1" type="AS_3" amount="4" />
  </pveConsumableRewards>
  <pvpConsumableRewards>
    <PVPConsumableReward active="true" placement="pvp_win" min="3" max="6" buffer="1" type="AS_3" amount="1" />
  </pvpConsumableRewards>
  <goldLimit>3</goldLimit><goldResetHrs>24</goldResetHrs>
  <energyLimit>2</energyLimit><energyResetHrs>12</energyResetHrs>
  <multiplierLimit>1</multiplierLimit><multiplierResetHrs>24</multiplierResetHrs>
  <pveLimit>1</pveLimit><pveResetHrs>24</pveResetHrs>
  <pvpLimit>2</pvpLimit><pvpResetHrs>24</pvpResetHrs>
</RewardPreference>)";

class FreeRewardsTest : public storetest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        auto c = std::make_shared<ConsumableData>();
        c->m_key = "AS_3";
        c->m_myType = Consumable::HA_AIRSTRIKE;
        // The rules name a consumable by its key, so "AS_3" must be in the catalogue for a
        // delivery to find the type HA_AIRSTRIKE.
        warehouse.m_consumableDataManager.m_allConsumables = {c};
        auto mission = std::make_shared<MissionData>();
        mission->m_key = "M_1";
        gm->m_CurrentSelectedMission = mission;
        // A limit of 0 blocks every delivery, so the tests need a positive one to start from.
        SetLimits(3, 24);
    }
    void TearDown() override {
        SetLimits(0, 0);
        EconomyTest::TearDown();
    }
    // Gives the five rule types the same limit and hours. ApplyLimits copies them from the
    // preference object to the types, so rules that already exist are affected too.
    static void SetLimits(int limit, int hours) {
        RewardPreference p;
        p.goldLimit = p.energyLimit = p.multiplierLimit = p.pveLimit = p.pvpLimit = limit;
        p.goldResetHrs = p.energyResetHrs = p.multiplierResetHrs = p.pveResetHrs = p.pvpResetHrs = hours;
        p.ApplyLimits();
    }
    static std::shared_ptr<GoldReward> Gold(int minTier, int maxTier, int amount = 10) {
        auto g = std::make_shared<GoldReward>();
        g->active = true;
        g->minTier = minTier;
        g->maxTier = maxTier;
        g->amount = amount;
        return g;
    }
    static std::shared_ptr<PVPConsumableReward> Pvp(const std::string& placement, int min, int max,
                                                    int buffer) {
        auto r = std::make_shared<PVPConsumableReward>();
        r->active = true;
        r->placement = placement;
        r->min = min;
        r->max = max;
        r->buffer = buffer;
        r->type = "AS_3";
        r->amount = 1;
        return r;
    }
    /// A screen object with a rewarder whose rules the binding layer reads from the cache file.
    Rewarder* BuiltRewarder(const std::string& cacheFile, const std::string& type) {
        auto* go = engine::GameObject::Create("Screen");
        // The object stays inactive while it is put together. Activated earlier, it would start
        // without the construct record that is added below.
        go->SetActive(false);
        // The constructor comes first on the object, so the rules are there when the rewarder is enabled.
        auto* constructor = go->AddComponent<ComponentConstructor>();
        auto* rewarder = go->AddComponent<Rewarder>();
        // The record reads as a whole: when the object is created, fill the field "rewards" of its
        // Rewarder with a list of the given type, taken from the cache file through iCache.
        ComponentConstructor::ConstructRecord r;
        r.occuringEvent = GameLoopEvent::Creation;
        r.attributePath = "Rewarder/rewards";
        r.dataPath = cacheFile;
        r.explictType = type;
        r.protocol.typeName = "iCache";
        constructor->constructRecords.push_back(r);
        go->SetActive(true);
        return rewarder;
    }
};

TEST_F(FreeRewardsTest, DeliverabilityOfTheFiveRuleTypes) {
    auto gold = Gold(2, 4);
    // Both ends of the tier range belong to it: for 2 to 4, tiers 2 and 4 deliver while 1 and 5 do
    // not.
    for (auto [tier, deliverable] : {std::pair{1, false}, {2, true}, {3, true}, {4, true}, {5, false}}) {
        gm->m_playerProfile->SetCurrentTierIndex(tier);
        EXPECT_EQ(gold->isDeliverable(), deliverable) << "tier " << tier;
    }
    gm->m_playerProfile->SetCurrentTierIndex(3);
    // A gold rule counts an attempt whatever its placement text is.
    for (int i = 0; i < 3; ++i) gold->Attempt("anything");
    EXPECT_FALSE(gold->isDeliverable()) << "three attempts reach the limit of 3";
    EXPECT_TRUE(gold->isExpired());
    // Reset clears the three attempts, so the refusal that follows can come only from the inactive
    // flag.
    gold->Reset();
    gold->active = false;
    EXPECT_FALSE(gold->isDeliverable()) << "inactive";

    // A multiplier rule is tied to a fight: its fightNo must match the key of the selected
    // mission, so without a mission it cannot deliver.
    MultiplierReward multiplier;
    multiplier.active = true;
    multiplier.fightNo = "m_1";  // any case
    multiplier.amount = 2.0f;
    EXPECT_TRUE(multiplier.isDeliverable());
    gm->m_CurrentSelectedMission.reset();
    EXPECT_FALSE(multiplier.isDeliverable()) << "no selected mission";
    gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
    gm->m_CurrentSelectedMission->m_key = "M_1";

    PVEConsumableReward pve;
    pve.active = true;
    pve.placement = "won";
    pve.minAttemp = 2;
    pve.maxAttemp = 3;
    pve.fightNo = "M_1";
    pve.type = "AS_3";
    // The placement is matched in any letter case, so this counts as the first attempt; the second
    // brings the count into the range of 2 to 3.
    pve.Attempt("WON");
    EXPECT_FALSE(pve.isDeliverable()) << "one attempt is below minAttemp";
    pve.Attempt("won");
    EXPECT_TRUE(pve.isDeliverable());
    // An attempt at another placement is not counted, so the count stays 2. It is still remembered
    // as the last one, and that alone blocks the delivery.
    pve.Attempt("lost");
    EXPECT_FALSE(pve.isDeliverable()) << "the last attempt was another placement";
    EXPECT_EQ(pve.attemptCount, 2);
    pve.Attempt("won");
    pve.active = false;
    EXPECT_FALSE(pve.isDeliverable()) << "an inactive consumable rule does not deliver";

    // Equal bounds and no buffer leave 2 as the only possible target, so no chance is involved.
    auto pvp = Pvp("pvp_win", 2, 2, 0);
    pvp->Initialize({pvp});
    EXPECT_EQ(pvp->deliveryTarget, 2);
    pvp->Attempt("PVP_WIN");
    EXPECT_FALSE(pvp->isDeliverable());
    pvp->Attempt("pvp_win");
    EXPECT_TRUE(pvp->isDeliverable());
    pvp->active = false;
    EXPECT_FALSE(pvp->isDeliverable()) << "an inactive consumable rule does not deliver";
    pvp->active = true;
    // Claiming counts the delivery and takes the target away. The rule has to be initialised again
    // before it can aim at another one.
    pvp->Claim(true);
    EXPECT_FALSE(pvp->isInitialized());
    EXPECT_EQ(pvp->deliveryCount, 1);

    SetLimits(0, 24);
    EXPECT_FALSE(Gold(1, 9)->isDeliverable()) << "a limit of 0 never delivers";
}

TEST_F(FreeRewardsTest, ResetsComeAfterTheResetHoursHavePassed) {
    auto gold = Gold(1, 9);
    gold->Attempt("");
    // 24 checks of 3600 s make exactly 86400 s, and a reset needs more than the 24 hours. The next
    // check brings 90000 s, which clears both the attempts and the elapsed time.
    for (int check = 1; check <= 24; ++check) gold->CheckForReset(3600.0);
    EXPECT_EQ(gold->attemptCount, 1) << "86400 s is not more than 24 h";
    gold->CheckForReset(3600.0);
    EXPECT_EQ(gold->attemptCount, 0) << "the 25th check resets";
    EXPECT_EQ(gold->elapseDuration, 0.0);

    // With 0 hours the threshold is 0 s, so 0.5 s is already past it.
    SetLimits(3, 0);
    gold->Attempt("");
    gold->CheckForReset(0.5);
    EXPECT_EQ(gold->attemptCount, 0) << "0 reset hours: any positive time resets";
}

TEST_F(FreeRewardsTest, PvpRulesOfOnePlacementShareATarget) {
    // A fixed seed makes the 40 draws the same on each run, so the check on the set of seen
    // targets does not depend on luck.
    engine::Random::InitState(7);
    std::set<int> seen;
    for (int run = 0; run < 40; ++run) {
        // The draw runs from min + buffer to max, both included: 3 + 1 = 4 up to 6 for the first
        // rule. The second shares its placement text and so takes the same target, despite its own
        // bounds of 10 and 20. For the third, 10 + 5 = 15 lies above the maximum of 11, and the
        // target is 15.
        auto a = Pvp("pvp_win", 3, 6, 1), b = Pvp("pvp_win", 10, 20, 0), c = Pvp("PVP_WIN", 10, 11, 5);
        // One call sets the targets of all the rules in the list, not just that of the rule it is
        // called on.
        a->Initialize({a, b, c});
        EXPECT_EQ(b->deliveryTarget, a->deliveryTarget) << "shared, from the first rule's bounds";
        EXPECT_GE(a->deliveryTarget, 4);
        EXPECT_LE(a->deliveryTarget, 6);
        EXPECT_EQ(c->deliveryTarget, 15) << "another letter case is another group";
        seen.insert(a->deliveryTarget);
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST_F(FreeRewardsTest, DeliveriesOfEachType) {
    Wallet().m_premiumCurrency = 50;
    Gold(1, 9, 10)->Deliver();
    EXPECT_EQ(Wallet().m_premiumCurrency, 60);

    // An energy reward goes to the stock, not to the playable energy. It reaches the manager
    // through gm, so one must be in place before the delivery.
    gm->m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
    EnergyReward energy;
    energy.amount = 2;
    energy.Deliver();
    EXPECT_EQ(gm->EnergySystem()->StockedPlayerEnergy(), 2);

    MultiplierReward multiplier;
    multiplier.amount = 2.0f;
    // The mission's reward already holds the base amount. A multiplier of 2 over a base of 150
    // therefore adds 150 and not 300.
    multiplier.baseGrind = 150.0f;
    gm->m_CurrentSelectedMission->m_missionReward->CurrencyReward() = CurrencyHolder(150, 0, 0);
    const int before = gm->m_CurrentSelectedMission->m_missionReward->CurrencyReward().GrindCurrency();
    multiplier.Deliver();
    EXPECT_EQ(gm->m_CurrentSelectedMission->m_missionReward->CurrencyReward().GrindCurrency(), before + 150);

    PVEConsumableReward pve;
    pve.type = "AS_3";
    pve.amount = 4;
    pve.Deliver();
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 4);
    // A type that is not in the catalogue delivers nothing, and the count stays at 4.
    pve.type = "unknown";
    pve.Deliver();
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 4);
}

TEST_F(FreeRewardsTest, TheDocumentSetsLimitsAndWritesCachesThatRewardersRead) {
    // The limits are cleared first, so the values found after Apply must come from the document.
    SetLimits(0, 0);
    WriteContent(kDocumentPath, kDocument);
    ASSERT_TRUE(InitiateADRewards::Apply());
    EXPECT_EQ(GoldReward::limit, 3);
    EXPECT_EQ(GoldReward::resetHrs, 24);
    EXPECT_EQ(EnergyReward::limit, 2);
    EXPECT_EQ(EnergyReward::resetHrs, 12);
    EXPECT_EQ(PVPConsumableReward::limit, 2);

    // Pairs each cache file with the rule type it holds and the number of rules expected. Gold has
    // 2 because the inactive rule is cached as well; it is held back when deliverability is asked,
    // not when the file is written.
    struct Case {
        const char* file;
        const char* type;
        std::size_t rules;
    } cases[] = {{"FreeGolds.bin", "GoldReward", 2},
                 {"FreeEnergy.bin", "EnergyReward", 1},
                 {"RewardMultiplier.bin", "MultiplierReward", 1},
                 {"PVEConsumableReward.bin", "PVEConsumableReward", 1},
                 {"PVPConsumableReward.bin", "PVPConsumableReward", 1}};
    for (const auto& c : cases) {
        auto* rewarder = BuiltRewarder(c.file, c.type);
        ASSERT_EQ(rewarder->rewards.size(), c.rules) << c.file;
        EXPECT_EQ(rewarder->rewards.front()->TypeName(), c.type);
    }
    auto* golds = BuiltRewarder("FreeGolds.bin", "GoldReward");
    // The rewarder holds its rules through a common base, so a cast is needed to reach the gold
    // fields. It gives null if another type was built.
    auto* first = dynamic_cast<GoldReward*>(golds->rewards[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->active);
    EXPECT_EQ(first->minTier, 2);
    EXPECT_EQ(first->amount, 10);
    EXPECT_FALSE(dynamic_cast<GoldReward*>(golds->rewards[1].get())->active);
    auto* pvp = dynamic_cast<PVPConsumableReward*>(
        BuiltRewarder("PVPConsumableReward.bin", "PVPConsumableReward")->rewards[0].get());
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->placement, "pvp_win");
    EXPECT_EQ(pvp->buffer, 1);
    EXPECT_TRUE(pvp->isInitialized()) << "the enabled rewarder initialised its group";

    // A list of another kind of record is not taken as rewards.
    iCache().SetObject(binding::Bind<std::vector<std::string>>::ToValue({"a"}), "NotRewards.bin",
                       binding::Bind<std::vector<std::string>>::Type());
    EXPECT_TRUE(BuiltRewarder("NotRewards.bin", "string")->rewards.empty());
}

TEST_F(FreeRewardsTest, AMissingOrBrokenDocumentChangesNothing) {
    // 5 differs both from the fixture's 3 and from the document's limits, so finding it at the end
    // shows that neither failed Apply touched it.
    SetLimits(5, 5);
    // No document has been written yet, so this call meets the missing one.
    EXPECT_FALSE(InitiateADRewards::Apply());
    EXPECT_TRUE(Logged("cache: preference is null"));
    // The limit is given through an entity that the document declares itself. Apply turns the
    // whole document down instead of taking part of it.
    WriteContent(
        kDocumentPath,
        "<!DOCTYPE x [<!ENTITY e \"boom\">]><RewardPreference><goldLimit>&e;</goldLimit></RewardPreference>");
    EXPECT_FALSE(InitiateADRewards::Apply());
    EXPECT_EQ(GoldReward::limit, 5);
}

TEST_F(FreeRewardsTest, ARebuiltRewarderCarriesTheCountsOn) {
    WriteContent(kDocumentPath, kDocument);
    ASSERT_TRUE(InitiateADRewards::Apply());
    // Tier 3 lies within the 2 to 4 of the active gold rule, so only the attempts can make the
    // reward unavailable here.
    gm->m_playerProfile->SetCurrentTierIndex(3);
    auto* rewarder = BuiltRewarder("FreeGolds.bin", "GoldReward");
    ASSERT_EQ(rewarder->rewards.size(), 2u);
    ASSERT_TRUE(rewarder->rewardsAvaliable());
    // Three attempts use up the document's gold limit of 3.
    for (int i = 0; i < 3; ++i) rewarder->Attempt("video");
    EXPECT_FALSE(rewarder->rewardsAvaliable());
    // Puts one hour on the reset clock, to be found again after the rebuild.
    rewarder->TimelyUpdate(3600.0);
    // The first rewarder is destroyed at once, so it is gone before its successor is built.
    engine::Object::DestroyImmediate(rewarder->gameObject());

    auto* rebuilt = BuiltRewarder("FreeGolds.bin", "GoldReward");
    EXPECT_FALSE(rebuilt->rewardsAvaliable()) << "the limit holds across screens";
    // The cache file holds the rules as Apply wrote them, before any attempt, so the counts seen
    // here were carried over from the destroyed rewarder.
    auto* rule = dynamic_cast<GoldReward*>(rebuilt->rewards[0].get());
    EXPECT_EQ(rule->attemptCount, 3);
    EXPECT_DOUBLE_EQ(rule->elapseDuration, 3600.0) << "the reset clock goes on";
    // The carried 3600 s and these 82801 s make 86401 s, one second more than 24 hours, so the
    // reset comes. Had the clock started again at 0, the time would fall short.
    rebuilt->TimelyUpdate(23 * 3600.0 + 1);
    EXPECT_TRUE(rebuilt->rewardsAvaliable());
}

}  // namespace
