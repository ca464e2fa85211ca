#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/TextHighlighting/TextParser.hpp"
#include "foundation/FatalError.hpp"

using namespace zova;
using ui::NSMutableAttributedString;
using ui::TextAttributes;

namespace {

const ui::UIFont kBase = ui::UIFont::systemFont(17);
const ui::UIFont kEmphasis = ui::UIFont::boldSystemFont(25);
const ui::UIColor kText{0.9, 0.9, 0.9, 1};
const ui::UIColor kRed{1, 0, 0, 1};
const ui::UIColor kBlue{0, 0, 1, 1};

NSMutableAttributedString based(const std::string& text) {
    return NSMutableAttributedString(text, {.font = kBase, .foregroundColor = kText});
}

// The texts of the stretches whose attributes satisfy `holds`, neighbouring runs joined.
std::vector<std::string> spansWhere(const ui::NSAttributedString& string,
                                    const std::function<bool(const TextAttributes&)>& holds) {
    std::vector<std::string> spans;
    bool previous = false;
    for (const auto& run : string.runs()) {
        const bool current = holds(run.attributes);
        const std::string text = string.string().substr(run.range.location, run.range.length);
        if (current && previous)
            spans.back() += text;
        else if (current)
            spans.push_back(text);
        previous = current;
    }
    return spans;
}

bool emphasised(const TextAttributes& a) { return a.font == kEmphasis; }
bool red(const TextAttributes& a) { return a.foregroundColor == kRed; }
bool blue(const TextAttributes& a) { return a.foregroundColor == kBlue; }
bool struck(const TextAttributes& a) { return a.strikethroughStyle == ui::NSUnderlineStyle::single; }

using Spans = std::vector<std::string>;

// The header's order: the marked text taken once, then each pass whose marker it contains.
NSMutableAttributedString styledLikeTheHeader(const std::string& marked) {
    const TextParser parser;
    NSMutableAttributedString string = based(marked);
    const std::string text = string.string();
    if (text.find("**") != std::string::npos) parser.highlight("**", kEmphasis, std::nullopt, text, string);
    if (text.find("@@") != std::string::npos) parser.highlight("@@", kRed, text, string);
    if (text.find("^^") != std::string::npos) parser.highlight("^^", kBlue, text, string);
    if (text.find("~~") != std::string::npos) parser.strikethrough("~~", 1, std::nullopt, text, string);
    return string;
}

}  // namespace

TEST(TextParser, OnePassStylesEveryPairedSpanByItsWords) {
    struct Case {
        const char* marked;
        const char* result;
        Spans styled;
    };
    const Case cases[] = {
        {"Take a **deep** breath and **relax**", "Take a deep breath and relax", {"deep", "relax"}},
        // An unpaired marker is removed; nothing after it is styled.
        {"**Calm** mind **and body", "Calm mind and body", {"Calm"}},
        {"Only ** one", "Only  one", {}},
        // Styled by words, not position: the earlier, unmarked occurrence gets the style.
        {"sleep well, **sleep**", "sleep well, sleep", {"sleep"}},
        // Ranges are UTF-8 bytes: spans after multi-byte text land on their words.
        {"Доброе **утро** 🌙 **ночь**", "Доброе утро 🌙 ночь", {"утро", "ночь"}},
        // Degenerate input never fails.
        {"****", "", {}},
        {"***", "*", {}},
        {"", "", {}},
    };
    const TextParser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        NSMutableAttributedString string = based(c.marked);
        parser.highlight("**", kEmphasis, kRed, string.string(), string);
        EXPECT_EQ(string.string(), c.result);
        EXPECT_EQ(spansWhere(string, emphasised), c.styled);
        EXPECT_EQ(spansWhere(string, red), c.styled);  // the optional colour rides with the font
    }
    // Where the first occurrence stands matters: the unmarked "sleep" is the styled one.
    NSMutableAttributedString string = based("sleep well, **sleep**");
    parser.highlight("**", kEmphasis, std::nullopt, string.string(), string);
    EXPECT_EQ(string.attributes(0).font, kEmphasis);
    EXPECT_EQ(string.attributes(string.length() - 1).font, kBase);
    EXPECT_EQ(string.attributes(0).foregroundColor, kText);  // no colour given: the base one stays
}

TEST(TextParser, TextWithoutTheMarkerIsLeftAlone) {
    const TextParser parser;
    NSMutableAttributedString string = based("Nothing **to** see");
    const NSMutableAttributedString before = string;
    parser.highlight("@@", kRed, before.string(), string);
    parser.strikethrough("~~", 1, kRed, before.string(), string);
    EXPECT_EQ(string, before);
}

TEST(TextParser, HeaderOrderAppliesEveryMarkerKind) {
    struct Case {
        const char* marked;
        const char* result;
        Spans emphasised, red, blue, struck;
    };
    const Case cases[] = {
        {"**Sleep** @@better@@ ^^tonight^^ ~~$9.99~~",
         "Sleep better tonight $9.99",
         {"Sleep"},
         {"better"},
         {"tonight"},
         {"$9.99"}},
        // A kind already removed inside a later span is fine: the words are found.
        {"@@Try **it** now@@", "Try it now", {"it"}, {"Try it now"}, {}, {}},
        // A kind still present inside an earlier pass's span hides its words: that span is skipped,
        // the inner one is still styled by its own pass.
        {"@@half ~~price~~@@", "half price", {}, {}, {}, {"price"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        const NSMutableAttributedString string = styledLikeTheHeader(c.marked);
        EXPECT_EQ(string.string(), c.result);
        EXPECT_EQ(spansWhere(string, emphasised), c.emphasised);
        EXPECT_EQ(spansWhere(string, red), c.red);
        EXPECT_EQ(spansWhere(string, blue), c.blue);
        EXPECT_EQ(spansWhere(string, struck), c.struck);
    }
}

TEST(TextParser, StrikethroughSetsStyleBaselineAndOptionalColour) {
    const TextParser parser;
    NSMutableAttributedString plain = based("was ~~10~~ now");
    parser.strikethrough("~~", 1, std::nullopt, plain.string(), plain);
    const TextAttributes struckPlain = plain.attributes(plain.string().find("10"));
    EXPECT_EQ(struckPlain.strikethroughStyle, ui::NSUnderlineStyle::single);
    EXPECT_EQ(struckPlain.baselineOffset, 0.0);
    EXPECT_EQ(struckPlain.foregroundColor, kText);
    EXPECT_FALSE(plain.attributes(0).strikethroughStyle.has_value());

    NSMutableAttributedString coloured = based("was ~~10~~ now");
    parser.strikethrough("~~", 2, kRed, coloured.string(), coloured);
    const TextAttributes struckColoured = coloured.attributes(coloured.string().find("10"));
    EXPECT_EQ(struckColoured.strikethroughStyle, ui::NSUnderlineStyle::thick);
    EXPECT_EQ(struckColoured.foregroundColor, kRed);
}

TEST(TextParser, AnEmptyMarkerIsAProgrammingError) {
    foundation::ScopedFatalErrorCapture capture;
    const TextParser parser;
    NSMutableAttributedString string = based("text");
    EXPECT_THROW(parser.highlight("", kRed, "text", string), foundation::FatalErrorRaised);
}
