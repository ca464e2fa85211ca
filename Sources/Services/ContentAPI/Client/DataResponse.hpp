#pragma once

#include <expected>
#include <vector>

#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"

namespace zova {

// The envelope {"data": …} of every content response, cache file and shipped copy. "data" is
// required; other keys are ignored. Only read; the cache writes the same shape itself.
template <class List>
struct DataResponse {
    List data;

    static std::expected<DataResponse, foundation::DecodingError> decode(const foundation::Decoder& decoder) {
        auto container = decoder.container();
        if (!container) return std::unexpected(std::move(container.error()));
        auto data = container->template decode<List>("data");
        if (!data) return std::unexpected(std::move(data.error()));
        return DataResponse{std::move(*data)};
    }
};

// What the cache writes: the list under "data".
template <class List>
struct DataWrapper {
    const List& data;

    void encode(foundation::Encoder& encoder) const { encoder.container().encode("data", data); }
};

}  // namespace zova
