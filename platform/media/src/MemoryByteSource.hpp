/*
 * Serves byte ranges by copying from a shared buffer that it keeps alive, so a read never waits
 * and a cancel has nothing to interrupt.
 */
#pragma once

#include "ByteSource.hpp"

#include "foundation/Data.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

namespace media {

// Bytes already in memory (a sound handed over as data).
class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::shared_ptr<const foundation::Data> data) : data_(std::move(data)) {}

    std::expected<std::size_t, foundation::Error> read(std::int64_t offset, std::uint8_t* buffer,
                                                       std::size_t length) override {
        const auto size = static_cast<std::int64_t>(data_->size());
        // An offset at or past the end gives zero bytes, not an error; this also keeps the
        // subtraction below positive.
        if (offset < 0 || offset >= size) return 0;
        // With 10 bytes held, asking for 5 at offset 8 copies 2.
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>(size - offset, static_cast<std::int64_t>(length)));
        std::memcpy(buffer, data_->data() + offset, count);
        return count;
    }
    std::optional<std::int64_t> size() override { return static_cast<std::int64_t>(data_->size()); }
    void cancel() override {}

private:
    std::shared_ptr<const foundation::Data> data_;
};

}  // namespace media
