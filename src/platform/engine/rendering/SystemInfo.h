#pragma once
#include <string>

#include "engine/rendering/RenderTexture.h"

namespace engine {

/// Facts about the device; headless defaults, each settable (tests and the executable). ResetDefaults puts
/// them back (also done by World::Reset).
class SystemInfo {
public:
    static std::string graphicsDeviceName();  ///< default "Headless GPU"
    static std::string graphicsDeviceVendor();
    static int graphicsMemorySize();  ///< MB, default 2048
    static int systemMemorySize();    ///< MB, default 4096
    static int supportsStencil();     ///< stencil bits, default 8 (0: none)
    static int processorCount();      ///< default 8
    static bool supportsImageEffects();
    static bool supportsRenderTextures();
    static std::string deviceModel();
    static std::string operatingSystem();
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);

    static void SetGraphicsDeviceName(const std::string& name);
    static void SetGraphicsDeviceVendor(const std::string& vendor);
    static void SetGraphicsMemorySize(int mb);
    static void SetSystemMemorySize(int mb);
    static void SetSupportsStencil(int bits);
    static void SetProcessorCount(int count);
    static void SetSupportsImageEffects(bool v);
    static void SetSupportsRenderTextures(bool v);
    static void SetDeviceModel(const std::string& model);
    static void SetOperatingSystem(const std::string& os);
    static void SetSupportsRenderTextureFormat(RenderTextureFormat format, bool supported);
    static void ResetDefaults();
};

}  // namespace engine
