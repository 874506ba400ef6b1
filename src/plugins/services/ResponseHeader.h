#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace services {
struct HttpResponse;
}

namespace KVPlugins {

/// The record handed with every HTTP reply: headers, status, elapsed seconds and, for the quiet request
/// form, an error text and the outcome kind. Success means status 200 exactly.
class ResponseHeader {
public:
    using Headers = std::map<std::string, std::string>;

    std::optional<Headers> headers;
    std::int64_t statusCode = 0;
    double elaspedTimeInSec = 0;
    std::optional<std::string> error;
    std::optional<std::string> connectionResult;

    ResponseHeader() = default;
    ResponseHeader(Headers h, std::int64_t code) : headers(std::move(h)), statusCode(code) {}
    /// From a finished request: headers, response code and the outcome kind's name.
    explicit ResponseHeader(const services::HttpResponse& finished);

    bool IsSuccess() const { return statusCode == 200; }
    /// The "DATE", else "date", else "Date" header; empty text when none.
    std::string Date() const;
    std::int64_t StatusCode() const { return statusCode; }
    void SetError(const std::string& e) { error = e; }
    double ElaspedTimeInSec() const { return elaspedTimeInSec; }
    std::string ToString() const;
};

}  // namespace KVPlugins
