/*
 * Turns a finished HTTP request into the record passed on with a reply, and offers its date header
 * and a JSON dump for reading.
 */
#include "plugins/services/ResponseHeader.h"

#include <nlohmann/json.hpp>

#include "services/HttpClient.h"

namespace KVPlugins {

// The error text and the elapsed time are not taken from the request; they keep their defaults
// until set separately.
ResponseHeader::ResponseHeader(const services::HttpResponse& finished)
    : headers(finished.headers), statusCode(finished.statusCode), connectionResult(finished.result) {}

std::string ResponseHeader::Date() const {
    if (!headers) return {};
    // The map compares names case-sensitively, so each spelling needs its own lookup; the first
    // one found wins.
    for (const char* name : {"DATE", "date", "Date"})
        if (auto it = headers->find(name); it != headers->end()) return it->second;
    return {};
}

std::string ResponseHeader::ToString() const {
    nlohmann::json j = nlohmann::json::object();
    // Optional parts are left out entirely when unset, rather than written as null.
    if (headers) j["headers"] = *headers;
    j["statusCode"] = statusCode;
    j["elaspedTimeInSec"] = elaspedTimeInSec;
    if (error) j["error"] = *error;
    if (connectionResult) j["connectionResult"] = *connectionResult;
    return j.dump();
}

}  // namespace KVPlugins
