#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/Date.hpp"
#include "foundation/Error.hpp"

namespace ui {

struct MailAttachment {
    foundation::Data data;
    std::string mimeType;
    std::string fileName;
};

struct MailMessage {
    std::vector<std::string> toRecipients;
    std::optional<std::string> subject;
    std::string body;
    std::vector<MailAttachment> attachments;
};

// Where a message went: to the desktop's mail program as a draft, or into a file to open later.
struct MailOutcome {
    enum class Delivery { mailProgram, savedFile };
    Delivery delivery = Delivery::mailProgram;
    // The saved message (an .eml draft) when there was no mail program.
    std::filesystem::path savedFile;
};

// The desktop's stand-in for composing mail: hands the message to the user's mail program
// through `xdg-email` (an argument vector, never a shell; attachments as files it attaches), or,
// when no mail program answers, writes it as an unsent .eml draft into the outbox folder that
// any mail program opens. Sending blocks while the helper runs: call it off the main thread.
class MailComposer {
public:
    // Runs a program with its arguments and gives its exit status, or none when it could not start.
    using ProgramRunner = std::function<std::optional<int>(const std::vector<std::string>& argv)>;
    struct Options {
        std::filesystem::path outbox;
        // Where attachments are written for the mail program to pick up.
        std::filesystem::path attachmentsFolder;
        // None: the real one (posix_spawnp and waitpid).
        ProgramRunner run;
    };

    static constexpr const char* errorDomain = "ui.mail";
    enum class ErrorCode { invalidRecipient = 1, notSaved = 2 };

    explicit MailComposer(Options options);

    std::expected<MailOutcome, foundation::Error> send(const MailMessage& message) const;

    // An address that is safe on a command line and in a header: one "local@domain" with no
    // spaces, controls, quotes, angle brackets or commas, not starting with "-".
    static bool isAcceptableAddress(std::string_view address);
    // The message as an RFC 5322 draft with MIME parts (UTF-8 body and attachments in base64).
    static std::string draftText(const MailMessage& message, foundation::Date date,
                                 std::string_view boundary);
    static std::optional<int> runProgram(const std::vector<std::string>& argv);

private:
    Options options_;
    std::expected<MailOutcome, foundation::Error> saveDraft(const MailMessage& message) const;
};

}  // namespace ui
