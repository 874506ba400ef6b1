/*
 * Checks that the copy function registered with each field carries that field's value from one
 * component to another, and that going through the derived type's own field list leaves the base
 * type's fields untouched.
 */
#include "support/EngineTest.h"

namespace {

class CopyBase : public engine::Behaviour {
public:
    int m_base = 0;
};
ENGINE_COMPONENT(CopyBase) {
    type.Field("m_base", &CopyBase::m_base);
}

class CopyDerived : public CopyBase {
public:
    float m_speed = 0;
    std::string m_label;
    engine::Ref<engine::GameObject> m_target;
};
ENGINE_COMPONENT(CopyDerived) {
    type.Base<CopyBase>()
        .Field("m_speed", &CopyDerived::m_speed)
        .Field("m_label", &CopyDerived::m_label)
        .Field("m_target", &CopyDerived::m_target);
}

class FieldCopyTest : public testsupport::EngineTest {};

TEST_F(FieldCopyTest, RegisteredFieldsCopyBetweenObjectsOfTheType) {
    auto* a = engine::GameObject::Create("a")->AddComponent<CopyDerived>();
    auto* b = engine::GameObject::Create("b")->AddComponent<CopyDerived>();
    a->m_speed = 3.5f;
    a->m_label = "x";
    a->m_target = a->gameObject();
    // Differs from b's default of 0, so a copied base field would show in the last check.
    a->m_base = 9;
    for (const auto& f : engine::TypeInfo::Of<CopyDerived>().fields) {
        ASSERT_TRUE(f.copy) << f.name;
        // The destination comes first: b takes a's value.
        f.copy(*b, *a);
    }
    EXPECT_EQ(b->m_speed, 3.5f);
    EXPECT_EQ(b->m_label, "x");
    EXPECT_EQ(b->m_target.get(), a->gameObject());
    EXPECT_EQ(b->m_base, 0);  // the base type's fields are registered on the base
}

}  // namespace
