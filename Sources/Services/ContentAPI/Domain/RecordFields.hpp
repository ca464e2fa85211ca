#pragma once

// A content record's JSON fields, listed once, and the three codings derived from that list:
// the full decoder (`Decoder`, precise errors), the fast reader (a parsed `JSONView`, see
// FastReading.hpp) and the encoder. A record's source holds its table,
//
//     constexpr RecordFields kFields{
//         fields::required("id", &Media::id),
//         fields::optional("subtitle", &Person::subtitle),
//         fields::lenient("ordered", &Card::ordered),
//     };
//
// and its `decode`, `readFast` and `encode` each forward to the table. Fields are read and
// written in the order listed, so the first failing field is the one a decoder reports.
//
// A field is any type with `using Record`, the three operations `decode`, `readFast` and
// `encode` as below, and `addKeys`, naming the keys its `readFast` looks up; a record with a
// field of its own kind (a card's content) writes one.

#include <expected>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "Services/ContentAPI/Domain/FastReading.hpp"
#include "foundation/Decoder.hpp"
#include "foundation/Encoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

namespace fields {

// Absent, null or a value of the wrong type fails the record; always written.
template <class R, class Member>
struct Required {
    using Record = R;
    std::string_view key;
    Member Record::*member;

    bool decode(const foundation::KeyedDecodingContainer& container, Record& record,
                std::optional<foundation::DecodingError>& error) const {
        auto value = container.decode<Member>(key);
        if (!value) {
            error = std::move(value.error());
            return false;
        }
        record.*member = std::move(*value);
        return true;
    }
    bool readFast(const foundation::JSONObjectView& json, Record& record) const {
        return fastRequired(json, key, record.*member);
    }
    void encode(foundation::KeyedEncodingContainer& container, const Record& record) const {
        container.encode(key, record.*member);
    }
    constexpr void addKeys(foundation::JSONKeys& keys) const { keys.add(key); }
};

// Absent or null gives none; a present value of the wrong type fails the record. Written only
// when present.
template <class R, class T>
struct Optional {
    using Record = R;
    std::string_view key;
    std::optional<T> Record::*member;

    bool decode(const foundation::KeyedDecodingContainer& container, Record& record,
                std::optional<foundation::DecodingError>& error) const {
        auto value = container.decodeIfPresent<T>(key);
        if (!value) {
            error = std::move(value.error());
            return false;
        }
        record.*member = std::move(*value);
        return true;
    }
    bool readFast(const foundation::JSONObjectView& json, Record& record) const {
        return fastOptional(json, key, record.*member);
    }
    void encode(foundation::KeyedEncodingContainer& container, const Record& record) const {
        container.encodeIfPresent(key, record.*member);
    }
    constexpr void addKeys(foundation::JSONKeys& keys) const { keys.add(key); }
};

// Whatever is wrong (absent, null, the wrong type) gives none, and a plain member its default
// value; never fails the record. An optional member is written only when present, a plain one
// always.
template <class R, class Member>
struct Lenient {
    using Record = R;
    std::string_view key;
    Member Record::*member;

    bool decode(const foundation::KeyedDecodingContainer& container, Record& record,
                std::optional<foundation::DecodingError>&) const {
        if constexpr (isOptional) {
            record.*member = container.decodeLeniently<Value>(key);
        } else {
            record.*member = container.decodeLeniently<Value>(key).value_or(Member{});
        }
        return true;
    }
    bool readFast(const foundation::JSONObjectView& json, Record& record) const {
        if constexpr (isOptional) {
            record.*member = fastLenient<Value>(json, key);
        } else {
            record.*member = fastLenient<Value>(json, key).value_or(Member{});
        }
        return true;
    }
    void encode(foundation::KeyedEncodingContainer& container, const Record& record) const {
        if constexpr (isOptional) {
            container.encodeIfPresent(key, record.*member);
        } else {
            container.encode(key, record.*member);
        }
    }
    constexpr void addKeys(foundation::JSONKeys& keys) const { keys.add(key); }

private:
    template <class V>
    struct Unwrapped {
        using Type = V;
        static constexpr bool optional = false;
    };
    template <class V>
    struct Unwrapped<std::optional<V>> {
        using Type = V;
        static constexpr bool optional = true;
    };
    using Value = typename Unwrapped<Member>::Type;
    static constexpr bool isOptional = Unwrapped<Member>::optional;
};

// A member that belongs to neither JSON form: the decoders leave it at its default (the fast
// reader resets it, as it may read into a used record), the encoder does not write it.
template <class R, class Member>
struct NotCoded {
    using Record = R;
    Member Record::*member;

    bool decode(const foundation::KeyedDecodingContainer&, Record&,
                std::optional<foundation::DecodingError>&) const {
        return true;
    }
    bool readFast(const foundation::JSONObjectView&, Record& record) const {
        record.*member = Member{};
        return true;
    }
    void encode(foundation::KeyedEncodingContainer&, const Record&) const {}
    constexpr void addKeys(foundation::JSONKeys&) const {}
};

template <class Record, class Member>
constexpr Required<Record, Member> required(std::string_view key, Member Record::*member) {
    return {key, member};
}

template <class Record, class T>
constexpr Optional<Record, T> optional(std::string_view key, std::optional<T> Record::*member) {
    return {key, member};
}

template <class Record, class Member>
constexpr Lenient<Record, Member> lenient(std::string_view key, Member Record::*member) {
    return {key, member};
}

template <class Record, class Member>
constexpr NotCoded<Record, Member> notCoded(Member Record::*member) {
    return {member};
}

}  // namespace fields

// The fields of one record, in order; see the header comment.
template <class Record, class... Fields>
class RecordFields {
    static_assert((std::is_same_v<typename Fields::Record, Record> && ...),
                  "every field of a table belongs to its record");

public:
    constexpr explicit RecordFields(Fields... fields) : fields_(fields...) {
        std::apply([&](const auto&... field) { (field.addKeys(keys_), ...); }, fields_);
    }

    // The record, or the first failing field's error (or the value's, when it is no object).
    std::expected<Record, foundation::DecodingError> decode(const foundation::Decoder& decoder) const {
        auto container = decoder.container();
        if (!container) return std::unexpected(std::move(container.error()));
        Record record;
        std::optional<foundation::DecodingError> error;
        const bool decoded = std::apply(
            [&](const auto&... field) { return (field.decode(*container, record, error) && ...); }, fields_);
        if (!decoded) return std::unexpected(std::move(*error));
        return record;
    }

    // The same rules into `out`; false on any failure (`out` is then partly written).
    bool readFast(const foundation::JSONView& input, Record& out) const {
        const foundation::JSONObjectView json(input, keys_, kContentKeys);
        if (!json.isObject()) return false;
        return std::apply([&](const auto&... field) { return (field.readFast(json, out) && ...); }, fields_);
    }

    void encode(foundation::Encoder& encoder, const Record& record) const {
        auto container = encoder.container();
        std::apply([&](const auto&... field) { (field.encode(container, record), ...); }, fields_);
    }

private:
    std::tuple<Fields...> fields_;
    foundation::JSONKeys keys_;  // what `readFast` looks up
};

// The record is the one its fields belong to.
template <class First, class... Rest>
RecordFields(First, Rest...) -> RecordFields<typename First::Record, First, Rest...>;

}  // namespace zova::AppDomain
