#pragma once

#include "ui/UIViewController.hpp"

namespace zova {

// A development screen that shows every control of the UI kit in its main states, on the
// app's dark background.
class SampleSheetController : public ui::UIViewController {
public:
    void viewDidLoad() override;
};

}  // namespace zova
