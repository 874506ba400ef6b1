/*
 * Fetches pictures so that requests with the same non-empty key share one download. Start answers
 * from the cache, joins the waiting list, or hands the request to a coroutine on callingComponent.
 * An outcome reported to Success or Failure reaches every request waiting on that key, while a
 * request without a key answers only itself. The cache and the waiting list are static and made on
 * demand, and a waiting request leaves the list and loses its key before its callback runs.
 */
#include "online/KV_WWWRequest.h"

#include <algorithm>

#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"

namespace KV_Async {

std::shared_ptr<KV_WWWRequest> KV_WWWRequest::Make(std::string url, std::string userName, OnSuccess success,
                                                   OnFailure failure) {
    // The constructor is private, so make_shared cannot reach it. Start calls shared_from_this,
    // which needs the request to be owned by a shared_ptr.
    std::shared_ptr<KV_WWWRequest> r(new KV_WWWRequest());
    r->url = std::move(url);
    r->textureKey = std::move(userName);
    r->successDel = std::move(success);
    r->failureDel = std::move(failure);
    return r;
}

// Leaves textureKey empty, so the request skips the cache and the waiting list. It holds refObj
// for as long as it lives.
std::shared_ptr<KV_WWWRequest> KV_WWWRequest::Make(std::string url, std::shared_ptr<void> refObj,
                                                   OnSuccess success, OnFailure failure) {
    std::shared_ptr<KV_WWWRequest> r(new KV_WWWRequest());
    r->url = std::move(url);
    r->refObj = std::move(refObj);
    r->successDel = std::move(success);
    r->failureDel = std::move(failure);
    return r;
}

void KV_WWWRequest::Start() {
    auto self = shared_from_this();
    const bool canStart = callingComponent && !url.empty();
    if (!textureKey.empty()) {
        // A cache hit calls the success callback before Start returns, and needs neither an
        // address nor a download host.
        if (auto cached = GetTexture(textureKey)) {
            if (successDel) successDel(Loaded{cached, {}});
            textureKey.clear();
            return;
        }
        // Looked up before this request is added; afterwards the lookup would find this request
        // itself and no download would begin.
        auto existing = GetMatchingRequest(textureKey);
        AddPendingRequest(self);
        if (existing) return;
        if (!canStart) {
            // This request is already listed, so FailAll takes it off again; left there, later
            // requests for the key would join a download that never began.
            FailAll(url.empty() ? "no picture address" : "no download host");
            return;
        }
    }
    if (canStart) callingComponent->StartCoroutine(KV_AsyncMultiplayer::WWWLoadData(self));
}

void KV_WWWRequest::Success(const Loaded& loaded) {
    if (!textureKey.empty()) {
        if (!loaded.texture) {
            // Nothing to cache: every request waiting on this key gets the failure now.
            FailAll("the download is not a picture");
            return;
        }
        // Cached before the callbacks run, so one that asks for the same key again is answered
        // from the cache.
        AddTexture(loaded.texture, textureKey);
        // A copy, because the loop clears textureKey on each request it answers, this one
        // included.
        const std::string key = textureKey;
        if (pendingRequestList) {
            auto& list = *pendingRequestList;
            // Runs from newest to oldest, so erasing an entry leaves the lower indexes valid. With
            // waiting keys a, b, a and key a, entry 2 is answered, then entry 0, and b stays.
            for (std::size_t i = list.size(); i-- > 0;) {
                // A callback may have shortened the list since the last step.
                if (i >= list.size()) continue;
                // The copied pointer keeps the request alive once the list lets go of it.
                auto r = list[i];
                if (!r->textureKey.empty() && r->textureKey == key) {
                    r->bIsCompleted = true;
                    r->bIsSuccess = true;
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    r->textureKey.clear();
                    if (r->successDel) r->successDel(loaded);
                }
            }
        }
        return;
    }
    bIsCompleted = true;
    bIsSuccess = true;
    if (successDel) successDel(loaded);
    textureKey.clear();
}

void KV_WWWRequest::Failure(const std::string& error) {
    if (textureKey.empty()) {
        bIsCompleted = true;
        bIsSuccess = false;
        if (failureDel) failureDel(error);
        textureKey.clear();
        return;
    }
    FailAll(error);
}

void KV_WWWRequest::FailAll(const std::string& error) {
    const std::string key = textureKey;
    bool answeredSelf = false;
    if (pendingRequestList) {
        auto& list = *pendingRequestList;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (i >= list.size()) continue;
            auto r = list[i];
            if (!r->textureKey.empty() && r->textureKey == key) {
                if (r.get() == this) answeredSelf = true;
                r->bIsCompleted = true;
                r->bIsSuccess = false;
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                r->textureKey.clear();
                if (r->failureDel) r->failureDel(error);
            }
        }
    }
    // Covers a request that was not on the list. The bIsCompleted test keeps one that was already
    // answered from getting a second callback.
    if (!answeredSelf && !bIsCompleted) {
        bIsCompleted = true;
        bIsSuccess = false;
        textureKey.clear();
        if (failureDel) failureDel(error);
    }
}

std::shared_ptr<engine::Texture2D> KV_WWWRequest::GetTexture(const std::string& userName) {
    if (userName.empty() || !textureList || textureList->empty()) return nullptr;
    auto it = textureList->find(userName);
    return it == textureList->end() ? nullptr : it->second;
}

void KV_WWWRequest::AddTexture(const std::shared_ptr<engine::Texture2D>& texture, const std::string& key) {
    if (key.empty() || !texture) return;
    KV_AsyncMultiplayer::Log("AddTexture " + key);
    if (!textureList)
        textureList = std::make_shared<std::map<std::string, std::shared_ptr<engine::Texture2D>>>();
    (*textureList)[key] = texture;
}

void KV_WWWRequest::DeleteTexture(const std::string& key) {
    if (!textureList || key.empty()) return;
    auto it = textureList->find(key);
    // Empties the slot but keeps the key. GetTexture then returns null, as for a missing key, and
    // records that hold the picture keep theirs.
    if (it != textureList->end() && it->second) it->second.reset();
}

void KV_WWWRequest::Clear() {
    textureList.reset();
    pendingRequestList.reset();
}

// Returns the oldest waiting request for the key, or null.
std::shared_ptr<KV_WWWRequest> KV_WWWRequest::GetMatchingRequest(const std::string& userName) {
    if (!pendingRequestList) return nullptr;
    for (const auto& r : *pendingRequestList)
        if (!r->textureKey.empty() && r->textureKey == userName) return r;
    return nullptr;
}

void KV_WWWRequest::AddPendingRequest(const std::shared_ptr<KV_WWWRequest>& request) {
    if (!request || request->textureKey.empty()) return;
    if (!pendingRequestList)
        pendingRequestList = std::make_shared<std::vector<std::shared_ptr<KV_WWWRequest>>>();
    pendingRequestList->push_back(request);
}

void KV_WWWRequest::LoadPicture(const std::string& key, const std::string& url, bool forced,
                                std::shared_ptr<engine::Texture2D>& held,
                                std::function<void(std::shared_ptr<engine::Texture2D>)> take) {
    if (forced) {
        held.reset();
        DeleteTexture(key);
    } else if (auto cached = GetTexture(key)) {
        // The cached picture goes straight into held; take is not called on this path.
        held = cached;
        return;
    }
    // A held picture with zero width or height counts as missing and is fetched again.
    const bool usable = held && held->width() > 0 && held->height() > 0;
    if (url.empty() || (!forced && usable)) return;
    // Captures take but not held, a caller's reference that may be gone when the download ends. An
    // empty key makes this an unshared, uncached request.
    Make(
        url, key,
        [take](const Loaded& loaded) {
            if (loaded.texture && take) take(loaded.texture);
        },
        nullptr)
        ->Start();
}

}  // namespace KV_Async
