#pragma once

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "Services/ContentAPI/Domain/FastReading.hpp"
#include "foundation/Data.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova {

namespace detail {
template <class T>
inline constexpr bool kIsRecordList = false;
template <class T>
inline constexpr bool kIsRecordList<std::vector<T>> = true;
}  // namespace detail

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

    // A list (the usual case) is read by fastReadList, on several threads when it is long.
    static bool readFast(const foundation::JSONView& input, DataResponse& response) {
        static constexpr foundation::JSONKeys kKeys{"data"};
        const foundation::JSONObjectView json(input, kKeys, AppDomain::kContentKeys);
        if (!json.isObject()) return false;
        if constexpr (detail::kIsRecordList<List>) {
            auto data = json.member(kKeys.keys()[0], AppDomain::kContentKeys);
            return data && AppDomain::fastReadList(*data, response.data);
        } else {
            return AppDomain::fastRequired(json, kKeys.keys()[0], response.data);
        }
    }

    // The list in an envelope's bytes: the fast reader, else `decoder` for the precise error.
    static std::expected<List, foundation::DecodingError> decodeData(
        const foundation::Data& bytes, const foundation::JSONDecoder& decoder,
        const foundation::JSONParserPool& parsers) {
        if constexpr (detail::kIsRecordList<List>) {
            if (auto list = AppDomain::readListPiecewise<typename List::value_type>(bytes, parsers))
                return std::move(*list);
        }
        auto response =
            ContentCoding::decode<DataResponse>(bytes, decoder, parsers, &AppDomain::fastRead<DataResponse>);
        if (!response) return std::unexpected(std::move(response.error()));
        return std::move(response->data);
    }
};

// What the cache writes: the list under "data".
template <class List>
struct DataWrapper {
    const List& data;

    void encode(foundation::Encoder& encoder) const { encoder.container().encode("data", data); }
};

}  // namespace zova
