#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace zova {

// The sample sheet's page of cards and selectors: the greeting header with its gift button, a
// buttons selector, a walkthrough card over a drawn night scene and a folded history comment.
void buildCardsPage(const std::shared_ptr<ui::UIView>& view);

// The e-mail verified card over whatever the window shows.
void presentSampleEmailVerifiedCard();

}  // namespace zova
