#pragma once
#include "engagement/AdMediationManager.h"
#include "engagement/AdRequestInfo.h"

namespace testsupport {

/// What an ad request's result callback reported: how many times it came and, last, with what.
struct AdResult {
    int calls = 0;
    KVPlugins::AdMediation::AdRequestInfo last;
};

/// A result callback that records into `r`, which must outlive the request.
inline KVPlugins::AdMediation::AdMediationManager::OnAdRequestResult Into(AdResult& r) {
    return [&r](const KVPlugins::AdMediation::AdRequestInfo& info) {
        ++r.calls;
        r.last = info;
    };
}

}  // namespace testsupport
