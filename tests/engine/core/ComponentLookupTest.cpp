#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual int Hit() = 0;
};

class Armour : public Behaviour, public IDamageable {
public:
    int Hit() override { return 7; }
};
ENGINE_COMPONENT(Armour) {
    type.Base<Behaviour>();
}

class HeavyArmour : public Armour {};  // registered without naming its base
ENGINE_COMPONENT(HeavyArmour) {}

class Plain : public Behaviour {};  // never registered

class Other : public Behaviour {};

using LookupTest = testsupport::EngineTest;

TEST_F(LookupTest, LookupsFindBasesInterfacesAndUnregisteredTypesAndMissTheRest) {
    GameObject* go = GameObject::Create("unit");
    auto* plain = go->AddComponent<Plain>();
    auto* heavy = go->AddComponent<HeavyArmour>();
    auto* armour = go->AddComponent<Armour>();
    // Asked twice: the second answer comes from what the type records learnt from the first.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(go->GetComponent<Plain>(), plain);
        EXPECT_EQ(go->GetComponent<Behaviour>(), plain);
        EXPECT_EQ(go->GetComponent<Armour>(), heavy);  // a derived type whose record names no base
        EXPECT_EQ(go->GetComponent<HeavyArmour>(), heavy);
        EXPECT_EQ(go->GetComponent<Other>(), nullptr);
        EXPECT_EQ(go->GetComponents<Armour>(), (std::vector<Armour*>{heavy, armour}));
        EXPECT_EQ(go->GetComponents<Behaviour>().size(), 3u);
        // An interface sits at another offset inside the object: the pointer handed back must be adjusted.
        auto hit = go->GetComponents<IDamageable>();
        ASSERT_EQ(hit.size(), 2u);
        EXPECT_EQ(hit[0], static_cast<IDamageable*>(heavy));
        EXPECT_EQ(hit[1], static_cast<IDamageable*>(armour));
        EXPECT_EQ(hit[1]->Hit(), 7);
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
        EXPECT_EQ(FindObjectsOfType<IDamageable>().size(), 2u);
        EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
    }
}

}  // namespace
