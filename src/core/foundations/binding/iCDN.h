#pragma once
#include "core/foundations/binding/ISynchronizeProtocol.h"

/// Objects in the content-delivery files, read only.
class iCDN : public ISynchronizeProtocol {
public:
    /// The content file named `path`, as an XML object of `type`; empty on any failure.
    BindingValue GetObject(const std::string& path, const BindableType* type) override;
    void SetObject(const BindingValue&, const std::string&, const BindableType*) override {}
    /// Waits one frame and ends without calling back.
    engine::Routine GetObjectAsync(std::string path, const BindableType* type, CallBack callBack) override;
    engine::Routine SetObjectAsync(std::string path, BindingValue obj, const BindableType* type,
                                   CallBack callBack) override;
};
