#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Data.hpp"
#include "foundation/JSONView.hpp"

namespace foundation {
namespace {

// What a parsed root holds, in a few words, so that two parses can be compared.
std::string describe(const std::optional<JSONDocument>& document) {
    if (!document) return "refused";
    const JSONView root = document->root();
    if (auto number = root.int64Value()) return "number " + std::to_string(*number);
    if (auto text = root.stringValue()) return "string " + std::string(*text);
    if (root.isArray()) return "array of " + std::to_string(root.count());
    if (root.isObject()) {
        auto a = root.member("a", KeyDecodingStrategy::useDefaultKeys);
        auto b = root.member("b", KeyDecodingStrategy::useDefaultKeys);
        return std::string("object a=") + (a ? std::string(a->stringValue().value_or("?")) : "none") +
               " b=" + (b ? "present" : "none");
    }
    return "other";
}

// Bytes of `text` whose spare capacity holds `beyond` and more: what lies past the end, read or
// not, must never change what the text parses to.
Data withSpare(std::string_view text, std::string_view beyond) {
    Data data = dataFromString(text);
    data.insert(data.end(), beyond.begin(), beyond.end());
    data.resize(text.size() + JSONDocument::kPadding, '9');
    data.resize(text.size());
    return data;
}

TEST(JSONDocument, BytesWithSpareCapacityParseAsTheTextAlone) {
    const struct {
        std::string_view text;
        std::string_view beyond;  // in the spare capacity, right after the text
        std::string_view parsed;
    } cases[] = {
        {"12", "345", "number 12"},
        {R"("ab")", R"(cd")", "string ab"},
        {"[1,2]", ",3]", "array of 2"},
        {R"({"a":"x"})", R"(,"b":1})", "object a=x b=none"},
        // Text cut short stays refused, though the bytes after it would complete it.
        {R"({"a":"x")", "}", "refused"},
        {"tru", "e", "refused"},
        {R"("abc)", R"(")", "refused"},
    };
    const JSONParserPool pool;
    for (const auto& c : cases) {
        const Data padded = withSpare(c.text, c.beyond);
        ASSERT_GE(padded.capacity() - padded.size(), JSONDocument::kPadding) << c.text;
        EXPECT_EQ(describe(JSONDocument::parse(c.text)), c.parsed) << c.text;
        EXPECT_EQ(describe(JSONDocument::parse(padded)), c.parsed) << c.text;
        EXPECT_EQ(describe(pool.parse(padded)), c.parsed) << c.text;
        // Without the spare capacity the bytes are copied first, with the same result.
        EXPECT_EQ(describe(pool.parse(dataFromString(c.text))), c.parsed) << c.text;
    }
    EXPECT_EQ(describe(JSONDocument::parse(Data())), "refused");
}

// The document keeps its own copy of every value: the bytes it was read from may go.
TEST(JSONDocument, ValuesOutliveTheBytesReadInPlace) {
    std::optional<JSONDocument> document;
    {
        const Data padded = withSpare(R"({"a":"kept"})", "");
        document = JSONDocument::parse(padded);
    }
    EXPECT_EQ(describe(document), "object a=kept b=none");
}

}  // namespace
}  // namespace foundation
