#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engagement/redeem/ReedemRewardData.h"

namespace KVPlugins::ReedemRewardAPI {

/// One redemption of a promotional code with the redeem service: answered locally when the code is
/// already settled, else checked with the service; a successful redemption is acknowledged to the
/// service once. The result goes to the caller's callback exactly once. Main thread only.
class ReedemReward : public std::enable_shared_from_this<ReedemReward> {
public:
    using ReedemRewardDelegate = std::function<void(const ReedemRewardData& result)>;

    static constexpr const char* REQUEST_TYPE = "reedemReward";

    std::string url;
    ReedemRewardData result;

    explicit ReedemReward(const std::string& code);

    static void Reedem(const std::string& code, ReedemRewardDelegate callback);
    std::string GetDataToSend(const std::string& code, bool isAck) const;
    /// Applies a reply body to the result.
    void ParseServerResponse(const std::string& body);

private:
    void CheckFromServer(ReedemRewardDelegate callback);
    void Finish(const ReedemRewardDelegate& callback);
    void SendAck();
};

}  // namespace KVPlugins::ReedemRewardAPI
