/*
 * Tests the small persistence helpers: change polling, deep copying of records, text encryption,
 * change notification and date parsing. The records at the top name their JSON members through
 * JsonFields, and the copy tests lean on that list: what it names is copied, what it omits stays
 * the target's own. The largest copy test holds ObjectCopier::CopyAsJson against a real write and
 * read through JsonRecord, so both paths must agree on the edge values that Tree carries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/persistence/BaseModel.h"
#include "core/persistence/DateTimeJson.h"
#include "core/persistence/ObjectCopier.h"
#include "core/persistence/Poller.h"
#include "core/persistence/RijndaelObject.h"

namespace {

// A record that can own another of its kind, so a clone shows whether nested objects are
// duplicated or merely shared.
struct Holder {
    int m_a = 0;
    std::vector<int> m_list;
    std::shared_ptr<Holder> m_child;
    static auto JsonFields() {
        return std::make_tuple(JsonField("A", &Holder::m_a), JsonField("List", &Holder::m_list),
                               JsonField("Child", &Holder::m_child));
    }
};

// 200 fits an unsigned byte but would turn into -56 in a signed one, so the round trip shows that
// the enum's underlying type is respected.
enum class Shade : std::uint8_t { Dull = 1, Bright = 200 };

// A value of its own JSON form, which keeps whole numbers only.
struct Point {
    double x = 0;
};
// Rounds to the nearest whole number, so 2.6 is written as 3. The JSON library finds this pair of
// functions by argument lookup, which is why they sit in the same namespace as Point.
void to_json(nlohmann::json& j, const Point& p) {
    j = std::lround(p.x);
}
// Takes the number as it stands. The loss happens only on writing, so a copy that skipped to_json
// would wrongly keep 2.6.
void from_json(const nlohmann::json& j, Point& p) {
    p.x = j.get<double>();
}

struct Leaf {
    float m_f = 1.5f;
    std::string m_s = "leaf";
    int m_reads = 0;  // not in the JSON form: counts the reads
    static auto JsonFields() {
        return std::make_tuple(JsonField("F", &Leaf::m_f), JsonField("S", &Leaf::m_s));
    }
    // Runs after a leaf has been filled from JSON. A copy has to call it too, once per filled
    // leaf, or the counts checked below would differ from those of a real read.
    void OnAfterJsonRead() { ++m_reads; }
};

// Covers the member kinds a copy has to handle: plain numbers, an enum, a type with its own JSON
// form, nested records held by value, pointer and optional, and lists. Several defaults are not
// zero, so that a value left alone can be told from one that was cleared.
struct Tree {
    bool m_on = false;
    std::uint64_t m_big = 0;
    double m_d = 0;
    float m_odd = 2.0f;
    Shade m_shade = Shade::Dull;
    Point m_point;
    Leaf m_byValue;
    // Already present in a new target, which lets the test see whether a copy fills this leaf or
    // replaces it.
    std::shared_ptr<Leaf> m_preset = std::make_shared<Leaf>();
    std::shared_ptr<Leaf> m_unset;
    std::optional<Leaf> m_maybe;
    // Starts with one entry so that a copy which appended would be caught: three source leaves
    // would then give four.
    std::vector<std::shared_ptr<Leaf>> m_leaves{std::make_shared<Leaf>()};
    // This vector packs its bits and hands out proxies instead of bool references, so generic
    // element code needs to cope with it.
    std::vector<bool> m_flags;
    std::vector<std::vector<int>> m_grid;
    // Absent from JsonFields, so a copy must leave the target's 7 even when the source holds 99.
    int m_notSaved = 7;
    static auto JsonFields() {
        return std::make_tuple(JsonField("On", &Tree::m_on), JsonField("Big", &Tree::m_big),
                               JsonField("D", &Tree::m_d), JsonField("Odd", &Tree::m_odd),
                               JsonField("Shade", &Tree::m_shade), JsonField("Point", &Tree::m_point),
                               JsonField("ByValue", &Tree::m_byValue), JsonField("Preset", &Tree::m_preset),
                               JsonField("Unset", &Tree::m_unset), JsonField("Maybe", &Tree::m_maybe),
                               JsonField("Leaves", &Tree::m_leaves), JsonField("Flags", &Tree::m_flags),
                               JsonField("Grid", &Tree::m_grid));
    }
};

// Two members under one name: the JSON form keeps the last, and both read it back.
struct Twice {
    int m_a = 0;
    int m_b = 0;
    static auto JsonFields() {
        return std::make_tuple(JsonField("N", &Twice::m_a), JsonField("N", &Twice::m_b));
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
    // The first poll sees the same false as at registration and the third repeats true, so only
    // the second and fourth polls report, with true and then false.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST(PollerTest, AbsentReferenceStateIsNeverAChange) {
    std::shared_ptr<std::string> value = std::make_shared<std::string>("a");
    int calls = 0;
    Poller p;
    // The getter captures the pointer variable by reference, so each assignment below is what the
    // next poll sees. The sequence a, absent, a, b gives a single call, for b.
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
    // Changing the copy afterwards proves that no storage is shared: the source keeps its child's
    // 9 and its two list entries.
    copy->m_child->m_a = 1;
    copy->m_list.push_back(3);
    EXPECT_EQ(src->m_child->m_a, 9);
    EXPECT_EQ(src->m_list.size(), 2u);
    EXPECT_EQ(copy->m_a, 5);
}

TEST(ObjectCopierTest, ACopyLeavesARecordAsItsJsonFormReadBackWould) {
    Tree plain;
    Tree full;
    full.m_on = true;
    // Lies above the signed 64-bit range and has no exact double, so a detour through either type
    // would change it.
    full.m_big = 18446744073709551557u;
    // The sum is not exactly 0.3, so writing it with too few digits would show up as a difference.
    full.m_d = 0.1 + 0.2;
    full.m_odd = std::nanf("");
    full.m_shade = Shade::Bright;
    full.m_point.x = 2.6;
    // Compares equal to plain zero, which is why the check further down looks at the sign bit.
    full.m_byValue.m_f = -0.0f;
    full.m_byValue.m_reads = 5;
    full.m_preset->m_s = "preset";
    full.m_unset = std::make_shared<Leaf>();
    // The largest finite float; the 1e-45f below is the smallest positive one. Together they test
    // both ends of the conversion.
    full.m_unset->m_f = 3.4028235e38f;
    full.m_maybe = Leaf{};
    full.m_maybe->m_s = "maybe";
    // Null entries are values in their own right and must keep their positions, not be dropped.
    full.m_leaves = {nullptr, std::make_shared<Leaf>(), nullptr};
    full.m_leaves[1]->m_f = 1e-45f;
    full.m_flags = {true, false, true};
    full.m_grid = {{}, {1, -2}};
    full.m_notSaved = 99;
    // This copy shares the pointed-to leaves with full. The lines below therefore replace or clear
    // members of emptied itself; writing through its pointers would change full as well.
    Tree emptied = full;
    emptied.m_odd = -std::numeric_limits<float>::infinity();
    emptied.m_preset = nullptr;
    emptied.m_maybe.reset();
    emptied.m_leaves.clear();

    for (const Tree* source : {&plain, &full, &emptied}) {
        Tree viaDocument;
        JsonRecord::Read(JsonRecord::Write(*source), viaDocument);
        Tree copied;
        // Kept only to compare addresses after the copy. A present source preset must be filled
        // into this same leaf, while a null one must clear the pointer.
        const Leaf* ownPreset = copied.m_preset.get();
        ObjectCopier::CopyAsJson(*source, copied, "");
        EXPECT_EQ(JsonRecord::Write(copied), JsonRecord::Write(viaDocument));
        // What the JSON form leaves out is the target's own: its preset leaf, its counts of reads.
        EXPECT_EQ(copied.m_preset.get(), source->m_preset ? ownPreset : nullptr);
        EXPECT_EQ(copied.m_notSaved, 7);
        EXPECT_EQ(copied.m_byValue.m_reads, viaDocument.m_byValue.m_reads);
        // Exactly one read is counted, even for a source whose own count is 5, because the count
        // is not a JSON member.
        EXPECT_EQ(copied.m_byValue.m_reads, 1);
        if (copied.m_preset) {
            EXPECT_EQ(copied.m_preset->m_reads, 1);
        }
        ASSERT_EQ(copied.m_leaves.size(), source->m_leaves.size());
        for (std::size_t i = 0; i < copied.m_leaves.size(); ++i) {
            EXPECT_EQ(static_cast<bool>(copied.m_leaves[i]), static_cast<bool>(source->m_leaves[i]));
            if (copied.m_leaves[i]) {
                EXPECT_NE(copied.m_leaves[i], source->m_leaves[i]);
            }
        }
    }

    // Known answers: a non-finite number keeps the target's value, the point reads its whole number back.
    auto copy = ObjectCopier::Clone(&full);
    EXPECT_EQ(copy->m_odd, 2.0f);
    EXPECT_EQ(copy->m_point.x, 3.0);
    EXPECT_EQ(copy->m_big, 18446744073709551557u);
    EXPECT_TRUE(std::signbit(copy->m_byValue.m_f));
    EXPECT_EQ(copy->m_leaves[1]->m_f, 1e-45f);
    EXPECT_EQ(copy->m_flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(ObjectCopier::Clone(&emptied)->m_odd, 2.0f);

    const Twice twice{4, 9};
    // The 9 of m_b replaces the 4 of m_a under the shared name, and reading back gives 9 to both.
    EXPECT_EQ(ObjectCopier::Clone(&twice)->m_a, 9);
    EXPECT_EQ(ObjectCopier::Clone(&twice)->m_b, 9);
}

TEST(RijndaelObjectTest, RoundTripsTextsAsByteNumbers) {
    // Key and IV are longer than needed on purpose: only the first 32 and 16 characters count, and
    // the rest is ignored.
    RijndaelObject r("0123456789abcdefghijklmnopqrstuvWXYZ-extra", "fedcba9876543210xyz");
    ASSERT_TRUE(r.valid());
    for (std::string t : {"x", "hello world", "Zo\xC3\xAB \xE2\x82\xAC 16 bytes exactly"}) {
        auto enc = r.Encrypt(t);
        ASSERT_TRUE(enc);
        // The cipher text is plain decimal byte values joined by colons, so it can be stored as
        // ordinary text.
        EXPECT_EQ(enc->find_first_not_of("0123456789:"), std::string::npos);
        EXPECT_EQ(r.Decrypt(*enc), t);
    }
    EXPECT_FALSE(r.Encrypt(""));
    // 300 does not fit in a byte and letters are not numbers; both give an empty result.
    EXPECT_FALSE(r.Decrypt("1:2:300"));
    EXPECT_FALSE(r.Decrypt("a:b"));
    RijndaelObject other("ZZZ3456789abcdefghijklmnopqrstuv", "fedcba9876543210");
    auto enc = r.Encrypt("secret text");
    // A wrong key may fail on the padding or yield garbage, so the test asks only that the
    // original text does not come back.
    EXPECT_NE(other.Decrypt(*enc), std::optional<std::string>("secret text"));
}

// Cipher texts made outside this code: `openssl enc -aes-256-cbc -K <hex of the key's 32 characters>
// -iv <hex of the IV's 16>`, each byte written as its decimal number.
TEST(RijndaelObjectTest, MatchesAes256CbcKnownAnswers) {
    RijndaelObject r("0123456789abcdefghijklmnopqrstuvWXYZ-extra", "fedcba9876543210xyz");
    ASSERT_TRUE(r.valid());
    // Padding fills up the last 16-byte block: the 11 bytes of the first text give 16 numbers, the
    // 25 UTF-8 bytes of the second give 32.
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
    // Five characters cannot fill a 32-byte key. Construction still completes, so a caller learns
    // of the refusal from valid() or from the empty result.
    RijndaelObject r("short", "0123456789abcdef");
    EXPECT_FALSE(r.valid());
    EXPECT_FALSE(r.Encrypt("x"));
}

TEST(BaseModelTest, PropertyChangedReachesSubscribersInOrder) {
    BaseModel m;
    m.OnPropertyChanged("none");  // nobody listening
    std::vector<std::string> seen;
    // Adds a question mark if the sender is not the model itself, so the expected "aX" checks the
    // sender as well as the order.
    auto a = [&](BaseModel* s, std::string n) { seen.push_back("a" + n + (s == &m ? "" : "?")); };
    auto b = [&](BaseModel*, std::string n) { seen.push_back("b" + n); };
    m.PropertyChanged.Subscribe(&m, 1, a);
    m.PropertyChanged.Subscribe(&m, 2, b);
    // Removing an id that was never subscribed has no effect on the two that were.
    m.PropertyChanged.Unsubscribe(&m, 3);
    m.OnPropertyChanged("X");
    EXPECT_EQ(seen, (std::vector<std::string>{"aX", "bX"}));
}

TEST(DateTimeJsonTest, ParsesBothEndsOrFails) {
    DateTimeJson d;
    EXPECT_FALSE(d.ParseDateTime());
    // The month comes first: 12/31 below could not be read as day 12 of a month.
    d.start_sale = "12/01/2026 00:00:00";
    d.end_sale = "12/31/2026 23:59:59";
    EXPECT_TRUE(d.ParseDateTime());
    EXPECT_LT(d.m_startTime, d.m_endTime);
}
