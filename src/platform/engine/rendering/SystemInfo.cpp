/*
 * Answers questions about the device from one shared record that setters can change at run time.
 * Getters and setters go through the same accessor, so a new value is seen by the next query. The
 * defaults come from the record's member initialisers, and a world reset puts them back.
 */
#include "engine/rendering/SystemInfo.h"

#include <set>

#include "engine/Engine.h"

namespace engine {
namespace {

struct Facts {
    std::string gpu = "Headless GPU";
    std::string vendor = "Hovren";
    int gpuMemory = 2048;
    int memory = 4096;
    int stencil = 8;
    int cores = 8;
    bool imageEffects = true;
    bool renderTextures = true;
    std::string model = "Desktop";
    std::string os = "Linux";
    // Holds the exceptions, so an empty set means no format is ruled out.
    std::set<RenderTextureFormat> unsupported;
};

Facts& F() {
    static Facts f;
    // Registered on the first access, since before that there are no changed facts to reset.
    static const WorldHook hook(World::Phase::Reset, [] { SystemInfo::ResetDefaults(); });
    return f;
}

}  // namespace

std::string SystemInfo::graphicsDeviceName() {
    return F().gpu;
}
std::string SystemInfo::graphicsDeviceVendor() {
    return F().vendor;
}
int SystemInfo::graphicsMemorySize() {
    return F().gpuMemory;
}
int SystemInfo::systemMemorySize() {
    return F().memory;
}
int SystemInfo::supportsStencil() {
    return F().stencil;
}
int SystemInfo::processorCount() {
    return F().cores;
}
bool SystemInfo::supportsImageEffects() {
    return F().imageEffects;
}
bool SystemInfo::supportsRenderTextures() {
    return F().renderTextures;
}
std::string SystemInfo::deviceModel() {
    return F().model;
}
std::string SystemInfo::operatingSystem() {
    return F().os;
}
bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
    // Switching render textures off overrides the set without emptying it, so switching them on
    // again brings the same exceptions back.
    return F().renderTextures && F().unsupported.count(format) == 0;
}

void SystemInfo::SetGraphicsDeviceName(const std::string& name) {
    F().gpu = name;
}
void SystemInfo::SetGraphicsDeviceVendor(const std::string& vendor) {
    F().vendor = vendor;
}
void SystemInfo::SetGraphicsMemorySize(int mb) {
    F().gpuMemory = mb;
}
void SystemInfo::SetSystemMemorySize(int mb) {
    F().memory = mb;
}
void SystemInfo::SetSupportsStencil(int bits) {
    F().stencil = bits;
}
void SystemInfo::SetProcessorCount(int count) {
    F().cores = count;
}
void SystemInfo::SetSupportsImageEffects(bool v) {
    F().imageEffects = v;
}
void SystemInfo::SetSupportsRenderTextures(bool v) {
    F().renderTextures = v;
}
void SystemInfo::SetDeviceModel(const std::string& model) {
    F().model = model;
}
void SystemInfo::SetOperatingSystem(const std::string& os) {
    F().os = os;
}
void SystemInfo::SetSupportsRenderTextureFormat(RenderTextureFormat format, bool supported) {
    if (supported)
        F().unsupported.erase(format);
    else
        F().unsupported.insert(format);
}
void SystemInfo::ResetDefaults() {
    // Assigning a fresh record also empties the unsupported formats and covers fields added later.
    F() = Facts{};
}

}  // namespace engine
