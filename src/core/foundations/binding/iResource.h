#pragma once
#include "core/foundations/binding/ISynchronizeProtocol.h"

/// Objects among the built-in resources, read only.
class iResource : public ISynchronizeProtocol {
public:
    /// For an engine object type the resource at `path`; for any other type the text resource at `path`
    /// read as an XML object of `type` (empty when there is none; an unreadable one is logged).
    BindingValue GetObject(const std::string& path, const BindableType* type) override;
    void SetObject(const BindingValue& obj, const std::string& path, const BindableType* type) override;
    engine::Routine GetObjectAsync(std::string path, const BindableType* type, CallBack callBack) override;
    engine::Routine SetObjectAsync(std::string path, BindingValue obj, const BindableType* type,
                                   CallBack callBack) override;
    /// Development use: writes the object's XML to the application data folder + "/Resources/" + `path`.
    void SetSystemObject(const BindingValue& obj, const std::string& path, const BindableType* type);
};
