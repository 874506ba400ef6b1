/*
 * Clones a component that has a live subscriber and checks that the registered field value carries
 * over while the subscription stays with the source, so raising the copy's event reaches nobody.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/EngineTest.h"

namespace {

class Beeper : public engine::Behaviour {
public:
    int volume = 1;
    engine::InstanceEvent<int> Beeped;
};

ENGINE_COMPONENT(Beeper) {
    type.Field("volume", &Beeper::volume);
}

class InstanceEventTest : public testsupport::EngineTest {};

TEST_F(InstanceEventTest, AClonedComponentKeepsItsFieldsButNotTheOriginalsListeners) {
    static_assert(std::is_copy_constructible_v<Beeper>);
    auto* go = engine::GameObject::Create("Beeper");
    auto* original = go->AddComponent<Beeper>();
    // Differs from the default of 1, so a merely default-constructed copy would fail.
    original->volume = 7;
    int heard = 0;
    original->Beeped.Subscribe(this, 1, [&heard](int) { ++heard; });
    auto* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->volume, 7);
    EXPECT_TRUE(copy->Beeped.empty());
    copy->Beeped.Raise(1);
    EXPECT_EQ(heard, 0);
    original->Beeped.Raise(1);
    EXPECT_EQ(heard, 1);
}

}  // namespace
