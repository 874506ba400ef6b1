#include "core/foundations/binding/iCDN.h"

#include "core/foundations/binding/XmlObjectSerializer.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"

BindingValue iCDN::GetObject(const std::string& path, const BindableType* type) {
    auto text = PluginsManager::GetFileData(path);
    if (!text || !type) return {};
    KVUtils::Diagnostics::Debug::Log("Read Data :" + *text);
    return XmlObjectSerializer::Read(*text, *type);
}

engine::Routine iCDN::GetObjectAsync(std::string, const BindableType*, CallBack) {
    co_await engine::NextFrame{};
}

engine::Routine iCDN::SetObjectAsync(std::string, BindingValue, const BindableType*, CallBack) {
    co_await engine::NextFrame{};
}
