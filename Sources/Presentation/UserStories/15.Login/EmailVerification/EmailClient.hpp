#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zova {

// A mail app the e-mail screens can open: its name and URL scheme (without "://").
struct EmailClient {
    std::string name;
    std::string scheme;
    std::optional<std::string> composeUrlFormat;
    friend bool operator==(const EmailClient&, const EmailClient&) = default;

    // The mail apps the sign-in screens offer, in their order.
    static const std::vector<EmailClient>& signInClients();
    // The catalogue's apps whose "scheme://" the system can open. With two or more found and a
    // device that cannot send mail, the built-in Mail app is left out.
    static std::vector<EmailClient> installed(const std::vector<EmailClient>& catalogue,
                                              const std::function<bool(const std::string& url)>& canOpen,
                                              bool canSendMail);
};

}  // namespace zova
