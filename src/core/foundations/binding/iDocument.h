#pragma once
#include "core/foundations/binding/ISynchronizeProtocol.h"

/// Objects in XML files of the persistent data folder, read and written synchronously.
class iDocument : public ISynchronizeProtocol {
public:
    /// The file persistent-data folder + "/" + `path`; empty, with a warning, when it cannot be read.
    BindingValue GetObject(const std::string& path, const BindableType* type) override;
    /// Creates or replaces that file; a warning when it cannot be written.
    void SetObject(const BindingValue& obj, const std::string& path, const BindableType* type) override;
    engine::Routine GetObjectAsync(std::string path, const BindableType* type, CallBack callBack) override;
    engine::Routine SetObjectAsync(std::string path, BindingValue obj, const BindableType* type,
                                   CallBack callBack) override;
};
