/*
 * Decides how a development sign-in for a vendor turns out and mints the identity token that
 * follows. An answer recorded in memory wins over one in the user defaults; failing both, an
 * installed prompter is asked, and without one a built-in developer identity is used. The recorded
 * answers and the prompter each have their own mutex, and handlers registered with
 * ProcessState::onForget clear them.
 */
#include "vendors/DevelopmentSignIn.hpp"

#include <map>
#include <mutex>

#include "cloud/App.hpp"
#include "cloud/backend/AuthServer.hpp"
#include "cloud/backend/BackendDatabase.hpp"
#include "foundation/ProcessState.hpp"
#include "foundation/UserDefaults.hpp"

namespace vendors {

namespace {

std::mutex& answersMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers must hold answersMutex(). The forget handler is registered once, while the map is first
// built, and clears it under that same mutex.
std::map<std::string, DevelopmentSignIn::Answer, std::less<>>& answers() {
    static std::map<std::string, DevelopmentSignIn::Answer, std::less<>> map = [] {
        foundation::ProcessState::onForget([] {
            std::lock_guard lock(answersMutex());
            answers().clear();
        });
        return std::map<std::string, DevelopmentSignIn::Answer, std::less<>>{};
    }();
    return map;
}

std::optional<std::string> nonEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

void DevelopmentSignIn::setAnswer(std::string_view providerID, std::optional<Answer> answer) {
    std::lock_guard lock(answersMutex());
    if (answer)
        answers()[std::string(providerID)] = std::move(*answer);
    else
        answers().erase(std::string(providerID));
}

namespace {

std::mutex& prompterMutex() {
    // Allocated and never freed, so it stays usable during static destruction.
    static auto* mutex = new std::mutex;
    return *mutex;
}

DevelopmentSignIn::Prompter& prompter() {
    static auto* installed = [] {
        foundation::ProcessState::onForget([] {
            std::lock_guard lock(prompterMutex());
            prompter() = nullptr;
        });
        return new DevelopmentSignIn::Prompter;
    }();
    return *installed;
}

}  // namespace

void DevelopmentSignIn::setPrompter(Prompter installed) {
    std::lock_guard lock(prompterMutex());
    prompter() = std::move(installed);
}

void DevelopmentSignIn::ask(std::string_view providerID, Done done) {
    bool chosen = false;
    {
        std::lock_guard lock(answersMutex());
        chosen = answers().contains(providerID);
    }
    const auto key = "DevelopmentSignIn." + std::string(providerID);
    if (auto text = foundation::UserDefaults::standard()->string(key); text && !text->empty()) chosen = true;
    // The prompter is copied under its mutex and called after the release, so it may itself call
    // setPrompter without deadlocking.
    Prompter ask;
    if (!chosen) {
        std::lock_guard lock(prompterMutex());
        ask = prompter();
    }
    if (!ask) return done(answer(providerID));
    ask(std::string(providerID), std::move(done));
}

// Text from the defaults is "cancel", "fail:" plus a message, or subject|email|name with the later
// parts optional. For "u1||Ann" the bars are at 2 and 3, giving subject u1, no email and the name
// Ann.
DevelopmentSignIn::Answer DevelopmentSignIn::answer(std::string_view providerID) {
    {
        std::lock_guard lock(answersMutex());
        if (auto found = answers().find(providerID); found != answers().end()) return found->second;
    }
    const auto key = "DevelopmentSignIn." + std::string(providerID);
    if (auto text = foundation::UserDefaults::standard()->string(key); text && !text->empty()) {
        if (*text == "cancel") return Answer::cancelled();
        if (text->starts_with("fail:")) return Answer::failed(text->substr(5));
        const auto first = text->find('|');
        const auto second = first == std::string::npos ? std::string::npos : text->find('|', first + 1);
        DevelopmentIdentity identity{text->substr(0, first), std::nullopt, std::nullopt};
        // With a single bar, second is npos and the count comes out huge, so substr simply stops
        // at the end of the text.
        if (first != std::string::npos)
            identity.email = nonEmpty(text->substr(first + 1, second - first - 1));
        if (second != std::string::npos) identity.name = nonEmpty(text->substr(second + 1));
        // An empty subject, as in "|x", falls through to the built-in identity.
        if (!identity.subject.empty()) return Answer::with(std::move(identity));
    }
    // "google.com" is cut at its first dot, which gives the subject developer-google; an id
    // without a dot is kept whole.
    std::string provider(providerID.substr(0, providerID.find('.')));
    return Answer::with({"developer-" + provider, "developer@zova.local", "Zova Developer"});
}

// Opens the app's backend database on every call and passes a failure to open it on as the error.
std::expected<std::string, foundation::Error> DevelopmentSignIn::identityToken(
    std::string_view providerID, const DevelopmentIdentity& identity,
    const std::optional<std::string>& nonceHash) {
    auto app = cloud::App::app();
    auto database = cloud::backend::BackendDatabase::open(app->backendPath());
    if (!database) return std::unexpected(database.error());
    cloud::backend::AuthServer server(*database, app->clientKey());
    return server.makeDevelopmentIdentityToken(providerID, identity.subject, identity.email, identity.name,
                                               nonceHash);
}

}  // namespace vendors
