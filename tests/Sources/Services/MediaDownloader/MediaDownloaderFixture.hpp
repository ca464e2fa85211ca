#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "ContentServer.hpp"
#include "Services/MediaDownloader/MediaDownloader.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/Task.hpp"
#include "foundation/URLSession.hpp"
#include "reactive/AnyCancellable.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova::testing {

// Every value a status publisher sends, received on the main thread.
class StatusRecorder {
public:
    explicit StatusRecorder(const reactive::AnyPublisher<DownloadStatus>& publisher) {
        subscription_ =
            publisher.receive(foundation::mainExecutor()).sink([this](const DownloadStatus& status) {
                values.push_back(status);
            });
        foundation::RunLoop::main().runUntilIdle();
    }
    // The subscriber points at this object: it never moves.
    StatusRecorder(const StatusRecorder&) = delete;
    StatusRecorder& operator=(const StatusRecorder&) = delete;
    void cancel() { subscription_.cancel(); }
    const DownloadStatus& last() const { return values.back(); }
    bool lastIs(DownloadStatus::Kind kind) const { return !values.empty() && values.back().kind() == kind; }

    std::vector<DownloadStatus> values;

private:
    reactive::AnyCancellable subscription_;
};

// A content server on loopback over a folder of test files, and a downloader over the data
// root's media folder. Time is manual; network waits hold it still until they end.
class MediaDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        servedRoot_ = foundation::FileManager::dataRoot() / "served";
        std::filesystem::create_directories(servedRoot_);
        server_ = std::make_unique<contentserver::ContentServer>(servedRoot_);
        ASSERT_TRUE(server_->start());
        // One answer shows the server's loop runs: stopping it before that can hang.
        const auto probe = foundation::runBlocking(
            foundation::URLSession::shared()->data(*foundation::URL::make(server_->origin() + "/probe")));
        ASSERT_TRUE(probe.has_value());
        requestsBefore_ = server_->requestCount();
        downloader_ = makeDownloader();
    }
    void TearDown() override {
        downloader_.reset();
        server_->stop();
    }

    std::shared_ptr<MediaDownloader> makeDownloader() {
        MediaDownloader::Dependencies dependencies;
        dependencies.baseDirectory = foundation::FileManager::dataRoot() / "Media";
        dependencies.tokenProvider = [this](MediaDownloader::TokenCompletion completion) {
            ++tokenRequests_;
            completion(std::string("test-token"));
        };
        return MediaDownloader::make(std::move(dependencies));
    }

    // Serves `size` pseudo-random bytes (seeded by the path) at `path`; gives its address.
    foundation::URL serve(const std::string& path, std::size_t size = 64 * 1024) {
        std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(path)));
        std::string bytes(size, '\0');
        for (auto& byte : bytes) byte = static_cast<char>(random() & 0xFF);
        return serveBytes(path, bytes);
    }
    foundation::URL serveBytes(const std::string& path, const std::string& bytes) {
        const auto file = servedRoot_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return address(path);
    }
    // Requests the server had since the test began.
    std::size_t requests() const { return server_->requestCount() - requestsBefore_; }
    foundation::URL address(const std::string& path) const {
        return *foundation::URL::make(server_->origin() + "/" + path);
    }
    std::string servedBytes(const std::string& path) const { return readFile(servedRoot_ / path); }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // (A launched task's value must be default-constructible: hence the optional.)
    StatusRecorder record(const foundation::URL& url) {
        auto publisher = foundation::runBlocking(
            [&]() -> foundation::Task<std::optional<reactive::AnyPublisher<DownloadStatus>>> {
                co_return co_await downloader_->statusPublisher(url);
            });
        return StatusRecorder(*publisher);  // the first value arrives on the next main-loop turn
    }
    StatusRecorder record(const std::string& setId, const std::vector<foundation::URL>& urls) {
        auto publisher = foundation::runBlocking(
            [&]() -> foundation::Task<std::optional<reactive::AnyPublisher<DownloadStatus>>> {
                co_return co_await downloader_->statusPublisher(setId, urls);
            });
        return StatusRecorder(*publisher);  // the first value arrives on the next main-loop turn
    }
    bool runUntil(const std::function<bool()>& done,
                  foundation::Duration timeout = std::chrono::seconds(30)) {
        return foundation::RunLoop::main().runUntil(done, timeout);
    }
    // Every file of the media folder that is not a hidden one.
    std::vector<std::filesystem::path> mediaFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(downloader_->baseDirectory())) {
            if (!entry.path().filename().string().starts_with(".")) files.push_back(entry.path());
        }
        return files;
    }

    testsupport::ManualTime time_;
    std::filesystem::path servedRoot_;
    std::unique_ptr<contentserver::ContentServer> server_;
    std::shared_ptr<MediaDownloader> downloader_;
    int tokenRequests_ = 0;
    std::size_t requestsBefore_ = 0;
};

}  // namespace zova::testing
