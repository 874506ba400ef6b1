/*
 * Tests a dictionary that keeps its entries in a map and mirrors them into two parallel lists,
 * keys and values, for saving. OnBeforeSerialize fills the lists from the map and
 * OnAfterDeserialize rebuilds the map from them; between these calls the two sides may differ. The
 * last test reads a damage table, keyed by unit group, from the same JSON layout.
 */
#include <gtest/gtest.h>

#include "combat/units/DamageContainer.h"
#include "combat/units/DamageValues.h"
#include "core/persistence/StrFltDictionary.h"

TEST(UDictionaryTest, MirrorsIntoListsAndRebuildsTheSameEntries) {
    StrFltDictionary d;
    d.Add("a", 1.0f);
    d["b"] = 2.0f;
    d.Add(std::pair<std::string, float>("c", 3.0f));
    // The lists stay as they were through Add and operator[], so this call has to come before they
    // are read.
    d.OnBeforeSerialize();
    ASSERT_EQ(d.keys.size(), 3u);
    ASSERT_EQ(d.values.size(), 3u);
    StrFltDictionary back;
    back.keys = d.keys;
    back.values = d.values;
    back.OnAfterDeserialize();
    EXPECT_EQ(back.Count(), 3u);
    EXPECT_FLOAT_EQ(back.at("b"), 2.0f);

    nlohmann::json j = d;
    auto fromJson = j.get<StrFltDictionary>();
    EXPECT_FLOAT_EQ(fromJson.at("c"), 3.0f);
}

TEST(UDictionaryTest, ClearAndPairRemovalActOnTheMapOnly) {
    StrFltDictionary d;
    d.Add("a", 1.0f);
    d.OnBeforeSerialize();
    // Removal by pair looks at the key alone: the stored value is 1, yet 99 removes it.
    EXPECT_TRUE(d.Remove(std::pair<std::string, float>("a", 99.0f)));
    EXPECT_FALSE(d.ContainsKey("a"));
    d.Add("x", 1.0f);
    d.Clear();
    EXPECT_EQ(d.Count(), 0u);
    // The one key left is "a" from the earlier OnBeforeSerialize. "x" never reached the lists, and
    // Clear() does not touch them.
    EXPECT_EQ(d.keys.size(), 1u);
    EXPECT_FALSE(d.Contains(std::pair<std::string, float>("x", 1.0f)));
}

TEST(UDictionaryTest, UntypedAccessIgnoresOtherTypes) {
    StrFltDictionary d;
    d.Add("k", 4.0f);
    // An int is not a key of this dictionary, so the lookup gives an empty result and does not
    // throw.
    EXPECT_FALSE(d.Get(std::any(5)).has_value());
    EXPECT_EQ(d.Get(std::any(std::string("k"))), 4.0f);
    // The key fits but the value has the wrong type, so the 4 stays.
    d.Set(std::any(std::string("k")), std::any(std::string("not a float")));
    EXPECT_FLOAT_EQ(d.at("k"), 4.0f);
    EXPECT_FALSE(d.Contains(std::any(3.0)));
    d.Add(std::any(1), std::any(2.0f));
    EXPECT_EQ(d.Count(), 1u);
}

TEST(UDictionaryTest, InvalidListsFailTheRebuild) {
    StrFltDictionary twice;
    // A repeated key cannot be rebuilt into a map and throws, so neither value wins silently.
    twice.keys = {"a", "a"};
    twice.values = {1, 2};
    EXPECT_THROW(twice.OnAfterDeserialize(), std::invalid_argument);
    StrFltDictionary shortValues;
    shortValues.keys = {"a", "b"};
    // Two keys with one value: the second key has no partner, which is reported as out_of_range.
    shortValues.values = {1};
    EXPECT_THROW(shortValues.OnAfterDeserialize(), std::out_of_range);
    float v = 0;
    EXPECT_FALSE(shortValues.TryGetValue("zz", v));
}

TEST(UDictionaryTest, DamagePerUnitGroupReadsTheGroupsAsTheirNumbers) {
    // Saved enumerations are numbers: 5 is the tank group, 1 infantry.
    auto damage = nlohmann::json::parse(R"({"keys": [5, 1], "values": [40, 2.5]})").get<DamageContainer>();
    EXPECT_FLOAT_EQ(damage.at(TypeInfoScript::UnitGroup::TANK), 40.0f);
    EXPECT_FLOAT_EQ(damage.at(TypeInfoScript::UnitGroup::INFANTRY), 2.5f);
    EXPECT_FALSE(damage.ContainsKey(TypeInfoScript::UnitGroup::NONE));
    const DamageValues none, tank(TypeInfoScript::UnitGroup::TANK, 40.0f);
    EXPECT_EQ(none.m_key, TypeInfoScript::UnitGroup::NONE);
    EXPECT_FLOAT_EQ(none.m_value, 0.0f);
    EXPECT_FLOAT_EQ(tank.m_value, damage.at(tank.m_key));
}
