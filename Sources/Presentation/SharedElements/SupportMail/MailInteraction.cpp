/*
 * Composes a support mail from diagnostics and the debug log, sends it and reports the outcome.
 * start() chains the steps through callbacks: the diagnostics arrive, message() builds the mail,
 * the background executor sends it, and finish() runs on the main executor.
 */
#include "Presentation/SharedElements/SupportMail/MailInteraction.hpp"

#include "Core/Constants/StringLocalization.hpp"

namespace zova {
namespace {

constexpr const char* missingValue = "nil";

// Replaces only the first "%@", so "Saved to %@" with "/tmp/a" gives "Saved to /tmp/a"; text
// without the marker comes back unchanged.
std::string replacingPlaceholder(std::string text, const std::string& value) {
    if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

std::shared_ptr<MailInteraction> MailInteraction::make(Dependencies dependencies,
                                                       std::optional<std::string> subject) {
    return std::make_shared<MailInteraction>(std::move(dependencies), std::move(subject));
}

std::string MailInteraction::diagnosticBody(const Diagnostics& diagnostics) {
    std::string body = "\n\n\n\n" + localized("alerts_mail_debugInfo") + ":\n\n";
    body += diagnostics.appVersion.value_or("NULL") + ", " + diagnostics.deviceModel + ", " +
            diagnostics.systemName + " " + diagnostics.systemVersion;
    body += "\n" + diagnostics.userID.value_or(missingValue);
    body += "\n" + diagnostics.installationID.value_or(missingValue);
    body += "\n" + diagnostics.language;
    return body;
}

ui::MailMessage MailInteraction::message(const Diagnostics& diagnostics) const {
    ui::MailMessage mail;
    mail.toRecipients = {dependencies_.supportAddress};
    mail.subject = subject_;
    mail.body = diagnosticBody(diagnostics);
    // Without a log service the attachment is still added, with empty contents.
    const std::string logs =
        dependencies_.debugLogsManager ? dependencies_.debugLogsManager->logs() : std::string();
    mail.attachments.push_back({foundation::dataFromString(logs), attachmentType, attachmentName});
    return mail;
}

void MailInteraction::start() {
    // Each callback captures this pointer, which keeps the interaction alive across the thread
    // hops after the caller has let go of it.
    auto self = shared_from_this();
    dependencies_.readDiagnostics([self](Diagnostics diagnostics) {
        auto mail = self->message(diagnostics);
        self->dependencies_.background->execute([self, mail = std::move(mail)] {
            auto outcome = self->dependencies_.send(mail);
            self->dependencies_.main->execute(
                [self, outcome = std::move(outcome)] { self->finish(outcome); });
        });
    });
}

void MailInteraction::finish(const std::expected<ui::MailOutcome, foundation::Error>& outcome) const {
    // With no alert callback, failures and saved drafts go unreported.
    if (!dependencies_.showAlert) return;
    if (!outcome) return dependencies_.showAlert(localized("errors_error"), localized("alerts_mail_message"));
    // Other successful deliveries end silently; only a draft kept as a file needs its path shown.
    if (outcome->delivery == ui::MailOutcome::Delivery::savedFile)
        dependencies_.showAlert(
            localized("alerts_mail_savedTitle"),
            replacingPlaceholder(localized("alerts_mail_savedMessage"), outcome->savedFile.string()));
}

}  // namespace zova
