/*
 * Turns a league-list reply into a result object, sorting it by its "status": an error reply
 * yields the server's own code and message, an unknown status a general server error, and "ok" the
 * leagues. Each failure path sets the error and returns early, so leagues are read only from an
 * "ok" reply.
 */
#include "online/KV_RunningLeaguesReply.h"

#include <nlohmann/json.hpp>

namespace KV_Async {

namespace {
std::string TextOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

KV_RunningLeaguesReply KV_RunningLeaguesReply::Read(const std::string& text) {
    KV_RunningLeaguesReply reply;
    // Appends the whole reply text to the message, so the error shows what was received.
    auto serverError = [&](const std::string& message) {
        reply.error = Kestrune::KSException(Kestrune::KSException::E_SERVER_ERROR_CODE, "E_SERVER_ERROR",
                                            message + text);
    };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // After a syntax error `j` is still null, so the object test below reports it. Valid JSON
        // such as [] fails that test too, but leaves this text empty.
        reply.parseError = e.what();
    }
    if (!j.is_object()) {
        serverError("Invalid JSON in output");
        return reply;
    }
    const std::string status = TextOf(j, "status");
    if (status == "error") {
        const auto it = j.find("error");
        // A missing or malformed "error" member becomes an empty object, giving code 0 and empty
        // texts.
        const nlohmann::json error = it != j.end() && it->is_object() ? *it : nlohmann::json::object();
        const auto code = error.find("code");
        const std::int32_t number =
            code != error.end() && code->is_number_integer() ? code->get<std::int32_t>() : 0;
        reply.error = Kestrune::KSException(number, TextOf(error, "code_str"), TextOf(error, "message"));
        return reply;
    }
    if (status != "ok") {
        serverError("Server error: ");
        return reply;
    }
    // Without "leagues" the list is empty; an element that is not a league is passed over.
    const auto list = j.find("leagues");
    const bool hasList = list != j.end() && list->is_array();
    const auto count = j.find("count");
    if (count != j.end() && count->is_number_integer())
        reply.count = count->get<std::int64_t>();
    else
        reply.count = hasList ? static_cast<std::int64_t>(list->size()) : 0;
    // A stated count below 1 ends reading even when the list has elements.
    if (reply.count < 1 || !hasList) return reply;
    for (const auto& element : *list) {
        if (!element.is_object()) {
            reply.skipped.push_back("not an object: " + element.dump());
            continue;
        }
        Entry entry;
        // One league that fails to read costs only its own entry; the loop goes on with the next.
        try {
            entry.league.Update(element);
        } catch (const std::exception& e) {
            reply.skipped.push_back(e.what());
            continue;
        }
        entry.type_id = TextOf(element, "type_id");
        reply.leagues.push_back(std::move(entry));
    }
    return reply;
}

}  // namespace KV_Async
