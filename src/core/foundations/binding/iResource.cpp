/*
 * Loads objects from the built-in resources, either as engine objects handed back directly or as
 * text assets parsed from XML. Ordinary writes and both asynchronous calls only report that they
 * are not supported. SetSystemObject is the one path that writes, to a file under the data
 * folder's Resources directory.
 */
#include "core/foundations/binding/iResource.h"

#include "core/foundations/UtilityClass.h"
#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/StoreFile.h"
#include "core/foundations/binding/XmlObjectSerializer.h"
#include "engine/Debug.h"
#include "engine/content/TextAsset.h"
#include "engine/platform/Application.h"

BindingValue iResource::GetObject(const std::string& path, const BindableType* type) {
    if (!type) return {};
    // Engine objects are returned as loaded; the XML reader is only for the other kinds.
    if (type->kind == BindableType::Kind::EngineObject)
        return BindingValue(GeneralUtils::UtilityClass::Load(path));
    auto* text = GeneralUtils::UtilityClass::Load<engine::TextAsset>(path);
    // A missing text asset returns empty without a log line, while text that fails to parse is
    // logged as an error below.
    if (!text) return {};
    std::string error;
    BindingValue result = XmlObjectSerializer::Read(text->text(), *type, &error);
    if (!error.empty())
        engine::Debug::LogError("iResource: " + path + " is not a " + type->name + ": " + error);
    return result;
}

void iResource::SetObject(const BindingValue&, const std::string&, const BindableType*) {
    NotSupported("iResource", "SetObject", "Updating in Resource is Not Possible");
}

engine::Routine iResource::GetObjectAsync(std::string, const BindableType*, CallBack) {
    NotSupported("iResource", "GetObjectAsync");
    co_return;
}

engine::Routine iResource::SetObjectAsync(std::string, BindingValue, const BindableType*, CallBack) {
    NotSupported("iResource", "SetObjectAsync");
    co_return;
}

void iResource::SetSystemObject(const BindingValue& obj, const std::string& path, const BindableType* type) {
    std::string error;
    auto text = type ? XmlObjectSerializer::Write(obj, *type) : std::nullopt;
    if (!text) {
        error = "nothing to write to " + path;
    } else if (auto file =
                   StoreFile::PathInside(engine::Application::dataPath() + "/Resources", path, error)) {
        StoreFile::Write(*file, *text, error);
    }
    if (!error.empty()) engine::Debug::LogWarning("iResource: " + error);
}
