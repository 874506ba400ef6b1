/*
 * Parses a built-in JSON text into prize bands at start and logs how many there are. Start first
 * checks the text as loose JSON, then DecompressDataObject turns the inner object into a typed
 * PrizeList, whose rows are moved into m_prizes. The milestones in the sample are not read here.
 */
#include "menu/devtools/TestLeagueStruct.h"

#include <nlohmann/json.hpp>

ENGINE_COMPONENT(TestLeagueStruct) {}

const char* const TestLeagueStruct::kSample = R"({
 "PRIZES": {"Array": [
  {"Index": "0", "StartRank": "1", "EndRank": "99", "RankArray": [
   {"ItemType": 3, "ItemKey": "GRIND", "ItemCount": 500},
   {"ItemType": 1, "ItemKey": "mg_1_normal", "ItemCount": 1}]},
  {"Index": "1", "StartRank": "100", "EndRank": "999", "RankArray": [
   {"ItemType": 3, "ItemKey": "GRIND", "ItemCount": 200},
   {"ItemType": 1, "ItemKey": "mg_1_normal", "ItemCount": 1}]}]},
 "MILESTONEREWARDS": {"Array": [
  {"Index": "0", "MileStoneVP": "50", "RankArray": [
   {"ItemType": 3, "ItemKey": "GRIND", "ItemCount": 100},
   {"ItemType": 1, "ItemKey": "mg_1_normal", "ItemCount": 1}]},
  {"Index": "1", "MileStoneVP": "100", "RankArray": [
   {"ItemType": 3, "ItemKey": "GRIND", "ItemCount": 150},
   {"ItemType": 1, "ItemKey": "mg_1_normal", "ItemCount": 1}]}]}
})";

void TestLeagueStruct::Start() {
    // Cleared first, so that an early return leaves an empty list and not the rows of a previous
    // run.
    m_prizes.clear();
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // then fails the is_object test.
    const auto top = nlohmann::json::parse(kSample, nullptr, false);
    if (!top.is_object() || !top.contains("PRIZES")) return;
    // The value is parsed again from its own text, as a nested document of the league's data would be.
    const auto prizes = nlohmann::json::parse(top["PRIZES"].dump(), nullptr, false);
    if (!prizes.is_object() || !prizes.contains("Array")) return;
    engine::Debug::LogError("Array");
    if (auto list = DecompressDataObject<PrizeList>(prizes.dump())) m_prizes = std::move(list->Array);
    if (!m_prizes.empty()) engine::Debug::LogError(std::to_string(m_prizes.size()));
}
