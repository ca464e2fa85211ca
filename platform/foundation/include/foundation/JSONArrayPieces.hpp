#pragma once

// A long list response, `{"data": [ {…}, {…}, … ]}`, cut between the elements of its array so
// that the pieces parse side by side on several threads, each to the very values the whole text
// gives its elements. A cut is guessed (looking only near the places it cuts) or found by walking
// the text once (far quicker than parsing it); either way the pieces' parses check everything the
// cut did not, so a wrong guess shows as a piece that does not parse, never as a wrong value.
//
//   auto cut = JSONArrayPieces::guess(bytes, "data", 8);    // or cut(bytes, "data", 8, 1000)
//   for (const auto& piece : cut->pieces())                  // each on a thread of its own
//       if (auto document = JSONArrayPieces::parse(piece, parsers)) …

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/JSONView.hpp"

namespace foundation {

class JSONArrayPieces {
public:
    struct Piece {
        std::size_t firstElement = 0;  // the index of its first element in the whole array
        std::size_t elementCount = 0;
        std::string_view text;  // from its first element's first byte to its last element's last
    };

    // `data` cut into at most `maxPieces` pieces of at least `minElementsPerPiece` elements each,
    // with about as many elements in each. Only for the shape of a whole list response: an object
    // whose one member is `key` (written so, unescaped) holding an array of objects, white space
    // aside. Nothing for any other shape, for fewer than two pieces' worth of elements, or for
    // bytes without the parser's spare capacity (JSONDocument::kPadding): the caller then parses
    // the whole text as usual. The pieces point into `data`, which must outlive them.
    static std::optional<JSONArrayPieces> cut(const Data& data, std::string_view key, std::size_t maxPieces,
                                              std::size_t minElementsPerPiece);

    // `data` cut without a walk, at guessed places: near each of `pieces` equal shares of the
    // array, the next place where, between white space, `}`, `,` and `{`, an object begins with
    // the keys of the array's first element's first two members (the records of one list do;
    // the objects nested in them mostly do not). A guess can be wrong (a place inside a nested
    // array or inside a text): then not all pieces parse, and a cut by walking is the way on.
    // The pieces' element counts are not known before they are parsed (0 here). Nothing for any
    // other shape, for a first element that does not begin with two members of plain values, or
    // when fewer than two pieces are found.
    static std::optional<JSONArrayPieces> guess(const Data& data, std::string_view key, std::size_t pieces);

    std::size_t elementCount() const { return elementCount_; }
    const std::vector<Piece>& pieces() const { return pieces_; }

    // One piece parsed as an array of its elements, on a parser from `parsers`. Nothing when the
    // piece is not JSON or nests deeper than the whole text may: then the whole text is not JSON
    // either (or the cut was wrong), and only a parse of the whole tells which. When every piece
    // parses, the whole text is JSON and its array holds exactly the pieces' elements in order.
    static std::optional<JSONDocument> parse(const Piece& piece, const JSONParserPool& parsers);

private:
    std::size_t elementCount_ = 0;
    std::vector<Piece> pieces_;
};

}  // namespace foundation
