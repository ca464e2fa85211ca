/*
 * Drives the share sheet as a user would and checks what each activity leaves behind: the
 * pasteboard, saved files, an opened link or a mail message. share() presents a sheet and hooks
 * its completion handler, tap() presses one activity, and each report from that handler lands in
 * outcomes for the test to read. File tests work in folders under the directory named by
 * ZOVA_HOME. Some tests skip the presentation and call the controller's static helpers for names,
 * folders and saving directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "PresentationTestSupport.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/UserDefaults.hpp"
#include "ui/UIActivityViewController.hpp"
#include "ui/UIAlertController.hpp"
#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIPasteboard.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace presentationtest;

// Dereferences the result at once, so the text has to be a valid URL.
foundation::URL link(const std::string& text) { return *foundation::URL::make(text); }

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One call of the completion handler, kept so that it can be checked after the clock has run.
struct Outcome {
    // Empty when the sheet was closed without choosing an activity.
    std::optional<UIActivityType> type;
    bool completed = false;
    std::optional<foundation::Error> error;
    // True only if the sheet still existed but was no longer presented when the handler ran.
    bool sheetWasGone = false;
};

struct ShareSheetTest : ::testing::Test, PresentationFixture {
    std::vector<std::string> opened;
    // ZOVA_HOME has to be set before the fixture is built, because a path cannot be made from a
    // null pointer.
    std::filesystem::path downloads = std::filesystem::path(std::getenv("ZOVA_HOME")) / "Downloads";
    std::vector<Outcome> outcomes;

    ShareSheetTest() {
        // Stands in for the browser: the address is noted and reported as opened, and nothing is
        // launched.
        app = std::make_shared<UIApplication>(UIScreen::main(), [this](const foundation::URL& url) {
            opened.push_back(url.absoluteString());
            return true;
        });
        UIApplication::setShared(app);
    }
    // The shared application holds a callback that captures this fixture, so it is unset before
    // the fixture goes away.
    ~ShareSheetTest() override { UIApplication::setShared(nullptr); }

    std::shared_ptr<UIActivityViewController> share(std::vector<UIActivityItem> items) {
        auto sheet = UIActivityViewController::make(std::move(items));
        // The handler is stored in the sheet itself, so a strong pointer in it would keep the
        // sheet alive for good.
        std::weak_ptr<UIActivityViewController> weak = sheet;
        sheet->completionWithItemsHandler = [this, weak](std::optional<UIActivityType> type, bool completed,
                                                         std::vector<UIActivityItem>,
                                                         std::optional<foundation::Error> error) {
            auto sheet = weak.lock();
            outcomes.push_back(
                {std::move(type), completed, std::move(error), sheet && !sheet->presentingViewController()});
        };
        root->present(sheet, true);
        // Lets the animated presentation finish, since the buttons are tapped at their place on
        // screen.
        time.run(1s);
        return sheet;
    }
    // Presses the button at its centre in window coordinates and then runs the clock for a second,
    // long enough for the sheet to leave and for most activities to report. The activity has to be
    // among those the sheet offers.
    void tap(const std::shared_ptr<UIActivityViewController>& sheet, const UIActivityType& type) {
        auto button = sheet->buttonFor(type);
        ASSERT_NE(button, nullptr) << type.rawValue;
        const CGRect frame = button->convert(button->bounds(), nullptr);
        fingers.tap({frame.midX(), frame.midY()});
        time.run(1s);
    }
};

TEST_F(ShareSheetTest, TheSheetOffersWhatTheItemsAllow) {
    struct Case {
        const char* name;
        std::vector<UIActivityItem> items;
        std::vector<UIActivityType> excluded;
        std::vector<UIActivityType> offered;
    };
    const auto copy = UIActivityType::copyToPasteboard(), save = UIActivityType::saveToFiles(),
               open = UIActivityType::openInBrowser(), mail = UIActivityType::mail();
    // The offered lists are compared in order, so they also fix the sequence copy, save, open,
    // mail. Opening is offered for the web links but not for the file URL, and with no items
    // nothing is offered at all.
    const Case cases[] = {
        {"text", {std::string("A calm mind")}, {}, {copy, save, mail}},
        {"a web link",
         {link("https://example.org/gp/1")},
         {UIActivityType::airDrop()},
         {copy, save, open, mail}},
        {"a file", {foundation::URL::fileURL("/tmp/x.m4a")}, {}, {copy, save, mail}},
        {"copying excluded", {link("https://example.org/")}, {copy}, {save, open, mail}},
        {"mail excluded", {std::string("A calm mind")}, {mail}, {copy, save}},
        {"nothing to share", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is worked out from the items and exclusions alone, so the sheet is never
        // presented here.
        UIActivityViewController sheet(c.items);
        sheet.excludedActivityTypes = c.excluded;
        EXPECT_EQ(sheet.availableActivities(), c.offered);
    }
}

// Searches the view and then its subviews, depth first, for a label whose text matches exactly; a
// label that merely contains the text does not count.
bool showsText(const UIView& view, const std::string& text) {
    if (const auto* label = dynamic_cast<const UILabel*>(&view); label && label->text() == text) return true;
    for (const auto& child : view.subviews())
        if (showsText(*child, text)) return true;
    return false;
}

// The sheet's own words follow the app's language; a count needs no plural form.
TEST_F(ShareSheetTest, TheSheetSpeaksTheAppsLanguage) {
    // Set before the sheet is made, so that its texts are built in German.
    foundation::UserDefaults::standard()->set("AppleLanguages", foundation::PropertyList::Array{"de"});
    auto sheet = share({std::string("Ruhe"), link("https://example.org/")});
    EXPECT_TRUE(showsText(*sheet->view(), "Objekte: 2")) << "the header's count";
    ASSERT_NE(sheet->buttonFor(UIActivityType::copyToPasteboard()), nullptr);
    EXPECT_EQ(sheet->buttonFor(UIActivityType::copyToPasteboard())->titleLabel()->text(), "Kopieren");
    // Taken out again so that later tests do not run in German.
    foundation::UserDefaults::standard()->removeObject("AppleLanguages");
}

TEST_F(ShareSheetTest, CopyPutsTheItemsOnThePasteboardAfterTheSheetIsGone) {
    auto sheet = share({std::string("Tonight: 10 minutes of rain")});
    tap(sheet, UIActivityType::copyToPasteboard());
    // Exactly one report: a second call of the handler would fail here too.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].type, UIActivityType::copyToPasteboard());
    EXPECT_TRUE(outcomes[0].completed);
    // The order matters to callers, who may present something of their own from the handler.
    EXPECT_TRUE(outcomes[0].sheetWasGone);
    EXPECT_EQ(UIPasteboard::general().string(), "Tonight: 10 minutes of rain");
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ShareSheetTest, SaveWritesIntoTheDownloadFolderWithoutReplacingAnything) {
    std::filesystem::create_directories(downloads);
    // Takes the first name a shared text would get, which pushes the two saves below on to (2) and
    // (3).
    std::ofstream(downloads / "Shared Text.txt") << "already here";
    auto sheet = share({std::string("first")});
    tap(sheet, UIActivityType::saveToFiles());
    // Clearing the note leaves root free to present the second sheet.
    root->dismiss(false);  // the note saying where it went
    time.run(1s);
    auto again = share({std::string("second")});
    tap(again, UIActivityType::saveToFiles());

    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].completed);
    EXPECT_EQ(contentsOf(downloads / "Shared Text.txt"), "already here");
    EXPECT_EQ(contentsOf(downloads / "Shared Text (2).txt"), "first");
    EXPECT_EQ(contentsOf(downloads / "Shared Text (3).txt"), "second");
}

TEST_F(ShareSheetTest, SavingAFileKeepsOnlyItsPlainName) {
    // The leading dots are part of the test: they have to be dropped, which turns "..story.m4a"
    // into "story.m4a".
    const auto source = std::filesystem::path(std::getenv("ZOVA_HOME")) / "..story.m4a";
    std::ofstream(source) << "audio";
    // Mixes three kinds of item in one call; the returned paths are in the order of the items.
    auto written = UIActivityViewController::saveItems(
        {foundation::URL::fileURL(source), link("https://example.org/a"), UIImage(*CGImage::blank(2, 2))},
        downloads);
    ASSERT_TRUE(written.has_value());
    ASSERT_EQ(written->size(), 3u);
    EXPECT_EQ((*written)[0], downloads / "story.m4a");
    EXPECT_EQ(contentsOf((*written)[0]), "audio");
    // A web link is saved as a text file holding its address and a line break.
    EXPECT_EQ(contentsOf((*written)[1]), "https://example.org/a\n");
    EXPECT_EQ((*written)[2], downloads / "Shared Image.png");
    // A PNG file starts with one byte that is not text, followed by the letters PNG, hence the
    // offset of 1. On an empty file substr throws, which fails the test as well.
    EXPECT_EQ(contentsOf((*written)[2]).substr(1, 3), "PNG");

    // A file that is gone: the save fails and says so.
    auto sheet =
        share({foundation::URL::fileURL(std::filesystem::path(std::getenv("ZOVA_HOME")) / "missing.m4a")});
    // Saving is still offered for the missing file; the failure only comes up when the copy is
    // tried.
    tap(sheet, UIActivityType::saveToFiles());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].completed);
    EXPECT_TRUE(outcomes[0].error.has_value());
}

TEST_F(ShareSheetTest, FileNamesCannotLeaveTheFolder) {
    // With its extension this name has 304 bytes. The expected result keeps ".mp3" and cuts the
    // stem to 196, which makes 200 in total.
    const std::string longStem(300, 'a');
    // Here the accented letter takes bytes 200 and 201, so a cut at 200 would split it; the whole
    // letter is dropped and 199 bytes remain. The "cc" is a separate literal because c is a hex
    // digit and would otherwise be read as part of the escape.
    const std::string accented = std::string(199, 'b') + "\xC3\xA9" + "cc";
    struct Case {
        std::string proposed;
        std::string expected;
    };
    // Only the last part of a path survives, with slashes and backslashes both treated as
    // separators. Leading dots and control characters are removed, and when nothing is left, as
    // with "..", the fallback is used.
    const Case cases[] = {
        {"../../etc/passwd", "passwd"},
        {"C:\\Users\\x\\notes.txt", "notes.txt"},
        {".hidden", "hidden"},
        {"line\nbreak\x7f.txt", "linebreak.txt"},
        {"", "fallback"},
        {"///", "fallback"},
        {"..", "fallback"},
        {longStem + ".mp3", std::string(196, 'a') + ".mp3"},
        {accented, std::string(199, 'b')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        EXPECT_EQ(UIActivityViewController::safeFileName(c.proposed, "fallback"), c.expected);
    }
}

// The folder is looked up on each call, so changes to the variable take effect at once. The
// variable belongs to the whole process, so it is unset at the end for the tests that follow.
TEST_F(ShareSheetTest, TheDownloadFolderIsTheConfiguredOne) {
    EXPECT_EQ(UIActivityViewController::downloadsDirectory(), downloads);
    const auto chosen = std::filesystem::path(std::getenv("ZOVA_HOME")) / "chosen";
    ::setenv("XDG_DOWNLOAD_DIR", chosen.c_str(), 1);
    EXPECT_EQ(UIActivityViewController::downloadsDirectory(), chosen);
    ::setenv("XDG_DOWNLOAD_DIR", "relative/path", 1);
    EXPECT_EQ(UIActivityViewController::downloadsDirectory(), downloads) << "a relative folder is ignored";
    ::unsetenv("XDG_DOWNLOAD_DIR");
}

TEST_F(ShareSheetTest, OpenHandsAWebLinkToTheBrowser) {
    auto sheet = share({link("https://example.org/gp/gift")});
    tap(sheet, UIActivityType::openInBrowser());
    // Filled by the callback that the fixture's constructor gave to the application.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/gp/gift"}));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].type, UIActivityType::openInBrowser());
    EXPECT_TRUE(outcomes[0].completed);
}

TEST_F(ShareSheetTest, ClosingWithoutAChoiceReportsNoActivity) {
    share({std::string("text")});
    // A quick pull downwards, 340 points in a tenth of a second, which closes the sheet without
    // touching an activity.
    fingers.drag({195, 500}, {195, 840}, 0.1, 10);
    time.run(1s);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    ASSERT_EQ(outcomes.size(), 1u);
    // The handler still runs once, and the missing type tells this case apart from an activity
    // that failed.
    EXPECT_FALSE(outcomes[0].type.has_value());
    EXPECT_FALSE(outcomes[0].completed);
}

// Gives the title and message of the alert that root is presenting, or an empty string if it
// presents nothing or something other than an alert.
std::string alertText(const std::shared_ptr<UIViewController>& root) {
    auto alert = std::dynamic_pointer_cast<UIAlertController>(root->presentedViewController());
    return alert ? alert->title + " | " + alert->message : "";
}

TEST_F(ShareSheetTest, APictureGoesIntoThePicturesFolderAndTheUserIsToldWhere) {
    const auto pictures = std::filesystem::path(std::getenv("ZOVA_HOME")) / "Pictures";
    EXPECT_EQ(UIActivityViewController::picturesDirectory(), pictures);
    auto sheet = share({UIImage(*CGImage::blank(4, 4))});
    tap(sheet, UIActivityType::saveToFiles());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].completed);
    EXPECT_EQ(contentsOf(pictures / "Shared Image.png").substr(1, 3), "PNG");
    // The alert names the full path, file name included.
    EXPECT_EQ(alertText(root), "Saved | " + (pictures / "Shared Image.png").string());
}

TEST_F(ShareSheetTest, APicturesFolderThatCannotBeWrittenIsSaidSo) {
    const auto pictures = std::filesystem::path(std::getenv("ZOVA_HOME")) / "Pictures";
    // A plain file under the folder's name means that the folder can neither be created nor
    // written into.
    std::ofstream(pictures) << "a file where the folder goes";
    auto sheet = share({UIImage(*CGImage::blank(4, 4))});
    tap(sheet, UIActivityType::saveToFiles());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].completed);
    EXPECT_TRUE(outcomes[0].error);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix;
    // the rest of the message may vary.
    EXPECT_EQ(alertText(root).rfind("Not Saved | ", 0), 0u) << alertText(root);
    EXPECT_NE(alertText(root).find(pictures.string()), std::string::npos);
}

TEST_F(ShareSheetTest, MailWritesTheTextsIntoTheBodyAndAttachesThePictures) {
    struct Case {
        const char* name;
        // What the replaced sendMail returns, which decides both the completed flag and the alert
        // shown to the user.
        std::expected<MailOutcome, foundation::Error> answer;
        bool completed;
        std::string told;
    };
    const Case cases[] = {
        {"handed to the mail program", MailOutcome{}, true, ""},
        {"kept as a draft", MailOutcome{MailOutcome::Delivery::savedFile, "/o/Message.eml"}, true,
         "No mail program is set up: the message was saved as a draft | /o/Message.eml"},
        {"not even a draft", std::unexpected(foundation::Error{"ui.mail", 2, "The disk is full", {}}), false,
         "Not Sent | The disk is full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The waiting loop below stops at the first outcome, so one left from the previous case
        // would end it too early.
        outcomes.clear();
        std::vector<MailMessage> sent;
        auto sheet = UIActivityViewController::make({std::string("Calm in ten minutes"),
                                                     link("https://example.org/gp/7"),
                                                     UIImage(*CGImage::blank(2, 2))});
        // Replaces the real sending: the message is kept for inspection and the case's answer is
        // returned.
        sheet->sendMail = [&sent, &c](const MailMessage& message) {
            sent.push_back(message);
            return c.answer;
        };
        std::weak_ptr<UIActivityViewController> weak = sheet;
        sheet->completionWithItemsHandler = [this](std::optional<UIActivityType> type, bool completed,
                                                   std::vector<UIActivityItem>,
                                                   std::optional<foundation::Error>) {
            // Only the type and the completed flag carry information here; the other two fields
            // are fixed values.
            outcomes.push_back({std::move(type), completed, std::nullopt, true});
        };
        root->present(sheet, true);
        time.run(1s);
        tap(sheet, UIActivityType::mail());
        // Mail may report later than the second that tap() waits, so the clock goes on in steps of
        // 100 ms, at most 50 of them or five seconds, until an outcome arrives.
        for (int turn = 0; turn < 50 && outcomes.empty(); ++turn) time.run(100ms);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].toRecipients.empty());
        // Text and link become one line each in the body; the picture is left out of it and
        // travels as the only attachment.
        EXPECT_EQ(sent[0].body, "Calm in ten minutes\nhttps://example.org/gp/7");
        ASSERT_EQ(sent[0].attachments.size(), 1u);
        EXPECT_EQ(sent[0].attachments[0].mimeType, "image/png");
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].type, UIActivityType::mail());
        EXPECT_EQ(outcomes[0].completed, c.completed);
        EXPECT_EQ(alertText(root), c.told);
        // The first case shows no alert. In the other two it has to go before root can present the
        // next sheet.
        if (root->presentedViewController()) root->dismiss(false);
        time.run(1s);
    }
}

}  // namespace
