#pragma once

#include "foundation/Error.hpp"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>

namespace media {

// Where a decoder reads its bytes when they do not come from a plain file: the resource loader
// of an asset, or an HTTP stream. Reads happen on the decoder's own thread and may block until
// the bytes arrive; `cancel` makes every waiting and later read fail at once.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Up to `length` bytes at `offset` into `buffer`; 0 at the end of the resource.
    virtual std::expected<std::size_t, foundation::Error> read(std::int64_t offset, std::uint8_t* buffer,
                                                               std::size_t length) = 0;
    // The resource's length in bytes, once known; nothing while unknown.
    virtual std::optional<std::int64_t> size() = 0;
    virtual void cancel() = 0;
};

}  // namespace media
