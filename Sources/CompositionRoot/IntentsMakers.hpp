#pragma once

#include <memory>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

class IIntentsService;
class INavigationService;

// The one navigation service: it tracks the tab bar and opens the mood check-in.
std::shared_ptr<INavigationService> makeNavigationService();
// The one intents service, over the shared catalogue, account updater and navigation service.
std::shared_ptr<IIntentsService> makeIntentsService();

// The app coordinator's card opening from a screen: a card with something to play opens the
// player over the screen's navigation stack. False when nothing opened.
bool openCardFromScreen(const AppDomain::Card& card, MetricsFrom from,
                        const std::shared_ptr<ui::UIViewController>& screen);

}  // namespace zova
