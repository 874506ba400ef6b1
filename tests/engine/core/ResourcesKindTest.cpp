/*
 * Loads one JSON data file untyped, typed and as text, and checks that the first two give the same
 * object while the text is a separate one.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class KindTestAsset : public DataAsset {
public:
    int m_value = 0;
};
ENGINE_COMPONENT(KindTestAsset) {
    type.Base<DataAsset>().Field("m_value", &KindTestAsset::m_value);
}

class ResourcesKindTest : public testsupport::EngineTest {};

TEST_F(ResourcesKindTest, OneFileGivesOneAssetWhetherLoadedTypedOrThroughAReference) {
    WriteContent("Resources/Data/Thing.json", R"({"type": "KindTestAsset", "m_value": 3})");
    Object* any = Resources::Load("Data/Thing");  // as references in content load it
    auto* typed = Resources::Load<KindTestAsset>("Data/Thing");
    ASSERT_NE(typed, nullptr);
    // Compares pointers, not values: a second copy would also hold 3, yet references and typed
    // loads would then reach different objects.
    EXPECT_EQ(any, typed);
    EXPECT_EQ(Resources::Load<KindTestAsset>("Data/Thing"), typed);
    // The file read as text is still its text.
    auto* text = Resources::Load<TextAsset>("Data/Thing");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(static_cast<Object*>(text), any);
}

}  // namespace
