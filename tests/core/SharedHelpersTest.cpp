/*
 * Exercises the shared helpers for offers, number and time texts, parsing, collections, child
 * lookup, periodic timers and component copies. The fixture clears the stored preferences and
 * freezes the wall clock at 10:00 on 26 December 2026 with no local offset, so the expected
 * durations are exact. The clock is shared state, so teardown hands it back to the system before
 * the next test runs. Small fake items and a receiver component stand where the game's own types
 * would be, and the helpers reach them through member names.
 */
#include <set>

#include "core/foundations/Extensions.h"
#include "core/foundations/IEnumeratorExtension.h"
#include "core/foundations/ListExtension.h"
#include "core/foundations/MathsUtils.h"
#include "core/foundations/MorlanExtensions.h"
#include "core/foundations/StringOperations.h"
#include "core/foundations/UtilityClass.h"
#include "core/foundations/stringExtension.h"
#include "core/persistence/Timer.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "support/EngineTest.h"

using namespace std::chrono;
using GeneralUtils::UtilityClass;

namespace {

// Marks its discount with a plain field, while the fake below answers through a method.
// HasOfferStarted takes both kinds.
struct FakePricingItem {
    bool isDiscounted = true;
    std::string Extra_2, Extra_3, Extra_4;
    double premium = 0;
    double GetPrice(const std::string& currency) const { return currency == "premium" ? premium : 0; }
};

struct FakeOldItem {
    std::string discounted = "Y";
    std::string Extra_4;
    bool IsOnDiscount() const { return discounted == "y" || discounted == "Y"; }
};

class SharedHelpersTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        engine::WallClock::SetLocalOffset(minutes(0));
        engine::WallClock::Freeze(sys_days{2026y / 12 / 26} + hours(10));
    }
    void TearDown() override {
        engine::WallClock::UseSystem();
        EngineTest::TearDown();
    }
};

class TimelyReceiver : public engine::Behaviour {
public:
    std::vector<double> seen;
    void TimelyUpdate(double s) { seen.push_back(s); }
};
// The test gives the Timer no reference to this receiver, so its rounds arrive through the method
// name registered here.
ENGINE_COMPONENT(TimelyReceiver) {
    type.Method("TimelyUpdate", &TimelyReceiver::TimelyUpdate);
}

TEST_F(SharedHelpersTest, OfferTimingFollowsTheGameClock) {
    FakePricingItem item;
    // Start and end are joined by a semicolon. The window runs from 09:00 to 11:00, which is 7200
    // seconds, and at the frozen 10:00 there are 3600 left.
    item.Extra_4 = "12/26/2026 09:00:00;12/26/2026 11:00:00";
    EXPECT_DOUBLE_EQ(UtilityClass::GetTimeDurationForOffer(item), 7200.0);
    EXPECT_DOUBLE_EQ(UtilityClass::GetTimeLeftInOffer(item), 3600.0);
    EXPECT_TRUE(UtilityClass::HasOfferStarted(&item));
    // The timers' clock, once it exists, is the game clock.
    AsyncController::Instance().m_timeManager =
        std::make_shared<TimerManager>(engine::WallClock::Now() + hours(2));
    // The game clock now reads 12:00, an hour past the end. HasOfferStarted therefore means the
    // offer is running now, not merely that its start has passed, and the time left goes below
    // zero instead of stopping there.
    EXPECT_FALSE(UtilityClass::HasOfferStarted(&item));
    EXPECT_LT(UtilityClass::GetTimeLeftInOffer(item), 0.0);

    // A window of five seconds counts as started although it closed years before the clock's time.
    // The discount mark still decides: with "n" the same window is refused.
    FakeOldItem shortWindow;
    shortWindow.Extra_4 = "01/01/2020 00:00:00;01/01/2020 00:00:05";
    EXPECT_TRUE(UtilityClass::HasOfferStarted(&shortWindow));
    shortWindow.discounted = "n";
    EXPECT_FALSE(UtilityClass::HasOfferStarted(&shortWindow));

    // A missing half, or halves that do not parse as dates, must read as no offer with zero
    // length, not throw.
    for (const char* bad : {"", "null", "12/26/2026 09:00:00", "garbage;more"}) {
        item.Extra_4 = bad;
        EXPECT_FALSE(UtilityClass::HasOfferStarted(&item)) << bad;
        EXPECT_EQ(UtilityClass::GetTimeDurationForOffer(item), 0.0) << bad;
    }
    // The cast gives the template an item type to deduce from; a bare nullptr has none.
    EXPECT_FALSE(UtilityClass::HasOfferStarted(static_cast<FakePricingItem*>(nullptr)));
}

TEST_F(SharedHelpersTest, OfferTextsPercentAndBaseReward) {
    FakePricingItem item;
    item.premium = 150;
    // With no percent text the answer is -1, which callers must not take for a real percentage.
    EXPECT_EQ(UtilityClass::GetOfferPercent(item), -1);
    EXPECT_EQ(UtilityClass::GetBaseRewardVal(item), 150);
    item.Extra_3 = "Offer;Second";
    EXPECT_EQ(UtilityClass::GetBaseRewardVal(item), 150);
    item.Extra_2 = "50";
    // The price already includes the extra 50 percent, so the base is 150 / 1.5 = 100.
    EXPECT_EQ(UtilityClass::GetBaseRewardVal(item), 100);
    item.Extra_2 = "-100";
    // At -100 percent the divisor 1 + (-1) is zero, and the answer is 0 instead of an infinite
    // value turned into an integer.
    EXPECT_EQ(UtilityClass::GetBaseRewardVal(item), 0);
    item.premium = 2.5;  // halves to even
    // Extra_2 still holds "-100", yet the result is the rounded price: without offer texts in
    // Extra_3 the percent is not applied.
    item.Extra_3.clear();
    EXPECT_EQ(UtilityClass::GetBaseRewardVal(item), 2);
    item.Extra_3 = "Offer;Second";
    EXPECT_EQ(UtilityClass::GetItemText(item, true), "Offer");
    EXPECT_EQ(UtilityClass::GetItemText(item, false), "Second");
    item.Extra_3 = "a;b;c";
    // Exactly two parts are expected, so three give no text at all, not the first one.
    EXPECT_FALSE(UtilityClass::GetItemText(item, true));
}

TEST_F(SharedHelpersTest, TimeAndNumberTexts) {
    EXPECT_EQ(UtilityClass::CovertTimeToString(0), "00:00");
    // Minutes are not folded into hours here. 3600 still shows as 60:00, and one second more falls
    // back to 00:00.
    EXPECT_EQ(UtilityClass::CovertTimeToString(3601), "00:00");
    EXPECT_EQ(UtilityClass::CovertTimeToString(3600), "60:00");
    EXPECT_EQ(UtilityClass::CovertTimeToString(75), "01:15");
    // The sum is one day, one hour, one minute and one second. The day part appears when there is
    // a day to show, while the hours stay even at zero, as the next line checks.
    EXPECT_EQ(stringExtension::ToTime(86400 + 3600 + 61), "01:01:01:01");
    EXPECT_EQ(stringExtension::ToTime(59), "00:00:59");
    // The second argument is the number of decimals. Hours are added when needed, so 3725 seconds
    // become 01:02:05, while negative times are held at zero and a huge one turns into "DNF".
    EXPECT_EQ(GeneralUtils::StringOperations::ConvertToTimeString(65.25, 2), "01:05.25");
    EXPECT_EQ(GeneralUtils::StringOperations::ConvertToTimeString(100000, 2), "DNF");
    EXPECT_EQ(GeneralUtils::StringOperations::ConvertToTimeString(-4, 0), "00:00");
    EXPECT_EQ(GeneralUtils::StringOperations::ConvertToTimeString(3725, 0), "01:02:05");
    EXPECT_EQ(GeneralUtils::StringOperations::InputCommasIntoNumberString("1234567"), "1,234,567");
    // The sign must not count as a digit when grouping by threes, or this would come out as
    // "-,123,456".
    EXPECT_EQ(GeneralUtils::StringOperations::InputCommasIntoNumberString("-123456"), "-123,456");
    EXPECT_EQ(GeneralUtils::StringOperations::InputCommasIntoNumberString("999"), "999");
    // The second argument is the most decimals shown, not a fixed number: two places still give
    // 1.5M, not 1.50M.
    EXPECT_EQ(Extensions::ToUnit(1500000, 2), "1.5M");
    EXPECT_EQ(Extensions::ToUnit(10000, 0), "10K");
    EXPECT_EQ(Extensions::ToUnit(12345, 1), "12.3K");
    EXPECT_EQ(Extensions::ToUnit(9999, 1), "9999");
    // Each unit starts only above its threshold: a million is still thousands, a billion still millions.
    EXPECT_EQ(Extensions::ToUnit(1, 2), "1");
    EXPECT_EQ(Extensions::ToUnit(1000000, 0), "1000K");
    EXPECT_EQ(Extensions::ToUnit(1000001, 0), "1M");
    EXPECT_EQ(Extensions::ToUnit(1000000000, 2), "1000M");
    EXPECT_EQ(Extensions::ToUnit(1500000000, 2), "1.5B");
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_DOUBLE_EQ(Extensions::Precision(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(Extensions::Precision(3.5, 0), 4.0);
    // Wraps into the range from 0 up to 10. A plain C++ remainder would leave -1 negative.
    EXPECT_FLOAT_EQ(Extensions::Repeat(-1, 0, 10), 9);
    EXPECT_FLOAT_EQ(Extensions::Repeat(12, 0, 10), 2);
    EXPECT_EQ(stringExtension::ToFormat(7, "x{0:D3}y"), "x007y");
}

TEST_F(SharedHelpersTest, TextConversions) {
    EXPECT_TRUE(stringExtension::ToBool("TRUE"));
    EXPECT_FALSE(stringExtension::ToBool("yes"));
    EXPECT_FLOAT_EQ(stringExtension::ToFloat("1.5"), 1.5f);
    // The decimal sign is a point whatever the locale, and text that does not parse gives zero.
    EXPECT_FLOAT_EQ(stringExtension::ToFloat("1,5"), 0.0f);
    auto v = stringExtension::ToVector("1 2.5");
    EXPECT_FLOAT_EQ(v.y, 2.5f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
    auto w = GeneralUtils::MathsUtils::ConvertStringToVector3("(1.5,2,-3)");
    EXPECT_FLOAT_EQ(w.x, 1.5f);
    EXPECT_FLOAT_EQ(w.z, -3.0f);
    // 10 * 3600 + 1 * 60 + 2 = 36062. Text that does not fit the format gives zero.
    EXPECT_DOUBLE_EQ(stringExtension::ToSeconds("10:01:02", "HH:mm:ss"), 36062.0);
    EXPECT_DOUBLE_EQ(stringExtension::ToSeconds("10-01", "HH:mm:ss"), 0.0);
    EXPECT_EQ(stringExtension::GetComponent("a/b/c", 1), "b");
    // An index past the last part gives empty text, not an error.
    EXPECT_EQ(stringExtension::GetComponent("a/b/c", 3), "");
    EXPECT_EQ(stringExtension::GetComponent("", 0), "");
    // One minute before the frozen 10:00.
    EXPECT_EQ(stringExtension::SecondsPased("12/26/2026 09:59:00"), 60);
    EXPECT_EQ(stringExtension::SecondsPased("not a date"), 0);
}

TEST_F(SharedHelpersTest, FirstOrLastHoldsAtEitherEndAndNotBetween) {
    const std::vector<std::string> items = {"a", "b", "c"};
    struct Case {
        const char* item;
        bool first, last;
    } cases[] = {{"a", true, false}, {"b", false, false}, {"c", false, true}, {"x", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IEnumeratorExtension::IsFirst(items, std::string(c.item)), c.first) << c.item;
        EXPECT_EQ(IEnumeratorExtension::IsLast(items, std::string(c.item)), c.last) << c.item;
        EXPECT_EQ(IEnumeratorExtension::IsFirstOrLast(items, std::string(c.item)), c.first || c.last)
            << c.item;
    }
    // An empty sequence has no ends, so even a default value matches nothing. A single element is
    // both ends at once.
    EXPECT_FALSE(IEnumeratorExtension::IsFirstOrLast(std::vector<std::string>{}, std::string()));
    EXPECT_TRUE(IEnumeratorExtension::IsFirstOrLast(std::vector<int>{7}, 7));
}

TEST_F(SharedHelpersTest, WeightedRandomNeverPicksAZeroWidthFirstEntry) {
    std::vector<std::string> items = {"a", "b", "c"};
    std::function<int(const std::string&)> one = [](const std::string&) { return 1; };
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(*IEnumeratorExtension::Random(items, one, 3));
    EXPECT_EQ(seen.count("a"), 0u);
    EXPECT_EQ(seen.count("c"), 1u);
    // The weight function is empty and would throw if called, so an empty list has to return
    // before it asks for weights.
    EXPECT_FALSE(IEnumeratorExtension::Random(std::vector<int>{}, std::function<int(const int&)>(), 3));
    EXPECT_TRUE(IEnumeratorExtension::IsFirst(items, std::string("a")));
    EXPECT_TRUE(IEnumeratorExtension::IsLast(items, std::string("c")));
    std::vector<int> list = {1, 2, 3, 4, 5};
    ListExtension::Shuffle(list);
    // The shuffled order is random. Sorting first checks what must hold for any order: no element
    // is lost or doubled.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
    OrderedMap<std::string, float> table;
    // Sums follow the order of insertion, not of keys: "x" stays 0.2 and "a" becomes 0.2 + 0.3 =
    // 0.5.
    table.Set("x", 0.2f);
    table.Set("a", 0.3f);
    UtilityClass::ConvertToCumulativeProbablity(table);
    EXPECT_FLOAT_EQ(*table.Find("a"), 0.5f);
}

TEST_F(SharedHelpersTest, ChildLookups) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a");
    auto* deep = engine::GameObject::Create("target");
    auto* b = engine::GameObject::Create("target");
    // This must be attached before b. Search goes down into the first child before it looks at the
    // next, so it meets the deep target first, while GetChildByName returns the direct child.
    a->transform()->SetParent(root->transform(), false);
    deep->transform()->SetParent(a->transform(), false);
    b->transform()->SetParent(root->transform(), false);
    EXPECT_EQ(UtilityClass::GetChildByName(root->transform(), "target"), b->transform());
    EXPECT_EQ(MorlanExtensions::Extensions::Search(root->transform(), "target"), deep->transform());
    EXPECT_EQ(UtilityClass::GetChildByName(root->transform(), "none"), nullptr);
}

TEST_F(SharedHelpersTest, PeriodicTimerReportsTimeAwayThenEachRound) {
    // The stored time has to be there before the Timer is added, and so does the receiver, because
    // the first round runs during the add. From 09:00 to the frozen 10:00 is 3600 seconds.
    engine::PlayerPrefs::SetString("DefaultTimeKey", "12/26/2026 09:00:00");
    auto* go = engine::GameObject::Create("rewards");
    auto* receiver = go->AddComponent<TimelyReceiver>();
    go->AddComponent<Timer>()->updateRate = 1.0f;  // enabled on add: the first round ran already
    ASSERT_EQ(receiver->seen.size(), 1u);
    EXPECT_DOUBLE_EQ(receiver->seen[0], 3600.0);
    // The reported value comes from the wall clock, so five seconds of it pass here although a
    // single frame runs.
    engine::WallClock::Advance(seconds(5));
    Frames(1);
    ASSERT_EQ(receiver->seen.size(), 2u);
    EXPECT_DOUBLE_EQ(receiver->seen[1], 5.0);
    Frames(30);  // half a second: the next round waits a second of game time
    EXPECT_EQ(receiver->seen.size(), 2u);
}

#include "core/foundations/SceneObjectExtension.h"
#include "core/persistence/TimeManagerScript.h"

TEST_F(SharedHelpersTest, ComponentCopiesTakeTheTypesOwnFields) {
    auto* src = engine::GameObject::Create("src")->AddComponent<Timer>();
    // Both values are set after the source was added, so finding them on the copy shows they came
    // from this instance.
    src->updateRate = 4.0f;
    src->timePrefsKey = "copied";
    auto* other = engine::GameObject::Create("dst");
    auto* copy = SceneObjectExtension::AddComponent<Timer>(other, src);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->gameObject(), other);
    EXPECT_EQ(copy->timePrefsKey, "copied");
    EXPECT_FLOAT_EQ(copy->updateRate, 4.0f);
    // The target's type differs from the source's, so nothing is copied and the answer is null.
    auto* different = other->AddComponent<TimeManagerScript>();
    EXPECT_EQ(SceneObjectExtension::GetCopyOf<Timer>(different, src), nullptr);
}

}  // namespace
