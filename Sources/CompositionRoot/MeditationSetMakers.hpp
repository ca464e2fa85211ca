#pragma once

#include <memory>

#include "Presentation/UserStories/8.Main/Router/CardSetRouter.hpp"

namespace zova {

// Opens the meditation set screen of `card` over `parent`, with the routes the card set screen
// uses and the app's stores and account behind its presenter.
bool openMeditationSetScreen(const AppDomain::Card& card, MetricsFrom from,
                             const std::shared_ptr<ui::UINavigationController>& parent,
                             const CardSetRouter::Dependencies& routes,
                             const CardRouter::CardExpansion& expansion);

}  // namespace zova
