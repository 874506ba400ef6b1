#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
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
    long timeoutSeconds = 0;                     ///< 0: the client's default (see `HttpClient::Limits`)
    long timeoutMilliseconds = 0;                ///< used instead of seconds when non-zero
    std::size_t maxReplyBytes = 0;               ///< 0: the client's default
    bool verifyPeer = true;                      ///< certificate chain, host name and dates are checked
    bool carriesSecret = false;                  ///< a POST of it is never redirected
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
/// worker thread and calls `done` there, unless the request was cancelled first. Only http and https are
/// spoken; a redirect is followed only to the same scheme, host and port, and never for a POST that
/// carries a secret; a refused redirect, a time-out and a reply over its bound are failures. A connection
/// stays open after its exchange, for the next exchange with the same scheme, host and port.
class HttpClient {
public:
    /// What a request that names none gets.
    struct Limits {
        long timeoutMilliseconds = 30000;         ///< the whole exchange, redirects included
        long connectTimeoutMilliseconds = 10000;  ///< capped by the exchange's own time-out
        std::size_t maxReplyBytes = 4u << 20;     ///< a larger body is a "ConnectionError"
    };
    static Limits limits();
    static void SetLimits(const Limits& limits);

    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);
    static HttpHandle Send(HttpRequest request, std::function<void(HttpResponse)> done);
    /// Joins every worker that has finished or been cancelled; waits for the ones still running.
    static void JoinAll();
    /// Cancels every request sent so far: their completions are never called and their workers end within
    /// a few tens of milliseconds.
    static void CancelAll();
    /// Exchanges sent and not yet answered.
    static int Unanswered();
    /// Waits until every exchange in flight (sent, or performed by a caller) has been answered or has been
    /// running for `grace`: an unpaced run lets prompt replies land before game time runs on, while a
    /// silent service holds it up only once, for the grace, and never for its time-out. True when an
    /// exchange younger than `grace` was still running at the call.
    static bool AwaitPromptReplies(std::chrono::milliseconds grace);
    /// Joins the workers that have finished, without waiting for the others.
    static void JoinFinished();
    /// Closes the kept connections that no exchange is using.
    static void CloseIdleConnections();
};

}  // namespace services
