#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Error.hpp"

namespace cloud::backend {

// Where the server "sends" its messages so a person or a test can read them: e-mails as a
// Maildir ("mail/new", written through "mail/tmp") and texted codes as lines of
// "phone-codes.txt" ("<ISO date>\t<phone number>\t<code>").
class Outbox {
public:
    struct Mail {
        std::string to;
        std::string subject;
        std::string body;
        std::filesystem::path file;
    };

    explicit Outbox(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::expected<void, foundation::Error> sendMail(std::string_view to, std::string_view subject,
                                                    std::string_view body) const;
    std::expected<void, foundation::Error> sendText(std::string_view phoneNumber,
                                                    std::string_view code) const;

    // Every delivered mail, oldest first (also those a mail reader moved to "cur").
    std::vector<Mail> mails() const;
    // The last code texted to a number, if any.
    std::optional<std::string> lastCode(std::string_view phoneNumber) const;

    const std::filesystem::path& directory() const { return directory_; }

private:
    std::filesystem::path directory_;
};

}  // namespace cloud::backend
