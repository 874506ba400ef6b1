#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "services/HttpClient.h"

namespace Kestrune {

enum class REQ_TYPE { HTTP_GET = 0, HTTP_POST = 1 };

/// One backend request: built by the operation that sends it, executed once, dropped after its reply.
/// Fields keep the order they were added, secret_key first; a name may repeat.
class BaseRequest : public std::enable_shared_from_this<BaseRequest> {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Headers = std::map<std::string, std::string>;

    explicit BaseRequest(std::string path, std::string tag = "");
    BaseRequest(REQ_TYPE type, std::string path, std::string tag = "");
    virtual ~BaseRequest() = default;

    std::string base_url;  ///< base URL of the environment + "/" + application id + "/"
    std::string req_url;   ///< the path template with {0}, {1} ... placeholders
    std::string TAG;
    REQ_TYPE req_type = REQ_TYPE::HTTP_GET;
    Fields fields;
    Headers headers;
    bool debug_output = false;

    /// Checks the network, then starts the sending routine on the KSManager component.
    virtual void Execute();
    /// The path of this request, its template filled.
    virtual std::string GetURL() = 0;
    /// Builds the module's response from the reply text and parses it.
    virtual bool ProcessResponse(const std::string& text) = 0;

    void AddField(std::string name, std::string value);
    void AddHeader(std::string name, std::string value);
    const Fields& GetFields() const { return fields; }
    const Headers& GetHeaders() const { return headers; }

    /// The template with {i} replaced by the i-th value, each percent-encoded as one path segment.
    static std::string FillPath(const std::string& pathTemplate, std::initializer_list<std::string> values);
    /// Percent-encoding of one path segment: only the characters a segment may hold stay.
    static std::string EscapeSegment(std::string_view text);
    /// application/x-www-form-urlencoded escaping (UTF-8; a blank becomes "+").
    static std::string EscapeForm(std::string_view text);
    /// The fields as name=value pairs joined by "&".
    static std::string EncodeFields(const Fields& fields);

protected:
    /// Sends the exchange on a worker thread and resumes on the frame loop once `reply` holds the answer.
    static engine::Routine Exchange(services::HttpRequest request,
                                    std::shared_ptr<services::HttpResponse> reply);

private:
    static engine::Routine Send(std::shared_ptr<BaseRequest> self);
};

}  // namespace Kestrune
