#pragma once

#include <memory>

#include "ui/UIViewController.hpp"

namespace zova {

class PopView;

// A development screen with the kit's second half: a scroll stack whose rows hold every page
// control variant and a stage of pop views pointing at a control from each side.
class SampleSheetBController : public ui::UIViewController {
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    std::shared_ptr<ui::UIView> stage_;
    std::vector<std::shared_ptr<PopView>> pops_;
};

// Confetti of shapes and an emoji over the window, for a few seconds.
void rainSampleConfetti(ui::UIView& window);

// A form of fields in a keyboard-avoiding scroll view, its lowest field focused so the
// keyboard rises and the form makes room.
class SampleFormController : public ui::UIViewController {
public:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    std::shared_ptr<ui::UIView> lastField_;
};

// The action sheet over a screen: header with a slider, three rows (one selected) and cancel.
void presentSampleActionSheet();

}  // namespace zova
