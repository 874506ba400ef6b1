#pragma once
#include <memory>
#include <string>

#include "backend/BaseRequest.h"

namespace engine {
class Texture2D;
}

namespace Kestrune {

/// A plain GET of a picture address (no base URL, fields or header) loaded into a texture.
class ImgLoadRequest : public BaseRequest {
public:
    ImgLoadRequest(std::string url, std::shared_ptr<engine::Texture2D> target);

    std::string img_url;
    std::shared_ptr<engine::Texture2D> texture;

    /// Starts the download routine at once, without the network check.
    void Execute() override;
    std::string GetURL() override { return img_url; }
    /// Not used by a picture download; logs an error.
    bool ProcessResponse(const std::string& text) override;

private:
    static engine::Routine Load(std::shared_ptr<ImgLoadRequest> self);
};

}  // namespace Kestrune
