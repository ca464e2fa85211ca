/*
 * Loads http and https requests through libcurl and reports their progress to a URLProtocolClient.
 * startLoading fills a Load with the request, headers and body, points an easy handle at it and
 * hands the transfer to the shared CurlWorker. From then on curl calls onHeader and onBody on the
 * worker thread, which pass on a response, a redirect or body bytes, and finished reports the end.
 * stopLoading cuts in through the abandoned flag and a cancel sent to the worker.
 */
#include "CurlHTTPProtocol.hpp"

#include "ConnectionPolicySource.hpp"
#include "CurlWorker.hpp"

#include "foundation/BackgroundActivity.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLError.hpp"

#include <atomic>
#include <charconv>
#include <mutex>

namespace foundation::detail {
namespace {

bool isHTTPScheme(const URL& url) {
    std::string scheme = url.scheme();
    for (auto& c : scheme) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return scheme == "http" || scheme == "https";
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone gives an empty string; onHeader relies on that to spot the blank line
    // that ends a header block.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Several curl codes fold into one URLError. A certificate that fails verification stays apart
// from the other TLS failures, and codes not listed become unknown.
Error errorFor(CURLcode code, const URL& url) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return URLError::make(URLError::cannotFindHost, url);
        case CURLE_COULDNT_CONNECT:
            return URLError::make(URLError::cannotConnectToHost, url);
        case CURLE_OPERATION_TIMEDOUT:
            return URLError::make(URLError::timedOut, url);
        case CURLE_URL_MALFORMAT:
            return URLError::make(URLError::badURL, url);
        case CURLE_UNSUPPORTED_PROTOCOL:
            return URLError::make(URLError::unsupportedURL, url);
        case CURLE_TOO_MANY_REDIRECTS:
            return URLError::make(URLError::httpTooManyRedirects, url);
        case CURLE_PEER_FAILED_VERIFICATION:
            return URLError::make(URLError::serverCertificateUntrusted, url);
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
            return URLError::make(URLError::secureConnectionFailed, url);
        case CURLE_WEIRD_SERVER_REPLY:
            return URLError::make(URLError::cannotParseResponse, url);
        case CURLE_BAD_CONTENT_ENCODING:
            return URLError::make(URLError::cannotDecodeContentData, url);
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return URLError::make(URLError::networkConnectionLost, url);
        default:
            return URLError::make(URLError::unknown, url);
    }
}

// An HTTP method is a token (RFC 9110): anything else could rewrite the request line.
bool isToken(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric && std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

// One load: the transfer's callbacks run on the worker thread; `stop` may come from any thread.
class CurlHTTPProtocol final : public URLProtocol, public std::enable_shared_from_this<CurlHTTPProtocol> {
public:
    using URLProtocol::URLProtocol;

    void startLoading() override;
    void stopLoading() override;

private:
    struct Load;  // what the easy handle points into

    std::mutex mutex_;
    bool stopped_ = false;
    std::optional<CurlWorker::TransferId> transfer_;
    // Set by `stopLoading`, read by the transfer's body callback: the worker only gets to a
    // cancel between transfers' turns, while one turn can unpack without end.
    std::shared_ptr<std::atomic<bool>> abandoned_ = std::make_shared<std::atomic<bool>>(false);
};

// Holds what the callbacks need for one transfer, apart from the protocol object, so it can
// outlive that object: the transfer's owner and its finished function both keep it alive.
struct CurlHTTPProtocol::Load {
    URLRequest request;
    std::shared_ptr<URLProtocolClient> client;
    curl_slist* headers = nullptr;
    // curl reads the body from here without copying it, so it must not change once the transfer is
    // set up.
    std::string body;
    // While the transfer runs, time on a manual clock waits for it (tests stay deterministic).
    BackgroundActivity activity;

    int statusCode = 0;
    std::string httpVersion;
    HTTPHeaderFields responseHeaders;
    bool responseSent = false;
    bool redirected = false;
    bool decodesContent = false;
    std::shared_ptr<std::atomic<bool>> abandoned;

    std::shared_ptr<HTTPURLResponse> makeResponse() const {
        // An unpacked body is not as long as the packed one the server announced.
        std::optional<std::int64_t> length;
        // With "Content-Encoding: gzip" and unpacking on, the length is -1; with identity, no
        // encoding or a Range request it stays empty.
        if (const auto encoding = responseHeaders.value("Content-Encoding");
            decodesContent && encoding && trimmed(*encoding) != "identity")
            length = -1;
        return std::make_shared<HTTPURLResponse>(request.url, statusCode, responseHeaders, httpVersion,
                                                 length);
    }

    Load(URLRequest r, std::shared_ptr<URLProtocolClient> c) : request(std::move(r)), client(std::move(c)) {}
    ~Load() {
        if (headers) curl_slist_free_all(headers);
    }

    // A status line starts a new block of headers (after 100 Continue, for one).
    void statusLine(std::string_view line) {
        responseHeaders = HTTPHeaderFields();
        // "HTTP/1.1 404 Not Found" splits at the first space into the version "HTTP/1.1" and the
        // code 404. Without a space the whole line is the version and the status stays 0.
        const auto space = line.find(' ');
        httpVersion = std::string(line.substr(0, space));
        statusCode = 0;
        if (space != std::string_view::npos) {
            const auto code = line.substr(space + 1, 3);
            std::from_chars(code.data(), code.data() + code.size(), statusCode);
        }
    }

    // Gives false to end the transfer (a redirect was reported).
    bool headersComplete() {
        if (statusCode >= 100 && statusCode < 200) return true;  // interim; the real one follows
        auto response = makeResponse();
        if (statusCode == 301 || statusCode == 302 || statusCode == 303 || statusCode == 307 ||
            statusCode == 308) {
            // A redirect status without a Location, or with one that cannot be read or leads to
            // another scheme, falls through and is delivered as an ordinary response. A relative
            // Location is resolved against the request's URL.
            if (const auto location = responseHeaders.value("Location")) {
                const auto target = URL::make(trimmed(*location), request.url);
                if (target && isHTTPScheme(*target)) {
                    redirected = true;
                    client->wasRedirected(redirectedRequest(request, statusCode, *target), response);
                    return false;
                }
            }
        }
        responseSent = true;
        client->didReceiveResponse(std::move(response));
        return true;
    }

    // curl calls this for one header line at a time: a status line resets the fields, a blank line
    // closes the block, and other lines with a colon are stored. Returning 0 makes curl abort the
    // transfer, which is how a reported redirect ends.
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* context) {
        auto& load = *static_cast<Load*>(context);
        const std::size_t length = size * count;
        const std::string_view line(data, length);
        if (line.starts_with("HTTP/")) {
            load.statusLine(trimmed(line));
        } else if (trimmed(line).empty()) {
            if (load.statusCode != 0 && !load.headersComplete()) return 0;
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            load.responseHeaders.add(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
        }
        return length;
    }

    // Returning less than was given ends the transfer at once: after a redirect, or once the
    // client gave up on the body (a size limit tripped), so that curl unpacks nothing more.
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* context) {
        auto& load = *static_cast<Load*>(context);
        if (load.redirected || load.abandoned->load()) return 0;
        load.client->didLoadData(reinterpret_cast<const std::uint8_t*>(data), size * count);
        // The flag is read again because the client may have stopped the load from within the call
        // above.
        return load.abandoned->load() ? 0 : size * count;
    }

    void finished(CURLcode result) {
        // After a redirect curl reports the aborted transfer as an error; the client already knows
        // of the redirect, so nothing more is sent.
        if (redirected) return;
        if (result != CURLE_OK) {
            client->didFailWithError(errorFor(result, request.url));
            return;
        }
        if (!responseSent) client->didReceiveResponse(makeResponse());
        client->didFinishLoading();
    }
};

void CurlHTTPProtocol::startLoading() {
    if (!isToken(request().httpMethod)) {
        client()->didFailWithError(URLError::make(URLError::badURL, request().url));
        return;
    }
    auto load = std::make_shared<Load>(request(), client());
    load->abandoned = abandoned_;
    CURL* easy = curl_easy_init();
    if (!easy) {
        client()->didFailWithError(URLError::make(URLError::unknown, request().url));
        return;
    }
    auto transfer = std::make_unique<CurlTransfer>();
    transfer->easy = easy;
    // curl gets bare pointers to the Load below; this reference keeps them valid for as long as
    // the transfer exists.
    transfer->owner = load;

    const auto& r = load->request;
    // curl copies string options such as the URL, so the temporary string may go;
    // CURLOPT_POSTFIELDS is an exception.
    curl_easy_setopt(easy, CURLOPT_URL, r.url.absoluteString().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    // Otherwise a proxy's reply to CONNECT would reach onHeader and be taken for a response of the
    // server.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Load::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, load.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Load::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, load.get());
    if (!r.value("User-Agent")) curl_easy_setopt(easy, CURLOPT_USERAGENT, "Zova URLSession");
    // Compressed bodies are unpacked, as the platform does, except for byte ranges, whose
    // offsets must stay those of the resource.
    if (!r.value("Range") && !r.value("Accept-Encoding")) {
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        load->decodesContent = true;
    }

    for (const auto& [name, value] : r.allHTTPHeaderFields) {
        // Header text with line breaks could inject further headers: such fields are not sent.
        if (name.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos)
            continue;
        // For curl "Name;" sends the header with an empty value, while "Name:" would remove it.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        load->headers = curl_slist_append(load->headers, line.c_str());
    }
    // This uses that removal: curl could otherwise announce a larger body with "Expect:
    // 100-continue" and wait for the server's go-ahead.
    load->headers = curl_slist_append(load->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, load->headers);

    if (r.httpMethod == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (r.httpMethod == "GET" && !r.httpBody) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // The custom method replaces just the word in the request line. DELETE without a body
        // needs no more; PUT with a body goes on to the fields below, and so does GET with one.
        // POST passes even without a body and then sends one of length 0.
        if (r.httpMethod != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.httpMethod.c_str());
        if (r.httpBody || r.httpMethod == "POST") {
            if (r.httpBody) load->body.assign(r.httpBody->begin(), r.httpBody->end());
            // The size is given because the bytes may contain zeros, and curl would otherwise
            // measure up to the first one.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(load->body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, load->body.data());
        }
    }

    // Host api with port 8443 gives "api:8443"; https without a port gives "api:https", which
    // keeps it apart from http on the same host.
    const auto port = r.url.port() ? std::to_string(*r.url.port()) : r.url.scheme();
    transfer->connectionKey = r.url.host().value_or("") + ":" + port;
    // A client with a policy shares connections within its group, as in "group|api:https"; others
    // keep the plain key and the transfer's default limit.
    if (const auto* policy = dynamic_cast<const ConnectionPolicySource*>(client().get())) {
        transfer->connectionKey = policy->connectionGroup() + "|" + transfer->connectionKey;
        transfer->maximumConnections = policy->maximumConnectionsPerHost();
    }
    transfer->finished = [load](CURLcode result) { load->finished(result); };

    // The check and the add happen under one lock. A stop that came first is seen here and the
    // transfer is dropped; one that comes later finds the id in transfer_ and can cancel it.
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    transfer_ = CurlWorker::shared().add(std::move(transfer));
}

void CurlHTTPProtocol::stopLoading() {
    // Set before the lock is taken, so a running body callback can end even while startLoading
    // holds the mutex.
    abandoned_->store(true);
    std::lock_guard lock(mutex_);
    stopped_ = true;
    if (transfer_) CurlWorker::shared().cancel(*transfer_);
}

}  // namespace

bool CurlHTTPProtocolClass::canInit(const URLRequest& request) const {
    return isHTTPScheme(request.url) && request.url.host() && !request.url.host()->empty();
}

std::shared_ptr<URLProtocol> CurlHTTPProtocolClass::makeProtocol(
    URLRequest request, std::shared_ptr<URLProtocolClient> client) const {
    return std::make_shared<CurlHTTPProtocol>(std::move(request), std::move(client));
}

URLRequest redirectedRequest(const URLRequest& request, int statusCode, const URL& location) {
    URLRequest next = request;
    next.url = location;
    // POST turns into GET on 301, 302 and 303, but PUT does so on 303 alone. HEAD stays HEAD, and
    // 307 and 308 keep method and body.
    const bool becomesGet = statusCode == 303
                                ? request.httpMethod != "HEAD"
                                : (statusCode == 301 || statusCode == 302) && request.httpMethod == "POST";
    if (becomesGet) {
        next.httpMethod = "GET";
        next.httpBody.reset();
        next.setValue(std::nullopt, "Content-Type");
        next.setValue(std::nullopt, "Content-Length");
    }
    // A new port or scheme counts like a new host: going from http to https on one host also drops
    // these three fields.
    if (request.url.host() != location.host() || request.url.port() != location.port() ||
        request.url.scheme() != location.scheme()) {
        next.setValue(std::nullopt, "Authorization");
        next.setValue(std::nullopt, "Cookie");
        next.setValue(std::nullopt, "Proxy-Authorization");
    }
    return next;
}

}  // namespace foundation::detail
