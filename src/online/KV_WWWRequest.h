#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture2D;
}

namespace KV_Async {

/// A picture download keyed by user name. The cache and the list of waiting requests are shared by the
/// whole program, so several records that want one user's picture wait on a single download.
class KV_WWWRequest : public std::enable_shared_from_this<KV_WWWRequest> {
public:
    /// What a download gave: a picture, or the reply text when it was not one.
    struct Loaded {
        std::shared_ptr<engine::Texture2D> texture;
        std::string text;
    };
    using OnSuccess = std::function<void(const Loaded&)>;
    using OnFailure = std::function<void(const std::string&)>;

    static inline engine::Ref<engine::Behaviour> callingComponent;
    static inline std::shared_ptr<std::map<std::string, std::shared_ptr<engine::Texture2D>>> textureList;
    static inline std::shared_ptr<std::vector<std::shared_ptr<KV_WWWRequest>>> pendingRequestList;

    std::string url;
    std::shared_ptr<void> refObj;
    std::string textureKey;
    OnSuccess successDel;
    OnFailure failureDel;
    bool bIsCompleted = false;
    bool bIsSuccess = false;

    static std::shared_ptr<KV_WWWRequest> Make(std::string url, std::string userName, OnSuccess success,
                                               OnFailure failure);
    static std::shared_ptr<KV_WWWRequest> Make(std::string url, std::shared_ptr<void> refObj,
                                               OnSuccess success, OnFailure failure);

    /// Answers from the cache, joins a pending download of the same key, or starts one. A keyed request
    /// that cannot start answers every request waiting on its key with a failure, so none waits for good.
    void Start();
    void Success(const Loaded& loaded);
    void Failure(const std::string& error);

    static std::shared_ptr<engine::Texture2D> GetTexture(const std::string& userName);
    static void AddTexture(const std::shared_ptr<engine::Texture2D>& texture, const std::string& key);
    static void DeleteTexture(const std::string& key);
    static void Clear();
    static void SetComponentRef(engine::Behaviour* component) { callingComponent = component; }
    static std::shared_ptr<KV_WWWRequest> GetMatchingRequest(const std::string& userName);
    static void AddPendingRequest(const std::shared_ptr<KV_WWWRequest>& request);

    /// The picture procedure of the records: from the cache when not forced, else a download of `url`
    /// keyed by `key` when forced or no usable picture is held; `take` receives a downloaded picture.
    static void LoadPicture(const std::string& key, const std::string& url, bool forced,
                            std::shared_ptr<engine::Texture2D>& held,
                            std::function<void(std::shared_ptr<engine::Texture2D>)> take);

private:
    KV_WWWRequest() = default;
    void FailAll(const std::string& error);
};

}  // namespace KV_Async
