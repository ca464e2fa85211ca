#pragma once

#include <memory>

#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetPresenter.hpp"
#include "Views/CardSetViews/CardSetContentViewModel.hpp"

namespace zova {

// The set screen's routes over the navigation stack it lives in: a session plays in the player
// (after the mood check-in where it asks for one) and an article opens in the reader, as from
// the card set screen; sign-in and the narrator's page open over the stack.
class MeditationSetRouter final : public IMeditationSetRouter {
public:
    explicit MeditationSetRouter(CardSetRoutes routes) : routes_(std::move(routes)) {}

    void openSession(const SetItem& item, MetricsFrom from) override;
    void signIn(std::function<void()> done) override;
    void openNarrator(const AppDomain::Person& person) override;

private:
    CardSetRoutes routes_;
};

}  // namespace zova
