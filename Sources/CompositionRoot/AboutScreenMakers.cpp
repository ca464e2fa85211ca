/*
 * Builds the about screen from a licence list, two legal links and a URL opener. makeAboutScreen
 * takes the path from licenceListPath, reads and parses that file, and moves the result into the
 * controller together with links(). When no list is found the screen is still made, with no
 * entries; a list that is found but cannot be read or parsed gives a null screen instead.
 */
#include "CompositionRoot/AboutScreenMakers.hpp"

#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/3.About/Controller/AboutViewController.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/UserDefaults.hpp"
#include "ui/UIApplication.hpp"

namespace zova {
namespace {

// The list is a few megabytes at most; anything larger is not ours.
constexpr std::size_t kMaximumListBytes = 16 * 1024 * 1024;
constexpr std::string_view kWebsiteKey = "aboutWebsiteAddress";
constexpr std::string_view kDefaultWebsite = "https://zova.app";

std::optional<std::filesystem::path> licenceListPath() {
    if (auto bundled = foundation::Bundle::main()->path("Licences", "json")) return bundled;
#ifdef ZOVA_GENERATED_LICENCES
    // The error code overload makes a failed file-system query count as "not there" instead of
    // throwing.
    if (std::error_code error; std::filesystem::exists(ZOVA_GENERATED_LICENCES, error))
        return ZOVA_GENERATED_LICENCES;
#endif
    return std::nullopt;
}

std::vector<AboutViewController::Link> links() {
    // The paths below bring their own leading slash, so a stored address has to end without one.
    // The default applies only when the key holds no string.
    const auto site =
        foundation::UserDefaults::standard()->string(kWebsiteKey).value_or(std::string(kDefaultWebsite));
    return {
        {localized("subscriptions_termsOfUse"), foundation::URL::make(site + "/terms-of-use")},
        {localized("subscriptions_policyPrivacy"), foundation::URL::make(site + "/privacy-policy")},
    };
}

}  // namespace

std::shared_ptr<ui::UIViewController> makeAboutScreen() {
    std::vector<Pod> pods;
    if (const auto path = licenceListPath()) {
        const auto data = foundation::FileManager::defaultManager().contents(*path, kMaximumListBytes);
        if (!data) return nullptr;
        auto parsed = parseLicenceList(foundation::stringFromData(*data));
        if (!parsed) return nullptr;
        pods = std::move(*parsed);
    }
    return AboutViewController::make({
        .pods = std::move(pods),
        .links = links(),
        .openURL =
            [](const foundation::URL& url) {
                const auto& app = ui::UIApplication::shared();
                // Without an application object, or for a URL it cannot open, the request does
                // nothing.
                if (app && app->canOpenURL(url)) app->open(url);
            },
        .isPad = KitDevice::isPad(),
        .screen = makeScreenServices(),
    });
}

}  // namespace zova
