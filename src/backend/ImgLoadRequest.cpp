#include "backend/ImgLoadRequest.h"

#include <vector>

#include "backend/KSManager.h"
#include "backend/Utils.h"
#include "engine/Debug.h"
#include "engine/rendering/Texture2D.h"

namespace Kestrune {

ImgLoadRequest::ImgLoadRequest(std::string url, std::shared_ptr<engine::Texture2D> target)
    : BaseRequest(""), img_url(std::move(url)), texture(std::move(target)) {}

void ImgLoadRequest::Execute() {
    auto* manager = KSManager::instance();
    if (!manager ||
        !manager->StartCoroutine(Load(std::static_pointer_cast<ImgLoadRequest>(shared_from_this()))))
        engine::Debug::LogError("ImgLoader: no active KSManager to download " + img_url);
}

bool ImgLoadRequest::ProcessResponse(const std::string&) {
    engine::Debug::LogError("ImgLoadRequest.ProcessResponse: not implemented");
    return false;
}

engine::Routine ImgLoadRequest::Load(std::shared_ptr<ImgLoadRequest> self) {
    engine::Debug::Log("ImgLoader: loading image from url: " + self->img_url);
    services::HttpRequest http;
    http.url = self->img_url;
    http.timeoutMilliseconds = std::lround(KSManager::http_timeout_seconds * 1000.0);
    http.maxReplyBytes = KSManager::max_reply_bytes;
    auto reply = std::make_shared<services::HttpResponse>();
    co_await Exchange(std::move(http), reply);
    if (!reply->ok) {
        engine::Debug::Log("Got error while downloading img: " + reply->error);
        co_return;
    }
    engine::Debug::Log("Image downloaded successfully");
    if (!self->texture->LoadImage(std::vector<std::uint8_t>(reply->body.begin(), reply->body.end())))
        engine::Debug::LogError("ImgLoader: the download is not a picture: " + self->img_url);
}

void Utils::LoadImgToTexture(const std::string& img_url, std::shared_ptr<engine::Texture2D> texture) {
    std::make_shared<ImgLoadRequest>(img_url, std::move(texture))->Execute();
}

}  // namespace Kestrune
