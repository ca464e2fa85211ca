/*
 * Pins down the text of a debug log entry and how a growing log is shortened. make turns a message
 * and its kind into an entry that ends with the separator, and appending puts an entry after the
 * stored log. A log above 131072 characters first loses its oldest quarter. The later tests build
 * logs of a known length, so that the cut falls at a chosen place, either inside a character made
 * of several scalars or between two characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Services/DebugLogsService/DebugLogEntry.hpp"
#include "foundation/UnicodeText.hpp"

namespace zova {
namespace {

const std::string separator(DebugLogEntry::separator);

TEST(DebugLogEntry, FormatsByKind) {
    EXPECT_EQ(separator, "\n " + std::string(69, '-') + "\n");
    EXPECT_EQ(DebugLogEntry::make("a\nb", DebugLogKind::pin), "<-| 📌 a\n| b" + separator);
    EXPECT_EQ(DebugLogEntry::make("a", DebugLogKind::plain), "<-| a" + separator);
    // No kind differs from plain: the marker is empty but its space stays, which leaves two spaces
    // after the bar instead of one.
    EXPECT_EQ(DebugLogEntry::make("a", std::nullopt), "<-|  a" + separator);
    EXPECT_EQ(DebugLogEntry::make("", DebugLogKind::failure), "<-| 🔴 " + separator);
    // A line break at the end of the message still opens a last line, which holds just the bar and
    // a space.
    EXPECT_EQ(DebugLogEntry::make("x\n", DebugLogKind::info), "<-| 🔵 x\n| " + separator);
}

TEST(DebugLogEntry, MarkersInCaseOrder) {
    const std::vector<std::string> markers{"🔵",    "⚡", "📌", "⚠️", "♻️", "🛍", "🗂", "🔗",
                                           "🟢", "🔴", "👍", "👎",      "📥",      "",     "⚡",    "⚡"};
    // The index is cast to the enum, so the list depends on the declaration order of DebugLogKind.
    // A kind inserted in the middle shifts the markers after it.
    for (std::size_t i = 0; i < markers.size(); ++i) {
        EXPECT_EQ(marker(static_cast<DebugLogKind>(i)), markers[i]) << "case " << i;
    }
}

TEST(DebugLogEntry, SessionHeaderIsAnEntryWithoutKind) {
    const std::string entry =
        DebugLogEntry::make(DebugLogEntry::sessionHeaderMessage("2026-12-31"), std::nullopt);
    // With no kind, the header's first line also has two spaces after the bar. The empty lines
    // around the text each get their own bar.
    EXPECT_EQ(entry,
              "<-|  \n| \n| \n| \n| \n| \n| NEW SESSION STARTING AT 2026-12-31\n| \n| \n| \n| \n| \n| " +
                  separator);
}

TEST(DebugLogEntry, AppendingAddsALineBreakAndTheEntry) {
    // The line break is added even to an empty log, so a stored log starts with one.
    EXPECT_EQ(DebugLogEntry::appending("", "E"), "\nE");
    EXPECT_EQ(DebugLogEntry::appending("old", "E"), "old\nE");
}

TEST(DebugLogEntry, LogOverTheLimitLosesItsFirstQuarter) {
    std::string log;
    // One character above the limit. The cycling letters make a cut at a wrong place show up in
    // the comparison.
    for (std::size_t i = 0; log.size() < 131073; ++i) log += static_cast<char>('a' + i % 26);
    const std::string trimmed = DebugLogEntry::appending(log, "E");
    // 131073 / 4 rounds down to 32768 characters dropped, which leaves 98305 before the new entry
    // is added.
    EXPECT_EQ(trimmed, log.substr(32768) + "\nE");

    const std::string atLimit(131072, 'x');
    EXPECT_EQ(DebugLogEntry::appending(atLimit, "E"), atLimit + "\nE")
        << "exactly at the limit is kept whole";
}

TEST(DebugLogEntry, LimitCountsCharactersNotBytes) {
    // 70 000 two-byte characters: 140 000 bytes but under the limit of characters.
    std::string log;
    for (int i = 0; i < 70000; ++i) log += "é";
    EXPECT_EQ(DebugLogEntry::appending(log, "E"), log + "\nE");
}

struct CutCase {
    std::string name;
    std::string character;         // what sits across the cut
    std::size_t scalarsBeforeCut;  // of `character`, left of the cut
};

// The cut falls inside `character`: the whole of it goes, and what is kept is valid text that
// starts right after it.
TEST(DebugLogEntry, CutNeverSplitsACharacter) {
    // Each character is several scalars shown as one. The family emoji has five, three people and
    // two joiners, and is cut after the second.
    const std::vector<CutCase> cases{
        {"combining accent", "e\u0301", 1},
        {"family emoji", "👨\u200d👩\u200d👧", 2},
        {"flag", "🇩🇪", 1},
        {"emoji with skin tone", "👍🏽", 1},
    };
    for (const auto& cutCase : cases) {
        const std::size_t characterScalars = foundation::unicodeScalarCount(cutCase.character);
        // total = 4 * (before + scalarsBeforeCut) and above the limit.
        const std::size_t before = 32768;
        // Makes a quarter of the log end inside the character. With one scalar before the cut,
        // total is 4 * 32769 = 131076, so the quarter takes 32768 letters and the first scalar of
        // the character.
        const std::size_t total = 4 * (before + cutCase.scalarsBeforeCut);
        ASSERT_GT(total, DebugLogEntry::characterLimit);
        // Fills the rest of the log, so that the lengths of all three parts add up to total.
        const std::string after(total - before - characterScalars, 'z');
        const std::string log = std::string(before, 'a') + cutCase.character + after;
        ASSERT_EQ(foundation::unicodeScalarCount(log), total);

        const std::string trimmed = DebugLogEntry::appending(log, "E");
        // More than a quarter goes here: the scalars of the character right of the cut are dropped
        // as well.
        EXPECT_EQ(trimmed, after + "\nE") << cutCase.name;
        EXPECT_TRUE(foundation::isValidUTF8(trimmed)) << cutCase.name;
    }
}

TEST(DebugLogEntry, CutOnACharacterBoundaryDropsExactlyAQuarter) {
    // Four-byte scalars throughout: the cut is after exactly a quarter of them.
    std::string log;
    // One block is a quarter of the final log. Its count is odd, so it starts and ends with the
    // same emoji, and the cut falls between two separate characters.
    for (int i = 0; i < 32769; ++i) log += i % 2 == 0 ? "😀" : "🌙";
    const std::size_t count = foundation::unicodeScalarCount(log + log + log + log);
    ASSERT_EQ(count, 131076u);
    const std::string trimmed = DebugLogEntry::appending(log + log + log + log, "E");
    // 131076 - 32769 = 98307 scalars are kept, and the added line break and "E" make 98309.
    EXPECT_EQ(foundation::unicodeScalarCount(trimmed), count - count / 4 + 2);
    EXPECT_TRUE(foundation::isValidUTF8(trimmed));
}

}  // namespace
}  // namespace zova
