#pragma once

#include <optional>
#include <string_view>

#include "Core/Settings/CachedCoding.hpp"
#include "foundation/Data.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova {

// Persists cached values in the standard suite: each value is stored as the data of its JSON
// encoding; a value JSON cannot hold (a real that is not finite) is stored as its property
// list instead. Loading takes either form; anything else under the key reads as nothing.
class PlistManager {
public:
    PlistManager() = delete;

    template <class Value>
    static void save(const Value& value, std::string_view key) {
        const auto defaults = foundation::UserDefaults::standard();
        if (const auto json = CachedCoding<Value>::toJSON(value).serialized()) {
            defaults->set(key, foundation::dataFromString(*json));
        } else if (auto plist = CachedCoding<Value>::toPropertyList(value)) {
            defaults->set(key, std::move(*plist));
        } else {
            defaults->removeObject(key);
        }
    }

    template <class Value>
    static std::optional<Value> load(std::string_view key) {
        const auto object = foundation::UserDefaults::standard()->object(key);
        if (!object) return std::nullopt;
        if (const auto data = object->asData()) {
            const auto json = foundation::JSONValue::parse(foundation::stringFromData(*data));
            if (!json) return std::nullopt;
            return CachedCoding<Value>::fromJSON(*json);
        }
        return CachedCoding<Value>::fromPropertyList(*object);
    }
};

}  // namespace zova
