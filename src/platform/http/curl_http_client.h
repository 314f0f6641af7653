#pragma once

#include <filesystem>
#include <memory>

#include "platform/http/polled_http_client.h"

namespace plexo::platform {

/// The real network. Certificates and host names are always verified; redirects are followed within http and https.
class CurlHttpClient final : public PolledHttpClient {
public:
    /// `trustedCertificates` is a PEM file to trust in place of the system's bundle.
    explicit CurlHttpClient(std::filesystem::path trustedCertificates = {});

private:
    class Pool;
    class Transfer;

    std::unique_ptr<HttpTransfer> Begin(const HttpRequest& request, const WebUrl& url) override;
    void Pump(double realSeconds) override;

    std::filesystem::path _trustedCertificates;
    std::shared_ptr<Pool> _pool;
};

}  // namespace plexo::platform
