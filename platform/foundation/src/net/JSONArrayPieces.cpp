// Cutting a long list response into pieces that parse on their own. A guessed cut looks only at
// the bytes around each place it cuts; a walked cut is found by simdjson's on-demand walk, which
// indexes the structure of the whole text once and steps over each element without building it.
// The pieces are then parsed by the tree parser of JSONDocument. What neither checks (the text
// around the array and between two pieces) is checked here byte by byte, so that every piece
// parsing means the whole text is JSON and the pieces hold its elements: a piece that begins or
// ends inside a nested array or a text is not JSON on its own.
#include "foundation/JSONArrayPieces.hpp"

#include <simdjson.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "IdleParsers.hpp"
#include "foundation/JSONValue.hpp"

namespace foundation {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && isSpace(text[at])) ++at;
    return at;
}

// Reads JSON's white space, then `expected`, from `text` at `at`; false when another byte comes.
bool expect(std::string_view text, std::size_t& at, std::string_view expected) {
    at = skipSpace(text, at);
    if (text.substr(at, expected.size()) != expected) return false;
    at += expected.size();
    return true;
}

// Whether `gap` (between two elements) is a comma with white space around it.
bool onlyAComma(std::string_view gap) {
    std::size_t at = 0;
    return expect(gap, at, ",") && skipSpace(gap, at) == gap.size();
}

// The text of `data`, when it has the parser's spare capacity after it (the walk and the pieces'
// parses read past its end).
std::optional<std::string_view> paddedText(const Data& data) {
    if (data.capacity() - data.size() < JSONDocument::kPadding) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
}

// The on-demand parsers, kept for the next cut (allocating their buffers again costs more than
// the walk).
detail::IdleParsers<simdjson::ondemand::parser>& walkParsers() {
    static detail::IdleParsers<simdjson::ondemand::parser> parsers;
    return parsers;
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

// The byte spans of the array's elements, each an object; nothing when the walk meets anything
// else. `text` has the parser's spare capacity after it.
std::optional<std::vector<Span>> elementSpans(std::string_view text) {
    auto& pool = walkParsers();
    auto parser = pool.take();
    std::optional<std::vector<Span>> spans = std::vector<Span>();
    [&] {
        simdjson::ondemand::document document;
        const simdjson::padded_string_view view(text.data(), text.size(),
                                                text.size() + JSONDocument::kPadding);
        simdjson::ondemand::object root;
        simdjson::ondemand::field member;
        simdjson::ondemand::array array;
        if (parser->iterate(view).get(document) || document.get_object().get(root)) return spans.reset();
        auto first = root.begin();
        if ((*first).get(member) || member.value().get_array().get(array)) return spans.reset();
        for (auto element : array) {
            simdjson::ondemand::object object;
            std::string_view raw;
            if (element.get_object().get(object) || object.raw_json().get(raw)) return spans.reset();
            const auto begin = static_cast<std::size_t>(raw.data() - text.data());
            spans->push_back({begin, begin + raw.size()});
        }
    }();
    pool.giveBack(std::move(parser));
    return spans;
}

// Where the array's first element begins, after {"key":[ (white space allowed between the marks).
std::optional<std::size_t> arrayStart(std::string_view text, std::string_view key) {
    std::size_t at = 0;
    if (!expect(text, at, "{") || !expect(text, at, "\"")) return std::nullopt;
    if (text.substr(at, key.size()) != key || text.substr(at + key.size(), 1) != "\"") return std::nullopt;
    at += key.size() + 1;
    if (!expect(text, at, ":") || !expect(text, at, "[")) return std::nullopt;
    return skipSpace(text, at);
}

// Where the last element ends, before ]} and white space; it must be an object.
std::optional<std::size_t> arrayEnd(std::string_view text) {
    std::size_t end = text.size();
    const auto skipBack = [&] {
        while (end > 0 && isSpace(text[end - 1])) --end;
    };
    for (char mark : {'}', ']'}) {
        skipBack();
        if (end == 0 || text[end - 1] != mark) return std::nullopt;
        --end;
    }
    skipBack();
    if (end == 0 || text[end - 1] != '}') return std::nullopt;
    return end;
}

// A key at `at` ("…" with no escapes), then white space and a colon; moves `at` past them.
std::optional<std::string_view> keyAt(std::string_view text, std::size_t& at) {
    if (!expect(text, at, "\"")) return std::nullopt;
    const std::size_t close = text.find_first_of("\"\\", at);
    if (close == std::string_view::npos || text[close] != '"') return std::nullopt;
    const auto key = text.substr(at, close - at);
    at = close + 1;
    if (!expect(text, at, ":")) return std::nullopt;
    return key;
}

// A plain value at `at` (a number, true, false, null or a text with no escapes); moves `at` past it.
bool skipPlainValue(std::string_view text, std::size_t& at) {
    at = skipSpace(text, at);
    if (at < text.size() && text[at] == '"') {
        const std::size_t close = text.find_first_of("\"\\", at + 1);
        if (close == std::string_view::npos || text[close] != '"') return false;
        at = close + 1;
        return true;
    }
    const std::size_t end = text.find_first_not_of("-+.0123456789eEtruefalsn", at);
    if (end == at || end == std::string_view::npos) return false;
    at = end;
    return true;
}

// The keys of the first two members of the object at `at`, when the first holds a plain value.
std::optional<std::pair<std::string_view, std::string_view>> leadingKeys(std::string_view text,
                                                                         std::size_t at) {
    if (!expect(text, at, "{")) return std::nullopt;
    const auto first = keyAt(text, at);
    if (!first || !skipPlainValue(text, at) || !expect(text, at, ",")) return std::nullopt;
    const auto second = keyAt(text, at);
    if (!second) return std::nullopt;
    return std::pair{*first, *second};
}

// Whether the `{` at `at` follows `}` `,` (white space between) and its object begins with `keys`.
bool startsARecord(std::string_view text, std::size_t at,
                   const std::pair<std::string_view, std::string_view>& keys) {
    std::size_t before = at;
    const auto back = [&](char mark) {
        while (before > 0 && isSpace(text[before - 1])) --before;
        if (before == 0 || text[before - 1] != mark) return false;
        --before;
        return true;
    };
    return back(',') && back('}') && leadingKeys(text, at) == keys;
}

}  // namespace

std::optional<JSONArrayPieces> JSONArrayPieces::guess(const Data& data, std::string_view key,
                                                      std::size_t pieces) {
    const auto padded = paddedText(data);
    if (!padded || pieces < 2) return std::nullopt;
    const std::string_view text = *padded;
    const auto begin = arrayStart(text, key);
    const auto end = arrayEnd(text);
    if (!begin || !end) return std::nullopt;
    const auto keys = leadingKeys(text, *begin);
    if (!keys || *begin >= *end) return std::nullopt;
    JSONArrayPieces cut;
    std::size_t pieceBegin = *begin;
    for (std::size_t index = 1; index < pieces; ++index) {
        std::size_t at = std::max(pieceBegin + 1, *begin + (*end - *begin) * index / pieces);
        while ((at = text.find('{', at)) < *end && !startsARecord(text, at, *keys)) ++at;
        if (at >= *end) break;
        std::size_t pieceEnd = at;
        while (text[pieceEnd - 1] != '}') --pieceEnd;  // back over the comma and white space
        cut.pieces_.push_back({0, 0, text.substr(pieceBegin, pieceEnd - pieceBegin)});
        pieceBegin = at;
    }
    cut.pieces_.push_back({0, 0, text.substr(pieceBegin, *end - pieceBegin)});
    if (cut.pieces_.size() < 2) return std::nullopt;
    return cut;
}

std::optional<JSONArrayPieces> JSONArrayPieces::cut(const Data& data, std::string_view key,
                                                    std::size_t maxPieces, std::size_t minElementsPerPiece) {
    const auto padded = paddedText(data);
    if (!padded || minElementsPerPiece == 0) return std::nullopt;
    const std::string_view text = *padded;
    const auto start = arrayStart(text, key);
    if (!start) return std::nullopt;
    auto spans = elementSpans(text);
    if (!spans || spans->empty()) return std::nullopt;
    const std::size_t count = spans->size();
    const std::size_t pieces = std::min(maxPieces, count / minElementsPerPiece);
    if (pieces < 2) return std::nullopt;
    // Around the array only white space and the expected marks, and between two pieces a comma:
    // with that, the pieces and what lies between them make up the whole text.
    // (The walk's spans may take in the white space after an element.)
    std::size_t lastEnd = spans->back().end;
    while (lastEnd > *start && isSpace(text[lastEnd - 1])) --lastEnd;
    if (spans->front().begin != *start || arrayEnd(text) != lastEnd) return std::nullopt;
    JSONArrayPieces cut;
    cut.elementCount_ = count;
    for (std::size_t index = 0; index < pieces; ++index) {
        const std::size_t first = count * index / pieces;
        const std::size_t last = count * (index + 1) / pieces - 1;
        if (index > 0) {
            const std::size_t previousEnd = (*spans)[first - 1].end;
            if (!onlyAComma(text.substr(previousEnd, (*spans)[first].begin - previousEnd)))
                return std::nullopt;
        }
        const std::size_t begin = (*spans)[first].begin;
        cut.pieces_.push_back({first, last - first + 1, text.substr(begin, (*spans)[last].end - begin)});
    }
    return cut;
}

std::optional<JSONDocument> JSONArrayPieces::parse(const Piece& piece, const JSONParserPool& parsers) {
    // "[" piece "]", with the parser's spare capacity so that it is read where it lies.
    Data text;
    text.reserve(piece.text.size() + 2 + JSONDocument::kPadding);
    text.push_back('[');
    text.insert(text.end(), piece.text.begin(), piece.text.end());
    text.push_back(']');
    // In the whole text each element sits one level deeper (inside the object).
    return JSONDocument::parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                               true, parsers.parsers_, JSONValue::kMaximumDepth - 1);
}

}  // namespace foundation
