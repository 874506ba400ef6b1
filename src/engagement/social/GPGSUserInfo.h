/*
 * Holds a sign-in profile as optional texts and writes it out as JSON. The accessors return
 * references to the public fields, so they follow later changes and are valid only as long as the
 * object.
 */
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace KVPlugins {

/// The profile of a sign-in to the platform's games service; nothing in the system makes one.
class GPGSUserInfo {
public:
    // No value and an empty string are different states: ToString leaves out the first and writes
    // the second as "".
    std::optional<std::string> displayName, email, familyName, givenName, id, title, serverAuthCode, idToken;

    const std::optional<std::string>& DisplayName() const { return displayName; }
    const std::optional<std::string>& Email() const { return email; }
    const std::optional<std::string>& FamilyName() const { return familyName; }
    const std::optional<std::string>& GivenName() const { return givenName; }
    const std::optional<std::string>& Id() const { return id; }
    const std::optional<std::string>& Title() const { return title; }
    const std::optional<std::string>& ServerAuthCode() const { return serverAuthCode; }
    const std::optional<std::string>& IdToken() const { return idToken; }

    /// Compact JSON, members without a value left out.
    std::string ToString() const {
        // The ordered type keeps the members in the order of the calls below, and starting from an
        // object makes an empty profile print {} and not null. A displayName "Ann" and an id "7"
        // give {"displayName":"Ann","id":"7"}.
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        auto put = [&j](const char* key, const std::optional<std::string>& v) {
            if (v) j[key] = *v;
        };
        put("displayName", displayName);
        put("email", email);
        put("familyName", familyName);
        put("givenName", givenName);
        put("id", id);
        put("title", title);
        put("serverAuthCode", serverAuthCode);
        put("idToken", idToken);
        // The library's dump throws on text that is not valid UTF-8.
        return j.dump();
    }
};

}  // namespace KVPlugins
