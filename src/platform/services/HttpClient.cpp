#include "services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>
#include <thread>

namespace services {

struct HttpHandle::State {
    std::atomic<bool> cancelled{false};
};

void HttpHandle::Cancel() {
    if (m_state) m_state->cancelled = true;
}

namespace {

struct Global {
    Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Global() {
        HttpClient::JoinAll();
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

size_t OnBody(char* data, size_t size, size_t n, void* user) {
    static_cast<std::string*>(user)->append(data, size * n);
    return size * n;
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
    auto trim = [](std::string s) {
        auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
        s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
        return s;
    };
    (*out)[trim(line.substr(0, colon))] = trim(line.substr(colon + 1));
    return size * n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && *cancel ? 1 : 0;
}

/// Runs the exchange, waking at least every 20 ms to see whether it was cancelled, so a quit never waits
/// for a slow server's time-out.
CURLcode PerformCancellable(CURL* curl, const std::atomic<bool>& cancel) {
    CURLM* multi = curl_multi_init();
    if (!multi) return curl_easy_perform(curl);
    curl_multi_add_handle(multi, curl);
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running) {
        if (cancel) {
            result = CURLE_ABORTED_BY_CALLBACK;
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
    curl_multi_cleanup(multi);
    return result;
}

}  // namespace

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* cancel) {
    EnsureGlobal();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "could not create an HTTP handle";
        response.result = "ConnectionError";
        return response;
    }
    curl_slist* headers = nullptr;
    for (auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, request.verifyPeer ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, request.verifyPeer ? 2L : 0L);
    if (!request.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    if (request.method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.timeoutMilliseconds > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMilliseconds);
    else if (request.timeoutSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);

    CURLcode code = cancel ? PerformCancellable(curl, *cancel) : curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
        response.result = "ConnectionError";
        response.body.clear();
    } else if (response.statusCode >= 400) {
        response.error = "HTTP/1.1 " + std::to_string(response.statusCode);
        response.result = "ProtocolError";
    } else {
        response.ok = true;
        response.result = "Success";
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

HttpHandle HttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> done) {
    EnsureGlobal();
    ReapFinished();
    auto state = std::make_shared<HttpHandle::State>();
    std::lock_guard lock(WorkersMutex());
    auto& worker = Workers().emplace_back();
    worker.state = state;
    worker.thread = std::thread(
        [state, finished = worker.finished, request = std::move(request), done = std::move(done)] {
            HttpResponse response = Perform(request, &state->cancelled);
            if (!state->cancelled && done) done(std::move(response));
            *finished = true;
        });
    return HttpHandle(state);
}

void HttpClient::CancelAll() {
    std::lock_guard lock(WorkersMutex());
    for (auto& w : Workers()) w.state->cancelled = true;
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
