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
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/Data.hpp"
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

// The keys a reader finds in objects, each once, made once for all the objects it reads (a
// record's field table). Up to `kCapacity` keys are found in the one pass of a JSONObjectView;
// keys added beyond are still found, by a scan of the object.
class JSONKeys {
public:
    static constexpr std::size_t kCapacity = 24;

    constexpr JSONKeys() = default;
    constexpr JSONKeys(std::initializer_list<std::string_view> keys) {
        for (std::string_view key : keys) add(key);
    }
    constexpr void add(std::string_view key) {
        for (std::size_t i = 0; i < count_; ++i) {
            if (keys_[i] == key) return;
        }
        if (count_ == kCapacity) return;
        keys_[count_++] = key;
        innerUnderscore_ = innerUnderscore_ || hasInnerUnderscore(key);
    }
    constexpr std::span<const std::string_view> keys() const { return {keys_.data(), count_}; }
    // Whether a key, converted from snake case, may match another one of them: only a key with
    // an underscore between other characters changes.
    constexpr bool anyInnerUnderscore() const { return innerUnderscore_; }

private:
    static constexpr bool hasInnerUnderscore(std::string_view key) {
        const auto first = key.find_first_not_of('_');
        const auto last = key.find_last_not_of('_');
        return first != std::string_view::npos &&
               key.substr(first, last - first + 1).find('_') != std::string_view::npos;
    }

    std::array<std::string_view, kCapacity> keys_{};
    std::size_t count_ = 0;
    bool innerUnderscore_ = false;
};

// The members of an object that a reader asks for, found in one pass over the object: for each
// of `keys`, the member `JSONView::member` gives for it under `strategy` (the first matching
// member, and of members with the very same key the last). Lookups of other keys, or under
// another strategy, scan the object. Keys are looked up fastest in the order they were added,
// with the very string views added. Valid while the document and `keys` live.
class JSONObjectView {
public:
    // The members of `value` for `keys`; `isObject()` is false (and there are none) for other types.
    JSONObjectView(const JSONView& value, const JSONKeys& keys, KeyDecodingStrategy strategy);
    JSONObjectView(const JSONObjectView&) = delete;
    JSONObjectView& operator=(const JSONObjectView&) = delete;

    bool isObject() const { return isObject_; }
    // The member `strategy` matches to `key`, as `JSONView::member` finds it.
    std::optional<JSONView> member(std::string_view key, KeyDecodingStrategy strategy) const;

private:
    // The member found for one key, if any: trivial, so the slots start uninitialised and only
    // the first `keys_.size()` are ever read.
    struct Slot {
        const char* keyData;
        std::size_t keySize;
        bool found;
        alignas(8) unsigned char value[16];
    };

    std::size_t indexOf(std::string_view key) const;

    JSONView object_;
    std::span<const std::string_view> keys_;
    KeyDecodingStrategy strategy_;
    bool isObject_ = false;
    mutable std::size_t cursor_ = 0;  // where the next in-order lookup is expected
    Slot slots_[JSONKeys::kCapacity];
};

// Whether the JSON key `jsonKey` is `wanted` once converted from snake case (the rule of
// convertFromSnakeCase, without allocating).
bool snakeCaseKeyMatches(std::string_view jsonKey, std::string_view wanted);

class JSONParserPool;

// A parsed JSON text. Movable; views into it are valid while it lives.
class JSONDocument {
public:
    // The bytes the parser reads past the end of a text it reads where it lies; their values
    // do not change what it reads.
    static constexpr std::size_t kPadding = 64;

    // Nothing for text that is not JSON, not UTF-8, or nested deeper than JSONValue accepts.
    // The parser's buffers (about fourteen bytes per byte of text) are freed with the document.
    // The text is copied into a padded buffer of the parser's first.
    static std::optional<JSONDocument> parse(std::string_view text);
    // The same for the bytes of `data`; read where they lie (no copy) when `data` has at least
    // `kPadding` bytes of spare capacity, as a file read with that spare gives it. Either way
    // the document holds its own copy of every value: `data` may go once this returns.
    static std::optional<JSONDocument> parse(const Data& data);

    JSONDocument(JSONDocument&&) noexcept;
    JSONDocument& operator=(JSONDocument&&) noexcept;
    ~JSONDocument();

    JSONView root() const;

private:
    friend class JSONParserPool;
    friend class JSONArrayPieces;
    struct State;
    struct Parsers;
    explicit JSONDocument(std::unique_ptr<State> state);
    // `maxDepth`: the deepest nesting accepted (JSONValue's limit for a whole text).
    static std::optional<JSONDocument> parse(std::string_view text, bool padded,
                                             std::shared_ptr<Parsers> parsers, std::size_t maxDepth);
    std::unique_ptr<State> state_;
};

// Parsers kept for reuse by one owner (a client that decodes many answers): a document parsed
// here gives its parser back when it ends, so later texts need no fresh buffers. Safe to use
// from several threads at once; the buffers are freed with the pool and its last document.
class JSONParserPool {
public:
    JSONParserPool();
    std::optional<JSONDocument> parse(std::string_view text) const;
    std::optional<JSONDocument> parse(const Data& data) const;

private:
    friend class JSONArrayPieces;
    std::shared_ptr<JSONDocument::Parsers> parsers_;
};

}  // namespace foundation
