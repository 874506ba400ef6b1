/*
 * Downloads the picture of a prize item whose key is an address and keeps it on the item.
 * GetUrlTexture never waits: it returns null while the download runs, so callers ask again later.
 * Item state carries the result from the coroutine to those later calls.
 */
#include "pvp/PVPRewardItem.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Http.h"
#include "plugins/foundation/Debug.h"

namespace {
using Log = KVUtils::Diagnostics::Debug;
}

// The item must be owned by a shared_ptr, because shared_from_this needs one.
void PVPRewardItem::FetchURLTexture(engine::Behaviour* component) {
    if (urlTexture || m_loading) return;
    if (!component) {
        Log::Log("PVPRewardItem: no component to download " + m_itemKey + " on");
        return;
    }
    // Set before the start, so repeated requests while the reply is pending start no second
    // download.
    m_loading = true;
    component->StartCoroutine(WWWLoadData(shared_from_this()));
}

engine::Sprite* PVPRewardItem::GetUrlTexture() {
    if (urlTexture) return urlTexture.get();
    FetchURLTexture(KV_AsyncMultiplayer::Instance());
    return nullptr;
}

// Taking the shared_ptr by value keeps the item alive across the wait.
engine::Routine PVPRewardItem::WWWLoadData(std::shared_ptr<PVPRewardItem> item) {
    services::HttpRequest http;
    http.url = item->m_itemKey;
    auto reply = std::make_shared<services::HttpResponse>();
    co_await KV_Async::HttpExchange(std::move(http), reply);
    // Cleared on success and failure alike, so a failed download can be tried again.
    item->m_loading = false;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!reply->ok ||
        !texture->LoadImage(std::vector<std::uint8_t>(reply->body.begin(), reply->body.end()))) {
        Log::Log("PVPRewardItem: no picture at " + item->m_itemKey);
        item->urlTexture.reset();
        item->m_texture.reset();
        co_return;
    }
    // The sprite is created from a raw pointer; the item holds the texture alongside it.
    item->m_texture = texture;
    item->urlTexture = engine::Sprite::Create(texture.get(), engine::Rect{}, engine::Vector2{0.0f, 0.0f});
    Log::Log("PVPRewardItem: picture arrived from " + item->m_itemKey);
}
