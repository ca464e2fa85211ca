// The fast JSON view on simdjson. simdjson stays inside this file (and JSONArrayPieces.cpp, which
// cuts long lists for it): views carry its element handles (a document pointer and a tape index)
// in plain storage.
#include "foundation/JSONView.hpp"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <type_traits>
#include <vector>

#include "IdleParsers.hpp"
#include "foundation/JSONValue.hpp"

namespace foundation {
namespace {

using Element = simdjson::dom::element;
// Handles are kept as raw bytes copied with memcpy, which is defined only for trivially copyable
// types. store does not check the size of its target, so the limit is enforced here at compile
// time.
static_assert(sizeof(Element) <= 16 && std::is_trivially_copyable_v<Element>);
using ArrayIterator = simdjson::dom::array::iterator;
static_assert(sizeof(ArrayIterator) <= 16 && std::is_trivially_copyable_v<ArrayIterator>);

// Copies the bytes into a real object instead of casting the pointer, as the storage is a plain
// byte array and reading it through another type would be undefined.
template <class T>
T load(const unsigned char* storage) {
    T value;
    std::memcpy(static_cast<void*>(&value), storage, sizeof(T));
    return value;
}

template <class T>
void store(unsigned char* storage, const T& value) {
    std::memcpy(storage, static_cast<const void*>(&value), sizeof(T));
}

// These three handle ASCII only and ignore the locale, so the bytes of a multi-byte UTF-8
// character pass through unchanged.
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
char lower(char c) { return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Key equality with the cheap differences first: most keys of an object differ in length or in
// their first or last character.
inline bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Needed before front and back, which are undefined on an empty view.
    if (a.empty()) return true;
    if (a.front() != b.front() || a.back() != b.back()) return false;
    // Keys are short: a loop beats a call.
    for (std::size_t i = 1; i + 1 < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// A cheap first look: only keys with an underscore change, and the first character of the
// converted key is known.
bool mayConvertTo(std::string_view jsonKey, std::string_view wanted) {
    // Conversion drops underscores and never adds characters, so a wanted key longer than the JSON
    // key cannot match. False rules out a converted match, true only means that the full
    // comparison is worth running. Callers test for exact equality themselves.
    if (jsonKey.empty() || wanted.empty() || wanted.size() > jsonKey.size()) return false;
    if (jsonKey.front() != '_' && lower(jsonKey.front()) != wanted.front()) return false;
    return jsonKey.find('_') != std::string_view::npos;
}

}  // namespace

// Compares without building the converted string: each output character is checked against wanted
// as it is produced. For example, _user_first_name_ matches _userFirstName_.
bool snakeCaseKeyMatches(std::string_view jsonKey, std::string_view wanted) {
    std::size_t first = 0;
    while (first < jsonKey.size() && jsonKey[first] == '_') ++first;
    // An empty key or one of underscores only is compared as it stands. This also protects the
    // code below, where size() - 1 would wrap for an empty key and the backward scan would find no
    // end.
    if (first == jsonKey.size()) return jsonKey == wanted;
    std::size_t last = jsonKey.size() - 1;
    while (jsonKey[last] == '_') --last;
    const std::string_view inner = jsonKey.substr(first, last - first + 1);
    // Without an underscore between words the key is not converted at all, not even its case: URL
    // matches URL but not url.
    if (inner.find('_') == std::string_view::npos) return jsonKey == wanted;

    // Leading underscores, the first word lower-cased, each later word capitalised, trailing ones.
    std::size_t at = 0;
    // The bounds check makes a wanted key that ends too early a mismatch instead of a read past
    // its end.
    auto put = [&](char c) { return at < wanted.size() && wanted[at++] == c; };
    for (std::size_t i = 0; i < first; ++i) {
        if (!put('_')) return false;
    }
    bool wordStart = false;
    bool firstWord = true;
    for (char c : inner) {
        // Several underscores in a row only set the same flags again, so a__b converts to aB.
        if (c == '_') {
            wordStart = true;
            firstWord = false;
            continue;
        }
        // Letters after the first of a word are lowered too, so user_ID matches userId and not
        // userID.
        const char converted = (wordStart && !firstWord) ? upper(c) : lower(c);
        wordStart = false;
        if (!put(converted)) return false;
    }
    for (std::size_t i = last + 1; i < jsonKey.size(); ++i) {
        if (!put('_')) return false;
    }
    // Refuses a wanted key with characters left over: user_name uses up 8 of the 9 characters of
    // userNames.
    return at == wanted.size();
}

JSONView::Type JSONView::type() const {
    switch (load<Element>(storage_).type()) {
        case simdjson::dom::element_type::ARRAY:
            return Type::array;
        case simdjson::dom::element_type::OBJECT:
            return Type::object;
        case simdjson::dom::element_type::INT64:
            return Type::integer;
        case simdjson::dom::element_type::UINT64:
            return Type::unsignedInteger;
        case simdjson::dom::element_type::DOUBLE:
            return Type::floatingPoint;
        case simdjson::dom::element_type::STRING:
            return Type::string;
        case simdjson::dom::element_type::BOOL:
            return Type::boolean;
        case simdjson::dom::element_type::NULL_VALUE:
            return Type::null;
    }
    return Type::null;
}

// Only a real JSON boolean gives a value; the numbers 0 and 1 are not converted.
std::optional<bool> JSONView::boolValue() const {
    bool value = false;
    if (load<Element>(storage_).get_bool().get(value) != simdjson::SUCCESS) return std::nullopt;
    return value;
}

std::optional<std::int64_t> JSONView::int64Value() const {
    const auto element = load<Element>(storage_);
    switch (element.type()) {
        case simdjson::dom::element_type::INT64:
            return element.get_int64().value_unsafe();
        case simdjson::dom::element_type::UINT64: {
            const std::uint64_t value = element.get_uint64().value_unsafe();
            // The bound is checked before the cast, so a value above INT64_MAX gives nothing
            // instead of turning negative.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return std::nullopt;
            return static_cast<std::int64_t>(value);
        }
        case simdjson::dom::element_type::DOUBLE: {
            // Through the tree's own rule, so both readers agree on what "fits".
            return JSONValue(element.get_double().value_unsafe()).int64Value();
        }
        default:
            return std::nullopt;
    }
}

std::optional<double> JSONView::doubleValue() const {
    const auto element = load<Element>(storage_);
    switch (element.type()) {
        case simdjson::dom::element_type::INT64:
            return static_cast<double>(element.get_int64().value_unsafe());
        case simdjson::dom::element_type::UINT64:
            return static_cast<double>(element.get_uint64().value_unsafe());
        case simdjson::dom::element_type::DOUBLE:
            return element.get_double().value_unsafe();
        default:
            return std::nullopt;
    }
}

// The view points into the parser's string buffer, so it is valid only as long as the JSONDocument
// it came from.
std::optional<std::string_view> JSONView::stringValue() const {
    std::string_view value;
    if (load<Element>(storage_).get_string().get(value) != simdjson::SUCCESS) return std::nullopt;
    return value;
}

// Scans the whole object even after a match, because a later repeat may replace the value. The
// first match fixes which spelling counts. When userName is wanted with conversion, the members
// user_name=1, userName=2, user_name=3 give 3, and the middle one is skipped.
std::optional<JSONView> JSONView::member(std::string_view key, KeyDecodingStrategy strategy) const {
    simdjson::dom::object object;
    if (load<Element>(storage_).get_object().get(object) != simdjson::SUCCESS) return std::nullopt;
    const bool convert = strategy == KeyDecodingStrategy::convertFromSnakeCase;
    std::optional<std::string_view> matchedKey;
    std::optional<JSONView> found;
    for (auto field : object) {
        if (matchedKey) {
            // A later member with the very same key replaces the value, as the tree keeps it.
            if (field.key != *matchedKey) continue;
        } else if (field.key != key &&
                   !(convert && mayConvertTo(field.key, key) && snakeCaseKeyMatches(field.key, key))) {
            continue;
        }
        matchedKey = field.key;
        JSONView view;
        // Copies the handle only; the value itself stays in the document.
        store(view.storage_, field.value);
        found = view;
    }
    return found;
}

namespace {

// Records `value` under the key `slot` stands for. The first matching member holds the place; a
// later one with the very same key replaces its value, as the tree keeps a repeated key.
template <class Slot>
inline void place(Slot& slot, std::string_view key, const Element& value) {
    if (slot.found && !sameKey(std::string_view(slot.keyData, slot.keySize), key)) return;
    slot.keyData = key.data();
    slot.keySize = key.size();
    slot.found = true;
    store(slot.value, value);
}

}  // namespace

// Reads the object once and files each wanted member into the slot with the index of its key, so
// that later lookups need no scan. slots_ must have room for all the keys.
JSONObjectView::JSONObjectView(const JSONView& value, const JSONKeys& keys, KeyDecodingStrategy strategy)
    : object_(value), keys_(keys.keys()), strategy_(strategy) {
    simdjson::dom::object object;
    // member tests isObject_ before anything else, so the slots left unset on this path are not
    // read.
    if (load<Element>(value.storage_).get_object().get(object) != simdjson::SUCCESS) return;
    isObject_ = true;
    const std::size_t wanted = keys_.size();
    // Only the flag needs a reset, since the other fields of a slot are read only once found is
    // true.
    for (std::size_t i = 0; i < wanted; ++i) slots_[i].found = false;
    const bool convert = strategy == KeyDecodingStrategy::convertFromSnakeCase;
    // Only a key with an underscore may match a wanted key other than itself once converted.
    const bool exactIsEnough = !convert || !keys.anyInnerUnderscore();
    std::size_t next = 0;  // members mostly come in the order of `keys`
    for (auto field : object) {
        const std::string_view key = field.key;
        std::size_t index = next;
        // When the guess fails, the search restarts at 0. With the keys id, name, age and the
        // members id, age, the guess after id is name; the search then finds age at index 2.
        if (index >= wanted || !sameKey(keys_[index], key)) {
            index = 0;
            while (index < wanted && !sameKey(keys_[index], key)) ++index;
        }
        if (index < wanted && exactIsEnough) {
            place(slots_[index], key, field.value);
            next = index + 1;
            continue;
        }
        // Here only an exact match can count. If index equals wanted, nobody asked for the member
        // and it is ignored.
        if (!convert || key.find('_') == std::string_view::npos) {
            if (index < wanted) place(slots_[index], key, field.value);
            continue;
        }
        // Has no early exit, because one member can fill several slots.
        for (std::size_t i = 0; i < wanted; ++i) {
            if (sameKey(keys_[i], key) || (mayConvertTo(key, keys_[i]) && snakeCaseKeyMatches(key, keys_[i])))
                place(slots_[i], key, field.value);
        }
    }
}

// Tries the cheapest test first. Equal address and length prove equal text without reading it,
// which works when the caller passes the same string that is in the key list. Text is compared
// only if that fails everywhere. An unknown key gives keys_.size().
std::size_t JSONObjectView::indexOf(std::string_view key) const {
    const std::size_t wanted = keys_.size();
    auto same = [&](std::size_t i) { return keys_[i].data() == key.data() && keys_[i].size() == key.size(); };
    // Lookups in the order of the keys succeed here at once, as member moves cursor_ on after each
    // one.
    if (cursor_ < wanted && same(cursor_)) return cursor_;
    for (std::size_t i = 0; i < wanted; ++i) {
        if (same(i)) return i;
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        if (keys_[i] == key) return i;
    }
    return wanted;
}

std::optional<JSONView> JSONObjectView::member(std::string_view key, KeyDecodingStrategy strategy) const {
    if (!isObject_) return std::nullopt;
    // The slots were filled under one strategy and say nothing about another, so the object is
    // scanned afresh.
    if (strategy != strategy_) return object_.member(key, strategy);
    const std::size_t index = indexOf(key);
    // A key outside the list has no slot. It may still be in the object, so absence can be decided
    // only by a scan.
    if (index >= keys_.size()) return object_.member(key, strategy);
    cursor_ = index + 1;
    const Slot& slot = slots_[index];
    // The constructor looked at every member for this key, so an empty slot proves that it is
    // absent.
    if (!slot.found) return std::nullopt;
    JSONView view;
    std::memcpy(view.storage_, slot.value, sizeof slot.value);
    return view;
}

// Any value other than an array counts as 0, so the result alone does not tell an empty array from
// another type.
std::size_t JSONView::count() const {
    simdjson::dom::array array;
    if (load<Element>(storage_).get_array().get(array) != simdjson::SUCCESS) return 0;
    return array.size();
}

// For a value that is no array, both begin and end return a default Iterator.
JSONView::Iterator JSONView::begin() const {
    Iterator iterator;
    simdjson::dom::array array;
    if (load<Element>(storage_).get_array().get(array) != simdjson::SUCCESS) return iterator;
    store(iterator.storage_, array.begin());
    return iterator;
}

JSONView::Iterator JSONView::end() const {
    Iterator iterator;
    simdjson::dom::array array;
    if (load<Element>(storage_).get_array().get(array) != simdjson::SUCCESS) return iterator;
    store(iterator.storage_, array.end());
    return iterator;
}

// The returned view holds its own copy of the handle, so it stays usable after the iterator moves
// on, as long as the document lives.
JSONView JSONView::Iterator::operator*() const {
    JSONView view;
    store(view.storage_, *load<ArrayIterator>(storage_));
    return view;
}

// The iterator exists only as bytes, so it is loaded, advanced and written back. simdjson steps
// over a nested array or object as a whole.
JSONView::Iterator& JSONView::Iterator::operator++() {
    auto iterator = load<ArrayIterator>(storage_);
    ++iterator;
    store(storage_, iterator);
    return *this;
}

bool JSONView::Iterator::operator==(const Iterator& other) const {
    // Compares the whole storage, including bytes that store may leave unwritten, so those must be
    // equal in both iterators as well.
    return std::memcmp(storage_, other.storage_, sizeof storage_) == 0;
}

struct JSONDocument::Parsers : detail::IdleParsers<simdjson::dom::parser> {};

// Keeps together what a parsed document needs: root is a handle into the memory of parser, so the
// two must live and end together.
struct JSONDocument::State {
    std::unique_ptr<simdjson::dom::parser> parser;
    // Shared ownership keeps the pool alive while documents are out, even if the JSONParserPool
    // itself is already destroyed.
    std::shared_ptr<Parsers> pool;  // where the parser goes back to, if anywhere
    simdjson::dom::element root;

    ~State() {
        // Once returned, the parser may be used for another text, which overwrites this one. Views
        // and strings taken from the document must be gone by then.
        if (pool && parser) pool->giveBack(std::move(parser));
    }
};

// The special members are defined here because unique_ptr can destroy a State only where that type
// is complete. Moving a document leaves its State at the same address, so existing views remain
// valid.
JSONDocument::JSONDocument(std::unique_ptr<State> state) : state_(std::move(state)) {}
JSONDocument::JSONDocument(JSONDocument&&) noexcept = default;
JSONDocument& JSONDocument::operator=(JSONDocument&&) noexcept = default;
JSONDocument::~JSONDocument() = default;

// hasPadding promises simdjson at least kPadding bytes, so the constant must not be less than what
// the library may read past the end.
static_assert(JSONDocument::kPadding >= simdjson::SIMDJSON_PADDING);

namespace {

std::string_view textOf(const Data& data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// Spare capacity counts as padding: simdjson may read those bytes, but they do not affect the
// result. The subtraction cannot wrap, as capacity is never below size.
bool hasPadding(const Data& data) { return data.capacity() - data.size() >= JSONDocument::kPadding; }

}  // namespace

// A string_view says nothing about the memory behind its end, so the text is treated as unpadded
// and gets copied.
std::optional<JSONDocument> JSONDocument::parse(std::string_view text) {
    return parse(text, false, nullptr, JSONValue::kMaximumDepth);
}

std::optional<JSONDocument> JSONDocument::parse(const Data& data) {
    return parse(textOf(data), hasPadding(data), nullptr, JSONValue::kMaximumDepth);
}

std::optional<JSONDocument> JSONDocument::parse(std::string_view text, bool padded,
                                                std::shared_ptr<Parsers> parsers, std::size_t maxDepth) {
    if (text.empty()) return std::nullopt;  // not JSON, and simdjson must not see a null buffer
    auto state = std::make_unique<State>();
    // Must come before the next line, which moves parsers away and leaves it null.
    state->parser = parsers ? parsers->take() : std::make_unique<simdjson::dom::parser>();
    // From here on, each early return hands the parser back to its pool through the destructor of
    // State.
    state->pool = std::move(parsers);
    // The tree's own nesting limit (for a whole text), so both readers refuse the same texts.
    auto& parser = *state->parser;
    if (parser.max_depth() != maxDepth || parser.capacity() < text.size()) {
        // Taking the larger of the two sizes stops a reused parser from shrinking. If only the
        // depth differs, a parser with room for 1000000 bytes keeps it for a text of 200.
        if (parser.allocate(std::max(text.size(), parser.capacity()), maxDepth) != simdjson::SUCCESS) {
            return std::nullopt;
        }
    }
    // Padded text is read where it lies; other text is copied into the parser's padded buffer.
    if (parser.parse(text.data(), text.size(), !padded).get(state->root) != simdjson::SUCCESS)
        return std::nullopt;
    // The text may be released now, since simdjson keeps strings and numbers in the parser's own
    // buffers.
    return JSONDocument(std::move(state));
}

JSONParserPool::JSONParserPool() : parsers_(std::make_shared<JSONDocument::Parsers>()) {}

// The document takes a share of the pool along with its parser, so documents alive at the same
// time each hold a parser of their own.
std::optional<JSONDocument> JSONParserPool::parse(std::string_view text) const {
    return JSONDocument::parse(text, false, parsers_, JSONValue::kMaximumDepth);
}

std::optional<JSONDocument> JSONParserPool::parse(const Data& data) const {
    return JSONDocument::parse(textOf(data), hasPadding(data), parsers_, JSONValue::kMaximumDepth);
}

// The view is a plain handle and does not keep the document alive. A document that has been moved
// from has no state, so root must not be called on it.
JSONView JSONDocument::root() const {
    JSONView view;
    store(view.storage_, state_->root);
    return view;
}

}  // namespace foundation
