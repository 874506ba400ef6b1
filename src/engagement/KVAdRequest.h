#pragma once
#include <functional>
#include <memory>

#include "engagement/AdRequestInfo.h"
#include "engagement/KVAdPlacement.h"

namespace KVPlugins::AdMediation {

/// A request in progress: its record, its placement, the position in the placement's SDK order last
/// tried, and the caller's callback.
class KVAdRequest {
public:
    using Callback = std::function<void(const AdRequestInfo&)>;

    std::shared_ptr<AdRequestInfo> adReqInfo;
    std::shared_ptr<KVAdPlacement> placementInfo;
    int currentAdSdkOrderIndex = -1;
    Callback callback;

    /// Gives a placement without an order of its own the default order for the request's type.
    KVAdRequest(std::shared_ptr<AdRequestInfo> info, std::shared_ptr<KVAdPlacement> placement, Callback cb);

    AdRequestInfo& AdReqInfo() { return *adReqInfo; }
    KVAdPlacement& PlacementInfo() { return *placementInfo; }
    const Callback& GetCallback() const { return callback; }

    /// Asks the next SDK of the order; past the end the request fails for good.
    void ProcessAdRequest();
};

}  // namespace KVPlugins::AdMediation
