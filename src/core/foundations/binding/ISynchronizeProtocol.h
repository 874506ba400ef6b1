#pragma once
#include <functional>
#include <string>

#include "core/foundations/binding/BindingValue.h"
#include "engine/core/Routine.h"

class BindableType;

/// One place where bound data lives (a content file, the web, the cache folder, a document, the built-in
/// resources), read and written as objects of a bindable class. Stores hold no state. An operation a store
/// does not support logs an error line and does nothing.
class ISynchronizeProtocol {
public:
    using CallBack = std::function<void(const BindingValue&)>;

    virtual ~ISynchronizeProtocol() = default;
    /// The object of `type` stored at `path`, or empty.
    virtual BindingValue GetObject(const std::string& path, const BindableType* type) = 0;
    virtual void SetObject(const BindingValue& obj, const std::string& path, const BindableType* type) = 0;
    /// A routine that delivers the object (or empty) to `callBack`.
    virtual engine::Routine GetObjectAsync(std::string path, const BindableType* type, CallBack callBack) = 0;
    virtual engine::Routine SetObjectAsync(std::string path, BindingValue obj, const BindableType* type,
                                           CallBack callBack) = 0;

protected:
    static void NotSupported(const std::string& store, const std::string& operation,
                             const std::string& message = "");
};
