/*
 * Shows that NetworkUtil checks a server's certificate. The fixture makes a self-signed
 * certificate and starts an HTTPS server with it on a loopback port; the test then sends the same
 * request before and after naming that certificate as an authority. The server listens on its own
 * thread, while the request is a coroutine on a game object, so frames must run until the response
 * header arrives. Tear-down closes idle connections, stops the server and joins its thread, in
 * that order.
 */
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "PluginsTest.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/NetworkUtil.h"
#include "services/HttpClient.h"

using namespace KVPlugins;

namespace {

// Has no behaviour of its own; it only gives the coroutine a component to run on.
class SecureHost : public engine::Behaviour {};
ENGINE_COMPONENT(SecureHost) {}

/// A self-signed certificate for 127.0.0.1, written as PEM files.
struct SelfSigned {
    explicit SelfSigned(const std::string& dir) : cert(dir + "/cert.pem"), key(dir + "/key.pem") {
        EVP_PKEY* pkey = EVP_EC_gen("P-256");
        X509* x = X509_new();
        // Versions count from zero, so 2 means version 3, the one that allows the extensions added
        // below.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        // Starting a minute in the past keeps a small clock difference from making the certificate
        // not yet valid. It ends a day from now.
        X509_gmtime_adj(X509_getm_notBefore(x), -60);
        X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
        X509_set_pubkey(x, pkey);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, as a self-signed certificate needs.
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(x, ext, -1);
            // Adding an extension stores a copy, so this one still has to be freed here.
            X509_EXTENSION_free(ext);
        }
        // The signature covers every field and extension, so it has to come after them all.
        X509_sign(x, pkey, EVP_sha256());
        FILE* f = std::fopen(cert.c_str(), "w");
        PEM_write_X509(f, x);
        std::fclose(f);
        f = std::fopen(key.c_str(), "w");
        // No cipher is given, so the key is written unencrypted and the server can load it without
        // a password.
        PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
        X509_free(x);
        EVP_PKEY_free(pkey);
    }
    std::string cert, key;
};

class SecureRequestTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        host = engine::GameObject::Create("KVPluginManager")->AddComponent<SecureHost>();
        KVRuntarManager::Initialize(host);
        // The files must exist before the server is made, because its constructor loads them.
        certs = std::make_unique<SelfSigned>(dataDir());
        server = std::make_unique<httplib::SSLServer>(certs->cert.c_str(), certs->key.c_str());
        server->Get("/gv", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ok", "text/plain");
        });
        // The system picks a free port. Binding happens before the thread starts, so the port is
        // known to the requests.
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server->is_running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(server->is_running()) << "the loopback server did not start";
    }
    void TearDown() override {
        // The client keeps its connection for a next request: the stop would wait out the keep-alive.
        services::HttpClient::CloseIdleConnections();
        server->stop();
        // Listening returns only after the stop, and destroying a thread that was not joined would
        // end the program.
        thread.join();
        // This setting is static and would otherwise carry over into later tests.
        NetworkUtil::SetCertificateAuthorityFile("");
        PluginsTest::TearDown();
    }
    std::optional<ResponseHeader> Get() {
        std::optional<ResponseHeader> header;
        host->StartCoroutine(NetworkUtil::WebRequest(
            "https://127.0.0.1:" + std::to_string(port) + "/gv", "", 5,
            [&](const std::optional<Utilities::Bytes>&, ResponseHeader h) { header = h; }, "text/plain",
            HTTPMethod::GET));
        // The callback writes into a local variable, so this waits for it. If the frames run out,
        // the result is empty and the caller's assertion fails.
        FramesUntil([&] { return header.has_value(); });
        return header;
    }

    SecureHost* host = nullptr;
    std::unique_ptr<SelfSigned> certs;
    std::unique_ptr<httplib::SSLServer> server;
    int port = 0;
    std::thread thread;
};

TEST_F(SecureRequestTest, AnUntrustedCertificateIsRefused) {
    auto refused = Get();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->IsSuccess());
    // Zero means that no HTTP response came at all: the connection failed before the request was
    // answered.
    EXPECT_EQ(refused->StatusCode(), 0);
    ASSERT_TRUE(refused->error);
    // The reason is checked too, since a server that was not running would also give status 0.
    EXPECT_NE(refused->error->find("certificate"), std::string::npos) << *refused->error;

    // Trusted as an anchor, the same server is accepted: the name and dates check out.
    NetworkUtil::SetCertificateAuthorityFile(certs->cert);
    auto accepted = Get();
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(accepted->IsSuccess()) << accepted->error.value_or("");
}

}  // namespace
