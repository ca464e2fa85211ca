#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

namespace media {

// Bytes of a resource kept in fixed-size chunks, allocated only where bytes arrived, so a
// resource that claims to be huge (or a loader that answers far into it) costs only what it sent.
class ChunkedBytes {
public:
    static constexpr std::int64_t kChunk = 64 * 1024;

    void write(std::int64_t offset, const std::uint8_t* bytes, std::int64_t count) {
        while (count > 0) {
            const std::int64_t index = offset / kChunk;
            const std::int64_t within = offset % kChunk;
            const std::int64_t n = std::min(count, kChunk - within);
            auto& chunk = chunks_[index];
            if (!chunk) chunk = std::make_unique<std::uint8_t[]>(kChunk);
            std::memcpy(chunk.get() + within, bytes, static_cast<std::size_t>(n));
            offset += n, bytes += n, count -= n;
        }
    }

    // Copies `count` bytes that are known to be present.
    void read(std::int64_t offset, std::uint8_t* into, std::int64_t count) const {
        while (count > 0) {
            const std::int64_t index = offset / kChunk;
            const std::int64_t within = offset % kChunk;
            const std::int64_t n = std::min(count, kChunk - within);
            const auto found = chunks_.find(index);
            if (found == chunks_.end()) return;  // not present: callers check the ranges first
            std::memcpy(into, found->second.get() + within, static_cast<std::size_t>(n));
            offset += n, into += n, count -= n;
        }
    }

private:
    std::map<std::int64_t, std::unique_ptr<std::uint8_t[]>> chunks_;
};

}  // namespace media
