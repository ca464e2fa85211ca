#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zova {

// A mail app the e-mail screens can open: its name and URL scheme (without "://"), and the
// format of its compose address ("%@" for the recipient, then the body). A mail program found
// on this desktop carries its desktop entry instead of a scheme it could be reached by.
struct EmailClient {
    std::string name;
    std::string scheme;
    std::optional<std::string> composeUrlFormat;
    std::optional<std::string> desktopEntry;
    friend bool operator==(const EmailClient&, const EmailClient&) = default;

    // The mail apps the sign-in screens offer, in their order (no compose addresses).
    static const std::vector<EmailClient>& signInClients();
    // The mail apps a message can be written in, in their order, each with its compose address.
    static const std::vector<EmailClient>& composeClients();

    // The compose address to `recipient` with `body` (and `subject` when given), each
    // percent-encoded for a URL host; none without a compose format or when it is no URL.
    std::optional<std::string> composeURL(const std::string& recipient, const std::string& body,
                                          const std::optional<std::string>& subject = std::nullopt) const;
    // The catalogue's apps whose "scheme://" the system can open. With two or more found and a
    // device that cannot send mail, the built-in Mail app is left out.
    static std::vector<EmailClient> installed(const std::vector<EmailClient>& catalogue,
                                              const std::function<bool(const std::string& url)>& canOpen,
                                              bool canSendMail);
};

}  // namespace zova
