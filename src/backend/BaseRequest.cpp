/*
 * Builds, sends and logs one HTTP request to the backend. The constructor sets the base URL and
 * the secret_key field, operations add more fields, and Execute starts Send as a coroutine on the
 * KSManager. Send encodes the fields into the query or the body, waits in Exchange for the
 * worker's reply and passes the text to ProcessResponse, or raises OnServerError when the exchange
 * failed. PendingReply is the state shared between the worker and the main thread.
 */
#include "backend/BaseRequest.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>

#include "backend/KSException.h"
#include "backend/KSManager.h"
#include "backend/KSManagerEvents.h"
#include "engine/Debug.h"
#include "engine/platform/Application.h"

namespace Kestrune {

// Named, not file-local: the exchange routine keeps one in its frame, and a frame type has linkage.
namespace baserequest {
/// The reply in flight: the worker fills it, the routine polls `done` on the main thread.
struct PendingReply {
    std::mutex lock;
    services::HttpResponse response;  // guarded by `lock` until `done`
    std::atomic<bool> done{false};
    services::HttpHandle handle;
    // Dropping the waiting routine destroys this object and so cancels an exchange that is still
    // running.
    ~PendingReply() { handle.Cancel(); }
};
}  // namespace baserequest

using baserequest::PendingReply;

namespace {

constexpr const char* kSecretField = "secret_key";

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEscaped(std::string& out, unsigned char c) {
    static const char* hex = "0123456789ABCDEF";
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 15];
}

std::shared_ptr<PendingReply> StartExchange(services::HttpRequest request) {
    auto pending = std::make_shared<PendingReply>();
    // The callback holds a weak pointer: a strong one would keep the reply alive after its routine
    // is gone, and the cancelling destructor would not run.
    std::weak_ptr<PendingReply> weak = pending;
    pending->handle = services::HttpClient::Send(std::move(request), [weak](services::HttpResponse r) {
        if (auto p = weak.lock()) {
            std::lock_guard guard(p->lock);
            p->response = std::move(r);
            // Set last, after the response is stored, because the routine starts reading as soon
            // as it sees the flag.
            p->done = true;
        }
    });
    return pending;
}

/// Every "password" member, at any depth, shown as an empty text.
void BlankPasswords(nlohmann::json& j) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // The whole value is replaced whatever its type, so an object or list under this key
            // is not searched further.
            if (it.key() == "password")
                it.value() = "";
            else
                BlankPasswords(it.value());
        }
    } else if (j.is_array()) {
        for (auto& e : j) BlankPasswords(e);
    }
}

/// Bytes of a reply that the log shows: enough to tell what came back, never a whole large reply.
constexpr std::size_t kLoggedReplyBytes = 300;

// Returns the text to log for a reply: JSON is re-written compactly with its passwords blanked,
// other text is kept as it came, and both are cut to the limit.
std::string ReplyForLog(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    std::string shown = text;
    if (!j.is_discarded()) {
        BlankPasswords(j);
        // The replace handler substitutes invalid UTF-8; the default one would throw while merely
        // logging.
        shown = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    if (shown.size() <= kLoggedReplyBytes) return shown;
    // If a three-byte character fills bytes 299 to 301, byte 300 is a continuation byte, so the
    // cut moves back to 299 and drops the whole character. The size added below is that of the
    // original reply, not of the shown text.
    std::size_t cut = kLoggedReplyBytes;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return shown.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

BaseRequest::BaseRequest(std::string path, std::string tag)
    : BaseRequest(REQ_TYPE::HTTP_GET, std::move(path), std::move(tag)) {}

BaseRequest::BaseRequest(REQ_TYPE type, std::string path, std::string tag)
    : req_url(std::move(path)), TAG(std::move(tag)), req_type(type) {
    auto* manager = KSManager::instance();
    // Without a KSManager the id and the secret are empty; Execute then logs an error and sends
    // nothing.
    base_url = KSManager::baseUrl() + "/" + EscapeSegment(manager ? manager->app_id : "") + "/";
    // Added in the constructor so that it precedes the fields of the operation.
    AddField(kSecretField, manager ? manager->secret_key : "");
    AddHeader("Accept", "application/json");
}

void BaseRequest::AddField(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
}

void BaseRequest::AddHeader(std::string name, std::string value) {
    headers[std::move(name)] = std::move(value);
}

std::string BaseRequest::EscapeSegment(std::string_view text) {
    // A segment's own characters (unreserved, sub-delimiters, ":" and "@") stay; "/", "?", "#", "%" and
    // every other byte are encoded, so a value can never change the shape of the path.
    static constexpr std::string_view kSegment = "!$&'()*+,;=:@";
    std::string out;
    for (unsigned char c : text) {
        if (IsUnreserved(c) || kSegment.find(static_cast<char>(c)) != std::string_view::npos)
            out += static_cast<char>(c);
        else
            AppendEscaped(out, c);
    }
    return out;
}

// Unlike a path segment, a form value must lose "&", "=" and "+", which have a meaning of their
// own here: "a b&c" becomes "a+b%26c".
std::string BaseRequest::EscapeForm(std::string_view text) {
    static constexpr std::string_view kKept = "()*-._~";
    std::string out;
    for (unsigned char c : text) {
        if (c == ' ')
            out += '+';
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 kKept.find(static_cast<char>(c)) != std::string_view::npos)
            out += static_cast<char>(c);
        else
            AppendEscaped(out, c);
    }
    return out;
}

std::string BaseRequest::EncodeFields(const Fields& list) {
    std::string out;
    for (const auto& [name, value] : list) {
        if (!out.empty()) out += '&';
        out += EscapeForm(name) + "=" + EscapeForm(value);
    }
    return out;
}

// "x/{0}/y/{1}" with the values "a/b" and "7" gives "x/a%2Fb/y/7". An index past the values
// inserts nothing, and a "{" without a closing "}" is copied as it stands.
std::string BaseRequest::FillPath(const std::string& pathTemplate,
                                  std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < pathTemplate.size(); ++i) {
        if (pathTemplate[i] == '{') {
            auto close = pathTemplate.find('}', i);
            if (close != std::string::npos) {
                // std::stoul throws when the text between the braces does not start with a number,
                // so templates must hold numeric placeholders.
                std::size_t index = std::stoul(pathTemplate.substr(i + 1, close - i - 1));
                if (index < values.size()) out += EscapeSegment(*(values.begin() + index));
                // Jumps to the closing brace, and the loop's own increment steps past it; inserted
                // values are not scanned again.
                i = close;
                continue;
            }
        }
        out += pathTemplate[i];
    }
    return out;
}

void BaseRequest::Execute() {
    auto* manager = KSManager::instance();
    if (!manager) {
        engine::Debug::LogError("BaseRequest: no KSManager to send " + req_url);
        return;
    }
    const int platform = static_cast<int>(manager->runtimePlatform);
    // Platforms from WIN_PHONE_8_0 upwards in the enum skip the reachability test, so the order of
    // its values matters here.
    const bool windowsFamily = platform >= static_cast<int>(KSRuntimePlatform::WIN_PHONE_8_0);
    if (!windowsFamily &&
        engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        Events::KSManager::RaiseEvent("OnNetworkError", Events::Args(KSException::NoNetwork(), TAG));
    }
    debug_output = manager->debug_output;
    // shared_from_this needs the request to be owned by a shared_ptr already; a request on the
    // stack would throw here.
    if (!manager->StartCoroutine(Send(shared_from_this())))
        engine::Debug::LogError("BaseRequest: the KSManager is inactive; not sent: " + req_url);
}

engine::Routine BaseRequest::Exchange(services::HttpRequest request,
                                      std::shared_ptr<services::HttpResponse> reply) {
    // This shared pointer lives in the coroutine frame and is the one lasting owner of the reply,
    // so the raw pointer below stays valid across the await.
    auto pending = StartExchange(std::move(request));
    PendingReply* waiting = pending.get();
    // Built before the await, so that the condition's closure is not a temporary kept in the frame.
    engine::WaitUntil replied([waiting] { return waiting->done.load(); });
    co_await replied;
    // The worker raises `done` while still holding the lock, so taking it here waits until the
    // worker has left its block.
    std::lock_guard guard(waiting->lock);
    *reply = std::move(waiting->response);
}

// Taking the shared pointer by value keeps the request alive until the reply is handled, even if
// its creator has let go of it.
engine::Routine BaseRequest::Send(std::shared_ptr<BaseRequest> self) {
    const std::string url = self->base_url + self->GetURL();
    const std::string form = EncodeFields(self->fields);
    // What the log may show: the query without the secret_key pair.
    Fields shown;
    for (const auto& field : self->fields)
        if (field.first != kSecretField) shown.push_back(field);
    const bool get = self->req_type == REQ_TYPE::HTTP_GET;
    std::string loggedUrl = url;
    if (get && !shown.empty()) loggedUrl += "?" + EncodeFields(shown);

    services::HttpRequest http;
    http.headers = self->headers;
    // The timeout is configured in seconds: 2.5 becomes 2500 milliseconds.
    http.timeoutMilliseconds = std::lround(KSManager::http_timeout_seconds * 1000.0);
    http.maxReplyBytes = KSManager::max_reply_bytes;
    http.carriesSecret = true;  // the secret_key field
    if (get) {
        http.method = "GET";
        http.url = url + "?" + form;
    } else {
        http.method = "POST";
        http.url = url;
        http.body = form;
        // Set on the copied headers, so the request's own header map stays unchanged.
        http.headers["Content-Type"] = "application/x-www-form-urlencoded";
    }
    engine::Debug::Log("Firing url: " + loggedUrl + " with http method " + (get ? "HTTP_GET" : "HTTP_POST"));
    auto reply = std::make_shared<services::HttpResponse>();
    auto exchange = Exchange(std::move(http), reply);
    engine::Debug::Log("www object created..");
    co_await std::move(exchange);
    const services::HttpResponse& response = *reply;
    if (!response.ok) {
        engine::Debug::LogError("ERR while fetching " + loggedUrl + ": " + response.error);
        Events::KSManager::RaiseEvent(
            "OnServerError",
            Events::Args(KSException::ServerError("Server error: " + response.error), self->TAG));
        // ProcessResponse is not called for a failed exchange; the event is the one signal
        // listeners get from here.
        co_return;
    }
    if (self->debug_output) engine::Debug::Log("OUTPUT: " + ReplyForLog(response.body));
    self->ProcessResponse(response.body);
}

}  // namespace Kestrune
