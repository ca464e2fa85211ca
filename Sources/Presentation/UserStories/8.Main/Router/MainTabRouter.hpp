#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/AppShell/MainRouter.hpp"
#include "Presentation/UserStories/8.Main/Presenter/MainPresenter.hpp"

namespace zova {

// The main tab's router: the greeting's gift action opens gift sharing; the sign-in screens are
// not part of the app yet, so the greeting's sign-in tap is written to the debug log.
class MainTabRouter final : public IMainRouter {
public:
    struct Dependencies {
        std::shared_ptr<MainRouter> router;
        std::function<void(const std::string&)> log;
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
