#pragma once

#include <memory>

#include "Presentation/AppShell/Flow/TabBar/TabPage.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

class CardRouter;
class IPageCollectionRouter;
class MeditationStorage;

// The app's one meditation storage over the shared stores.
std::shared_ptr<MeditationStorage> makeMeditationStorage();

// The root screen of a catalogue tab (the home tab or a page tab); none for the profile tab.
std::shared_ptr<ui::UINavigationController> makePageTabRoot(TabPage page);

// The one card router: what a tapped card opens, wherever it was tapped.
std::shared_ptr<CardRouter> makeCardRouter();

// Where the pages' taps go: a card goes to the card router over the stack the user sees.
std::shared_ptr<IPageCollectionRouter> makePageCollectionRouter();

// Offers the new cards not offered yet over `from`; false when there are none.
bool presentNewContentOffer(const std::shared_ptr<ui::UIViewController>& from);

}  // namespace zova
