#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "core/foundations/OrderedMap.h"

namespace engine {
class Texture2D;
}
namespace Kestrune {
class KSUser;
}

namespace KV_Async {

class KV_User;

/// The sender fields that friends, friend requests and gift requests fill alike from a backend record.
struct KV_SenderFields {
    std::string* userName;
    std::string* name;
    std::string* source;
    std::string* picUrl;
    std::string* firstName;
    std::string* lastName;
    std::string* email;
    std::shared_ptr<engine::Texture2D>* pic;
    std::shared_ptr<KV_User>* user;

    /// Attributes, the user record, the name fill-in, the picture cache under `key()` and the display
    /// name, in that order.
    template <class Attrs, class KeyFn>
    void Fill(const Attrs& attrs, const std::shared_ptr<Kestrune::KSUser>& backendUser,
              const std::shared_ptr<engine::Texture2D>& backendPic, KeyFn key);
    void ApplyAttribute(const std::string& key, const std::string& value);
    void FillFromUser(const std::shared_ptr<Kestrune::KSUser>& backendUser,
                      const std::shared_ptr<engine::Texture2D>& backendPic);
    void Finish(const std::string& pictureKey);
    /// The collection key: the id, else first and last name joined by "_", else empty.
    static std::string CollectionKey(const std::string& id, const std::string& first,
                                     const std::string& last);
    /// The collection key of a request: its id, else the sender's first and last name attributes.
    static std::string SenderKey(const std::string& id, const std::shared_ptr<Kestrune::KSUser>& sender);
};

template <class Attrs, class KeyFn>
void KV_SenderFields::Fill(const Attrs& attrs, const std::shared_ptr<Kestrune::KSUser>& backendUser,
                           const std::shared_ptr<engine::Texture2D>& backendPic, KeyFn key) {
    for (const auto& [k, v] : attrs) {
        // Asked of the value's type: clang refuses a structured binding inside a requires-expression.
        using Value = std::remove_cvref_t<decltype(v)>;
        if constexpr (requires(const Value& value) { value.has_value(); })
            ApplyAttribute(k, v ? *v : std::string());
        else
            ApplyAttribute(k, v);
    }
    FillFromUser(backendUser, backendPic);
    Finish(key());
}

}  // namespace KV_Async
