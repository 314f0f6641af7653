/*
 * Runs an HTTPS server on the local machine and fetches from it with the curl client, to see which
 * certificates and redirects the client accepts. The certificate is made afresh for each test,
 * signed with its own key, and written to a file that a client may be told to trust. The server
 * listens on a thread of its own while the test polls the client.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <thread>

#include "platform/files/temporary_folder.h"
#include "platform/http/curl_http_client.h"

namespace plexo::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// An HTTPS server whose certificate, signed by itself, names "localhost".
class Tls : public testing::Test {
protected:
    Tls() {
        // The server takes the certificate and key when it is built, so they must be complete by
        // then.
        MakeCertificate();
        _server.emplace(_certificate.get(), _key.get());
        _server->Get("/", [](const auto&, httplib::Response& out) { out.set_content("safe", "text/plain"); });
        _server->Get("/moved", [](const auto&, httplib::Response& out) { out.set_redirect("/"); });
        _server->Get("/plain", [](const auto&, httplib::Response& out) { out.set_redirect("http://localhost:1/"); });
        // The system picks a free port. Binding before the thread starts means that the port is
        // known to the test.
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::sleep_for(1ms);
    }
    // stop() makes the listening call return; without it the thread's destructor, which joins,
    // would wait forever.
    ~Tls() override { _server->stop(); }

    std::filesystem::path Certificate() const { return _folder / "certificate.pem"; }

    std::shared_ptr<HttpCall> Fetch(CurlHttpClient client, std::string_view host, std::string_view path = "/") {
        const auto call = client.Send({.url = fmt::format("https://{}:{}{}", host, _port, path), .timeoutSeconds = 30});
        // The transfer advances through Poll, so the loop polls every 5 ms and passes on a clock
        // of its own.
        for (double now = 0; !call->IsDone(); std::this_thread::sleep_for(5ms)) client.Poll(now += 0.005);
        return call;
    }

private:
    void MakeCertificate() {
        X509* certificate = _certificate.get();
        // The name still belongs to the certificate, so it is changed in place and not freed.
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        // The issuer is the subject itself, which makes the certificate self-signed.
        X509_set_issuer_name(certificate, name);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, _key.get());
        // The signature covers the fields set above, so signing comes last.
        X509_sign(certificate, _key.get(), EVP_sha256());

        // Leaving the function closes the file, so it is fully written before a client reads it.
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(Certificate().c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), certificate);
    }

    TemporaryFolder _folder;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> _certificate{X509_new(), X509_free};
    std::optional<httplib::SSLServer> _server;
    int _port = 0;
    // Declared last and so destroyed first: the thread has ended before the server that it uses
    // goes.
    std::jthread _thread;
};

TEST_F(Tls, TrustsOnlyAKnownCertificateForTheRightName) {
    const auto trusted = Fetch(CurlHttpClient(Certificate()), "localhost");
    ASSERT_TRUE(trusted->Succeeded()) << trusted->ErrorText();
    EXPECT_EQ(trusted->Response()->body, "safe");

    // Without the file the client has no reason to trust a certificate that signed itself.
    EXPECT_THAT(Fetch(CurlHttpClient(), "localhost")->ErrorText(), HasSubstr("certificate"));
    // It is the same server and a known certificate, but the certificate names "localhost" and not
    // the address.
    EXPECT_THAT(Fetch(CurlHttpClient(Certificate()), "127.0.0.1")->ErrorText(), HasSubstr("certificate"));
}

TEST_F(Tls, FollowsRedirectsButNeverDownToPlainHttp) {
    const auto moved = Fetch(CurlHttpClient(Certificate()), "localhost", "/moved");
    ASSERT_TRUE(moved->Succeeded()) << moved->ErrorText();
    EXPECT_EQ(moved->Response()->body, "safe");
    // The headers are those of the final answer, without the redirect's own.
    EXPECT_FALSE(moved->Response()->headers.Find("location"));
    EXPECT_THAT(Fetch(CurlHttpClient(Certificate()), "localhost", "/plain")->ErrorText(), HasSubstr("protocol"));
}

}  // namespace
}  // namespace plexo::platform
