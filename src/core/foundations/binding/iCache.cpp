/*
 * Keeps bindable objects as XML text in files under the temporary cache folder. Reading and
 * writing both resolve the relative path through StoreFile::PathInside first, and
 * XmlObjectSerializer converts between text and object as the BindableType describes. The
 * asynchronous pair only reports that it is not supported.
 */
#include "core/foundations/binding/iCache.h"

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/StoreFile.h"
#include "core/foundations/binding/XmlObjectSerializer.h"
#include "engine/Debug.h"
#include "engine/platform/Application.h"

BindingValue iCache::GetObject(const std::string& path, const BindableType* type) {
    std::string error;
    BindingValue result;
    if (!type) {
        error = "no type";
    } else if (auto file = StoreFile::PathInside(engine::Application::temporaryCachePath(), path, error)) {
        // One error string passes through path check, read and parse. A failed step skips the
        // later ones, so the warning below names the step that stopped the load.
        if (auto bytes = StoreFile::Read(*file, error))
            result = XmlObjectSerializer::Read(*bytes, *type, &error);
    }
    if (!error.empty()) engine::Debug::LogWarning("iCache: " + error);
    return result;
}

bool iCache::Write(const BindingValue& obj, const std::string& path, const BindableType* type) {
    std::string error;
    bool written = false;
    // A null type is caught before it is dereferenced and ends in the same nullopt as an object
    // that yields no text.
    auto text = type ? XmlObjectSerializer::Write(obj, *type) : std::nullopt;
    if (!text) {
        error = "nothing to write to " + path;
    } else if (auto file = StoreFile::PathInside(engine::Application::temporaryCachePath(), path, error)) {
        written = StoreFile::Write(*file, *text, error);
    }
    if (!written) engine::Debug::LogWarning("iCache: " + error);
    return written;
}

void iCache::SetObject(const BindingValue& obj, const std::string& path, const BindableType* type) {
    Write(obj, path, type);
}

engine::Routine iCache::GetObjectAsync(std::string, const BindableType*, CallBack) {
    NotSupported("iCache", "GetObjectAsync");
    co_return;
}

engine::Routine iCache::SetObjectAsync(std::string, BindingValue, const BindableType*, CallBack) {
    NotSupported("iCache", "SetObjectAsync");
    co_return;
}
