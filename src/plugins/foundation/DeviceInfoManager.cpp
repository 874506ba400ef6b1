#include "plugins/foundation/DeviceInfoManager.h"

#include <exception>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Debug.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetDeviceInfoManagerWithWorld(engine::World::Phase::Reset,
                                                         [] { DeviceInfoManager::ResetForTests(); });
}  // namespace

std::shared_ptr<DeviceInformation> DeviceInfoManager::_instance;
std::string DeviceInfoManager::language;
bool DeviceInfoManager::isEditor = false;

void DeviceInfoManager::Initialize(std::shared_ptr<DeviceInformation> obj) {
    _instance = std::move(obj);
    isEditor = engine::Application::isEditor();
}

Plateform DeviceInfoManager::GetPlatform() {
    try {
        return _instance ? _instance->GetPlatform() : Plateform::None;
    } catch (const std::exception&) {
        return Plateform::None;
    }
}

std::optional<std::string> DeviceInfoManager::GetDeviceUniqueIdentifier() {
    if (!_instance) {
        KVUtils::Diagnostics::Debug::LogException("Device information is not initialised");
        return std::nullopt;
    }
    try {
        auto id = _instance->GetDeviceUniqueIdentifier();
        if (id && id->size() > 60) id = id->substr(0, 59);
        return id;
    } catch (const std::exception& e) {
        KVUtils::Diagnostics::Debug::LogException(e);
        return std::nullopt;
    }
}

namespace {
template <class F>
std::optional<std::string> Ask(DeviceInformation* obj, F f) {
    if (!obj) return std::string("null");
    try {
        return f(obj);
    } catch (const std::exception& e) {
        KVUtils::Diagnostics::Debug::LogException(e);
        return std::nullopt;
    }
}
}  // namespace

std::optional<std::string> DeviceInfoManager::GetBuildVersion() {
    return Ask(_instance.get(), [](DeviceInformation* o) { return o->GetBuildVersion(); });
}
std::optional<std::string> DeviceInfoManager::GetAdvertiserId() {
    return Ask(_instance.get(), [](DeviceInformation* o) { return o->GetAdvertiserId(); });
}
std::optional<std::string> DeviceInfoManager::GetBundleIdentifier() {
    return Ask(_instance.get(), [](DeviceInformation* o) { return o->GetBundleIdentifier(); });
}

std::string DeviceInfoManager::GetLanguage() {
    return language.empty() ? "English" : language;
}

void DeviceInfoManager::ResetForTests() {
    _instance.reset();
    language.clear();
    isEditor = false;
    DeviceInformation::ResetCache();
}

}  // namespace KVPlugins
