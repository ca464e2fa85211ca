#pragma once

#include "foundation/CodingTraits.hpp"
#include "foundation/Data.hpp"
#include "foundation/DateDecodingStrategy.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/DecodingError.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/KeyDecodingStrategy.hpp"

#include <expected>
#include <string_view>

namespace foundation {

// Reads values from JSON, as the platform's JSON decoder does. A decoder may be shared by
// threads as long as nobody changes its settings meanwhile.
class JSONDecoder {
public:
    KeyDecodingStrategy keyDecodingStrategy = KeyDecodingStrategy::useDefaultKeys;
    DateDecodingStrategy dateDecodingStrategy = DateDecodingStrategy::deferredToDate();

    // Text that is not JSON is dataCorrupted ("The given data was not valid JSON.").
    template <class T>
    std::expected<T, DecodingError> decode(const Data& data) const {
        return decode<T>(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    }
    template <class T>
    std::expected<T, DecodingError> decode(std::string_view text) const {
        auto value = parse(text);
        if (!value) return std::unexpected(std::move(value.error()));
        return decodeFromValue<T>(*value);
    }
    // From a JSON tree already parsed.
    template <class T>
    std::expected<T, DecodingError> decodeFromValue(const JSONValue& value) const {
        detail::DecodingContext context;
        context.keyDecodingStrategy = keyDecodingStrategy;
        context.dateDecodingStrategy = &dateDecodingStrategy;
        return CodingTraits<T>::decode(Decoder(value, context, detail::CodingPathNode{}));
    }

    static std::expected<JSONValue, DecodingError> parse(std::string_view text);
};

}  // namespace foundation
