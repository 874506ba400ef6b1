#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace services {

/// One HTTP exchange for the worker-thread client.
struct HttpRequest {
    std::string method = "GET";  ///< GET, POST, HEAD
    std::string url;
    std::string body;                            ///< sent as is for POST
    std::map<std::string, std::string> headers;  ///< request headers
    long timeoutSeconds = 0;                     ///< 0: the client's default (none)
    long timeoutMilliseconds = 0;                ///< used instead of seconds when non-zero
    bool verifyPeer = true;                      ///< certificate chain, host name and dates are checked
    std::string caFile;                          ///< extra trust anchors (tests); empty: the system store
};

/// What came back. `ok` is false for a transport failure or an HTTP status of 400 or more.
struct HttpResponse {
    long statusCode = 0;
    std::map<std::string, std::string>
        headers;  ///< names as the server sent them; a repeated name keeps the last
    std::string body;
    bool ok = false;
    std::string error;   ///< the failure's text; empty when ok
    std::string result;  ///< outcome kind: "Success", "ConnectionError", "ProtocolError"
};

/// A request in flight.
class HttpHandle {
public:
    struct State;
    HttpHandle() = default;
    explicit HttpHandle(std::shared_ptr<State> s) : m_state(std::move(s)) {}
    /// Asks the worker to stop; the completion is then never called.
    void Cancel();
    bool valid() const { return static_cast<bool>(m_state); }

private:
    std::shared_ptr<State> m_state;
};

/// HTTP on libcurl. `Perform` blocks the calling thread (any thread); `Send` runs the exchange on a
/// worker thread and calls `done` there, unless the request was cancelled first.
class HttpClient {
public:
    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);
    static HttpHandle Send(HttpRequest request, std::function<void(HttpResponse)> done);
    /// Joins every worker that has finished or been cancelled; waits for the ones still running.
    static void JoinAll();
    /// Cancels every request sent so far: their completions are never called and their workers end within
    /// a few tens of milliseconds.
    static void CancelAll();
    /// Exchanges sent and not yet answered (unpaced runs wait on them before letting game time run on).
    static int Unanswered();
};

}  // namespace services
