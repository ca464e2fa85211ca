/*
 * Checks that a pasteboard returns what was put in, in the kind it was put in, and that it keeps
 * in step with a desktop clipboard. Boards made without a clipboard test the values alone. The
 * others get a FakeClipboard, whose contents a test reads to see what went out and overwrites to
 * play another program. Expiry is tested by running a manual clock past the date.
 */
#include <gtest/gtest.h>

#include "testsupport/ManualTime.hpp"
#include "ui/UIPasteboard.hpp"

namespace {

using namespace ui;
using namespace std::chrono_literals;

// The desktop clipboard as another program sees it.
class FakeClipboard : public UIPasteboard::SystemClipboard {
public:
    bool available = true;
    std::optional<std::string> contents;
    bool isAvailable() const override { return available; }
    std::optional<std::string> text() const override { return contents; }
    void setText(const std::string& text) override { contents = text; }
};

// The text must parse as a URL, because the result is dereferenced without a check.
foundation::URL link(const char* text) { return *foundation::URL::make(text); }

TEST(PasteboardTest, EachKindOfValueGoesInAndComesBack) {
    UIPasteboard board;
    EXPECT_FALSE(board.hasStrings());
    board.setString("Breathe in");
    EXPECT_EQ(board.string(), "Breathe in");
    EXPECT_TRUE(board.hasStrings());
    EXPECT_FALSE(board.hasURLs());

    board.setStrings({"one", "two"});
    EXPECT_EQ(board.strings(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(board.numberOfItems(), 2u);

    board.setURL(link("https://example.org/gp/abc"));
    EXPECT_EQ(board.url(), link("https://example.org/gp/abc"));
    EXPECT_FALSE(board.hasStrings()) << "a new value replaces the board";

    auto image = UIImage(*CGImage::blank(2, 2));
    board.setImage(image);
    ASSERT_TRUE(board.image().has_value());
    EXPECT_EQ(board.image()->size(), (CGSize{2, 2}));

    // Setting no string empties the whole board, including the image set just before.
    board.setString(std::nullopt);
    EXPECT_EQ(board.numberOfItems(), 0u);
}

TEST(PasteboardTest, ItemsWithSeveralTypesAndPNGDataReadBack) {
    UIPasteboard board;
    auto png = UIImage(*CGImage::blank(3, 1)).pngData();
    ASSERT_TRUE(png.has_value());
    // The outer list holds items and the inner one the types of a single item, so these three
    // entries count as one item. The URL and the image are each found by their own type within it.
    board.setItems({{{"com.example.sticker", *png},
                     {UIPasteboard::pngType, *png},
                     {UIPasteboard::urlType, link("https://example.org/")}}});
    ASSERT_EQ(board.items().size(), 1u);
    EXPECT_EQ(std::get<foundation::Data>(board.items().front().at("com.example.sticker")), *png);
    EXPECT_EQ(board.url(), link("https://example.org/"));
    ASSERT_TRUE(board.image().has_value());
    EXPECT_EQ(board.image()->size(), (CGSize{3, 1}));
}

TEST(PasteboardTest, ItemsAreGoneOnceTheirExpirationDatePassed) {
    testsupport::ManualTime time;
    FakeClipboard* desktop = nullptr;
    auto clipboard = std::make_shared<FakeClipboard>();
    desktop = clipboard.get();
    UIPasteboard board(clipboard);
    board.setItems({{{UIPasteboard::textType, std::string("story")}}},
                   {.expirationDate = foundation::Date::now() + 300});
    // The items last 300 seconds: at 299 they are still there, and two more seconds bring the
    // clock to 301, past the date.
    time.run(299s);
    EXPECT_EQ(board.string(), "story");
    EXPECT_EQ(desktop->contents, "story");
    time.run(2s);
    EXPECT_EQ(board.numberOfItems(), 0u);
    EXPECT_EQ(desktop->contents, "") << "the desktop copy goes with it";
}

TEST(PasteboardTest, TheDesktopClipboardCarriesTextBothWays) {
    auto clipboard = std::make_shared<FakeClipboard>();
    UIPasteboard board(clipboard);
    board.setURL(link("https://example.org/share"));
    EXPECT_EQ(clipboard->contents, "https://example.org/share") << "a link goes out as its address";
    // Taken after the board's own write, so a higher count later can only come from the foreign
    // text.
    const int before = board.changeCount();
    EXPECT_EQ(board.url(), link("https://example.org/share")) << "our own copy keeps its type";

    clipboard->contents = "copied in another program";
    EXPECT_EQ(board.string(), "copied in another program");
    EXPECT_FALSE(board.hasURLs());
    EXPECT_GT(board.changeCount(), before);

    // A clipboard that is not there (no desktop): only the board in the process.
    clipboard->available = false;
    // The fake still holds the other program's text, so the check below shows that nothing was
    // written to it.
    board.setString("local");
    EXPECT_EQ(clipboard->contents, "copied in another program");
    EXPECT_EQ(board.string(), "local");
}

TEST(PasteboardTest, TheGeneralBoardWorksWithoutADesktop) {
    UIPasteboard::general().setString("round trip");
    EXPECT_EQ(UIPasteboard::general().string(), "round trip");
}

}  // namespace
