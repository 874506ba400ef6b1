// A league's reward content and custom settings as the league service writes them: the content text read
// leniently into prize bands, milestones, rules and the start popup, and the settings into their fields.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    const std::string text = fuzzsupport::Text(data, size);
    auto league = std::make_shared<KV_Async::KV_League>();
    league->rewardConfigs = std::make_shared<std::vector<std::shared_ptr<KV_Async::KV_RewardConfig>>>();
    league->rewardConfigs->push_back(std::make_shared<KV_Async::KV_RewardConfig>());
    league->rewardConfigs->back()->data["content"] = text;
    league->customConfigs = std::make_shared<std::vector<std::shared_ptr<KV_Async::KV_CustomConfig>>>();
    league->customConfigs->push_back(std::make_shared<KV_Async::KV_CustomConfig>());
    auto object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_object())
        for (auto it = object.begin(); it != object.end(); ++it)
            league->customConfigs->back()->data[it.key()] = it.value();
    PVPLeagueData read(league);
    for (int rank : {-1, 0, 1, 100, 1000}) (void)read.GetUserRewardItem(rank);
    (void)read.GetUserMileStoneRewardItem(100);
    (void)read.GetMaxMileStoneVP();
    (void)read.GetRewardExpiryTimeInDays();
    PVPLeagueData chosen(std::vector<std::shared_ptr<KV_Async::KV_League>>{league, league});
    (void)chosen.isNeweleague;
    return 0;
}
