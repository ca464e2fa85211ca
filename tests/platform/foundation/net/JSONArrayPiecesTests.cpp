#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/JSONArrayPieces.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/JSONView.hpp"

namespace foundation {
namespace {

// The bytes of `text` with the parser's spare capacity after them, as the app's file readers give.
Data padded(std::string_view text) {
    Data data = dataFromString(text);
    data.resize(text.size() + JSONDocument::kPadding, ' ');
    data.resize(text.size());
    return data;
}

// Element `index` of a list: an object with nested objects in arrays and texts holding the marks
// a cut could be fooled by.
std::string element(int index) {
    return R"({"i":)" + std::to_string(index) + R"(,"s":"a},{\"b\"]",)" +
           R"("n":[{"x":1},{"x":[{"y":2},{"y":3}]}],"e":{}})";
}

std::string list(int count, std::string_view separator = ",") {
    std::string text;
    for (int index = 0; index < count; ++index) {
        if (index) text += separator;
        text += element(index);
    }
    return text;
}

// Every piece parsed, or nothing when one does not parse.
std::optional<std::vector<JSONDocument>> parseAll(const JSONArrayPieces& cut) {
    const JSONParserPool parsers;
    std::vector<JSONDocument> documents;
    for (const auto& piece : cut.pieces()) {
        auto document = JSONArrayPieces::parse(piece, parsers);
        if (!document) return std::nullopt;
        documents.push_back(std::move(*document));
    }
    return documents;
}

TEST(JSONArrayPieces, PiecesHoldTheWholeArraysElementsInOrder) {
    const std::string texts[] = {
        R"({"data":[)" + list(10) + "]}",
        " \n{ \"data\" :\t[\n" + list(10, " ,\n ") + " ]\n}\n ",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const Data bytes = padded(text);
        const auto cut = JSONArrayPieces::cut(bytes, "data", 4, 2);
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->elementCount(), 10u);
        ASSERT_EQ(cut->pieces().size(), 4u);
        const auto documents = parseAll(*cut);
        ASSERT_TRUE(documents);
        std::size_t next = 0;
        for (std::size_t index = 0; index < documents->size(); ++index) {
            const auto& piece = cut->pieces()[index];
            EXPECT_EQ(piece.firstElement, next);
            EXPECT_GE(piece.elementCount, 2u);
            ASSERT_EQ((*documents)[index].root().count(), piece.elementCount);
            for (const auto value : (*documents)[index].root()) {
                EXPECT_EQ(value.member("i", KeyDecodingStrategy::useDefaultKeys)->int64Value(),
                          static_cast<std::int64_t>(next));
                EXPECT_EQ(value.member("s", KeyDecodingStrategy::useDefaultKeys)->stringValue(),
                          R"(a},{"b"])");
                ++next;
            }
        }
        EXPECT_EQ(next, 10u);
    }
}

// The "i" of every element of every piece, in order.
std::vector<std::int64_t> indices(const std::vector<JSONDocument>& documents) {
    std::vector<std::int64_t> found;
    for (const auto& document : documents) {
        for (const auto value : document.root())
            found.push_back(
                value.member("i", KeyDecodingStrategy::useDefaultKeys)->int64Value().value_or(-1));
    }
    return found;
}

// Guessed cuts need no walk. Wherever a guess lands, pieces that all parse hold the whole
// array's elements in order; a guess inside a nested array makes a piece fail instead. Records
// whose nested objects begin with other keys are always guessed right; texts never fool a guess.
TEST(JSONArrayPieces, GuessedPiecesThatAllParseHoldTheWholeArraysElements) {
    std::vector<std::int64_t> all(40);
    for (std::size_t index = 0; index < all.size(); ++index) all[index] = static_cast<std::int64_t>(index);
    // Records with nested objects that begin as the records do.
    std::string nested = R"({"data":[)";
    for (int index = 0; index < 40; ++index) {
        nested += (index ? R"(,{"i":)" : R"({"i":)") + std::to_string(index) +
                  R"(,"s":"},{"i":1,"s":2}","n":[{"i":100,"s":2},{"i":101,"s":4},{"i":102,"s":5}]})";
    }
    nested += "]}";
    bool aGuessFailed = false;
    for (std::size_t pieces : {2, 3, 7, 16}) {
        SCOPED_TRACE(pieces);
        const Data plain = padded(R"({"data":[)" + list(40) + "]}");
        const auto guessed = JSONArrayPieces::guess(plain, "data", pieces);
        ASSERT_TRUE(guessed);
        EXPECT_EQ(guessed->pieces().size(), pieces);
        const auto documents = parseAll(*guessed);
        ASSERT_TRUE(documents);
        EXPECT_EQ(indices(*documents), all);

        const Data tricky = padded(nested);
        const auto guessedTricky = JSONArrayPieces::guess(tricky, "data", pieces);
        ASSERT_TRUE(guessedTricky);
        if (const auto trickyDocuments = parseAll(*guessedTricky)) {
            EXPECT_EQ(indices(*trickyDocuments), all);
        } else {
            aGuessFailed = true;
        }
    }
    EXPECT_TRUE(aGuessFailed);
}

// Any other shape is left to a parse of the whole text.
TEST(JSONArrayPieces, OtherShapesAreNotCut) {
    const std::string elements = list(10);
    const std::string texts[] = {
        R"({"meta":1,"data":[)" + elements + "]}",
        R"({"data":[)" + elements + R"(],"meta":1})",
        R"({"d\u0061ta":[)" + elements + "]}",
        R"({"Data":[)" + elements + "]}",
        R"({"data":{"a":)" + element(0) + "}}",
        "[" + elements + "]",
        R"({"data":[1,2,3,4,5,6,7,8,9,10]})",
        R"({"data":[)" + list(3) + "]}",  // too few for two pieces
        R"({"data":[]})",
        R"({"data":[)" + elements + "]} x",
        R"({"data":[)" + elements + "]}}",
        R"({"data":[)" + elements + "]",
        "",
    };
    for (const auto& text : texts) {
        EXPECT_FALSE(JSONArrayPieces::cut(padded(text), "data", 4, 2)) << text;
        // Three records may well be guessed into pieces; the rest are no list response.
        if (text.find(list(3) + "]") == std::string::npos) {
            EXPECT_FALSE(JSONArrayPieces::guess(padded(text), "data", 4)) << text;
        }
    }
    // Bytes the walk could not read where they lie.
    EXPECT_FALSE(JSONArrayPieces::cut(dataFromString(R"({"data":[)" + elements + "]}"), "data", 4, 2));
    EXPECT_FALSE(JSONArrayPieces::guess(dataFromString(R"({"data":[)" + elements + "]}"), "data", 4));
}

// A text that is not JSON never cuts into pieces that all parse, wherever the fault lies: in an
// element, between two elements inside a piece, or between two pieces.
TEST(JSONArrayPieces, FaultyTextsNeverParseAsPieces) {
    const auto withFault = [](int at, const std::string& fault) {
        std::string text = R"({"data":[)";
        for (int index = 0; index < 10; ++index) {
            if (index) text += index == at ? fault : ",";
            text += element(index);
        }
        return text + "]}";
    };
    std::string badUtf8 = R"({"data":[)" + list(10) + "]}";
    badUtf8[badUtf8.find("a},{")] = '\xff';
    const std::string texts[] = {
        withFault(1, ""),
        withFault(5, ""),
        withFault(5, ",,"),
        withFault(3, ", x,"),
        withFault(8, ",1 2,"),
        R"({"data":[)" + list(10) + ",]}",
        badUtf8,
        R"({"data":[)" + list(9) + R"(,{"i":01}]})",
        R"({"data":[)" + list(9) + R"(,{"s":"\q"}]})",
        R"({"data":[)" + list(9) + R"(,{"s":"open}]})",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_FALSE(JSONDocument::parse(text));
        const Data bytes = padded(text);
        const auto cut = JSONArrayPieces::cut(bytes, "data", 4, 2);
        EXPECT_FALSE(cut && parseAll(*cut));
        for (std::size_t pieces : {2, 4, 7}) {
            const auto guessed = JSONArrayPieces::guess(bytes, "data", pieces);
            EXPECT_FALSE(guessed && parseAll(*guessed)) << pieces;
        }
    }
}

// Elements nested up to the whole text's limit parse as pieces; one level more is refused by
// both, since in the whole text each element sits inside the object.
TEST(JSONArrayPieces, PiecesNestAsDeepAsTheWholeText) {
    for (std::size_t depth = JSONValue::kMaximumDepth - 4; depth <= JSONValue::kMaximumDepth; ++depth) {
        SCOPED_TRACE(depth);
        const std::string deep = std::string(depth, '[') + std::string(depth, ']');
        std::string text = R"({"data":[)";
        for (int index = 0; index < 4; ++index)
            text += (index ? R"(,{"i":0,"d":)" : R"({"i":0,"d":)") + deep + "}";
        text += "]}";
        const bool wholeParses = JSONDocument::parse(text).has_value();
        const Data bytes = padded(text);
        const auto cut = JSONArrayPieces::cut(bytes, "data", 2, 2);
        ASSERT_TRUE(cut);
        EXPECT_EQ(parseAll(*cut).has_value(), wholeParses);
        const auto guessed = JSONArrayPieces::guess(bytes, "data", 2);
        ASSERT_TRUE(guessed);
        EXPECT_EQ(parseAll(*guessed).has_value(), wholeParses);
        if (depth == JSONValue::kMaximumDepth - 4) {
            EXPECT_TRUE(wholeParses);
        }
        if (depth == JSONValue::kMaximumDepth) {
            EXPECT_FALSE(wholeParses);
        }
    }
}

}  // namespace
}  // namespace foundation
