#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/Date.hpp"

namespace foundation {

// A property-list value: what user defaults, Info dictionaries and notification user info hold.
// One of boolean, integer, real, string, data, date, array or dictionary (string keys, sorted).
// Values compare by type and content: the integer 1 and the real 1.0 are different values.
class PropertyList {
public:
    using Array = std::vector<PropertyList>;
    using Dictionary = std::map<std::string, PropertyList, std::less<>>;

    enum class Type { boolean, integer, real, string, data, date, array, dictionary };

    // An empty string, so a default-constructed value is still a valid property list.
    PropertyList() : storage_(std::string()) {}
    PropertyList(bool value) : storage_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) PropertyList(T value) : storage_(static_cast<std::int64_t>(value)) {}
    template <std::floating_point T>
    PropertyList(T value) : storage_(static_cast<double>(value)) {}
    PropertyList(std::string value) : storage_(std::move(value)) {}
    PropertyList(std::string_view value) : storage_(std::string(value)) {}
    PropertyList(const char* value) : storage_(std::string(value ? value : "")) {}
    PropertyList(Data value) : storage_(std::move(value)) {}
    PropertyList(Date value) : storage_(value) {}
    PropertyList(Array value) : storage_(std::move(value)) {}
    PropertyList(Dictionary value) : storage_(std::move(value)) {}

    Type type() const { return static_cast<Type>(storage_.index()); }

    // Each accessor gives the value only when it has exactly that type.
    std::optional<bool> asBool() const { return get<bool>(); }
    std::optional<std::int64_t> asInteger() const { return get<std::int64_t>(); }
    std::optional<double> asReal() const { return get<double>(); }
    std::optional<std::string> asString() const { return get<std::string>(); }
    std::optional<Data> asData() const { return get<Data>(); }
    std::optional<Date> asDate() const { return get<Date>(); }
    std::optional<Array> asArray() const { return get<Array>(); }
    std::optional<Dictionary> asDictionary() const { return get<Dictionary>(); }

    // Borrowing forms, for walking large values without copies; null for another type.
    const std::string* stringIf() const { return std::get_if<std::string>(&storage_); }
    const Array* arrayIf() const { return std::get_if<Array>(&storage_); }
    const Dictionary* dictionaryIf() const { return std::get_if<Dictionary>(&storage_); }

    // A member of a dictionary value; nothing when this is not a dictionary or has no such key.
    std::optional<PropertyList> operator[](std::string_view key) const;

    friend bool operator==(const PropertyList&, const PropertyList&) = default;

private:
    template <class T>
    std::optional<T> get() const {
        if (const T* value = std::get_if<T>(&storage_)) return *value;
        return std::nullopt;
    }

    // The order of the alternatives is the order of `Type`.
    std::variant<bool, std::int64_t, double, std::string, Data, Date, Array, Dictionary> storage_;
};

}  // namespace foundation
