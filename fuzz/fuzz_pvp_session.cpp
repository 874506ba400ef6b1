// A match record as another client or the local save writes it: the stored JSON forms and the custom
// attributes of a completed session.
#include <map>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "pvp/KV_Session.h"
#include "pvp/KV_Sessions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    const std::string text = fuzzsupport::Text(data, size);
    if (auto session = KV_Session::Create(text)) (void)session->ToJson();
    if (auto sessions = KV_Sessions::Create(text)) (void)sessions->ToJson();
    auto object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_object()) {
        std::map<std::string, nlohmann::json> attributes;
        OrderedMap<std::string, std::string> extras;  // a report reply's round-score extras, in written order
        for (auto it = object.begin(); it != object.end(); ++it) {
            attributes[it.key()] = it.value();
            if (it.value().is_string()) extras.Set(it.key(), it.value().get<std::string>());
        }
        KV_Session session;
        session.userName = "fuzz";
        session.populateFrom(attributes);
        session.populateFrom(extras);
        (void)session.UserResult();
        (void)session.ToJson();
    }
    return 0;
}
