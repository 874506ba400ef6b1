/*
 * Checks the text a failed assertion shows for engine values and game enumerations. PrintToString
 * finds the printer for each type, so a single table of printed and expected strings covers them
 * all. EnumName, which gives a bare name without its type, is then checked by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/foundations/TypeInfoScript.h"
#include "core/shared/eMissionCategory.h"
#include "core/shared/eVehicleType.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "support/Printers.h"

namespace {

using testing::PrintToString;

// A failed check prints these values as the expected texts below, never as bytes.
TEST(TestPrintersTest, ValuesPrintByComponentAndEnumerationsByName) {
    // Floats print in the shortest form that reads back as the same float: 2 * (1/3) becomes
    // 0.6666667, while 0.1f stays 0.1. A Color built from three numbers shows an alpha of 1. An
    // enumeration value without a name falls back to its number in parentheses.
    const std::pair<std::string, std::string> cases[] = {
        {PrintToString(engine::Color(1.0f, 0.5f, 0.1f)), "RGBA(1, 0.5, 0.1, 1)"},
        {PrintToString(engine::Vector3(0.1f, -2.0f, 1e-7f)), "Vector3(0.1, -2, 1e-07)"},
        {PrintToString(engine::Vector3(1.0f, 2.0f, 3.0f) * (1.0f / 3.0f)),
         "Vector3(0.33333334, 0.6666667, 1)"},
        {PrintToString(engine::Quaternion::identity()), "Quaternion(0, 0, 0, 1)"},
        {PrintToString(engine::Vector3Int(1, -2, 3)), "Vector3Int(1, -2, 3)"},
        {PrintToString(eVehicleType::HIGHALTITUDE), "eVehicleType::HIGHALTITUDE"},
        {PrintToString(eMissionCategory::None), "eMissionCategory(999)"},
        {PrintToString(TypeInfoScript::WeaponGroup::Rocket), "TypeInfoScript::WeaponGroup::Rocket"},
        {PrintToString(TypeInfoScript::WeaponGroup::Countermeasure),
         "TypeInfoScript::WeaponGroup::Countermeasure"},
        {PrintToString(static_cast<TypeInfoScript::WeaponGroup>(3)), "TypeInfoScript::WeaponGroup(3)"},
    };
    for (const auto& [printed, expected] : cases) EXPECT_EQ(printed, expected);
    EXPECT_EQ(testsupport::EnumName(eVehicleType::LOWALITITUDE), "LOWALITITUDE");
    // Without a name, EnumName joins the type and the number with no parentheses: 7 gives
    // eVehicleType7.
    EXPECT_EQ(testsupport::EnumName(static_cast<eVehicleType>(7)), "eVehicleType7");
}

}  // namespace
