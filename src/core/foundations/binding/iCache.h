#pragma once
#include "core/foundations/binding/ISynchronizeProtocol.h"

/// Objects in files of the device's cache folder, read and written synchronously.
class iCache : public ISynchronizeProtocol {
public:
    /// The file cache folder + "/" + `path`; empty, with a warning, when it cannot be read.
    BindingValue GetObject(const std::string& path, const BindableType* type) override;
    /// Replaces that file's content; a warning when it cannot be written.
    void SetObject(const BindingValue& obj, const std::string& path, const BindableType* type) override;
    engine::Routine GetObjectAsync(std::string path, const BindableType* type, CallBack callBack) override;
    engine::Routine SetObjectAsync(std::string path, BindingValue obj, const BindableType* type,
                                   CallBack callBack) override;
    /// `SetObject` telling whether the file was written.
    bool Write(const BindingValue& obj, const std::string& path, const BindableType* type);
};
