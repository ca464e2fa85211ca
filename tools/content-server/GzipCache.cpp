/*
 * Compresses whole bodies with zlib and keeps the results by path, within a byte budget. A kept
 * body is reused only while the file's time and size both match; otherwise a new one takes its
 * place. Bodies are shared, so one dropped from the map lives on while an answer still sends it.
 */
#include "GzipCache.hpp"

#include <zlib.h>

namespace zova::contentserver {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // the largest window, with a gzip header
constexpr int kMemoryLevel = 8;

}  // namespace

std::string gzip(const std::string& contents) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    // With room for the worst case, a single `deflate` call can finish the stream; the string is
    // then cut to the bytes written.
    std::string out(deflateBound(&stream, static_cast<uLong>(contents.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(contents.data()));
    stream.avail_in = static_cast<uInt>(contents.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string{};
}

std::shared_ptr<const std::string> GzipCache::compressed(const std::filesystem::path& path,
                                                         std::filesystem::file_time_type modified,
                                                         const std::string& contents) {
    {
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(path);
        if (found != entries_.end() && found->second.modified == modified &&
            found->second.size == contents.size())
            return found->second.body;
    }
    // Runs without the lock, so other workers can use the cache meanwhile. Two that miss on the
    // same path may both compress, and the later result replaces the earlier.
    auto body = std::make_shared<const std::string>(gzip(contents));
    if (body->empty()) return nullptr;
    std::lock_guard lock(mutex_);
    if (auto old = entries_.find(path); old != entries_.end()) {
        held_ -= old->second.body->size();
        entries_.erase(old);
    }
    while (held_ + body->size() > budget_ && !entries_.empty()) {
        held_ -= entries_.begin()->second.body->size();
        entries_.erase(entries_.begin());
    }
    if (body->size() <= budget_) {
        entries_[path] = Entry{modified, contents.size(), body};
        held_ += body->size();
    }
    return body;
}

}  // namespace zova::contentserver
