/*
 * Turns analytics property values, held as variants, into the project's JSON types, one value at a
 * time or as a whole property map.
 */
#include "vendors/MixpanelType.hpp"

namespace vendors {

foundation::JSONValue jsonValue(const MixpanelType& value) {
    return std::visit(
        [](const auto& v) -> foundation::JSONValue {
            using T = std::decay_t<decltype(v)>;
            // The explicit return type lets this null and the other alternatives share one type.
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else
                return foundation::JSONValue(v);
        },
        value);
}

foundation::JSONObject jsonObject(const Properties& properties) {
    foundation::JSONObject object;
    for (const auto& [key, value] : properties) object.appendUnchecked(key, jsonValue(value));
    return object;
}

}  // namespace vendors
