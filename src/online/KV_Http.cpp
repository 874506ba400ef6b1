#include "online/KV_Http.h"

#include <atomic>
#include <cmath>
#include <mutex>

#include "backend/KSManager.h"

namespace KV_Async {

// Named, not file-local: the exchange routine keeps one in its frame, and a frame type has linkage.
namespace kv_http {
struct Pending {
    std::mutex lock;
    services::HttpResponse response;
    std::atomic<bool> done{false};
};
}  // namespace kv_http

using kv_http::Pending;

engine::Routine HttpExchange(services::HttpRequest request, std::shared_ptr<services::HttpResponse> reply) {
    if (request.timeoutMilliseconds == 0 && request.timeoutSeconds == 0)
        request.timeoutMilliseconds = std::lround(Kestrune::KSManager::http_timeout_seconds * 1000.0);
    if (request.maxReplyBytes == 0) request.maxReplyBytes = Kestrune::KSManager::max_reply_bytes;
    auto pending = std::make_shared<Pending>();
    std::weak_ptr<Pending> weak = pending;
    services::HttpClient::Send(std::move(request), [weak](services::HttpResponse r) {
        if (auto p = weak.lock()) {
            std::lock_guard guard(p->lock);
            p->response = std::move(r);
            p->done = true;
        }
    });
    Pending* waiting = pending.get();
    // Built before the await, so that the condition's closure is not a temporary kept in the frame.
    engine::WaitUntil replied([waiting] { return waiting->done.load(); });
    co_await replied;
    std::lock_guard guard(waiting->lock);
    *reply = std::move(waiting->response);
}

}  // namespace KV_Async
