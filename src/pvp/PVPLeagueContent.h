#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pvp/PVPLeagueMilestoneReward.h"
#include "pvp/PVPLeaguePopUpData.h"
#include "pvp/PVPLeaguePrizeReward.h"
#include "pvp/PVPLeagueRule.h"

/// The lenient reader of a league's reward content, as the league service writes it: key names in any
/// case, each value either JSON or a text holding JSON, whole numbers also as texts. A piece that cannot
/// be read is left out with one logged line, so the caller keeps what it had.
class PVPLeagueContent {
public:
    using json = nlohmann::json;

    /// The value as JSON: a text is parsed, anything else taken as it is; none (logged) for a text that is
    /// not JSON.
    static std::optional<json> Value(const json& value, std::string_view what);
    /// The member whose name equals `key` ignoring case; none when absent or `object` is no object.
    static const json* Find(const json& object, std::string_view key);
    /// The text form: a text as it is, any other value as its JSON.
    static std::string Text(const json& value);
    /// A whole number, given as a number or a text; none (logged) otherwise.
    static std::optional<int> Whole(const json& value, std::string_view what);

    static std::optional<PVPLeaguePopUpData> Popup(const json& value);
    /// The list under "Array" of a "PRIZES", "MILESTONEREWARDS" or "RULES" value.
    static std::optional<std::vector<PVPLeaguePrizeReward>> Prizes(const json& value);
    static std::optional<std::vector<PVPLeagueMilestoneReward>> Milestones(const json& value);
    static std::optional<std::vector<PVPLeagueRule>> Rules(const json& value);
    static std::vector<std::shared_ptr<PVPRewardItem>> Items(const json& value, std::string_view what);

private:
    static std::optional<std::vector<json>> Array(const json& value, std::string_view what);
    static void ReadWhole(const json& object, std::string_view key, int& out);
    static void ReadText(const json& object, std::string_view key, std::string& out);
};
