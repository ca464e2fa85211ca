#pragma once

#include <memory>
#include <string>

#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// Shows the listen-in-order tip with `text` over `screen`'s stack, pointing at `row`. False when
// there is nothing to show it over or something is already presented there. Today the tip is a
// bubble over the whole window beside the row; an anchored popover takes its place here.
bool presentRowTip(const std::shared_ptr<ui::UIViewController>& screen, const std::string& text,
                   const std::shared_ptr<ui::UIView>& row);

// Whether `screen`'s stack shows a tip, and hiding it.
bool showsRowTip(const std::shared_ptr<ui::UIViewController>& screen);
void hideRowTip(const std::shared_ptr<ui::UIViewController>& screen);

}  // namespace zova
