#pragma once

#include "ui/UIViewController.hpp"

namespace zova {

// A development screen that shows the controls of the UI kit in their main states, on the
// app's dark background; the kit fills more than one screen, so it is shown a page at a time.
class SampleSheetController : public ui::UIViewController {
public:
    static constexpr int pageCount = 4;
    explicit SampleSheetController(int page = 1) : page_(page) {}
    void viewDidLoad() override;

private:
    int page_;
};

}  // namespace zova
