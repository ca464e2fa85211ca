/*
 * Turns values and documents into JSON text and back without losing their types. Each value
 * becomes an array whose first element is a one-letter tag, so the integer 5 is ["i",5] and a text
 * "5" is ["s","5"]. A document is a plain object of such arrays, and the value and document
 * functions call each other to follow nested maps. Decoding is all or nothing: one malformed value
 * anywhere makes the whole result empty.
 */
#include "cloud/backend/ValueCoding.hpp"

#include <sodium.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "ValueJson.hpp"

namespace cloud::backend {

using nlohmann::json;

namespace {

std::string toBase64(const foundation::Data& data) {
    // The length from libsodium includes the closing zero byte: 3 bytes of data give 5, of which 4
    // are text. The resize below cuts that zero off.
    std::string out(sodium_base64_encoded_len(data.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), data.data(), data.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(std::strlen(out.c_str()));
    return out;
}

std::optional<foundation::Data> fromBase64(const std::string& text) {
    // Base64 text is never shorter than the bytes it stands for, so its own length is enough room;
    // length then tells how much was filled.
    foundation::Data out(text.size());
    std::size_t length = 0;
    // No characters are set to be ignored and no end pointer is passed, so a space, a line break
    // or trailing text makes the decoding fail.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

}  // namespace

json valueToJson(const Value& value) {
    switch (value.type()) {
        case Value::Type::null:
            return json::array({"z"});
        case Value::Type::boolean:
            return json::array({"b", *value.boolValue()});
        case Value::Type::integer:
            return json::array({"i", *value.integerValue()});
        case Value::Type::doubleValue: {
            const double d = *value.doubleValue();
            // JSON has no NaN or infinities: those travel as text.
            if (std::isnan(d)) return json::array({"d", "NaN"});
            if (std::isinf(d)) return json::array({"d", d > 0 ? "Infinity" : "-Infinity"});
            return json::array({"d", d});
        }
        case Value::Type::timestamp: {
            auto t = *value.timestampValue();
            // Seconds and nanoseconds stay separate integers, so no precision is lost by passing
            // through a double.
            return json::array({"t", t.seconds(), t.nanoseconds()});
        }
        case Value::Type::string:
            return json::array({"s", *value.stringValue()});
        case Value::Type::bytes:
            return json::array({"y", toBase64(*value.bytesValue())});
        case Value::Type::reference:
            return json::array({"r", value.referenceValue()->path});
        case Value::Type::array: {
            json elements = json::array();
            for (const auto& element : *value.arrayValue()) elements.push_back(valueToJson(element));
            return json::array({"a", std::move(elements)});
        }
        case Value::Type::map:
            // The nested map uses the same object form as a whole document: {x: 1} becomes
            // ["m",{"x":["i",1]}].
            return json::array({"m", documentToJson(*value.mapValue())});
        case Value::Type::fieldValue: {
            const auto& fv = *value.fieldValue();
            json operands = json::array();
            for (const auto& element : fv.operands()) operands.push_back(valueToJson(element));
            // The number of the kind goes into the text, so renumbering FieldValue::Kind would
            // change the meaning of text already encoded. Operands are full tagged values, which
            // keeps an integer increment apart from a double one.
            return json::array({"f", static_cast<int>(fv.kind()), std::move(operands)});
        }
    }
    return json::array({"z"});
}

json documentToJson(const DocumentData& data) {
    json object = json::object();
    for (const auto& [key, value] : data) object[key] = valueToJson(value);
    return object;
}

// Checks the tag, the element count and the JSON type before each get, because get throws on a
// type mismatch while callers expect an empty result. The count includes the tag, so a pair has
// size 2.
std::optional<Value> valueFromJson(const json& node) {
    if (!node.is_array() || node.empty() || !node[0].is_string()) return std::nullopt;
    const std::string tag = node[0].get<std::string>();
    const std::size_t size = node.size();
    if (tag == "z") return Value(nullptr);
    if (tag == "b" && size == 2 && node[1].is_boolean()) return Value(node[1].get<bool>());
    if (tag == "i" && size == 2 && node[1].is_number_integer())
        return Value(static_cast<long long>(node[1].get<std::int64_t>()));
    if (tag == "d" && size == 2) {
        // Any JSON number is accepted here, so ["d",1] still gives a double, as the tag decides
        // the type. Text is allowed just for the three spellings valueToJson writes.
        if (node[1].is_number()) return Value(node[1].get<double>());
        if (node[1].is_string()) {
            const auto text = node[1].get<std::string>();
            if (text == "NaN") return Value(std::nan(""));
            if (text == "Infinity") return Value(HUGE_VAL);
            if (text == "-Infinity") return Value(-HUGE_VAL);
        }
        return std::nullopt;
    }
    if (tag == "t" && size == 3 && node[1].is_number_integer() && node[2].is_number_integer()) {
        return Value(Timestamp(node[1].get<std::int64_t>(), node[2].get<std::int32_t>()));
    }
    if (tag == "s" && size == 2 && node[1].is_string()) return Value(node[1].get<std::string>());
    if (tag == "y" && size == 2 && node[1].is_string()) {
        auto bytes = fromBase64(node[1].get<std::string>());
        if (!bytes) return std::nullopt;
        return Value(std::move(*bytes));
    }
    if (tag == "r" && size == 2 && node[1].is_string())
        return Value(Value::Reference{node[1].get<std::string>()});
    if (tag == "a" && size == 2 && node[1].is_array()) {
        Value::Array elements;
        for (const auto& element : node[1]) {
            auto value = valueFromJson(element);
            // One bad element fails the whole array; dropping it would shift the positions of
            // those after it.
            if (!value) return std::nullopt;
            elements.push_back(std::move(*value));
        }
        return Value(std::move(elements));
    }
    if (tag == "m" && size == 2) {
        auto map = documentFromJson(node[1]);
        if (!map) return std::nullopt;
        return Value(std::move(*map));
    }
    if (tag == "f" && size == 3 && node[1].is_number_integer() && node[2].is_array()) {
        std::vector<Value> operands;
        for (const auto& element : node[2]) {
            auto value = valueFromJson(element);
            if (!value) return std::nullopt;
            operands.push_back(std::move(*value));
        }
        // A number that matches no kind falls out of the switch and is refused below.
        switch (static_cast<FieldValue::Kind>(node[1].get<int>())) {
            case FieldValue::Kind::deleteField:
                return Value(FieldValue::deleteField());
            case FieldValue::Kind::serverTimestamp:
                return Value(FieldValue::serverTimestamp());
            case FieldValue::Kind::increment:
                // Applying an increment in Write.cpp takes the first operand and uses its number
                // without checking, so a missing or non-numeric operand has to be stopped here.
                // The integer is tried first, so it is not turned into a double.
                if (operands.size() != 1) return std::nullopt;
                if (auto i = operands[0].integerValue()) return Value(FieldValue::increment(*i));
                if (auto d = operands[0].doubleValue()) return Value(FieldValue::increment(*d));
                return std::nullopt;
            case FieldValue::Kind::arrayUnion:
                return Value(FieldValue::arrayUnion(std::move(operands)));
            case FieldValue::Kind::arrayRemove:
                return Value(FieldValue::arrayRemove(std::move(operands)));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// An empty object gives an empty document, which is different from the empty optional returned for
// a node that is not an object or holds a bad value.
std::optional<DocumentData> documentFromJson(const json& node) {
    if (!node.is_object()) return std::nullopt;
    DocumentData data;
    for (const auto& [key, element] : node.items()) {
        auto value = valueFromJson(element);
        if (!value) return std::nullopt;
        data.emplace(key, std::move(*value));
    }
    return data;
}

// Strings and keys must be valid UTF-8, since dump throws on other bytes.
std::string encodeDocument(const DocumentData& data) { return documentToJson(data).dump(); }

std::optional<DocumentData> decodeDocument(std::string_view text) {
    // The false argument turns parse exceptions off, so bad text comes back as a discarded node
    // instead.
    auto node = json::parse(text, nullptr, false);
    if (node.is_discarded()) return std::nullopt;
    return documentFromJson(node);
}

}  // namespace cloud::backend
