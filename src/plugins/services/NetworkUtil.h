#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/HTTPMethod.h"
#include "plugins/services/ResponseHeader.h"
#include "services/HttpClient.h"

namespace KVPlugins {

/// The plug-ins' HTTP requests. Each runs as a routine on the main thread; the exchange itself runs on a
/// worker thread and its result comes back through the main-thread queue, so callbacks run on the frame
/// loop. Certificates are always checked. Main thread only.
class NetworkUtil {
public:
    using BytesCallback = std::function<void(const std::optional<Utilities::Bytes>&, ResponseHeader)>;
    using TextCallback = std::function<void(const std::optional<std::string>&, ResponseHeader)>;
    using HeadCallback = std::function<void(const std::optional<ResponseHeader::Headers>&)>;

    static constexpr int DEFAULT_TIMEOUT_SECONDS = 20;

    /// Starts a logged POST on the plug-in host; the reply as UTF-8 text, or nothing.
    static void WebRequest_Post(const std::string& url, const std::string& dataToSend, int timeoutInSec,
                                TextCallback callback, const std::string& logPrefix,
                                const std::string& contentType);
    /// Starts a logged POST on the plug-in host; the raw reply bytes, or nothing.
    static void WebRequest_Post_With_Bytes(const std::string& url, const std::string& dataToSend,
                                           int timeoutInSec, BytesCallback callback,
                                           const std::string& logPrefix, const std::string& contentType);
    /// The logged request routine; the caller runs it.
    static engine::Routine WebRequest(std::string url, std::string dataToSend, int timeoutInSec,
                                      BytesCallback callback, HTTPMethod method, std::string logPrefix,
                                      std::string contentType);
    /// The quiet request routine: no log lines, errors recorded in the header.
    static engine::Routine WebRequest(std::string url, std::string dataToSend, int timeoutInSec,
                                      BytesCallback callback, std::string contentType, HTTPMethod method);
    /// The HEAD routine, on the client's default time-out; the callback gets the response headers or
    /// nothing.
    static engine::Routine HeadRequest(std::string url, HeadCallback callback, std::string logMsg);

    /// The exchange a request routine sends (a time-out below 1 second becomes 20).
    static services::HttpRequest BuildRequest(const std::string& url, const std::string& dataToSend,
                                              int timeoutInSec, HTTPMethod method,
                                              const std::string& contentType);
    /// Extra trust anchors for every request (tests); empty: the system store.
    static void SetCertificateAuthorityFile(const std::string& caFile);

private:
    static engine::Routine Run(std::string url, std::string dataToSend, int timeoutInSec,
                               BytesCallback callback, HTTPMethod method, std::string logPrefix,
                               std::string contentType, bool quiet);
    static void StartOnHost(engine::Routine routine, const BytesCallback& callback);
};

}  // namespace KVPlugins
