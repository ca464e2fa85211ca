#include "CompositionRoot/PlayerMakers.hpp"

#include "CompositionRoot/LoginMakers.hpp"

#include "ui/UIActivityViewController.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

// The session's title (with its subtitle under it) and its cover's address, offered to the
// share sheet over the player.
void shareSession(const std::shared_ptr<ui::UINavigationController>& from, const foundation::URL& cover,
                  const std::string& title, const std::optional<std::string>& subtitle) {
    if (!from) return;
    std::vector<ui::UIActivityItem> items{subtitle ? title + "\n" + *subtitle : title, cover};
    from->present(ui::UIActivityViewController::make(std::move(items)), true);
}

}  // namespace

PlayerAssembly::Dependencies makePlayerDependencies() {
    auto dependencies = PlayerAssembly::Dependencies::defaults();
    dependencies.router.share = shareSession;
    // An anonymous user's favourite or download tap: the sign-in screen over the player.
    dependencies.router.signIn = presentPlayerSignIn;
    return dependencies;
}

}  // namespace zova
