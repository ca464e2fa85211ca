#pragma once

// A small HTTP server on 127.0.0.1 for URL loading tests, on a port the system picks.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace nettest {

class LocalHTTPServer {
public:
    LocalHTTPServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Greeting", "hi");
            response.set_content("hello", "text/plain; charset=utf-8");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("nope", "text/plain");
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "/hello");
        });
        server_.Post("/see-other", [](const httplib::Request&, httplib::Response& response) {
            response.status = 303;
            response.set_header("Location", "/echo");
        });
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "/loop");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "file:///etc/passwd");
        });
        auto echo = [](const httplib::Request& request, httplib::Response& response) {
            std::string text =
                request.method + "|" + request.body + "|" + request.get_header_value("X-Test") + "|" +
                request.get_header_value("Content-Type") + "|" + request.get_header_value("X-Extra") +
                (request.has_header("X-Injected") || request.has_header("X-Bad") ? "|smuggled" : "");
            response.set_content(text, "text/plain");
        };
        server_.Post("/echo", echo);
        server_.Get("/echo", echo);
        server_.Put("/echo", echo);
        server_.Get("/big", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(bigBody(), "application/octet-stream");
        });
        // A few kilobytes, sent packed, that unpack to 8 MiB of spaces.
        server_.Get("/packed", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(packedSpaces(), "application/octet-stream");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            ++slowArrivals_;
            changed_.notify_all();
            changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            response.set_content("late", "text/plain");
        });
        // One request per connection, so stopping never waits for an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping before the loop runs would be lost: wait until it does.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LocalHTTPServer() {
        release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    static const std::string& bigBody() {
        static const std::string body = [] {
            std::string text(1 << 20, '\0');
            for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
            return text;
        }();
        return body;
    }

    static const std::string& packedSpaces() {
        static const std::string packed = [] {
            const std::string spaces(kPackedSpacesSize, ' ');
            std::string out;
            httplib::detail::gzip_compressor().compress(spaces.data(), spaces.size(), true,
                                                        [&](const char* data, std::size_t size) {
                                                            out.append(data, size);
                                                            return true;
                                                        });
            return out;
        }();
        return packed;
    }
    static constexpr std::size_t kPackedSpacesSize = std::size_t{8} << 20;

    // Waits (for real, briefly) until the slow endpoint has a request in hand.
    bool waitForSlowRequest() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return slowArrivals_ > 0; });
    }
    bool slowRequestArrived() {
        std::lock_guard lock(mutex_);
        return slowArrivals_ > 0;
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int slowArrivals_ = 0;
    bool released_ = false;
};

}  // namespace nettest
