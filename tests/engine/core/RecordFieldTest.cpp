/*
 * Loads prefabs whose component holds plain records, one by itself and several in a vector, and
 * checks that each record is filled member by member. ContentFields ties JSON names to members,
 * and the component registers the records like ordinary fields. Members that are absent or of the
 * wrong type keep the values of their initialisers.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "support/EngineTest.h"

namespace {

// The initialisers double as the defaults for content, so changing one changes what documents that
// omit the member load as.
struct Slot {
    std::string label = "none";
    int count = 3;
    engine::Ref<engine::GameObject> target;
    static auto ContentFields() {
        return std::make_tuple(std::pair{"label", &Slot::label}, std::pair{"count", &Slot::count},
                               std::pair{"target", &Slot::target});
    }
};

class SlotHolder : public engine::Behaviour {
public:
    std::vector<Slot> slots;
    Slot single;
};

ENGINE_COMPONENT(SlotHolder) {
    type.Field("slots", &SlotHolder::slots).Field("single", &SlotHolder::single);
}

class RecordFieldTest : public testsupport::EngineTest {};

TEST_F(RecordFieldTest, RecordsReadMemberByMemberAndTheirReferencesFollowClones) {
    WriteContent("Resources/Prefabs/Holder.json", R"({"object": {"name": "Holder",
        "components": [{"type": "SlotHolder", "slots": [{"label": "a", "target": {"ref": "Child"}}, {"count": 7}],
                        "single": {"label": "s", "unknown": 1}}],
        "children": [{"name": "Child"}]}})");
    auto* holder = engine::Resources::Load<SlotHolder>("Prefabs/Holder");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->slots.size(), 2u);
    EXPECT_EQ(holder->slots[0].label, "a");
    EXPECT_EQ(holder->slots[0].count, 3) << "missing members keep their defaults";
    EXPECT_EQ(holder->slots[1].count, 7);
    EXPECT_FALSE(holder->slots[1].target);
    // The "unknown" entry matches no pair in ContentFields and does not keep "label" from being
    // read.
    EXPECT_EQ(holder->single.label, "s");
    ASSERT_TRUE(holder->slots[0].target);
    EXPECT_EQ(holder->slots[0].target->name(), "Child");
    auto* copy = engine::Instantiate(holder);
    ASSERT_NE(copy, nullptr);
    // The clone's reference must point at the clone's own child; one still pointing at the
    // original's child would fail here.
    EXPECT_EQ(copy->slots[0].target.get(), copy->transform()->Find("Child")->gameObject());
}

TEST_F(RecordFieldTest, AMalformedRecordIsReportedNotFatal) {
    WriteContent("Resources/Prefabs/Bad.json", R"({"object": {"name": "Bad",
        "components": [{"type": "SlotHolder", "single": 5, "slots": [{"count": "many"}]}]}})");
    auto* holder = engine::Resources::Load<SlotHolder>("Prefabs/Bad");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->single.label, "none");
    // The element is still added to the vector although its count, a text, could not be read.
    EXPECT_EQ(holder->slots.at(0).count, 3);
    EXPECT_FALSE(log().empty());
}

}  // namespace
