#pragma once
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace Kestrune {

class Utils {
public:
    /// Downloads a picture into the texture, on the KSManager component; no event either way.
    static void LoadImgToTexture(const std::string& img_url, std::shared_ptr<engine::Texture2D> texture);
};

}  // namespace Kestrune
