/*
 * Fetches an object with an HTTP GET and parses the reply as XML. Only GetObjectAsync does work:
 * it awaits the request, converts the collected bytes and hands the result to the callback. The
 * other three calls report that they are not supported.
 */
#include "core/foundations/binding/iWeb.h"

#include <memory>

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/XmlObjectSerializer.h"
#include "engine/Debug.h"
#include "plugins/services/NetworkUtil.h"

BindingValue iWeb::GetObject(const std::string&, const BindableType*) {
    NotSupported("iWeb", "GetObject");
    return {};
}

void iWeb::SetObject(const BindingValue&, const std::string&, const BindableType*) {
    NotSupported("iWeb", "SetObject");
}

engine::Routine iWeb::GetObjectAsync(std::string path, const BindableType* type, CallBack callBack) {
    // Shared between this coroutine and the response lambda, so the string lives as long as either
    // still holds it.
    auto reply = std::make_shared<std::string>();
    KVPlugins::NetworkUtil::BytesCallback received =
        [reply](const std::optional<KVPlugins::Utilities::Bytes>& bytes, KVPlugins::ResponseHeader) {
            if (bytes) reply->assign(bytes->begin(), bytes->end());
        };
    co_await KVPlugins::NetworkUtil::WebRequest(path, "", KVPlugins::NetworkUtil::DEFAULT_TIMEOUT_SECONDS,
                                                received, "", KVPlugins::HTTPMethod::GET);
    BindingValue result;
    // No bytes and a reply of zero length both leave the string empty and skip the parse, so
    // neither logs a line here.
    if (!reply->empty() && type) {
        std::string error;
        result = XmlObjectSerializer::Read(*reply, *type, &error);
        if (!error.empty())
            engine::Debug::LogError("iWeb: the reply of " + path + " is not a " + type->name + ": " + error);
    }
    // Runs after failures too, so a caller waiting for the callback gets an empty value.
    if (callBack) callBack(result);
}

engine::Routine iWeb::SetObjectAsync(std::string, BindingValue, const BindableType*, CallBack) {
    NotSupported("iWeb", "SetObjectAsync");
    co_return;
}
