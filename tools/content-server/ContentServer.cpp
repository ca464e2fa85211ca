#include "ContentServer.hpp"

#include "ConnectionThreads.hpp"
#include "FolderFiles.hpp"
#include "GzipCache.hpp"

#include <chrono>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <sstream>

namespace zova::contentserver {
namespace {

constexpr int kLargestPort = 65535;
constexpr std::array<const char*, 4> kKinds{"cards", "daily-practices", "pages", "people"};
// A connection that sends nothing, or sends it slowly, gives its worker back after this.
constexpr std::time_t kConnectionTimeoutSeconds = 1;
constexpr std::size_t kMostWorkers = 2048;
constexpr FileLimits kFileLimits{.largestBytes = std::uintmax_t{256} << 20,
                                 .longestRead = std::chrono::seconds(5)};
// Bodies above this go out gzip-compressed once and kept, since per-request compression of a
// large list (brotli above all) holds a worker for seconds.
constexpr std::size_t kLargeBody = 1 << 20;
constexpr std::size_t kGzipCacheBudget = std::size_t{256} << 20;

bool isValidLocale(const std::string& locale) {
    if (locale.empty() || locale.size() > 8) return false;
    for (char c : locale) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!allowed) return false;
    }
    return true;
}

std::string contentType(const std::filesystem::path& path) {
    static const std::array<std::pair<const char*, const char*>, 11> types{{
        {".json", "application/json"},
        {".mp3", "audio/mpeg"},
        {".m4a", "audio/mp4"},
        {".aac", "audio/aac"},
        {".wav", "audio/wav"},
        {".ogg", "audio/ogg"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".svg", "image/svg+xml"},
        {".txt", "text/plain"},
        {".html", "text/html"},
    }};
    const auto extension = path.extension().string();
    for (const auto& [suffix, type] : types)
        if (extension == suffix) return type;
    return "application/octet-stream";
}

bool acceptsGzip(const httplib::Request& request) {
    return request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

void refuse(httplib::Response& response, FileRefusal refusal) {
    response.status = statusFor(refusal);
    response.set_content(refusal == FileRefusal::missing ? "no such file" : "refused", "text/plain");
}

// A body of known length that the library sends as it is: neither compressed again nor cut to
// ranges.
void sendAsIs(httplib::Response& response, std::shared_ptr<const std::string> body, const std::string& type) {
    const std::size_t length = body->size();
    response.set_content_provider(length, type,
                                  [body](std::size_t offset, std::size_t size, httplib::DataSink& sink) {
                                      return sink.write(body->data() + offset, size);
                                  });
}

// Answers with a file's contents; a large one without a range goes out from the gzip cache (or
// uncompressed when the client takes no gzip).
void answerWithFile(GzipCache& cache, const httplib::Request& request, httplib::Response& response,
                    FolderFile file, const std::string& type) {
    if (file.contents.size() <= kLargeBody || request.has_header("Range")) {
        response.set_content(std::move(file.contents), type);
        return;
    }
    response.set_header("Vary", "Accept-Encoding");
    if (acceptsGzip(request)) {
        if (auto body = cache.compressed(file.realPath, file.modified, file.contents)) {
            response.set_header("Content-Encoding", "gzip");
            sendAsIs(response, std::move(body), type);
            return;
        }
    }
    sendAsIs(response, std::make_shared<const std::string>(std::move(file.contents)), type);
}

}  // namespace

struct ContentServer::Implementation {
    httplib::Server server;
    GzipCache gzipCache{kGzipCacheBudget};
};

ContentServer::ContentServer(std::filesystem::path root)
    : root_(std::move(root)), implementation_(std::make_unique<Implementation>()) {
    auto& server = implementation_->server;
    // One request per connection: no idle keep-alive connection holds up `stop`.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(kConnectionTimeoutSeconds);
    server.set_read_timeout(kConnectionTimeoutSeconds, 0);
    server.set_write_timeout(kConnectionTimeoutSeconds, 0);
    server.new_task_queue = [] { return new ConnectionThreads(kMostWorkers); };
    // The library's default also sets SO_REUSEPORT, with which a second server binds the same
    // port and takes a share of the requests unseen. Only a quick restart's reuse is allowed.
    server.set_socket_options([this](int socket) {
        listeningSocket_ = socket;
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        RequestLog log;
        {
            std::lock_guard lock(mutex_);
            log = requestLog_;
        }
        if (!log) return;
        std::string target = request.path;
        if (!request.params.empty()) {
            char separator = '?';
            for (const auto& [name, value] : request.params) {
                target += separator + name + "=" + value;
                separator = '&';
            }
        }
        log(request.method + " " + target + " " + std::to_string(response.status));
    });
    server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        ++requests_;
        if (!waitDelay()) {
            response.status = 503;
            return httplib::Server::HandlerResponse::Handled;
        }
        std::optional<int> failure;
        {
            std::lock_guard lock(mutex_);
            failure = failureStatus_;
        }
        if (failure) {
            response.status = *failure;
            response.set_content("failure requested", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (drop_.load()) {
            // Headers go out, then the body provider gives up: the connection closes mid-answer.
            response.set_chunked_content_provider("application/json",
                                                  [](std::size_t, httplib::DataSink&) { return false; });
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    for (const char* kind : kKinds) {
        server.Get(std::string("/api/") + kind, [this, kind](const httplib::Request& request,
                                                             httplib::Response& response) {
            const auto locale = request.get_param_value("locale");
            if (!isValidLocale(locale)) {
                response.status = 400;
                response.set_content("a locale is required", "text/plain");
                return;
            }
            auto file = readFolderFile(root_, std::string(kind) + "-" + locale + ".json", kFileLimits);
            if (!file) {
                refuse(response, file.error());
                return;
            }
            std::chrono::milliseconds trickle;
            {
                std::lock_guard lock(mutex_);
                trickle = trickle_;
            }
            if (trickle.count() <= 0) {
                answerWithFile(implementation_->gzipCache, request, response, std::move(*file),
                               "application/json");
                return;
            }
            auto body = std::make_shared<const std::string>(std::move(file->contents));
            const std::size_t length = body->size();
            response.set_content_provider(
                length, "application/json",
                [this, trickle, body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    return waitFor(trickle) && sink.write(body->data() + offset, 1);
                });
        });
    }
    // Origin servers with a clock send the date of each answer.
    server.set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        char date[64];
        const std::time_t now = std::time(nullptr);
        std::tm parts{};
        gmtime_r(&now, &parts);
        std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &parts);
        response.set_header("Date", date);
    });
    // Every other file of the folder: regular files whose real path lies inside it.
    server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
        auto file = readFolderFile(root_, request.path, kFileLimits);
        if (!file) {
            refuse(response, file.error());
            return;
        }
        const auto type = contentType(file->realPath);
        answerWithFile(implementation_->gzipCache, request, response, std::move(*file), type);
    });
}

ContentServer::~ContentServer() { stop(); }

bool ContentServer::waitDelay() {
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(mutex_);
        delay = delay_;
        mostDelayed_ = std::max(mostDelayed_, ++delayed_);
    }
    const bool waited = waitFor(delay);
    std::lock_guard lock(mutex_);
    --delayed_;
    return waited;
}

std::size_t ContentServer::mostDelayedAtOnce() const {
    std::lock_guard lock(mutex_);
    return mostDelayed_;
}

bool ContentServer::waitFor(std::chrono::milliseconds interval) {
    std::unique_lock lock(mutex_);
    if (interval.count() <= 0) return !stopping_;
    return !stopped_.wait_for(lock, interval, [this] { return stopping_; });
}

std::expected<int, std::string> ContentServer::start(const std::string& host, int port) {
    auto& server = implementation_->server;
    if (port < 0 || port > kLargestPort) return std::unexpected("no such port: " + std::to_string(port));
    const int bound =
        port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return std::unexpected("cannot listen on " + host + ":" + std::to_string(port));
    widenBacklog();
    host_ = host;
    port_ = bound;
    thread_ = std::thread([&server] { server.listen_after_bind(); });
    // The server's `stop` only reaches a loop that is already accepting: wait for it, so a
    // `stop` right after `start` never leaves the loop running for ever.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return bound;
}

std::expected<void, std::string> ContentServer::run(const std::string& host, int port) {
    auto& server = implementation_->server;
    if (port <= 0 || port > kLargestPort) return std::unexpected("no such port: " + std::to_string(port));
    if (!server.bind_to_port(host, port))
        return std::unexpected("cannot listen on " + host + ":" + std::to_string(port));
    widenBacklog();
    host_ = host;
    port_ = port;
    server.listen_after_bind();
    return {};
}

void ContentServer::widenBacklog() {
    // The library listens with a queue of 5: a burst of connections then waits for SYN
    // retransmits, a second or more each. Listening again on the bound socket widens the queue.
    if (listeningSocket_ >= 0) ::listen(listeningSocket_, SOMAXCONN);
}

void ContentServer::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    implementation_->server.stop();
    if (thread_.joinable()) thread_.join();
}

std::string ContentServer::origin() const { return "http://" + host_ + ":" + std::to_string(port_); }

void ContentServer::setDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    delay_ = delay;
}

void ContentServer::setFailureStatus(std::optional<int> status) {
    std::lock_guard lock(mutex_);
    failureStatus_ = status;
}

void ContentServer::setDropConnections(bool drop) { drop_ = drop; }

void ContentServer::setTrickle(std::chrono::milliseconds interval) {
    std::lock_guard lock(mutex_);
    trickle_ = interval;
}

void ContentServer::setRequestLog(RequestLog log) {
    std::lock_guard lock(mutex_);
    requestLog_ = std::move(log);
}

}  // namespace zova::contentserver
