#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/AppShell/Flow/Routing/MainRouter.hpp"
#include "Presentation/UserStories/8.Main/Presenter/MainPresenter.hpp"

namespace zova {

// The main tab's router: the greeting's gift action opens gift sharing and its sign-in tap the
// sign-in screen over the main tab.
class MainTabRouter final : public IMainRouter {
public:
    struct Dependencies {
        std::shared_ptr<MainRouter> router;
        std::function<void(const std::string&)> log;
        std::function<void()> signIn;
    };

    static std::shared_ptr<MainTabRouter> make(Dependencies dependencies);
    explicit MainTabRouter(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    void showShareGift() override;
    void showSignIn() override;

private:
    void log(const std::string& line) const;
    Dependencies dependencies_;
};

}  // namespace zova
