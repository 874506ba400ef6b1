/*
 * Registers a behaviour whose methods take nothing, a plain value and a const reference, then
 * checks the argument type recorded for each: null for no parameter, otherwise a pointer to its
 * type_info.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class ArgTypeProbe : public Behaviour {
public:
    void None() {}
    void ByInt(int) {}
    void ByText(const std::string&) {}
};
ENGINE_COMPONENT(ArgTypeProbe) {
    type.Method("None", &ArgTypeProbe::None)
        .Method("ByInt", &ArgTypeProbe::ByInt)
        .Method("ByText", &ArgTypeProbe::ByText);
}

}  // namespace

TEST(MethodArgTypeTest, RegisteredMethodsTellTheirParameterType) {
    const TypeInfo& t = TypeInfo::Of<ArgTypeProbe>();
    ASSERT_NE(t.FindMethod("None"), nullptr);
    EXPECT_EQ(t.FindMethod("None")->argType, nullptr);
    ASSERT_NE(t.FindMethod("ByInt")->argType, nullptr);
    EXPECT_EQ(*t.FindMethod("ByInt")->argType, typeid(int));
    // typeid ignores the reference and the const beneath it, so a const std::string& parameter
    // compares equal to plain std::string.
    EXPECT_EQ(*t.FindMethod("ByText")->argType, typeid(std::string));
}
