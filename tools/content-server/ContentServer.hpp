#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace zova::contentserver {

// Serves a catalogue folder over HTTP:
//   GET /api/cards?locale=de           <root>/cards-de.json   (likewise daily-practices, pages,
//                                       people; a locale is 1 to 8 letters, digits or "-")
//   GET /<path>                         <root>/<path>, with single and multiple byte ranges
// Nothing outside the folder is served, and no second server can share its port. For tests it can answer
// every request late, answer with a fixed failure status, drop the connection before the body ends,
// or send the catalogue lists slowly, a byte at a time.
class ContentServer {
public:
    explicit ContentServer(std::filesystem::path root);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds (port 0: any free port) and serves on a thread of its own; gives the bound port.
    std::expected<int, std::string> start(const std::string& host = "127.0.0.1", int port = 0);
    // Serves on the calling thread until `stop`.
    std::expected<void, std::string> run(const std::string& host, int port);
    // Stops serving; answers that are waiting out a delay end at once.
    void stop();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>".
    std::string origin() const;

    void setDelay(std::chrono::milliseconds delay);
    // Every request answers this status (with a short text body); nothing restores normal answers.
    void setFailureStatus(std::optional<int> status);
    void setDropConnections(bool drop);
    // Each list's body goes out one byte per `interval` (zero: at once).
    void setTrickle(std::chrono::milliseconds interval);
    // Called (on a server thread) with one line per answered request: "GET /path?query 200".
    using RequestLog = std::function<void(const std::string& line)>;
    void setRequestLog(RequestLog log);
    // Requests received so far.
    std::size_t requestCount() const { return requests_.load(); }
    // The most requests that were waiting out the delay at one time: how many a client had in
    // flight together.
    std::size_t mostDelayedAtOnce() const;

private:
    struct Implementation;

    void widenBacklog();
    // Waits out the delay; false when the server stops meanwhile.
    bool waitDelay();
    // Waits `interval`; false when the server stops meanwhile.
    bool waitFor(std::chrono::milliseconds interval);

    std::filesystem::path root_;
    std::unique_ptr<Implementation> implementation_;
    std::thread thread_;
    std::string host_;
    int port_ = 0;
    int listeningSocket_ = -1;
    std::atomic<std::size_t> requests_{0};
    std::atomic<bool> drop_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::chrono::milliseconds delay_{0};
    std::size_t delayed_ = 0;
    std::size_t mostDelayed_ = 0;
    std::chrono::milliseconds trickle_{0};
    std::optional<int> failureStatus_;
    RequestLog requestLog_;
};

}  // namespace zova::contentserver
