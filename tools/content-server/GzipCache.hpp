#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace zova::contentserver {

// gzip bodies of large files, each compressed once per version of the file and kept, so a
// large list costs one compression rather than one per request. Holds at most `budget` bytes of
// compressed bodies; past it the oldest are let go.
class GzipCache {
public:
    explicit GzipCache(std::size_t budget) : budget_(budget) {}

    // The gzip form of `contents`, read from `path` as it was at `modified`.
    std::shared_ptr<const std::string> compressed(const std::filesystem::path& path,
                                                  std::filesystem::file_time_type modified,
                                                  const std::string& contents);

private:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::size_t size;
        std::shared_ptr<const std::string> body;
    };

    std::mutex mutex_;
    std::size_t budget_;
    std::size_t held_ = 0;
    std::map<std::filesystem::path, Entry> entries_;
};

// `contents` as a gzip stream (fast level: large bodies must not hold a worker for seconds).
std::string gzip(const std::string& contents);

}  // namespace zova::contentserver
