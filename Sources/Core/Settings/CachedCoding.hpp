/*
 * Turns typed values into storable trees and back by recursion over their C++ types. The
 * specialisations share the same four static functions, a writer and a reader for each form;
 * optionals, lists and maps call the specialisation of what they hold, so a map of lists of dates
 * goes through three of them. Failure is an empty outer optional that travels outward, so one
 * mismatch deep inside fails the whole value. JSON writers have no failure result, while
 * property-list writers do.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Date.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/PropertyList.hpp"

namespace zova {

// How a cached value is written as JSON (what is stored) and as a property list (the form
// stored when JSON cannot hold the value, and the form older stored values may have). Dates
// are seconds since 1 January 2001, as stored values have always had them. Reading gives
// nothing for data of another shape, which the caller treats as "no stored value".
//
// Specialised for the value types in use: Booleans, integers, reals, texts, dates, optionals,
// lists and maps from text of any of these.
template <class Value>
struct CachedCoding;

// From 1 January 1970 to 1 January 2001 there are 31 years of 365 days plus 8 leap days: 11,323
// days of 86,400 seconds. Both JSON directions for dates use it, so changing it would shift every
// date already stored.
inline constexpr double secondsFrom1970To2001 = 978307200.0;

template <>
struct CachedCoding<bool> {
    static foundation::JSONValue toJSON(bool value) { return value; }
    static std::optional<bool> fromJSON(const foundation::JSONValue& json) { return json.boolValue(); }
    static std::optional<foundation::PropertyList> toPropertyList(bool value) { return value; }
    static std::optional<bool> fromPropertyList(const foundation::PropertyList& plist) {
        return plist.asBool();
    }
};

template <>
struct CachedCoding<std::int64_t> {
    // Whether `std::int64_t` is `long` or `long long` depends on the platform; the cast hands the
    // JSON value the same type everywhere.
    static foundation::JSONValue toJSON(std::int64_t value) { return static_cast<long long>(value); }
    static std::optional<std::int64_t> fromJSON(const foundation::JSONValue& json) {
        if (!json.isNumber()) return std::nullopt;
        return json.int64Value();
    }
    static std::optional<foundation::PropertyList> toPropertyList(std::int64_t value) { return value; }
    static std::optional<std::int64_t> fromPropertyList(const foundation::PropertyList& plist) {
        return plist.asInteger();
    }
};

template <>
struct CachedCoding<double> {
    static foundation::JSONValue toJSON(double value) { return value; }
    static std::optional<double> fromJSON(const foundation::JSONValue& json) {
        if (!json.isNumber()) return std::nullopt;
        return json.doubleValue();
    }
    static std::optional<foundation::PropertyList> toPropertyList(double value) { return value; }
    static std::optional<double> fromPropertyList(const foundation::PropertyList& plist) {
        // A real is tried first, then an integer, so a whole number stored as the integer 3 still
        // reads as 3.0. Integers beyond 2^53 in size may be rounded by the cast.
        if (const auto real = plist.asReal()) return real;
        if (const auto integer = plist.asInteger()) return static_cast<double>(*integer);
        return std::nullopt;
    }
};

template <>
struct CachedCoding<std::string> {
    static foundation::JSONValue toJSON(const std::string& value) { return value; }
    static std::optional<std::string> fromJSON(const foundation::JSONValue& json) {
        if (const auto* text = json.stringValue()) return *text;
        return std::nullopt;
    }
    static std::optional<foundation::PropertyList> toPropertyList(const std::string& value) { return value; }
    static std::optional<std::string> fromPropertyList(const foundation::PropertyList& plist) {
        return plist.asString();
    }
};

template <>
struct CachedCoding<foundation::Date> {
    static foundation::JSONValue toJSON(foundation::Date value) {
        // A date 60 seconds into 2001 (UTC) is 978307260 seconds after 1970 and is written as 60;
        // dates before 2001 come out negative. `fromJSON` adds the same constant back.
        return value.timeIntervalSince1970 - secondsFrom1970To2001;
    }
    static std::optional<foundation::Date> fromJSON(const foundation::JSONValue& json) {
        if (!json.isNumber()) return std::nullopt;
        const auto seconds = json.doubleValue();
        if (!seconds) return std::nullopt;
        return foundation::Date{*seconds + secondsFrom1970To2001};
    }
    // Property lists have a date type of their own, so the date goes in whole, without the offset
    // of the JSON form.
    static std::optional<foundation::PropertyList> toPropertyList(foundation::Date value) { return value; }
    static std::optional<foundation::Date> fromPropertyList(const foundation::PropertyList& plist) {
        return plist.asDate();
    }
};

// Absent is JSON null. A stored property list is always a present value: the store cannot
// hold "nothing" under a key other than by not having the key.
template <class Wrapped>
struct CachedCoding<std::optional<Wrapped>> {
    static foundation::JSONValue toJSON(const std::optional<Wrapped>& value) {
        if (!value) return nullptr;
        return CachedCoding<Wrapped>::toJSON(*value);
    }
    // Two levels of optional carry two answers: the outer says whether the data was readable, the
    // inner whether a value is there. JSON null gives a present outer holding an empty inner; a
    // text where an integer belongs gives an empty outer.
    static std::optional<std::optional<Wrapped>> fromJSON(const foundation::JSONValue& json) {
        if (json.isNull()) return std::optional<Wrapped>();
        auto wrapped = CachedCoding<Wrapped>::fromJSON(json);
        if (!wrapped) return std::nullopt;
        return std::optional<Wrapped>(std::move(*wrapped));
    }
    static std::optional<foundation::PropertyList> toPropertyList(const std::optional<Wrapped>& value) {
        // An absent value and one that cannot be converted look the same to the caller: no
        // property list.
        if (!value) return std::nullopt;
        return CachedCoding<Wrapped>::toPropertyList(*value);
    }
    static std::optional<std::optional<Wrapped>> fromPropertyList(const foundation::PropertyList& plist) {
        auto wrapped = CachedCoding<Wrapped>::fromPropertyList(plist);
        if (!wrapped) return std::nullopt;
        return std::optional<Wrapped>(std::move(*wrapped));
    }
};

// One element of the wrong shape makes the whole list unreadable.
template <class Element>
struct CachedCoding<std::vector<Element>> {
    static foundation::JSONValue toJSON(const std::vector<Element>& value) {
        foundation::JSONValue::Array array;
        array.reserve(value.size());
        for (const auto& element : value) array.push_back(CachedCoding<Element>::toJSON(element));
        return array;
    }
    static std::optional<std::vector<Element>> fromJSON(const foundation::JSONValue& json) {
        const auto* array = json.arrayValue();
        // Null means the data is not a list. An empty list passes and yields an empty vector,
        // which is a value and not a failure.
        if (array == nullptr) return std::nullopt;
        std::vector<Element> value;
        value.reserve(array->size());
        for (const auto& element : *array) {
            auto decoded = CachedCoding<Element>::fromJSON(element);
            if (!decoded) return std::nullopt;
            value.push_back(std::move(*decoded));
        }
        return value;
    }
    static std::optional<foundation::PropertyList> toPropertyList(const std::vector<Element>& value) {
        foundation::PropertyList::Array array;
        array.reserve(value.size());
        for (const auto& element : value) {
            auto converted = CachedCoding<Element>::toPropertyList(element);
            // Skipping the element would shift the later ones, so the conversion stops: 1, absent,
            // 3 becomes [1, null, 3] in JSON but has no property list.
            if (!converted) return std::nullopt;
            array.push_back(std::move(*converted));
        }
        return array;
    }
    static std::optional<std::vector<Element>> fromPropertyList(const foundation::PropertyList& plist) {
        const auto* array = plist.arrayIf();
        if (array == nullptr) return std::nullopt;
        std::vector<Element> value;
        value.reserve(array->size());
        for (const auto& element : *array) {
            auto decoded = CachedCoding<Element>::fromPropertyList(element);
            if (!decoded) return std::nullopt;
            value.push_back(std::move(*decoded));
        }
        return value;
    }
};

// Only the mapped values are converted; keys go through as they are. `std::map` iterates in key
// order and holds no key twice, so the order in which JSON members are appended depends on the
// contents alone, and plain appending cannot repeat a member.
template <class Mapped>
struct CachedCoding<std::map<std::string, Mapped>> {
    static foundation::JSONValue toJSON(const std::map<std::string, Mapped>& value) {
        foundation::JSONObject object;
        for (const auto& [key, mapped] : value)
            object.appendUnchecked(key, CachedCoding<Mapped>::toJSON(mapped));
        return object;
    }
    static std::optional<std::map<std::string, Mapped>> fromJSON(const foundation::JSONValue& json) {
        const auto* object = json.objectValue();
        if (object == nullptr) return std::nullopt;
        std::map<std::string, Mapped> value;
        for (const auto& member : *object) {
            auto decoded = CachedCoding<Mapped>::fromJSON(member.value);
            if (!decoded) return std::nullopt;
            // If the object holds a key twice, the later member wins: "a" as 1 and then "a" as 2
            // reads as 2. Both must still decode, or the whole map is refused.
            value.insert_or_assign(member.key, std::move(*decoded));
        }
        return value;
    }
    static std::optional<foundation::PropertyList> toPropertyList(
        const std::map<std::string, Mapped>& value) {
        foundation::PropertyList::Dictionary dictionary;
        for (const auto& [key, mapped] : value) {
            auto converted = CachedCoding<Mapped>::toPropertyList(mapped);
            // One value without a property-list form gives up the whole dictionary; leaving its
            // key out would yield a smaller map that reads back as if complete.
            if (!converted) return std::nullopt;
            dictionary.emplace(key, std::move(*converted));
        }
        return dictionary;
    }
    static std::optional<std::map<std::string, Mapped>> fromPropertyList(
        const foundation::PropertyList& plist) {
        const auto* dictionary = plist.dictionaryIf();
        if (dictionary == nullptr) return std::nullopt;
        std::map<std::string, Mapped> value;
        for (const auto& [key, mapped] : *dictionary) {
            auto decoded = CachedCoding<Mapped>::fromPropertyList(mapped);
            if (!decoded) return std::nullopt;
            value.emplace(key, std::move(*decoded));
        }
        return value;
    }
};

}  // namespace zova
