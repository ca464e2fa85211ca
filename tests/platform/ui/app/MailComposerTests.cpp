// The desktop's mail hand-off: the message reaches xdg-email as an argument list with its
// attachment written beside it, or, when no mail program takes it, becomes an unsent draft in
// the outbox; an address or subject can never smuggle an option or a header in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/FileManager.hpp"
#include "ui/MailComposer.hpp"

namespace ui {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the \r\n line ends that the draft checks look for. A file that cannot be
// opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// No mail program is started through this fixture: the run callback notes the argument list and
// answers with status. The folders under root must not hold an earlier test's drafts, since one
// test expects no Outbox at all and another counts exactly two files in it.
struct MailComposerFixture : ::testing::Test {
    fs::path root = foundation::FileManager::dataRoot() / "mail";
    std::vector<std::vector<std::string>> runs;
    // What the pretended helper answers: 0 means that the mail was taken, another number is a
    // failing exit status, and no value means that it could not be started.
    std::optional<int> status = 0;
    MailMessage message{{"support@example.org"},
                        "Hello",
                        "Body text\n",
                        {{foundation::dataFromString("log line\n"), "application/octet-stream", "logs"}}};

    // The callback reads status through this when it is called, so a test may change status before
    // sending. The composer must not outlive the fixture.
    MailComposer composer() {
        return MailComposer({.outbox = root / "Outbox",
                             .attachmentsFolder = root / "Attachments",
                             .run = [this](const std::vector<std::string>& argv) {
                                 runs.push_back(argv);
                                 return status;
                             }});
    }
};

TEST_F(MailComposerFixture, TheMailProgramGetsTheMessageAsArguments) {
    auto outcome = composer().send(message);
    ASSERT_TRUE(outcome) << outcome.error().localizedDescription;
    EXPECT_EQ(outcome->delivery, MailOutcome::Delivery::mailProgram);
    ASSERT_EQ(runs.size(), 1u);
    const auto attached = (root / "Attachments" / "logs").string();
    // Each value is an argument of its own, so the space and the line break in the body need no
    // quoting. The attachment is passed as the path of the written copy, and the recipient comes
    // last.
    EXPECT_EQ(runs[0],
              (std::vector<std::string>{"xdg-email", "--utf8", "--subject", "Hello", "--body", "Body text\n",
                                        "--attach", attached, "support@example.org"}));
    EXPECT_EQ(readFile(attached), "log line\n");
    EXPECT_FALSE(fs::exists(root / "Outbox"));
}

TEST_F(MailComposerFixture, WithoutAMailProgramTheMessageIsKeptAsADraft) {
    // Both rounds write to the same Outbox with the same message, which is what the count of two
    // at the end relies on.
    for (std::optional<int> answer : {std::optional<int>{}, std::optional<int>{3}}) {
        SCOPED_TRACE(answer ? "the helper found no mail program" : "the helper is not installed");
        status = answer;
        auto outcome = composer().send(message);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->delivery, MailOutcome::Delivery::savedFile);
        EXPECT_EQ(outcome->savedFile.parent_path(), root / "Outbox");
        EXPECT_EQ(outcome->savedFile.extension(), ".eml");
        const auto draft = readFile(outcome->savedFile);
        EXPECT_NE(draft.find("To: support@example.org\r\n"), std::string::npos);
        EXPECT_NE(draft.find("Subject: =?UTF-8?B?SGVsbG8=?=\r\n"), std::string::npos);
        EXPECT_NE(draft.find("X-Unsent: 1\r\n"), std::string::npos);
        EXPECT_NE(draft.find("Qm9keSB0ZXh0Cg=="), std::string::npos) << "the body, in base64";
        EXPECT_NE(draft.find("filename=\"logs\""), std::string::npos);
        EXPECT_NE(draft.find("bG9nIGxpbmUK"), std::string::npos) << "the log, in base64";
    }
    std::size_t drafts = 0;
    // The comparison is a bool, so each .eml file adds 1 and any other entry adds 0.
    for (const auto& entry : fs::directory_iterator(root / "Outbox"))
        drafts += entry.path().extension() == ".eml";
    EXPECT_EQ(drafts, 2u) << "a second draft never replaces the first";
}

TEST_F(MailComposerFixture, AddressesThatCouldReadAsOptionsOrHeadersAreRefused) {
    // In order: a leading dash, a space, a line break with a header after it, an empty address,
    // nothing before the @, nothing after it, two @ signs, and a quoted name.
    for (const std::string address : {"-oProxyCommand=x@y.org", "a b@c.org", "a@b.org\r\nBcc: x@y.org", "",
                                      "@b.org", "a@", "a@b@c.org", "\"a\"@b.org"}) {
        SCOPED_TRACE(address);
        message.toRecipients = {address};
        auto outcome = composer().send(message);
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.error().code, long(MailComposer::ErrorCode::invalidRecipient));
    }
    // The list gathers runs over the whole loop, so this one check shows that every address was
    // refused before the helper was called.
    EXPECT_TRUE(runs.empty());
}

TEST_F(MailComposerFixture, ASubjectCannotStartAHeaderOfItsOwn) {
    message.subject = "Hi\r\nBcc: someone@example.org";
    // Date 0 is the start of 1970 in UTC, which makes the expected Date line the same on every
    // run.
    const auto draft = MailComposer::draftText(message, foundation::Date{0}, "b");
    // Only a line break right before the word would make it a header, so that pair is what must be
    // absent.
    EXPECT_EQ(draft.find("\r\nBcc:"), std::string::npos);
    EXPECT_NE(draft.find("Date: Thu, 01 Jan 1970 00:00:00 +0000\r\n"), std::string::npos);
}

TEST_F(MailComposerFixture, AnOutboxThatCannotBeMadeIsAnError) {
    // No mail program answers, so the message has to go to the Outbox. With status 0 the folder
    // would not be needed and the send would succeed.
    status = std::nullopt;
    // The parent must exist first, because ofstream creates a file but no folders.
    fs::create_directories(root);
    std::ofstream(root / "Outbox") << "a file where the folder goes";
    EXPECT_FALSE(composer().send(message));
}

// Here the real runner starts real commands: true exits with 0 and false with 1. A name that
// cannot be found and an empty argument list both give no value, which stays distinct from any
// exit status.
TEST(MailComposerProgram, TheHelpersExitStatusOrNoneWhenItCannotStart) {
    EXPECT_EQ(MailComposer::runProgram({"true"}), 0);
    EXPECT_EQ(MailComposer::runProgram({"false"}), 1);
    EXPECT_EQ(MailComposer::runProgram({"zova-no-such-mail-helper"}), std::nullopt);
    EXPECT_EQ(MailComposer::runProgram({}), std::nullopt);
}

}  // namespace
}  // namespace ui
