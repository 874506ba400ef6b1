#include <gtest/gtest.h>

#include "core/persistence/BaseModel.h"
#include "core/persistence/DateTimeJson.h"
#include "core/persistence/ObjectCopier.h"
#include "core/persistence/Poller.h"
#include "core/persistence/RijndaelObject.h"

namespace {

struct Holder {
    int m_a = 0;
    std::vector<int> m_list;
    std::shared_ptr<Holder> m_child;
    static auto JsonFields() {
        return std::make_tuple(JsonField("A", &Holder::m_a), JsonField("List", &Holder::m_list),
                               JsonField("Child", &Holder::m_child));
    }
};

}  // namespace

TEST(PollerTest, BooleanConditionCallsBackOnlyOnChanges) {
    std::vector<bool> seq = {false, true, true, false};
    std::size_t at = 0;
    bool current = false;
    int calls = 0;
    std::vector<bool> states;
    Poller p;
    p.Add<bool*, bool>(
        &current, [](bool* c) { return *c; }, [&] { ++calls; }, [&](bool s) { states.push_back(s); });
    for (bool v : seq) {
        current = v;
        p.Poll();
        ++at;
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST(PollerTest, AbsentReferenceStateIsNeverAChange) {
    std::shared_ptr<std::string> value = std::make_shared<std::string>("a");
    int calls = 0;
    Poller p;
    p.Add<int, std::shared_ptr<std::string>>(
        0, [&](int) { return value; }, [&] { ++calls; });
    value = nullptr;
    p.Poll();
    value = std::make_shared<std::string>("a");  // equal by value to the last one seen
    p.Poll();
    EXPECT_EQ(calls, 0);
    value = std::make_shared<std::string>("b");
    p.Poll();
    EXPECT_EQ(calls, 1);
}

TEST(ObjectCopierTest, CloneIsDeepAndAbsentStaysAbsent) {
    EXPECT_FALSE(ObjectCopier::Clone(std::shared_ptr<Holder>()));
    auto src = std::make_shared<Holder>();
    src->m_a = 5;
    src->m_list = {1, 2};
    src->m_child = std::make_shared<Holder>();
    src->m_child->m_a = 9;
    auto copy = ObjectCopier::Clone(src);
    ASSERT_TRUE(copy && copy->m_child);
    EXPECT_NE(copy->m_child, src->m_child);
    copy->m_child->m_a = 1;
    copy->m_list.push_back(3);
    EXPECT_EQ(src->m_child->m_a, 9);
    EXPECT_EQ(src->m_list.size(), 2u);
    EXPECT_EQ(copy->m_a, 5);
}

TEST(RijndaelObjectTest, RoundTripsTextsAsByteNumbers) {
    RijndaelObject r("0123456789abcdefghijklmnopqrstuvWXYZ-extra", "fedcba9876543210xyz");
    ASSERT_TRUE(r.valid());
    for (std::string t : {"x", "hello world", "Zo\xC3\xAB \xE2\x82\xAC 16 bytes exactly"}) {
        auto enc = r.Encrypt(t);
        ASSERT_TRUE(enc);
        EXPECT_EQ(enc->find_first_not_of("0123456789:"), std::string::npos);
        EXPECT_EQ(r.Decrypt(*enc), t);
    }
    EXPECT_FALSE(r.Encrypt(""));
    EXPECT_FALSE(r.Decrypt("1:2:300"));
    EXPECT_FALSE(r.Decrypt("a:b"));
    RijndaelObject other("ZZZ3456789abcdefghijklmnopqrstuv", "fedcba9876543210");
    auto enc = r.Encrypt("secret text");
    EXPECT_NE(other.Decrypt(*enc), std::optional<std::string>("secret text"));
}

// Cipher texts made outside this code: `openssl enc -aes-256-cbc -K <hex of the key's 32 characters>
// -iv <hex of the IV's 16>`, each byte written as its decimal number.
TEST(RijndaelObjectTest, MatchesAes256CbcKnownAnswers) {
    RijndaelObject r("0123456789abcdefghijklmnopqrstuvWXYZ-extra", "fedcba9876543210xyz");
    ASSERT_TRUE(r.valid());
    const std::pair<std::string, std::string> known[] = {
        {"hello world", "252:76:253:161:196:168:125:58:9:3:124:251:30:206:96:177"},
        {"Zo\xC3\xAB \xE2\x82\xAC 16 bytes exactly",
         "99:194:230:104:55:223:123:20:1:48:118:28:98:16:126:186:117:56:211:225:211:28:167:30:249:212:46:243:"
         "126:"
         "111:207:255"},
    };
    for (const auto& [plain, cipher] : known) {
        EXPECT_EQ(r.Encrypt(plain), std::optional<std::string>(cipher)) << plain;
        EXPECT_EQ(r.Decrypt(cipher), std::optional<std::string>(plain)) << plain;
    }
}

TEST(RijndaelObjectTest, ShortKeyOrIVIsRefused) {
    RijndaelObject r("short", "0123456789abcdef");
    EXPECT_FALSE(r.valid());
    EXPECT_FALSE(r.Encrypt("x"));
}

TEST(BaseModelTest, PropertyChangedReachesSubscribersInOrder) {
    BaseModel m;
    m.OnPropertyChanged("none");  // nobody listening
    std::vector<std::string> seen;
    auto a = [&](BaseModel* s, std::string n) { seen.push_back("a" + n + (s == &m ? "" : "?")); };
    auto b = [&](BaseModel*, std::string n) { seen.push_back("b" + n); };
    m.PropertyChanged.Subscribe(&m, 1, a);
    m.PropertyChanged.Subscribe(&m, 2, b);
    m.PropertyChanged.Unsubscribe(&m, 3);
    m.OnPropertyChanged("X");
    EXPECT_EQ(seen, (std::vector<std::string>{"aX", "bX"}));
}

TEST(DateTimeJsonTest, ParsesBothEndsOrFails) {
    DateTimeJson d;
    EXPECT_FALSE(d.ParseDateTime());
    d.start_sale = "12/01/2026 00:00:00";
    d.end_sale = "12/31/2026 23:59:59";
    EXPECT_TRUE(d.ParseDateTime());
    EXPECT_LT(d.m_startTime, d.m_endTime);
}
