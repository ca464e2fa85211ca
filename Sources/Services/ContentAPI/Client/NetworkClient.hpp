#pragma once

#include <cstdint>
#include <expected>
#include <memory>

#include "Services/ContentAPI/Client/DataResponse.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/Task.hpp"
#include "foundation/URL.hpp"
#include "foundation/URLResponse.hpp"

namespace zova {

// One GET per call on a session of its own; a body longer than `maximumBytes` (counted as
// inflated) fails with `dataLengthExceedsMaximum` as soon as it crosses the limit; a status
// outside 200…299 (or no HTTP answer) is `badServerResponse`; the body is decoded as the {"data": …} envelope
// with the content decoder. Transport and decoding failures are passed on as the platform's errors. Nothing
// is retried and no header of this layer's own is sent. Safe to use from several tasks at once.
class NetworkClient {
public:
    NetworkClient() : decoder_(ContentCoding::makeDecoder()) {}

    // The list in the envelope of `url`'s answer. Runs on the shared pool; cancelling the
    // calling task cancels the request.
    template <class List>
    foundation::Task<std::expected<List, foundation::Error>> fetch(foundation::URL url,
                                                                   std::uint64_t maximumBytes) const {
        auto body = co_await load(std::move(url), maximumBytes);
        if (!body) co_return std::unexpected(std::move(body.error()));
        co_return decode<List>(*body);
    }

    // The list in an envelope already read.
    template <class List>
    std::expected<List, foundation::Error> decode(const foundation::Data& body) const {
        auto list = DataResponse<List>::decodeData(body, decoder_, parsers_);
        if (!list) return std::unexpected(list.error().error());
        return std::move(*list);
    }

    static foundation::JSONEncoder makeEncoder() { return ContentCoding::makeEncoder(); }
    const foundation::JSONDecoder& decoder() const { return decoder_; }

private:
    // The body of a successful answer.
    static foundation::Task<std::expected<foundation::Data, foundation::Error>> load(
        foundation::URL url, std::uint64_t maximumBytes);

    foundation::JSONDecoder decoder_;
    // Reused by every answer of this client (the four lists of one load, for instance).
    foundation::JSONParserPool parsers_;
};

}  // namespace zova
