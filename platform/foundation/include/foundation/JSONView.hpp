#pragma once

// A fast, read-only view of a JSON text, for decoders whose speed matters (the catalogue).
// Parsing and lookups run on simdjson; values are read in place, without building a JSONValue
// tree. Numbers and strings read as JSONValue and Decoder read them, and objects look keys up
// as the decoders' key strategies match them, so a decoder written on this view gives the same
// values as one written on `Decoder` (whose precise errors remain the way to report a failure).
//
//   auto document = JSONDocument::parse(text);           // nothing: not JSON (or too deep)
//   JSONView root = document->root();
//   if (auto data = root.member("data", KeyDecodingStrategy::convertFromSnakeCase)) …

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/KeyDecodingStrategy.hpp"

namespace foundation {

class JSONDocument;
class JSONObjectView;

class JSONView {
public:
    enum class Type { null, boolean, integer, unsignedInteger, floatingPoint, string, array, object };

    Type type() const;
    bool isNull() const { return type() == Type::null; }
    bool isObject() const { return type() == Type::object; }
    bool isArray() const { return type() == Type::array; }

    std::optional<bool> boolValue() const;
    // Integers, and floating-point numbers with no fraction that fit (as JSONValue::int64Value).
    std::optional<std::int64_t> int64Value() const;
    // Any number, converted.
    std::optional<double> doubleValue() const;
    // Valid only while the document lives.
    std::optional<std::string_view> stringValue() const;

    // The member an object holds under `key` as `strategy` matches keys (with conversion from
    // snake case, "document_id" matches "documentId"; the first matching member wins, and of
    // members with the very same key the last). Nothing when absent or not an object.
    std::optional<JSONView> member(std::string_view key, KeyDecodingStrategy strategy) const;

    // Arrays: the count and the elements (an empty range for other types).
    std::size_t count() const;
    class Iterator {
    public:
        JSONView operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const;

    private:
        friend class JSONView;
        alignas(8) unsigned char storage_[16] = {};
    };
    Iterator begin() const;
    Iterator end() const;

private:
    friend class JSONDocument;
    friend class JSONObjectView;
    alignas(8) unsigned char storage_[16] = {};
};

// An object's members in order, each key once (the last value of a repeated key, at its first
// place), for fast repeated lookups. Valid while the document lives.
class JSONObjectView {
public:
    // The members of `value`; `isObject()` is false (and there are none) for other types.
    explicit JSONObjectView(const JSONView& value);
    JSONObjectView(const JSONObjectView&) = delete;
    JSONObjectView& operator=(const JSONObjectView&) = delete;

    bool isObject() const { return isObject_; }
    // The first member whose key `strategy` matches to `key`.
    std::optional<JSONView> member(std::string_view key, KeyDecodingStrategy strategy) const;
    std::size_t count() const { return count_ + overflow_.size(); }

private:
    // A member as the parser holds it: trivial, so the inline entries start uninitialised and
    // only the first `count_` are ever read.
    struct Entry {
        const char* keyData;
        std::size_t keySize;
        alignas(8) unsigned char value[16];

        std::string_view key() const { return {keyData, keySize}; }
    };
    static constexpr std::size_t kInline = 24;

    void add(std::string_view key, const unsigned char* value);
    static JSONView viewOf(const Entry& entry);

    Entry inline_[kInline];
    std::size_t count_ = 0;
    std::vector<Entry> overflow_;
    bool isObject_ = false;
};

// Whether the JSON key `jsonKey` is `wanted` once converted from snake case (the rule of
// convertFromSnakeCase, without allocating).
bool snakeCaseKeyMatches(std::string_view jsonKey, std::string_view wanted);

class JSONParserPool;

// A parsed JSON text. Movable; views into it are valid while it lives.
class JSONDocument {
public:
    // Nothing for text that is not JSON, not UTF-8, or nested deeper than JSONValue accepts.
    // The parser's buffers (about fourteen bytes per byte of text) are freed with the document.
    static std::optional<JSONDocument> parse(std::string_view text);

    JSONDocument(JSONDocument&&) noexcept;
    JSONDocument& operator=(JSONDocument&&) noexcept;
    ~JSONDocument();

    JSONView root() const;

private:
    friend class JSONParserPool;
    struct State;
    struct Parsers;
    explicit JSONDocument(std::unique_ptr<State> state);
    static std::optional<JSONDocument> parse(std::string_view text, std::shared_ptr<Parsers> parsers);
    std::unique_ptr<State> state_;
};

// Parsers kept for reuse by one owner (a client that decodes many answers): a document parsed
// here gives its parser back when it ends, so later texts need no fresh buffers. Safe to use
// from several threads at once; the buffers are freed with the pool and its last document.
class JSONParserPool {
public:
    JSONParserPool();
    std::optional<JSONDocument> parse(std::string_view text) const;

private:
    std::shared_ptr<JSONDocument::Parsers> parsers_;
};

}  // namespace foundation
