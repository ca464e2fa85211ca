/*
 * Gives out tokens of kind "debug" to installations whose debug token is listed in a text file
 * beside the back end's database. The debug token is looked up or made first, then compared with
 * the list, and only a match reaches the issuer. All of it, the completion included, runs on a
 * global queue.
 */
#include "cloud/AppCheckDebugProvider.hpp"

#include <cstdlib>
#include <sstream>

#include "AppCheckIssuer.hpp"
#include "cloud/App.hpp"
#include "cloud/AppCheck.hpp"
#include "cloud/Keychain.hpp"
#include "cloud/SecureFile.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/UserDefaults.hpp"

namespace cloud {

namespace {

bool isRegistered(const std::filesystem::path& backendDatabase, const std::string& secret) {
    // One token a line: a megabyte is thousands of them.
    auto list = foundation::FileManager::defaultManager().contents(
        backendDatabase.parent_path() / "appcheck-debug-tokens.txt", std::size_t{1} << 20);
    // Without a readable list no token counts as registered.
    if (!list) return false;
    std::istringstream lines(foundation::stringFromData(*list));
    // Trailing spaces and carriage returns are dropped, so "abc \r" matches "abc"; leading spaces
    // still count. Blank lines never match.
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line == secret) return true;
    }
    return false;
}

}  // namespace

// The first source that has a token wins: environment, then user defaults, then keychain. Empty
// values in the first two are passed over, so they cannot hide a later source.
std::string AppCheckDebugProvider::debugToken() {
    if (const char* token = std::getenv("ZOVA_APP_CHECK_DEBUG_TOKEN"); token != nullptr && *token != '\0')
        return token;
    if (auto token = foundation::UserDefaults::standard()->string(kDebugTokenKey); token && !token->empty())
        return *token;
    auto keychain = Keychain::standard();
    if (auto stored = keychain->string(kDebugTokenKey); stored && *stored) return **stored;
    // A newly made token is refused by getToken until it is added to the list.
    auto made = SecureFile::randomToken(24);
    (void)keychain->set(made, kDebugTokenKey);
    return made;
}

void AppCheckDebugProvider::getToken(TokenCompletion completion) {
    foundation::DispatchQueue::global()->async([app = app_, completion = std::move(completion)]() mutable {
        if (!isRegistered(app->backendPath(), debugToken())) {
            completion(
                std::unexpected(appcheck::error(static_cast<long>(AppCheck::ErrorCode::permissionDenied),
                                                "The back end does not know this debug token.")));
            return;
        }
        completion(appcheck::issue(app->backendPath(), appcheck::bundleIdentifier(), "debug"));
    });
}

}  // namespace cloud
