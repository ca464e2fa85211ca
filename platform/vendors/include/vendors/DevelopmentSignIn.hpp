#pragma once

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"

namespace vendors {

// The identity a development sign-in provider answers with.
struct DevelopmentIdentity {
    std::string subject;
    std::optional<std::string> email;
    std::optional<std::string> name;

    friend bool operator==(const DevelopmentIdentity&, const DevelopmentIdentity&) = default;
};

// The development stand-in for the sign-in sheets of Apple, Google and Facebook: no sheet is
// shown; the provider answers at once with the chosen identity, a cancellation or a failure.
// The choice, per provider id ("apple.com", "google.com", "facebook.com"), is, in order:
//   a test's `setAnswer`;
//   the user-defaults key "DevelopmentSignIn.<provider id>": "cancel", "fail:<message>", or
//     "<subject>|<e-mail>|<name>" (the last two may be empty);
//   the identity "developer-<provider>" / "developer@zova.local" / "Zova Developer".
// Its tokens are the embedded back end's development identity tokens, which that back end
// accepts as the provider's; they are never logged.
struct DevelopmentSignIn {
    struct Answer {
        enum class Kind { identity, cancelled, failed };
        Kind kind = Kind::identity;
        DevelopmentIdentity identity;
        std::string failure;

        static Answer with(DevelopmentIdentity identity) { return {Kind::identity, std::move(identity), {}}; }
        static Answer cancelled() { return {Kind::cancelled, {}, {}}; }
        static Answer failed(std::string message) { return {Kind::failed, {}, std::move(message)}; }
    };

    static void setAnswer(std::string_view providerID, std::optional<Answer> answer);
    static Answer answer(std::string_view providerID);

    // Where the app asks the user for the identity when neither a test nor the settings chose
    // one (a development sheet); without a prompter the default identity answers.
    using Done = foundation::CompletionHandler<void(Answer)>;
    using Prompter = std::function<void(const std::string& providerID, Done done)>;
    static void setPrompter(Prompter prompter);
    // The answer for `providerID`: at once when chosen beforehand, else through the prompter.
    static void ask(std::string_view providerID, Done done);

    // A token of `providerID` for `identity`, signed by the back end of the default app;
    // `nonceHash` becomes its "nonce" claim when given.
    static std::expected<std::string, foundation::Error> identityToken(
        std::string_view providerID, const DevelopmentIdentity& identity,
        const std::optional<std::string>& nonceHash);
};

}  // namespace vendors
