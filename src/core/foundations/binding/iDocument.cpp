/*
 * Keeps bindable objects as XML text in files under the persistent data folder. A load goes from
 * path check to file read to XML parse, a save from XML text to path check to file write, and each
 * call gathers its failure in one string that is logged at the end. The asynchronous pair only
 * reports that it is not supported.
 */
#include "core/foundations/binding/iDocument.h"

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/StoreFile.h"
#include "core/foundations/binding/XmlObjectSerializer.h"
#include "engine/Debug.h"
#include "engine/platform/Application.h"

BindingValue iDocument::GetObject(const std::string& path, const BindableType* type) {
    std::string error;
    BindingValue result;
    if (!type) {
        error = "no type";
    } else if (auto file = StoreFile::PathInside(engine::Application::persistentDataPath(), path, error)) {
        if (auto text = StoreFile::Read(*file, error))
            result = XmlObjectSerializer::Read(*text, *type, &error);
    }
    if (!error.empty()) engine::Debug::LogWarning("iDocument: " + error);
    return result;
}

void iDocument::SetObject(const BindingValue& obj, const std::string& path, const BindableType* type) {
    std::string error;
    // The text is made before any file is touched, so an object that gives no text leaves an
    // existing file as it was.
    auto text = type ? XmlObjectSerializer::Write(obj, *type) : std::nullopt;
    if (!text) {
        error = "nothing to write to " + path;
    } else if (auto file = StoreFile::PathInside(engine::Application::persistentDataPath(), path, error)) {
        StoreFile::Write(*file, *text, error);
    }
    if (!error.empty()) engine::Debug::LogWarning("iDocument: " + error);
}

engine::Routine iDocument::GetObjectAsync(std::string, const BindableType*, CallBack) {
    NotSupported("iDocument", "GetObjectAsync");
    co_return;
}

engine::Routine iDocument::SetObjectAsync(std::string, BindingValue, const BindableType*, CallBack) {
    NotSupported("iDocument", "SetObjectAsync");
    co_return;
}
