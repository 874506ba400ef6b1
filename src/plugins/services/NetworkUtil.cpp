#include "plugins/services/NetworkUtil.h"

#include <atomic>
#include <chrono>
#include <memory>

#include "engine/core/MonotonicClock.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;

// Named, not file-local: the request routines keep an exchange in their frames, and a frame type has linkage.
namespace networkutil {

/// The worker's result, handed to the main thread through the queue.
struct Exchange {
    bool done = false;  // main thread only
    services::HttpResponse response;
    services::HttpHandle handle;
    ~Exchange() { handle.Cancel(); }
};

}  // namespace networkutil

using networkutil::Exchange;

namespace {

std::string& CaFile() {
    static std::string ca;
    return ca;
}

/// Sends the request on a worker; `done` turns true on the main thread once the reply is there.
std::shared_ptr<Exchange> Start(services::HttpRequest request) {
    KVRuntarMainThreadHelper::CreateInstance();
    auto exchange = std::make_shared<Exchange>();
    std::weak_ptr<Exchange> weak = exchange;
    exchange->handle = services::HttpClient::Send(std::move(request), [weak](services::HttpResponse r) {
        KVRuntarMainThreadHelper::ExecuteActionOnMainThread([weak, r = std::move(r)]() mutable {
            if (auto e = weak.lock()) {
                e->response = std::move(r);
                e->done = true;
            }
        });
    });
    return exchange;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(engine::MonotonicClock::Now() - start).count();
}

std::string Seconds(double s) {
    return *KVUtils::Diagnostics::FormatArg(s).text();
}

}  // namespace

void NetworkUtil::SetCertificateAuthorityFile(const std::string& caFile) {
    CaFile() = caFile;
}

services::HttpRequest NetworkUtil::BuildRequest(const std::string& url, const std::string& dataToSend,
                                                int timeoutInSec, HTTPMethod method,
                                                const std::string& contentType) {
    services::HttpRequest request;
    request.timeoutSeconds = timeoutInSec < 1 ? DEFAULT_TIMEOUT_SECONDS : timeoutInSec;
    request.verifyPeer = true;
    request.caFile = CaFile();
    if (method == HTTPMethod::GET) {
        request.method = "GET";
        request.url = url + dataToSend;
    } else {
        request.method = "POST";
        request.url = url;
        request.body = dataToSend;
        request.headers["Content-Type"] = contentType;
    }
    return request;
}

engine::Routine NetworkUtil::Run(std::string url, std::string dataToSend, int timeoutInSec,
                                 BytesCallback callback, HTTPMethod method, std::string logPrefix,
                                 std::string contentType, bool quiet) {
    if (timeoutInSec < 1) timeoutInSec = DEFAULT_TIMEOUT_SECONDS;
    const auto start = engine::MonotonicClock::Now();
    ResponseHeader header;
    std::optional<Utilities::Bytes> body;
    // Kept at the routine's outer scope: the exchange must live until the reply has been read.
    std::shared_ptr<Exchange> exchange;
    if (!Utilities::Util::IsNetworkAvailable()) {
        if (quiet)
            header.SetError("Network is Not Available");
        else
            Debug::Log(logPrefix + "Network is Not Available");
    } else if (url.empty()) {
        if (quiet)
            header.SetError("Url is null or empty");
        else
            Debug::Log(logPrefix + "Url is null");
    } else {
        if (!quiet) {
            // Request data carries the device id and other player data: in full only under the debug switch.
            std::string shown =
                Debug::DebugLogEnabled() ? dataToSend : "(" + std::to_string(dataToSend.size()) + " bytes)";
            Debug::Log(logPrefix + "Url: " + url + ", dataToSend: " + shown);
        }
        exchange = Start(BuildRequest(url, dataToSend, timeoutInSec, method, contentType));
    }
    if (exchange) {
        // The awaited condition holds a plain pointer: the routine's own reference keeps the exchange alive.
        Exchange* pending = exchange.get();
        // Built before the await, so that the condition's closure is not a temporary kept in the frame.
        engine::WaitUntil replied([pending] { return pending->done; });
        co_await replied;
        const auto& r = exchange->response;
        header = quiet ? ResponseHeader(r) : ResponseHeader(r.headers, r.statusCode);
        if (r.ok) {
            body = Utilities::Bytes(r.body.begin(), r.body.end());
        } else if (quiet) {
            header.SetError("Error in network connection, Error:" + r.error);
        } else {
            Debug::Log(logPrefix + "Error in network connection, Error: " + r.error);
        }
    }
    header.elaspedTimeInSec = Since(start);
    if (!quiet)
        Debug::Log(logPrefix +
                   "Time Consumed In Network Call (Seconds): " + Seconds(header.elaspedTimeInSec));
    if (callback) callback(body, header);
}

engine::Routine NetworkUtil::WebRequest(std::string url, std::string dataToSend, int timeoutInSec,
                                        BytesCallback callback, HTTPMethod method, std::string logPrefix,
                                        std::string contentType) {
    return Run(std::move(url), std::move(dataToSend), timeoutInSec, std::move(callback), method,
               std::move(logPrefix), std::move(contentType), false);
}

engine::Routine NetworkUtil::WebRequest(std::string url, std::string dataToSend, int timeoutInSec,
                                        BytesCallback callback, std::string contentType, HTTPMethod method) {
    return Run(std::move(url), std::move(dataToSend), timeoutInSec, std::move(callback), method, {},
               std::move(contentType), true);
}

void NetworkUtil::StartOnHost(engine::Routine routine, const BytesCallback& callback) {
    engine::Behaviour* host = KVRuntarManager::runtarManager.get();
    if (!host) {
        // Without a host there is nothing to run the request on; the caller still hears of the failure.
        Debug::Log("NetworkUtil->>No routine host, request not sent");
        if (callback) callback(std::nullopt, ResponseHeader());
        return;
    }
    host->StartCoroutine(std::move(routine));
}

void NetworkUtil::WebRequest_Post(const std::string& url, const std::string& dataToSend, int timeoutInSec,
                                  TextCallback callback, const std::string& logPrefix,
                                  const std::string& contentType) {
    BytesCallback wrap = [callback](const std::optional<Utilities::Bytes>& bytes, ResponseHeader header) {
        if (!callback) return;
        if (!bytes)
            callback(std::nullopt, std::move(header));
        else
            callback(std::string(bytes->begin(), bytes->end()), std::move(header));
    };
    StartOnHost(WebRequest(url, dataToSend, timeoutInSec, wrap, HTTPMethod::POST, logPrefix, contentType),
                wrap);
}

void NetworkUtil::WebRequest_Post_With_Bytes(const std::string& url, const std::string& dataToSend,
                                             int timeoutInSec, BytesCallback callback,
                                             const std::string& logPrefix, const std::string& contentType) {
    StartOnHost(WebRequest(url, dataToSend, timeoutInSec, callback, HTTPMethod::POST, logPrefix, contentType),
                callback);
}

engine::Routine NetworkUtil::HeadRequest(std::string url, HeadCallback callback, std::string logMsg) {
    if (url.empty()) {
        if (callback) callback(std::nullopt);
        co_return;
    }
    Debug::Log(logMsg + "Hitting Url: " + url);
    services::HttpRequest request;
    request.method = "HEAD";
    request.url = url;
    request.caFile = CaFile();
    auto exchange = Start(std::move(request));
    Exchange* pending = exchange.get();
    engine::WaitUntil replied([pending] { return pending->done; });
    co_await replied;
    Debug::Log(logMsg + "Error Msg : " + exchange->response.error);
    std::optional<ResponseHeader::Headers> headers;
    if (exchange->response.statusCode != 0) headers = exchange->response.headers;
    if (callback) callback(headers);
}

}  // namespace KVPlugins
