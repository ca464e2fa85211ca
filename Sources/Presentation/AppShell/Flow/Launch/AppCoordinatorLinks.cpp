// The coordinator's answers to links: the schemes the app is opened with, and the web pages of
// its own hosts (e-mail verification and password-change links, everything else attribution).
#include <algorithm>
#include <cctype>

#include "Core/Constants/AppConstants.hpp"
#include "Presentation/AppShell/Flow/Launch/AppCoordinator.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/URLComponents.hpp"

namespace zova {
namespace {

// The first query item called `name` that has a value; the URL is read as it is, against no base.
std::optional<std::string> queryValue(const foundation::URL& url, std::string_view name) {
    // A missing query gives nothing. An item without a value is passed over rather than ending the
    // search, so "?code&code=12" gives "12".
    const auto items = foundation::URLComponents(url).queryItems();
    if (!items) return std::nullopt;
    for (const auto& item : *items)
        if (item.name == name && item.value) return item.value;
    return std::nullopt;
}

std::string lowercased(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char outside ASCII can hold.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The link of a texted sign-in code; the code in it never goes to attribution or a log.
constexpr std::string_view phoneCodeHost = "phone-code";

}  // namespace

// The result tells AppDelegate::open whether the link was taken. A URL without a scheme is refused
// before it is classified.
bool AppCoordinator::handle(const foundation::URL& url) {
    const auto scheme = lowercased(url.scheme());
    if (scheme.empty()) return false;
    const auto& links = dependencies_.links;
    switch (AppConstants::urlSchemeKind(scheme)) {
        case AppConstants::URLSchemeKind::app:
            // Host and scheme are compared in lower case, so a link typed with capitals still
            // matches. A URL without a host yields "" here and goes on to attribution.
            if (lowercased(url.host().value_or("")) == phoneCodeHost) {
                const auto code = queryValue(url, "code");
                // The tests run in order: a code must be present, then a handler, and only then is
                // the code handed over. If one fails, a fixed text is logged without the code, and
                // the link still counts as handled so that it goes nowhere else.
                if (!code || !links.enterPhoneCode || !links.enterPhoneCode(*code))
                    if (links.log) links.log("A sign-in code link came while no code screen waits for one.");
                return true;
            }
            if (links.openAttributionURL) links.openAttributionURL(url);
            return true;
        case AppConstants::URLSchemeKind::googleSignIn:
            return links.handleGoogleSignIn && links.handleGoogleSignIn(url);
        case AppConstants::URLSchemeKind::facebook:
        case AppConstants::URLSchemeKind::facebookLogin:
        case AppConstants::URLSchemeKind::instagramStories:
            return true;
        case AppConstants::URLSchemeKind::other:
            return false;
    }
    return false;
}

bool AppCoordinator::continueUserActivity(const foundation::UserActivity& activity) {
    const auto& links = dependencies_.links;
    const auto page = activity.webpageURL;
    // The page address carries the real link in its "link" query item. That inner link decides
    // what happens, and it counts only if it parses and has a scheme.
    const auto link = page ? queryValue(*page, "link") : std::nullopt;
    const auto inner = link ? foundation::URL::make(*link) : std::nullopt;
    if (inner && !inner->scheme().empty()) {
        const auto code = queryValue(*inner, "oobCode");
        // Both the code and the mode are needed. An inner link with "oobCode" but another mode
        // falls through to the password check below.
        if (code && queryValue(*inner, "mode") == "verifyEmail" && links.applyEmailVerificationCode) {
            if (links.showWindowLoader) links.showWindowLoader();
            links.applyEmailVerificationCode(*code, [weak = weakSelf()](std::optional<std::string> error) {
                if (auto self = weak.lock()) self->handleEmailVerificationResult(error);
            });
            return true;
        }
        if (queryValue(*inner, "passwordChanged") == "true") {
            if (links.notifyPasswordChanged) links.notifyPasswordChanged();
            return true;
        }
        if (links.log) links.log("Link is not handled");
    }
    // Attribution gets the outer page, not the inner link, and also when there was no inner link
    // at all.
    if (page && links.continueAttributionActivity) links.continueAttributionActivity(*page);
    return true;
}

void AppCoordinator::handleEmailVerificationResult(const std::optional<std::string>& errorText) {
    const auto& links = dependencies_.links;
    // The loader shown before the verification began is hidden first, on success and failure
    // alike.
    if (links.hideWindowLoader) links.hideWindowLoader();
    if (errorText) {
        if (links.showError) links.showError(*errorText);
        return;
    }
    // The pop-up opens in a later main-queue turn, and the verified notification goes out only
    // once it closes. Both closures hold the coordinator weakly.
    foundation::DispatchQueue::main()->async([weak = weakSelf()] {
        auto self = weak.lock();
        if (!self || !self->dependencies_.links.showEmailVerifiedPopup) return;
        self->dependencies_.links.showEmailVerifiedPopup([weak] {
            auto again = weak.lock();
            if (again && again->dependencies_.links.notifyEmailVerified)
                again->dependencies_.links.notifyEmailVerified();
        });
    });
}

}  // namespace zova
