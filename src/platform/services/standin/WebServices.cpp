/*
 * Answers the game's web requests on loopback from files in the assets and content folders. The
 * constructor reads the shipped configuration once, reduces each configured address to a path,
 * loads the cipher key and the record of claimed codes, and opens the port last. One handler takes
 * the requests: it turns away senders outside loopback, calls Route, turns exceptions into status
 * 400, then dates and logs the reply. Route matches the path and builds the body, reading the
 * files it needs anew, and several bodies are enciphered with the one key. The claimed codes are
 * the state that requests change, and m_lock guards them.
 */
#include "services/standin/WebServices.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "engine/platform/Application.h"
#include "services/standin/OwnerOnlyFile.h"
#include "services/standin/SampleLeague.h"

namespace services::standin {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A missing file, one that cannot be measured and one above `limit` all give an empty string, so
// callers cannot tell these from an empty file. The size is tested before any byte is read.
std::string ReadFile(const fs::path& path, std::size_t limit) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size > limit) return {};
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// `name` resolved below `folder`, links followed; empty when it is missing or resolves outside the folder
/// (a link in it leading to the folder's neighbours, or the folder itself).
fs::path ContainedFile(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return {};
    const fs::path file = fs::canonical(root / name, ec);
    if (ec) return {};
    // Compared component by component, not as text: for the root "/d/legal", the file
    // "/d/legal/terms.html" passes, while "/d/legal2/x" differs at "legal2" and is refused. If the
    // file is the root itself, `at` reaches its end and the result is empty too.
    const auto [end, at] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return end == root.end() && at != file.end() ? file : fs::path();
}

/// The path of a configured address on loopback ("http://127.0.0.1:8080/inbox/" is "/inbox/"); empty for
/// any other host, so a setting naming an outside host is never answered as if it were ours.
std::string LoopbackPath(const std::string& url) {
    for (const char* prefix : {"http://127.0.0.1", "http://localhost"}) {
        if (url.rfind(prefix, 0) != 0) continue;
        std::string rest = url.substr(std::string(prefix).size());
        // The port is dropped, since the path alone is compared later: ":8080/inbox/?a=1" becomes
        // "/inbox/?a=1" here, and ":8080" with no slash after it becomes "/".
        if (!rest.empty() && rest[0] == ':') {
            const auto slash = rest.find('/');
            rest = slash == std::string::npos ? "/" : rest.substr(slash);
        }
        if (rest.empty()) rest = "/";
        // The query is cut off because Route compares this with a request path that carries none.
        // Without a "?", find gives npos and the whole text is kept.
        return rest.substr(0, rest.find('?'));
    }
    return {};
}

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Enciphers with AES in CBC mode, the key's length (16, 24 or 32 bytes) picking the variant. Any
// other key length, or a vector that is not 16 bytes, throws; during a request the handler turns
// that into status 400.
std::string RunCipher(const std::string& plain, const std::string& key, const std::string& iv) {
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                               : key.size() == 32 ? EVP_aes_256_cbc()
                                                  : nullptr;
    if (!cipher || iv.size() != 16) throw std::runtime_error("the cipher's key or vector has a wrong size");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // Padding makes the result longer than the input, by a whole block when the input already
    // fills its blocks: 16 bytes become 32. The spare 32 bytes leave room for that, and the string
    // is cut to size at the end.
    std::string out(plain.size() + 32, '\0');
    int n1 = 0, n2 = 0;
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n1,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1)
        throw std::runtime_error("the cipher failed");
    // The update call writes the full blocks and the final call the padded last one: for 20 bytes
    // n1 is 16 and n2 is 16, so 32 bytes remain.
    out.resize(static_cast<std::size_t>(n1 + n2));
    return out;
}

// The reverse of Base64 over RunCipher. Unlike RunCipher it gives an empty string for a wrong key
// size or a failed decryption, so GameVariables can report the trouble in its own words.
std::string DecipherBase64(const std::string& text, const std::string& key, const std::string& iv) {
    std::string clean;
    // Line breaks in the shipped text are removed first, because the length test and the decoder
    // below count in groups of four characters.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
    if (clean.empty() || clean.size() % 4) return {};
    std::string bytes(clean.size() / 4 * 3, '\0');
    int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return {};
    // The decoder counts the "=" padding as decoded bytes: "QQ==" gives n = 3 with two padding
    // signs, so one real byte is kept. Left in, the extra zeros would spoil the cipher's block
    // length.
    std::size_t pad = 0;
    for (auto it = clean.rbegin(); it != clean.rend() && *it == '='; ++it) ++pad;
    bytes.resize(static_cast<std::size_t>(n) - pad);
    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                               : key.size() == 32 ? EVP_aes_256_cbc()
                                                  : nullptr;
    if (!cipher || iv.size() != 16) return {};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    std::string out(bytes.size() + 32, '\0');
    int n1 = 0, n2 = 0;
    // The final step checks the padding, so text enciphered with another key usually fails there
    // and gives an empty string rather than garbage.
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n1,
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1)
        return {};
    out.resize(static_cast<std::size_t>(n1 + n2));
    return out;
}

std::string Base64(const std::string& bytes) {
    // Four characters for each three bytes begun: 1 byte gives 4, and 4 bytes give 8. The encoder
    // also writes a closing zero, which falls on the string's own terminator and is not counted in
    // n.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Produces a zlib stream, header and checksum included, not bare deflate data, so the reader must
// inflate it as such.
std::string Deflate(const std::string& text) {
    // `size` goes in as the worst-case room and comes back as the length really written, hence the
    // resize below.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                 static_cast<uLong>(text.size())) != Z_OK)
        throw std::runtime_error("deflate failed");
    out.resize(size);
    return out;
}

// Gives 32 lowercase hex digits for the 16 digest bytes, high half first: the byte 0xA7 becomes
// "a7". It serves Route as the version of the price list.
std::string Md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) out += {hex[digest[i] >> 4], hex[digest[i] & 15]};
    return out;
}

/// The content's "{base}" in texts made this stand-in's own address, so its pictures follow its port.
json WithBase(json value, const std::string& base) {
    // Works on its own copy and walks down through lists and objects. Object keys are left as they
    // are; text inside values is replaced at every occurrence.
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // The search goes on after the inserted address, so the replacement itself is not scanned
        // again.
        for (auto at = text.find("{base}"); at != std::string::npos;
             at = text.find("{base}", at + base.size()))
            text.replace(at, 6, base);
        return text;
    }
    if (value.is_structured())
        for (auto& item : value) item = WithBase(item, base);
    return value;
}

json ErrorEnvelope(const std::string& message) {
    return {{"status", "error"}, {"message", message}};
}

/// The codes each device has claimed, as the file keeps them; none when there is no file yet. A file that
/// does not read as such a record stops the stand-in and is kept as it stands: an empty record in its place
/// would grant every claimed code again.
json ReadRedeemedCodes(const std::string& file) {
    std::error_code ec;
    // An error while looking the file up does not count as "no file yet": it falls through to the
    // size check, which refuses. Otherwise a folder that cannot be read would pass for a first
    // start.
    if (!fs::exists(file, ec) && !ec) return json::object();
    auto refuse = [&](const std::string& why) {
        return std::runtime_error("services stand-in: " + file + " " + why +
                                  "; it is kept as it is (mend it: without it every claimed code is granted "
                                  "again)");
    };
    const auto size = fs::file_size(file, ec);
    if (ec) throw refuse("cannot be read (" + ec.message() + ")");
    if (size > WebServices::kMaxFileBytes)
        throw refuse("is larger than " + std::to_string(WebServices::kMaxFileBytes >> 20) + " MiB");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw refuse("cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // Parsing without exceptions gives a discarded value for broken or empty text. That is not an
    // object, so it ends in the refusal below.
    json record = json::parse(text, nullptr, false);
    bool readable = record.is_object();
    // Each device must map to a list of strings: {"d1": ["A", "B"]} passes, {"d1": "A"} does not.
    // Redeem relies on this shape when it searches and extends the lists.
    for (auto it = record.begin(); readable && it != record.end(); ++it) {
        readable = it->is_array();
        for (const auto& code : *it) readable = readable && code.is_string();
    }
    if (!readable) throw refuse("does not read as the codes each device redeemed");
    return record;
}

}  // namespace

WebServices::WebServices(Options options) : m_options(std::move(options)) {
    // The order matters: the content folder's default is built from the assets folder, and Asset
    // below reads from it.
    if (m_options.assetsDir.empty()) m_options.assetsDir = engine::Application::streamingAssetsPath();
    if (m_options.contentDir.empty()) m_options.contentDir = m_options.assetsDir + "/Services";
    const auto cipher = json::parse(
        Asset("Resources/ZivorivEvedaData/kv_plugins_config_info/kv_cipher_settings.json"), nullptr, false);
    if (cipher.is_object()) {
        m_key = cipher.value("key", "");
        m_iv = cipher.value("iv", "");
    }
    // The environment wins over the shipped file. The sizes are not checked here, so a wrong key
    // or vector shows up at the first reply that has to be enciphered.
    if (const char* k = std::getenv("HOVREN_KV_CIPHER_KEY")) m_key = k;
    if (const char* v = std::getenv("HOVREN_KV_CIPHER_IV")) m_iv = v;

    const auto project = json::parse(
        Asset("Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json"), nullptr, false);
    // An absent setting, one that is not text, or one naming another host gives an empty path.
    // Route and ServiceName treat an empty path as a service that is not offered.
    auto path = [&](const json& doc, const char* key) {
        return doc.is_object() && doc.contains(key) && doc[key].is_string()
                   ? LoopbackPath(doc[key].get<std::string>())
                   : std::string();
    };
    m_variablesPath = path(project, "gameVariableApiUrl");
    m_pricingPath = path(project, "pricingToolUrl");
    m_pricingV2Path = path(project, "pricingToolUrl_v2");
    m_inboxPath = path(project, "inboxSystemUrl");
    m_redeemPath = path(project, "redeemRewardUrl");
    m_countryPath = path(project, "countryUrl");
    m_newsPath = path(project, "newsFeedPluginUrl");
    m_currencyPath = path(project, "currencyUrl");
    const auto layer = json::parse(Asset("Resources/Online/KV_ServerLayer.json"), nullptr, false);
    m_tokenInfoPath = path(layer, "tokenInfoUrl");
    m_leaguePath = path(layer, "runningLeagueUrl_KV_Sandbox");
    m_leagueLivePath = path(layer, "runningLeagueUrl_KV_Live");
    const auto internet = json::parse(
        Asset("Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/kv_internet_check_config.json"),
        nullptr, false);
    // The first source on loopback is taken. Sources on other hosts give an empty path, which
    // leaves the place open for the next entry.
    if (internet.is_object() && internet.contains("timeServersList") &&
        internet["timeServersList"].is_array())
        for (const auto& source : internet["timeServersList"])
            if (source.is_string() && m_connectivityPath.empty())
                m_connectivityPath = LoopbackPath(source.get<std::string>());

    // Loaded before the port opens, so an unreadable record throws before any claim can be judged
    // against it. Without a file name, the claims live in memory for this run.
    m_redeemed = m_options.redeemedFile.empty() ? json::object() : ReadRedeemedCodes(m_options.redeemedFile);

    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        if (req.remote_addr.rfind("127.", 0) != 0) {
            res.status = 403;
            res.set_content(ErrorEnvelope("loopback only").dump(), "application/json");
        } else {
            try {
                // Anything thrown while a reply is built, such as a missing price list or a cipher
                // failure, ends as a 400 with its message, and the request is still dated and
                // logged.
                Route(req, res);
            } catch (const std::exception& e) {
                res.status = 400;
                res.set_content(ErrorEnvelope(std::string("unreadable request: ") + e.what()).dump(),
                                "application/json");
            }
        }
        res.set_header("Date", HttpDate());
        if (res.status == -1) res.status = 200;  // the library's own default, set only after the handler
        if (m_options.log)
            m_options.log("web: " + req.method + " " + ServiceName(req.path, res.status) + " " +
                          std::to_string(res.status) + " " + std::to_string(res.body.size()) + " bytes");
    };
    // Both methods match every path, which leaves the choice of service, and the 404, to Route.
    m_server.Get(".*", handler);
    m_server.Post(".*", handler);
    m_server.set_payload_max_length(kMaxRequestBytes);
    m_server.SetRequestDeadline(m_options.requestDeadline);
    // Started last, since requests may reach the handler from here on and it uses the paths, key,
    // claims and limits set above.
    if (!m_server.Start(m_options.port))
        throw std::runtime_error("web services stand-in: port " + std::to_string(m_options.port) +
                                 " on 127.0.0.1 is taken");
}

WebServices::~WebServices() {
    // The handler holds `this`, so the server is stopped while the members it uses still exist.
    m_server.Stop();
}

// The names come from fixed English tables because an HTTP date must not follow the locale. Second
// 0 gives "Thu, 01 Jan 1970 00:00:00 GMT": tm_wday is 4, tm_mon 0, and tm_year 70 has 1900 added.
std::string WebServices::HttpDate() {
    const std::time_t now = static_cast<std::time_t>(NowSeconds());
    std::tm utc{};
    gmtime_r(&now, &utc);
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[utc.tm_wday], utc.tm_mday,
                  months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// For replies sent as text; EncipherBytes leaves out the Base64 step for the one sent as raw
// bytes.
std::string WebServices::Encipher(const std::string& plain) const {
    return Base64(RunCipher(plain, m_key, m_iv));
}

std::string WebServices::EncipherBytes(const std::string& plain) const {
    return RunCipher(plain, m_key, m_iv);
}

// Joins the path without the check ContainedFile makes, so the callers here pass fixed names and
// not a client's text. Empty when the file is missing or too large.
std::string WebServices::Asset(const std::string& path) const {
    return ReadFile(fs::path(m_options.assetsDir) / path, kMaxFileBytes);
}

// Read again at each call, so an edited content file shows in the next reply. A missing or
// malformed file gives a JSON null, which callers detect by testing for an object or list before
// falling back to a default.
json WebServices::Content(const std::string& file) const {
    auto doc = json::parse(ReadFile(fs::path(m_options.contentDir) / file, kMaxFileBytes), nullptr, false);
    return doc.is_discarded() ? json() : doc;
}

// The tests run in order and the first match answers. Since most also check the method, one
// configured path can serve a GET and a POST differently. Each test skips empty paths, which mark
// services not configured.
void WebServices::Route(const httplib::Request& req, httplib::Response& res) {
    const std::string& p = req.path;
    const bool post = req.method == "POST";
    auto ciphered = [&](const json& reply) { res.set_content(Encipher(reply.dump()), "text/plain"); };
    if (!m_connectivityPath.empty() && p == m_connectivityPath) {
        res.status = 204;
        return;
    }
    if (!m_variablesPath.empty() && p == m_variablesPath && !post) return GameVariables(req, res);
    // The name is appended directly, so the configured path has to end in a slash: "/pricing/"
    // gives "/pricing/getVersion". The version is the digest of the list's bytes, so it stays the
    // same until the file changes.
    if (!m_pricingPath.empty() && post && p == m_pricingPath + "getVersion") {
        return ciphered(
            {{"Version",
              Md5Hex(Asset("Resources/ZivorivEvedaData/pricing_tool_data/pricing_data_android.txt"))}});
    }
    if (!m_pricingPath.empty() && post && p == m_pricingPath + "getItemData") {
        const std::string list =
            Asset("Resources/ZivorivEvedaData/pricing_tool_data/pricing_data_android.txt");
        if (list.empty()) throw std::runtime_error("no price list is shipped");
        res.set_content(Encipher(list), "text/plain");
        return;
    }
    if (!m_pricingV2Path.empty() && post && p == m_pricingV2Path + "getItemData2.0") {
        // This parse throws on a missing or broken list, which the handler reports as a 400.
        auto list =
            json::parse(Asset("Resources/ZivorivEvedaData/pricing_tool_data/pricing_data_android_v2.txt"));
        // A version the client has not seen, so it keeps the list; never merged with an older one.
        list["serverItemVersion"] = 1;
        // Compressed before it is enciphered, as enciphered bytes hardly shrink. The reader has to
        // decipher first and inflate second.
        res.set_content(EncipherBytes(Deflate(list.dump())), "application/octet-stream");
        return;
    }
    if (!m_inboxPath.empty() && post && p == m_inboxPath) return Inbox(res);
    if (!m_redeemPath.empty() && post && p == m_redeemPath) return Redeem(req, res);
    if (post && ((!m_leaguePath.empty() && p == m_leaguePath) ||
                 (!m_leagueLivePath.empty() && p == m_leagueLivePath)))
        return Leagues(res);
    if (!m_countryPath.empty() && p == m_countryPath) return Country(res);
    if (!m_newsPath.empty() && p == m_newsPath && !post) {
        const json news = Content("news.json");
        res.set_content(WithBase(news.is_object() ? news : json{{"newsFeeds", json::array()}}, url()).dump(),
                        "application/json");
        return;
    }
    if (!m_currencyPath.empty() && p == m_currencyPath && !post) {
        // The rates as the currency service sends them: a JSON list, deflated, in Base64.
        const json rates = Content("currency.json");
        // A missing file, or one that does not hold a list, is sent as an empty list in the same
        // packing, so the client's unpacking still works.
        res.set_content(Base64(Deflate((rates.is_array() ? rates : json::array()).dump())), "text/plain");
        return;
    }
    if (!m_tokenInfoPath.empty() && p == m_tokenInfoPath && !post) {
        // An absent or empty token gets a 400. Otherwise the reply is the content file's object
        // or, without one, a lifetime of 3599 seconds.
        if (req.get_param_value("access_token").empty()) {
            res.status = 400;
            res.set_content(json{{"error", "invalid_token"}}.dump(), "application/json");
            return;
        }
        const json info = Content("tokeninfo.json");
        res.set_content((info.is_object() ? info : json{{"expires_in", 3599}}).dump(), "application/json");
        return;
    }
    // The prefix is removed before the call: "/legal/terms" passes on "terms", and
    // "/cdn/images/a.png" passes on "images/a.png". Both callees answer 404 themselves for a name
    // they do not serve.
    if (!post && p.rfind("/legal/", 0) == 0) return LegalPage(p.substr(7), res);
    if (!post && p.rfind("/cdn/", 0) == 0) return CdnFile(p.substr(5), res);
    res.status = 404;
    res.set_content(ErrorEnvelope("no such service").dump(), "application/json");
}

std::string WebServices::ServiceName(const std::string& path, int status) const {
    // Only the configured paths and the content files served are named: any other path is a client's
    // bytes, kept out of the log.
    for (const std::string* known :
         {&m_variablesPath, &m_inboxPath, &m_redeemPath, &m_countryPath, &m_newsPath, &m_leaguePath,
          &m_leagueLivePath, &m_connectivityPath, &m_currencyPath, &m_tokenInfoPath})
        if (!known->empty() && path == *known) return path;
    // Status 200 shows that the name matched a real file. With any other status the client's text
    // is replaced by a fixed phrase.
    if (path.rfind("/legal/", 0) == 0) return status == 200 ? path : "/legal/(no such page)";
    // These are compared by prefix, so the rest of the path is still the client's. It is named
    // after a 200 only, and a price request that failed is logged as no such service.
    for (const std::string* prefix : {&m_pricingPath, &m_pricingV2Path})
        if (!prefix->empty() && path.rfind(*prefix, 0) == 0 && status == 200) return path;
    if (path.rfind("/cdn/", 0) == 0) return status == 200 ? path : "/cdn/(no such file)";
    return "(no such service)";
}

void WebServices::GameVariables(const httplib::Request& req, httplib::Response& res) {
    const std::string gameId = req.get_param_value("gameId");
    std::string platform = "android";
    // The ending of the id picks the file: "game-ios" gives "ios", and an id with neither ending
    // stays "android". Only one of three fixed words goes into the file name, never the id itself.
    if (gameId.size() > 4 && gameId.compare(gameId.size() - 4, 4, "-ios") == 0) platform = "ios";
    if (gameId.size() > 7 && gameId.compare(gameId.size() - 7, 7, "-amazon") == 0) platform = "amazon";
    const std::string shipped =
        Asset("Resources/ZivorivEvedaData/game_variable_api_files/game_variable_" + platform + ".txt");
    // The shipped file is enciphered with the same key as the replies, so it is opened here,
    // changed, and enciphered again below.
    auto doc = json::parse(DecipherBase64(shipped, m_key, m_iv), nullptr, false);
    if (!doc.is_object()) throw std::runtime_error("the shipped game variables do not decipher");
    doc["status"] = "ok";
    // The feed rides in every reply: the game's start-up never sets "isNewsFeedRequired", yet its news
    // popup shows the feed of this document.
    const json news = Content("news.json");
    // With no feed, or an empty one, the shipped document keeps its own "newsFeeds" and "enabled"
    // values.
    if (news.is_object() && news.contains("newsFeeds") && news["newsFeeds"].is_array() &&
        !news["newsFeeds"].empty()) {
        doc["newsFeeds"] = WithBase(news["newsFeeds"], url());
        doc["enabled"] = "ok";
    }
    res.set_content(Encipher(doc.dump()), "text/plain");
}

void WebServices::Inbox(httplib::Response& res) {
    json inbox = Content("inbox.json");
    if (!inbox.is_object()) inbox = {{"status", "ok"}, {"rewardResponseList", json::array()}};
    // These times are in milliseconds: an hour is 3'600'000 and a week 604'800'000. The server
    // time is overwritten in each reply, while times already written in the content file are kept.
    const std::int64_t nowMs = NowSeconds() * 1000;
    inbox["serverTime"] = nowMs;
    if (inbox.contains("rewardResponseList") && inbox["rewardResponseList"].is_array())
        for (auto& reward : inbox["rewardResponseList"]) {
            // Content times are relative, so the sample stays current: created an hour ago, open a week.
            if (!reward.is_object()) continue;
            if (!reward.contains("create_ts")) reward["create_ts"] = nowMs - 3'600'000;
            if (!reward.contains("expire_ts")) reward["expire_ts"] = nowMs + 7 * 86'400'000LL;
        }
    res.set_content(Encipher(inbox.dump()), "text/plain");
}

void WebServices::Redeem(const httplib::Request& req, httplib::Response& res) {
    // A failure leaves the HTTP status alone, so it goes out as a 200 and the client learns of it
    // from the enciphered body.
    auto fail = [&](const char* code, const std::string& message) {
        res.set_content(Encipher(json{{"status", "error"}, {"code", code}, {"message", message}}.dump()),
                        "text/plain");
    };
    // A claim takes two requests. One with "requestType" returns the reward and records nothing;
    // one without it records the code for the device. Both need the code and the device id as
    // text.
    const auto body = json::parse(req.body, nullptr, false);
    if (!body.is_object() || !body.contains("redeemId") || !body["redeemId"].is_string() ||
        !body.contains("uniqueId") || !body["uniqueId"].is_string())
        return fail("E001", "Invalid Request, Parameter missing");
    const std::string code = body["redeemId"].get<std::string>();
    const std::string device = body["uniqueId"].get<std::string>();
    const json codes = Content("redeem_codes.json");
    if (!codes.is_object() || !codes.contains(code) || !codes[code].is_object())
        return fail("E002", "Entry Not Present In Database");
    const json& entry = codes[code];
    // Held until the reply is built, the file write included, so two requests cannot both change
    // the record or save it in the wrong order. It also keeps `mine` valid.
    std::lock_guard guard(m_lock);
    // A device seen for the first time gets an entry here. It is made a list at once, because a
    // null saved to the file would be refused by ReadRedeemedCodes at the next start.
    json& mine = m_redeemed[device];
    if (!mine.is_array()) mine = json::array();
    const bool claimed = std::find(mine.begin(), mine.end(), code) != mine.end();
    // The acknowledgement (no request type) closes the claim: a code is granted once per device.
    if (!body.contains("requestType")) {
        // A repeated acknowledgement adds nothing and is still answered "ok". If the first write
        // failed, the flag is still set, so the repeat finds the code claimed, writes the whole
        // record again and can then succeed.
        if (!claimed) {
            mine.push_back(code);
            m_redeemedUnsaved = true;
        }
        // Held in memory either way, so this run refuses the code again; a claim not on the disk is not
        // acknowledged, and the game's next acknowledgement writes it again.
        if (m_redeemedUnsaved && !m_options.redeemedFile.empty() &&
            !WriteOwnerOnlyFile(m_options.redeemedFile, m_redeemed.dump())) {
            if (m_options.log)
                m_options.log("web: cannot write " + m_options.redeemedFile +
                              "; the claims are held until the stand-in stops");
            return fail("E000", "The claim was not saved");
        }
        // Reached after a good write, when nothing was waiting to be saved, or when no file is
        // configured and memory is the only record.
        m_redeemedUnsaved = false;
        res.set_content(Encipher(json{{"status", "ok"}}.dump()), "text/plain");
        return;
    }
    // An entry with "oncePerDevice" set to false can be granted again after it was claimed;
    // without that setting the code counts as once per device.
    if (claimed && entry.value("oncePerDevice", true)) return fail("E003", "Reward Already Claimed");
    const json data = entry.value("developerData", json::object());
    // The reward travels as text inside the JSON: an object such as {"coins": 5} is written out as
    // a string, and a value that is already a string goes unchanged, without a second pair of
    // quotes.
    res.set_content(Encipher(json{{"status", "ok"},
                                  {"developerData", data.is_string() ? data.get<std::string>() : data.dump()}}
                                 .dump()),
                    "text/plain");
}

void WebServices::Leagues(httplib::Response& res) {
    // The sample league, running from an hour ago for a week, so the list is never stale.
    const std::int64_t now = NowSeconds();
    // Seven days are 604800 seconds, so the league ends at now + 601200. The last argument is the
    // same 601200, the time from now to that end.
    const json list = json::array({SampleLeagueJson(now - 3600, now + 7 * 86400 - 3600, 7 * 86400 - 3600)});
    res.set_content(json{{"status", "ok"}, {"count", list.size()}, {"leagues", list}}.dump(),
                    "application/json");
}

void WebServices::Country(httplib::Response& res) {
    const json country = Content("country.json");
    // The defaults cover a missing file or field. A field of the wrong type throws instead, and
    // the request gets a 400.
    const std::string code = country.is_object() ? country.value("code", "IN") : "IN";
    const std::string name = country.is_object() ? country.value("name", "India") : "India";
    // The same two values go out as headers and in the body, so a client can read either.
    res.set_header("country_code", code);
    res.set_header("country_name", name);
    res.set_content(json{{"country_code", code}, {"country_name", name}}.dump(), "application/json");
}

void WebServices::LegalPage(const std::string& name, httplib::Response& res) {
    // The pages the legal popup links to, by a name of letters: "/legal/terms" is "legal/terms.html".
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        // Dots and slashes fail this test, so a name such as "../news" is turned down before the
        // disk is touched.
        return std::islower(c) || std::isdigit(c) || c == '_';
    });
    // The name check does not see links, so the resolved file must also lie within the "legal"
    // folder.
    const fs::path file =
        plain ? ContainedFile(fs::path(m_options.contentDir) / "legal", name + ".html") : fs::path();
    const std::string page = file.empty() ? std::string() : ReadFile(file, kMaxFileBytes);
    // A refused name, a missing page and an empty one all end in the same 404, which is also what
    // ServiceName goes by.
    if (page.empty()) {
        res.status = 404;
        res.set_content(ErrorEnvelope("no such page").dump(), "application/json");
        return;
    }
    res.set_content(page, "text/html; charset=utf-8");
}

void WebServices::CdnFile(const std::string& name, httplib::Response& res) {
    // A name of plain characters below the content files' folder only: no climbing out of it.
    bool plain = !name.empty() && name.find("..") == std::string::npos && name[0] != '/';
    // Slashes are allowed, so files in subfolders can be served; the test above has already
    // refused a leading slash and any "..".
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '/')) plain = false;
    // Each route is held in its own folder, links resolved: a picture cannot reach the content's other
    // files (the redeem codes) beside its folder.
    const bool picture = name.rfind("images/", 0) == 0;
    const fs::path root = picture ? fs::path(m_options.contentDir) / "images"
                                  : fs::path(m_options.assetsDir) /
                                        "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files";
    // The "images/" prefix is removed because the root already ends in that folder: "images/a.png"
    // looks for "a.png" there. "images/" alone resolves to the folder itself, which ContainedFile
    // refuses.
    const fs::path file = plain ? ContainedFile(root, picture ? name.substr(7) : name) : fs::path();
    const std::string bytes = file.empty() ? std::string() : ReadFile(file, kMaxFileBytes);
    if (bytes.empty()) {
        res.status = 404;
        res.set_content(ErrorEnvelope("no such file").dump(), "application/json");
        return;
    }
    // Sent as plain bytes whatever the file is, so the client has to know the format from the name
    // it asked for.
    res.set_content(bytes, "application/octet-stream");
}

}  // namespace services::standin
