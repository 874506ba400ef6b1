#include "services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MonotonicClock.h"
#include "engine/core/OutsideWait.h"
#include "engine/core/TextHelpers.h"

namespace services {

struct HttpHandle::State {
    std::atomic<bool> cancelled{false};
};

void HttpHandle::Cancel() {
    if (m_state) m_state->cancelled = true;
}

namespace {

/// Kept transfer stacks by origin: each keeps the connections its exchanges left open, so the next
/// exchange with that host goes out on one of them instead of connecting afresh. A stack serves one
/// exchange at a time; exchanges with one host at once take one each.
class ConnectionPool {
public:
    CURLM* Take(const std::string& origin) {
        {
            std::lock_guard guard(m_lock);
            auto it = m_idle.find(origin);
            if (it != m_idle.end() && !it->second.empty()) {
                CURLM* multi = it->second.back();
                it->second.pop_back();
                return multi;
            }
        }
        CURLM* multi = curl_multi_init();
        if (multi) curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 1L);
        return multi;
    }
    void Give(const std::string& origin, CURLM* multi) {
        if (!multi) return;
        {
            std::lock_guard guard(m_lock);
            auto& idle = m_idle[origin];
            if (!origin.empty() && idle.size() < kIdlePerOrigin) {
                idle.push_back(multi);
                return;
            }
        }
        curl_multi_cleanup(multi);
    }
    /// Closes every kept connection that no exchange is using.
    void CloseIdle() {
        std::map<std::string, std::vector<CURLM*>> idle;
        {
            std::lock_guard guard(m_lock);
            idle.swap(m_idle);
        }
        for (auto& [origin, list] : idle)
            for (CURLM* multi : list) curl_multi_cleanup(multi);
    }

private:
    static constexpr std::size_t kIdlePerOrigin = 4;
    std::mutex m_lock;
    std::map<std::string, std::vector<CURLM*>> m_idle;
};

ConnectionPool& Pool() {
    static auto* pool = new ConnectionPool();  // its handles are closed before the library's cleanup
    return *pool;
}

struct Global {
    Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Global() {
        HttpClient::JoinAll();
        Pool().CloseIdle();
        curl_global_cleanup();
    }
};

Global& EnsureGlobal() {
    static Global g;
    return g;
}

struct Worker {
    std::thread thread;
    std::shared_ptr<HttpHandle::State> state;  // its cancel flag, for a quit
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

std::mutex& WorkersMutex() {
    static std::mutex m;
    return m;
}

std::list<Worker>& Workers() {
    static std::list<Worker> w;
    return w;
}

void ReapFinished() {
    std::list<Worker> done;
    {
        std::lock_guard lock(WorkersMutex());
        auto& all = Workers();
        for (auto it = all.begin(); it != all.end();) {
            auto next = std::next(it);
            if (*it->finished) done.splice(done.end(), all, it);
            it = next;
        }
    }
    for (auto& w : done) w.thread.join();
}

/// The body so far, cut off at its bound.
struct BodySink {
    std::string* body;
    std::size_t limit;
    bool over = false;
};

size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * n;
    if (bytes > sink->limit - std::min(sink->limit, sink->body->size())) {
        sink->over = true;
        return 0;  // ends the transfer with a write error
    }
    sink->body->append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t n, void* user) {
    auto* out = static_cast<std::map<std::string, std::string>*>(user);
    std::string line(data, size * n);
    if (line.rfind("HTTP/", 0) == 0) {
        out->clear();  // a new response (after a redirect or 100-continue) starts afresh
        return size * n;
    }
    auto colon = line.find(':');
    if (colon == std::string::npos) return size * n;
    using engine::TextHelpers;
    (*out)[TextHelpers::Trim(line.substr(0, colon), TextHelpers::kWhiteSpace)] =
        TextHelpers::Trim(line.substr(colon + 1), TextHelpers::kWhiteSpace);
    return size * n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && *cancel ? 1 : 0;
}

/// Runs the exchange on `multi`, whose kept connections it may reuse and where it leaves its own open,
/// waking at least every 20 ms to see whether it was cancelled, so a quit never waits for a slow server's
/// time-out, and whether the engine's clock has passed `deadline`: a run that steps a held clock counts
/// the time-out in its own time, as it counts every other wait.
CURLcode PerformOn(CURLM* multi, CURL* curl, const std::atomic<bool>* cancel,
                   engine::MonotonicClock::TimePoint deadline) {
    if (!multi || curl_multi_add_handle(multi, curl) != CURLM_OK) return curl_easy_perform(curl);
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running) {
        if (cancel && *cancel) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (engine::MonotonicClock::Now() >= deadline) {
            result = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running) curl_multi_poll(multi, nullptr, 0, 20, nullptr);
    }
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi, &left))
        if (m->msg == CURLMSG_DONE && m->easy_handle == curl && result == CURLE_OK) result = m->data.result;
    curl_multi_remove_handle(multi, curl);
    return result;
}

/// A kept transfer stack for one exchange, given back when the exchange ends however it ends.
class PooledMulti {
public:
    explicit PooledMulti(std::string origin) : m_origin(std::move(origin)), m_multi(Pool().Take(m_origin)) {}
    ~PooledMulti() { Pool().Give(m_origin, m_multi); }
    PooledMulti(const PooledMulti&) = delete;
    PooledMulti& operator=(const PooledMulti&) = delete;
    CURLM* get() const { return m_multi; }

private:
    std::string m_origin;
    CURLM* m_multi;
};

std::mutex& LimitsMutex() {
    static std::mutex m;
    return m;
}

HttpClient::Limits& CurrentLimits() {
    static HttpClient::Limits limits;
    return limits;
}

/// Scheme, host and port of an address, lower case, the port filled in from the scheme; empty when the
/// address does not parse.
std::string Origin(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return {};
    std::string origin;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
            origin = std::string(scheme) + "://" + host + ":" + port;
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(u);
    return engine::TextHelpers::ToLower(origin);
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

constexpr int kMaxRedirects = 8;

/// The exchange's whole time-out, redirects included.
std::chrono::milliseconds TimeoutOf(const HttpRequest& request) {
    long timeoutMs = request.timeoutMilliseconds > 0 ? request.timeoutMilliseconds
                     : request.timeoutSeconds > 0    ? request.timeoutSeconds * 1000
                                                     : HttpClient::limits().timeoutMilliseconds;
    if (timeoutMs <= 0) timeoutMs = HttpClient::Limits{}.timeoutMilliseconds;
    return std::chrono::milliseconds(timeoutMs);
}

/// One exchange, redirects followed by hand so that each hop is checked before anything is sent to it. It
/// times out at `clockDeadline` on the engine's clock, or after its time-out of real time, whichever
/// comes first.
HttpResponse PerformExchange(const HttpRequest& request, const std::atomic<bool>* cancel,
                             engine::MonotonicClock::TimePoint clockDeadline) {
    EnsureGlobal();
    const HttpClient::Limits limits = HttpClient::limits();
    HttpResponse response;
    auto fail = [&](std::string error, const char* result) {
        response.ok = false;
        response.error = std::move(error);
        response.result = result;
        response.body.clear();
        return response;
    };
    const std::size_t maxBytes = request.maxReplyBytes > 0 ? request.maxReplyBytes : limits.maxReplyBytes;
    const auto deadline = std::chrono::steady_clock::now() + TimeoutOf(request);

    std::string url = request.url;
    std::string method = request.method;
    bool sendBody = method == "POST";
    const std::string origin = Origin(url);
    // Redirects stay on the origin, so every hop may reuse the stack's connection.
    const PooledMulti multi(origin);
    for (int hop = 0;; ++hop) {
        CURL* curl = curl_easy_init();
        if (!curl) return fail("could not create an HTTP handle", "ConnectionError");
        curl_slist* headers = nullptr;
        for (auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        const long left =
            static_cast<long>(std::max<long long>(1, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                         deadline - std::chrono::steady_clock::now())
                                                         .count()));

        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        // Nothing but the web: a server-supplied address never opens a local file or another protocol.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, request.verifyPeer ? 1L : 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, request.verifyPeer ? 2L : 0L);
        if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
        if (method == "HEAD") {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        } else if (method == "POST" && sendBody) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        } else if (method != "GET") {
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        }
        if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, left);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         std::max(1L, std::min(left, limits.connectTimeoutMilliseconds)));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        response = HttpResponse{};
        BodySink sink{&response.body, maxBytes};
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);

        const CURLcode code = PerformOn(multi.get(), curl, cancel, clockDeadline);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        const std::string next = location ? location : "";
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);

        if (sink.over || code == CURLE_FILESIZE_EXCEEDED)
            return fail("reply larger than " + std::to_string(maxBytes) + " bytes", "ConnectionError");
        if (code != CURLE_OK) return fail(curl_easy_strerror(code), "ConnectionError");
        if (IsRedirect(response.statusCode) && !next.empty()) {
            const char* refused = nullptr;
            if (hop >= kMaxRedirects)
                refused = "too many redirects";
            else if (method == "POST" && request.carriesSecret)
                refused = "redirect refused: the request carries a secret";
            else if (origin.empty() || Origin(next) != origin)
                refused = "redirect refused: another scheme, host or port";
            if (refused) return fail(refused, "ProtocolError");
            // As browsers do: 303 always, and 301 and 302 of a POST, go on as a GET without the body.
            const long status = response.statusCode;
            if ((status == 303 && method != "HEAD") ||
                (method == "POST" && (status == 301 || status == 302))) {
                method = "GET";
                sendBody = false;
            }
            url = next;
            continue;
        }
        if (response.statusCode >= 400) {
            response.error = "HTTP/1.1 " + std::to_string(response.statusCode);
            response.result = "ProtocolError";
        } else if (IsRedirect(response.statusCode)) {
            return fail("redirect refused: no usable address", "ProtocolError");
        } else {
            response.ok = true;
            response.result = "Success";
        }
        return response;
    }
}

/// Exchanges in flight, by the time each started and the engine-clock time it times out at: the
/// prompt-reply wait reads them.
struct InFlightList {
    struct Exchange {
        std::chrono::steady_clock::time_point started;
        engine::MonotonicClock::TimePoint deadline;
    };
    std::mutex lock;
    std::condition_variable changed;
    std::list<Exchange> started;
};

InFlightList& InFlight() {
    static InFlightList list;
    return list;
}

class InFlightEntry {
public:
    explicit InFlightEntry(engine::MonotonicClock::TimePoint deadline) {
        auto& list = InFlight();
        std::lock_guard guard(list.lock);
        m_at = list.started.insert(list.started.end(), {std::chrono::steady_clock::now(), deadline});
    }
    ~InFlightEntry() {
        auto& list = InFlight();
        std::lock_guard guard(list.lock);
        list.started.erase(m_at);
        list.changed.notify_all();
    }
    InFlightEntry(const InFlightEntry&) = delete;
    InFlightEntry& operator=(const InFlightEntry&) = delete;

private:
    std::list<InFlightList::Exchange>::iterator m_at;
};

}  // namespace

HttpClient::Limits HttpClient::limits() {
    std::lock_guard guard(LimitsMutex());
    return CurrentLimits();
}

void HttpClient::SetLimits(const Limits& limits) {
    std::lock_guard guard(LimitsMutex());
    CurrentLimits() = limits;
}

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* cancel) {
    const auto deadline = engine::MonotonicClock::Now() + TimeoutOf(request);
    // Declared in this order: the caller's work counts again before the exchange leaves the list.
    InFlightEntry entry(deadline);
    engine::OutsideWait waiting;
    return PerformExchange(request, cancel, deadline);
}

HttpHandle HttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
    EnsureGlobal();
    ReapFinished();
    auto state = std::make_shared<HttpHandle::State>();
    const auto deadline = engine::MonotonicClock::Now() + TimeoutOf(request);
    std::lock_guard lock(WorkersMutex());
    auto& worker = Workers().emplace_back();
    worker.state = state;
    worker.thread =
        std::thread([state, finished = worker.finished, request = std::move(request), done = std::move(done),
                     deadline, entry = std::make_unique<InFlightEntry>(deadline)]() mutable {
            HttpResponse response = PerformExchange(request, &state->cancelled, deadline);
            if (!state->cancelled && done) done(std::move(response));
            entry.reset();  // in flight from the send until the completion has run
            *finished = true;
        });
    return HttpHandle(state);
}

void HttpClient::CancelAll() {
    std::lock_guard lock(WorkersMutex());
    for (auto& w : Workers()) w.state->cancelled = true;
}

void HttpClient::CloseIdleConnections() {
    Pool().CloseIdle();
}

void HttpClient::JoinFinished() {
    ReapFinished();
}

bool HttpClient::AwaitPromptReplies(std::chrono::milliseconds grace) {
    // An exchange past its deadline on the engine's clock ends within its next look at the clock: it is
    // waited for as a prompt reply, so that its time-out lands at the same frame in every run.
    constexpr auto kLook = std::chrono::milliseconds(25);
    auto& list = InFlight();
    {
        // Most frames have nothing in flight: they read no clock.
        const std::lock_guard idle(list.lock);
        if (list.started.empty()) return false;
    }
    const auto clock = engine::MonotonicClock::Now();
    std::unique_lock guard(list.lock);
    bool waited = false;
    const auto overdueUntil = std::chrono::steady_clock::now() + grace;
    while (true) {
        const auto now = std::chrono::steady_clock::now();
        auto until = std::chrono::steady_clock::time_point::min();
        for (const auto& e : list.started) {
            until = std::max(until, e.started + grace);
            if (e.deadline <= clock) until = std::max(until, std::min(now + kLook, overdueUntil));
        }
        if (list.started.empty() || until <= now) return waited;
        waited = true;
        list.changed.wait_until(guard, until);
    }
}

void HttpClient::JoinAll() {
    std::list<Worker> all;
    {
        std::lock_guard lock(WorkersMutex());
        all.swap(Workers());
    }
    for (auto& w : all)
        if (w.thread.joinable()) w.thread.join();
}

int HttpClient::Unanswered() {
    std::lock_guard lock(WorkersMutex());
    int n = 0;
    for (const auto& w : Workers()) n += !*w.finished;
    return n;
}

}  // namespace services
