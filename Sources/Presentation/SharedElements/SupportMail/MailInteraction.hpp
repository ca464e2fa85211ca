#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "foundation/Error.hpp"
#include "foundation/Executor.hpp"
#include "ui/MailComposer.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// A message to the support team: a few empty lines for the user's text above a block of
// diagnostic information (app version, device, system, the user's id, this installation's id
// and the app language; never a token, a password or anyone else's address), with the debug log
// attached as "logs". It goes to the desktop's mail program, or, with none, is kept as a draft
// file and the user is told where. One interaction per tap; it keeps itself alive until done.
class MailInteraction : public std::enable_shared_from_this<MailInteraction> {
public:
    struct Diagnostics {
        std::optional<std::string> appVersion;
        std::string deviceModel;
        std::string systemName;
        std::string systemVersion;
        std::optional<std::string> userID;
        std::optional<std::string> installationID;
        std::string language;
    };
    // What the user is told, by title and message (already localised).
    using Alert = std::function<void(const std::string& title, const std::string& message)>;

    struct Dependencies {
        std::string supportAddress;
        std::shared_ptr<IDebugLogsService> debugLogsManager;
        // The diagnostics of this moment, the installation id once it is known (none on failure).
        std::function<void(std::function<void(Diagnostics)>)> readDiagnostics;
        // Hands the message on; blocking, so it runs on `background`.
        std::function<std::expected<ui::MailOutcome, foundation::Error>(const ui::MailMessage&)> send;
        std::shared_ptr<foundation::Executor> background;
        std::shared_ptr<foundation::Executor> main;
        Alert showAlert;
    };

    static constexpr const char* attachmentName = "logs";
    static constexpr const char* attachmentType = "application/octet-stream";

    static std::shared_ptr<MailInteraction> make(Dependencies dependencies,
                                                 std::optional<std::string> subject = std::nullopt);
    MailInteraction(Dependencies dependencies, std::optional<std::string> subject)
        : dependencies_(std::move(dependencies)), subject_(std::move(subject)) {}

    void start();
    // The text the mail starts with: four empty lines, then the diagnostic block.
    static std::string diagnosticBody(const Diagnostics& diagnostics);
    ui::MailMessage message(const Diagnostics& diagnostics) const;

private:
    Dependencies dependencies_;
    std::optional<std::string> subject_;

    void finish(const std::expected<ui::MailOutcome, foundation::Error>& outcome) const;
};

}  // namespace zova
