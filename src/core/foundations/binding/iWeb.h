#pragma once
#include "core/foundations/binding/ISynchronizeProtocol.h"

/// Objects fetched from a web address, read only and only asynchronously.
class iWeb : public ISynchronizeProtocol {
public:
    BindingValue GetObject(const std::string& path, const BindableType* type) override;
    void SetObject(const BindingValue& obj, const std::string& path, const BindableType* type) override;
    /// Requests the URL `path`; a non-empty reply is read as an XML object of `type`. The callback gets the
    /// object, or empty for an empty or unreadable reply (the latter with a logged line).
    engine::Routine GetObjectAsync(std::string path, const BindableType* type, CallBack callBack) override;
    engine::Routine SetObjectAsync(std::string path, BindingValue obj, const BindableType* type,
                                   CallBack callBack) override;
};
