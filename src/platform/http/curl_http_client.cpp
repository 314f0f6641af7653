/*
 * Carries HTTP requests over libcurl's multi interface. Begin wraps a request in a Transfer, which
 * sets up an easy handle and adds it to the shared multi handle; Pump then moves the transfers
 * forward and hands each result to Finish. While curl_multi_perform runs, the callbacks gather
 * header lines in _latest and body bytes in arrived, and PublishHead passes the head on once. Each
 * Transfer shares ownership of the Pool, so the multi handle outlives the easy handles added to
 * it.
 */
#include "platform/http/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/text/strings.h"

namespace plexo::platform {
namespace {

constexpr long kConnectSeconds = 20;
constexpr long kMostRedirects = 8;
// The socket is read once a frame, so the buffer bounds the speed of a download.
constexpr long kReceiveBuffer = 512 * 1024;

}  // namespace

/// The connections. Shared with the transfers, which must leave it before it closes.
class CurlHttpClient::Pool {
public:
    Pool() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
        if (!_multi) throw std::runtime_error("Cannot start the HTTP library");
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    // The multi handle goes first, as curl_global_cleanup ends the library that it depends on.
    ~Pool() {
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    CURLM* Multi() const { return _multi; }

private:
    CURLM* _multi = nullptr;
};

class CurlHttpClient::Transfer final : public HttpTransfer {
public:
    Transfer(const CurlHttpClient& client, const HttpRequest& request, const WebUrl& url)
        : _pool(client._pool), _mostBodyBytes(request.mostBodyBytes) {
        // Pump gets this object back from the easy handle through this pointer, so it must stay at
        // one address while curl holds the handle.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        SetConnection(client, request, url);
        SetMessage(request);
        // Joined last: if a Set above throws, the destructor does not run, and the members alone
        // free the easy handle and the header lines.
        if (curl_multi_add_handle(_pool->Multi(), _easy.get()) != CURLM_OK) {
            throw std::runtime_error("Cannot start the request");
        }
    }
    // An easy handle must leave the multi handle before it is cleaned up; this body runs before
    // the members are destroyed.
    ~Transfer() override { curl_multi_remove_handle(_pool->Multi(), _easy.get()); }

    void Finish(CURLcode result) {
        if (result == CURLE_OK) {
            // An answer without a body, such as a 204, never reaches OnBody, so its head is
            // published here.
            PublishHead();
            state = HttpState::Finished;
        } else {
            state = result == CURLE_OPERATION_TIMEDOUT ? HttpState::TimedOut : HttpState::Error;
            // When OnBody refuses data, curl reports only a write error; _tooLong tells that apart
            // from other failures.
            const bool tooLong = _tooLong || result == CURLE_FILESIZE_EXCEEDED;
            error = tooLong ? TooLongText(_mostBodyBytes) : curl_easy_strerror(result);
        }
    }

private:
    // curl_easy_setopt is variadic, so Value must be the very type that the option reads: long,
    // hence 1L, or curl_off_t for the _LARGE options.
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(_easy.get(), option, value);
        if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
    }

    void SetConnection(const CurlHttpClient& client, const HttpRequest& request, const WebUrl& url) {
        const HttpPoolSettings& settings = client.PoolSettings();
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that begins over https fails on a redirect to http and does not go on
        // unencrypted.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.secure ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // An abort must not wait for a name lookup.
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        Set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
        // Refuses at once an answer that declares a longer body; one that does not is stopped as it grows.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::uint64_t>(_mostBodyBytes, INT64_MAX)));
        Set(CURLOPT_FORBID_REUSE, request.keepAlive.value_or(settings.keepAlive) ? 0L : 1L);
        // Kept between a second and a day and rounded to the long that curl reads: 0.2 gives 1 and
        // 20.4 gives 20.
        Set(CURLOPT_MAXAGE_CONN, std::lround(std::clamp(settings.maxIdleSeconds, 1.0, 86400.0)));
        if (url.IsLoopback()) Set(CURLOPT_PROXY, "");
        if (!client._trustedCertificates.empty()) Set(CURLOPT_CAINFO, client._trustedCertificates.c_str());
    }

    void SetMessage(const HttpRequest& request) {
        if (request.method == HttpMethod::Post || request.method == HttpMethod::Put) {
            // Must come before COPYPOSTFIELDS, which copies this many bytes at once; without it
            // curl would stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        // Setting post fields already makes a POST, and GET is curl's default, so just these two
        // need their name put in.
        if (request.method == HttpMethod::Put || request.method == HttpMethod::Delete) {
            Set(CURLOPT_CUSTOMREQUEST, HttpMethodName(request.method).c_str());
        }

        // To curl, "name:" removes a header of its own and "name;" sends an empty one.
        AddHeaderLine("Expect:");
        for (const auto& [name, value] : request.headers)
            AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        Set(CURLOPT_HTTPHEADER, _headerLines.get());
    }

    void AddHeaderLine(const std::string& line) {
        curl_slist* lines = curl_slist_append(_headerLines.get(), line.c_str());
        if (!lines) throw std::bad_alloc();
        // Appending to a list returns the same head, so ownership is taken for the first line
        // only.
        if (!_headerLines) _headerLines.reset(lines);
    }

    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, void* self) {
        HttpResponse& response = static_cast<Transfer*>(self)->_latest;
        const std::string_view line = Trim({data, size});
        if (line.starts_with("HTTP/")) {
            // Each redirect starts the headers anew.
            const std::size_t afterStatus = line.find(' ', line.find(' ') + 1);
            // In "HTTP/1.1 404 Not Found" the second space is at 12, which leaves "Not Found".
            // "HTTP/2 200" has no second space, and PublishHead fills in the text.
            response = {.message = std::string(afterStatus == line.npos ? "" : line.substr(afterStatus + 1))};
        } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
            response.headers.Add(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        return size;
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.PublishHead();
        // Within one pump the library may read many buffers, so the limit is kept here as well as by the client.
        transfer._bodyBytes += size;
        // With a limit of 10 and buffers of 6 bytes, the first is kept and the second, making 12,
        // is refused whole.
        if (transfer._bodyBytes > transfer._mostBodyBytes) {
            transfer._tooLong = true;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.arrived.append(data, size);
        return size;
    }

    void PublishHead() {
        // Header lines that come after the body, as trailers do, still land in _latest but are not
        // published.
        if (std::exchange(_published, true)) return;
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        head = std::exchange(_latest, {});
        head->status = static_cast<int>(status);
        if (head->message.empty()) head->message = HttpStatusMessage(head->status);
    }

    std::shared_ptr<Pool> _pool;
    std::uint64_t _mostBodyBytes;
    std::uint64_t _bodyBytes = 0;
    bool _tooLong = false;
    HttpResponse _latest;
    bool _published = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headerLines{nullptr, curl_slist_free_all};
    // Declared after the header lines so that it is destroyed before them, as curl keeps a pointer
    // to the list and no copy.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

CurlHttpClient::CurlHttpClient(std::filesystem::path trustedCertificates)
    : _trustedCertificates(std::move(trustedCertificates)), _pool(std::make_shared<Pool>()) {}

std::unique_ptr<HttpTransfer> CurlHttpClient::Begin(const HttpRequest& request, const WebUrl& url) {
    // To curl 0 means no limit, so a setting of 0 or less becomes 1. It is applied at each Begin,
    // so changed settings reach the next request.
    const long limit = std::max(1, PoolSettings().maxConnectionsPerServer);
    curl_multi_setopt(_pool->Multi(), CURLMOPT_MAX_HOST_CONNECTIONS, limit);
    return std::make_unique<Transfer>(*this, request, url);
}

void CurlHttpClient::Pump(double) {
    int count = 0;
    curl_multi_perform(_pool->Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_pool->Multi(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish just records the outcome. Removing the easy handle is left to the destructor,
        // since it would invalidate the message.
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

}  // namespace plexo::platform
