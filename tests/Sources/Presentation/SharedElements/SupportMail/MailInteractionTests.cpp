// The support mail as the profile's "write to us" starts it: the body puts the user's text on top
// of the diagnostic block, the debug log travels as "logs", and the user hears where the message
// went when it could not reach a mail program.
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/SharedElements/SupportMail/MailInteraction.hpp"
#include "foundation/DispatchQueue.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

// A fixed log text lets the test compare the attachment byte for byte; whatever is passed to log()
// is dropped.
struct Logs final : IDebugLogsService {
    void log(std::string_view, std::optional<DebugLogKind>) override {}
    std::string logs() const override { return "12:00 The player started.\n"; }
};

// Has a value in each field, so the body built from it contains no placeholder. The fixture's
// readDiagnostics hands out this same object, which lets a test rebuild the expected body with
// diagnosticBody(known).
const MailInteraction::Diagnostics known{"1.2.0",   "ThinkPad", "Debian GNU/Linux", "12", "user-1",
                                         "inst-22", "de"};

TEST(SupportMailBody, TheDiagnosticBlockFollowsFourEmptyLines) {
    const std::string heading = "\n\n\n\n" + localized("alerts_mail_debugInfo") + ":\n\n";
    struct Case {
        const char* name;
        MailInteraction::Diagnostics diagnostics;
        std::string block;
    };
    // A missing version prints as "NULL", while a missing user or installation id prints as "nil".
    // The system name and its version are joined by a space, not a comma, so "Linux" and "6.1"
    // become "Linux 6.1".
    const Case cases[] = {
        {"all known", known, "1.2.0, ThinkPad, Debian GNU/Linux 12\nuser-1\ninst-22\nde"},
        {"nobody signed in, no id, no version",
         {std::nullopt, "PC", "Linux", "6.1", std::nullopt, std::nullopt, "en"},
         "NULL, PC, Linux 6.1\nnil\nnil\nen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MailInteraction::diagnosticBody(c.diagnostics), heading + c.block);
    }
}

// Records what the interaction sends and which alerts it raises. The send callback returns
// whatever answer holds at that moment, so a test must set it before calling start().
struct MailInteractionFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::vector<ui::MailMessage> sent;
    std::vector<std::pair<std::string, std::string>> alerts;
    std::expected<ui::MailOutcome, foundation::Error> answer = ui::MailOutcome{};

    void start() {
        auto interaction = MailInteraction::make({
            .supportAddress = "support@zovahome.app",
            .debugLogsManager = std::make_shared<Logs>(),
            .readDiagnostics = [](auto done) { done(known); },
            .send =
                [this](const ui::MailMessage& message) {
                    sent.push_back(message);
                    return answer;
                },
            .background = foundation::DispatchQueue::main(),
            .main = foundation::DispatchQueue::main(),
            .showAlert = [this](const std::string& title,
                                const std::string& message) { alerts.emplace_back(title, message); },
        });
        interaction->start();
        // Dropping the handle before the queue runs means that nothing in the test keeps the
        // object alive while the message is on its way.
        interaction.reset();  // it keeps itself alive until the message is out
        // Both queues are the main one, so running it until idle finishes the work before the test
        // looks at sent and alerts.
        time.runUntilIdle();
    }
};

TEST_F(MailInteractionFixture, TheMessageCarriesTheBodyAndTheLog) {
    start();
    ASSERT_EQ(sent.size(), 1u);
    const auto& mail = sent[0];
    EXPECT_EQ(mail.toRecipients, std::vector<std::string>{"support@zovahome.app"});
    EXPECT_FALSE(mail.subject);
    EXPECT_EQ(mail.body, MailInteraction::diagnosticBody(known));
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].fileName, "logs");
    EXPECT_EQ(mail.attachments[0].mimeType, "application/octet-stream");
    EXPECT_EQ(foundation::stringFromData(mail.attachments[0].data), "12:00 The player started.\n");
    EXPECT_TRUE(alerts.empty()) << "the mail program shows the message itself";
}

TEST_F(MailInteractionFixture, TheUserHearsWhereADraftWentOrThatNothingWorked) {
    // The delivery kind picks the alert: savedFile leads to the "saved" title, and the path has to
    // appear somewhere in the message so the user can find the draft.
    answer =
        ui::MailOutcome{ui::MailOutcome::Delivery::savedFile, "/home/u/.local/share/zova/Outbox/Message.eml"};
    start();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].first, localized("alerts_mail_savedTitle"));
    EXPECT_NE(alerts[0].second.find("/home/u/.local/share/zova/Outbox/Message.eml"), std::string::npos);

    // alerts keeps growing across calls to start(), so without this the size check below would
    // count the first alert too.
    alerts.clear();
    answer = std::unexpected(foundation::Error{"ui.mail", 2, "full disk", {}});
    start();
    ASSERT_EQ(alerts.size(), 1u);
    // The user gets the general localized text; the error's own "full disk" is not shown.
    EXPECT_EQ(alerts[0], std::pair(localized("errors_error"), localized("alerts_mail_message")));
}

}  // namespace
}  // namespace zova
