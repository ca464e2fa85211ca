/*
 * Runs an httplib server on a thread of its own and answers from fixed routes: small texts,
 * redirects, an echo, large and packed bodies, a stream that goes on until the reader quits, and a
 * reply that waits to be released. The constructor returns once the server is running, so a test
 * can build addresses with url() right away. Handlers run on the server's threads while the test
 * runs on its own; the counters and flags they share sit behind one mutex, and one condition
 * variable wakes whichever side waits.
 */
#pragma once

// A small HTTP server on 127.0.0.1 for URL loading tests, on a port the system picks.

#include <httplib.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace nettest {

// Several handlers and the listening thread hold `this`, so the object has to stay where it was
// built; the mutex member already rules out copying and moving.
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
        // Points at itself, so a client that follows it stops only at its own redirect limit.
        server_.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "/loop");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "file:///etc/passwd");
        });
        // Answers with method, body, X-Test, Content-Type and X-Extra, parted by bars; a missing
        // header leaves its place empty. A POST of `x` with X-Test `a` and neither of the other
        // two gives `POST|x|a||`.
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
        // A gzip bomb: kBombBlocks copies of one packed MiB of zeros, sent until the client hangs
        // up; `bombBytesSent` tells how much of it went out.
        server_.Get("/bomb", [this](const httplib::Request&, httplib::Response& response) {
            response.set_header("Content-Encoding", "gzip");
            // Sent in chunks, so no total length is announced and the client learns the size only
            // by reading.
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](std::size_t, httplib::DataSink& sink) {
                                                      const auto& parts = bombParts();
                                                      auto send = [&](const std::string& bytes) {
                                                          // A failed write means the client is gone; the false
                                                          // travels through `whole` and ends the loop. Bytes
                                                          // are counted only after a write that succeeded, and
                                                          // the mutex is not held while a write blocks.
                                                          if (!sink.write(bytes.data(), bytes.size()))
                                                              return false;
                                                          std::lock_guard lock(mutex_);
                                                          bombBytesSent_ += bytes.size();
                                                          return true;
                                                      };
                                                      bool whole = send(parts.head);
                                                      for (std::size_t i = 0; whole && i < kBombBlocks; ++i)
                                                          whole = send(parts.block);
                                                      if (whole && send(parts.tail)) sink.done();
                                                      // Reached after a complete send and a broken one
                                                      // alike, because bombBytesSent() waits for this flag
                                                      // and not for a number of bytes.
                                                      std::lock_guard lock(mutex_);
                                                      bombEnded_ = true;
                                                      changed_.notify_all();
                                                      return whole;
                                                  });
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            ++slowArrivals_;
            changed_.notify_all();
            // The wait gives up the mutex, so release() and the arrival checks can get in.
            // Unreleased, the answer still goes out after ten seconds; once released, later
            // requests are answered at once.
            changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            response.set_content("late", "text/plain");
        });
        // One request per connection, so stopping never waits for an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        // Bound here and not on the thread, so port_ is settled before the thread or url() reads
        // it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping before the loop runs would be lost: wait until it does.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LocalHTTPServer() {
        // Must come before the join: a handler still waiting in /slow would otherwise hold up the
        // shutdown until its ten seconds are over.
        release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // One MiB of the letters a to z over and over, so a slice shows where it was cut: byte 10 is
    // k, byte 25 is z and byte 26 is a again.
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
            // The true marks the last input, so the compressor closes the gzip stream; the
            // callback gathers the output, which may come in several pieces.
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

    static constexpr std::size_t kBombBlocks = 65'536;  // 64 GiB unpacked
    struct BombParts {
        std::string head, block, tail;
        std::size_t wholeSize() const { return head.size() + block.size() * kBombBlocks + tail.size(); }
    };
    // A fully flushed block of deflate packs equal input to equal bytes, so one packed MiB
    // repeats into any length; the trailer holds the CRC and size of the whole.
    static const BombParts& bombParts() {
        static const BombParts parts = [] {
            BombParts made;
            made.head = std::string("\x1f\x8b\x08\0\0\0\0\0\0\xff", 10);
            const std::string zeros(std::size_t{1} << 20, '\0');
            z_stream stream{};
            // Negative window bits make zlib write bare deflate data, which is why the gzip header
            // above and the trailer below are put on by hand.
            deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
            auto pack = [&](const std::string& in, int flush) {
                // The spare 1024 bytes leave room for output even when the input is empty, so one
                // deflate call is enough.
                std::string out(in.size() + 1024, '\0');
                stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
                stream.avail_in = static_cast<uInt>(in.size());
                stream.next_out = reinterpret_cast<Bytef*>(out.data());
                stream.avail_out = static_cast<uInt>(out.size());
                deflate(&stream, flush);
                out.resize(out.size() - stream.avail_out);
                return out;
            };
            made.block = pack(zeros, Z_FULL_FLUSH);
            // The repeated blocks leave the stream open; this adds the final block that ends it.
            made.tail = pack(std::string(), Z_FINISH);
            deflateEnd(&stream);
            const uLong blockCrc =
                crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
            uLong crc = 0;
            // Builds the checksum of the whole from that of one MiB, appending one block per step,
            // so 64 GiB never have to be read through.
            for (std::size_t i = 0; i < kBombBlocks; ++i)
                crc = crc32_combine(crc, blockCrc, static_cast<z_off_t>(zeros.size()));
            // 65,536 blocks of 2^20 bytes make 2^36, a multiple of 2^32, so the stored size comes
            // out as 0.
            const std::uint32_t size = static_cast<std::uint32_t>(kBombBlocks * zeros.size());  // modulo 2^32
            // Both words go out lowest byte first, as gzip wants them: 0x12345678 would become 78
            // 56 34 12.
            for (const std::uint32_t word : {static_cast<std::uint32_t>(crc), size})
                for (int shift = 0; shift < 32; shift += 8)
                    made.tail.push_back(static_cast<char>((word >> shift) & 0xff));
            return made;
        }();
        return parts;
    }
    // Waits (for real) until the bomb's sender stopped, and tells how much it sent (then starts
    // counting afresh for the next request).
    std::optional<std::size_t> bombBytesSent() {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::seconds(60), [this] { return bombEnded_; }))
            return std::nullopt;
        // Cleared so that the next call waits for the next bomb to end and does not return at once
        // because of this one.
        bombEnded_ = false;
        return std::exchange(bombBytesSent_, 0);
    }

    // Waits (for real, briefly) until the slow endpoint has a request in hand.
    bool waitForSlowRequest() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return slowArrivals_ > 0; });
    }
    // Never blocks, which suits a condition polled while the main loop has to keep turning.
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
    // Guards the four fields after changed_.
    std::mutex mutex_;
    // Serves waits on different conditions, hence notify_all, with a predicate of its own in each
    // wait.
    std::condition_variable changed_;
    int slowArrivals_ = 0;
    bool released_ = false;
    std::size_t bombBytesSent_ = 0;
    bool bombEnded_ = false;
};

}  // namespace nettest
