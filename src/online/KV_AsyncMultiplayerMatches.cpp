// The online layer's picture download routine.
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Http.h"
#include "online/KV_WWWRequest.h"

namespace KV_Async {

// ---- pictures -------------------------------------------------------------------------------------

engine::Routine KV_AsyncMultiplayer::WWWLoadData(std::shared_ptr<KV_WWWRequest> request) {
    services::HttpRequest http;
    http.url = request->url;
    // Shared with the exchange, so the reply outlives the suspension.
    auto reply = std::make_shared<services::HttpResponse>();
    co_await HttpExchange(std::move(http), reply);
    Log("WWWLoadData " + std::to_string(reply->body.size()) + " bytes");
    if (!reply->ok) {
        // The layer is looked up again after the wait and may be null. The old result is dropped
        // before Failure runs, so a handler can't read it as this download's.
        if (auto* layer = Instance()) layer->loaded.reset();
        request->Failure(reply->error.empty() ? "download failed" : reply->error);
        co_return;
    }
    KV_WWWRequest::Loaded loaded;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Bytes that don't load as an image are delivered as text.
    if (texture->LoadImage(std::vector<std::uint8_t>(reply->body.begin(), reply->body.end())))
        loaded.texture = texture;
    else
        loaded.text = reply->body;
    // Stored before Success, so its handler already sees the new result.
    if (auto* layer = Instance()) layer->loaded = loaded;
    request->Success(loaded);
}

}  // namespace KV_Async
