#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "declarative/HostingView.hpp"
#include "testsupport/ManualTime.hpp"
#include "testsupport/ViewSearch.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIWindow.hpp"

namespace declarativetest {

// A phone-sized window with a hosting view filling it, driven by the manual clock.
struct HostFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make({0, 0, 390, 844});

    std::shared_ptr<declarative::HostingView> host(declarative::View root,
                                                   ui::CGRect frame = {0, 0, 390, 844}) {
        auto view = declarative::HostingView::make(std::move(root));
        view->setFrame(frame);
        window->addSubview(view);
        settle();
        return view;
    }
    void settle() { time.runUntilIdle(); }

    // Every view of a class below `root`, depth first.
    template <class T>
    static std::vector<std::shared_ptr<T>> find(const std::shared_ptr<ui::UIView>& root) {
        return testsupport::viewsOfClass<T>(root);
    }
    static std::shared_ptr<ui::UILabel> label(const std::shared_ptr<ui::UIView>& root,
                                              const std::string& text) {
        return testsupport::labelShowing(root, text);
    }
    // A view's frame in the window's coordinates.
    static ui::CGRect frameInWindow(const std::shared_ptr<ui::UIView>& view) {
        return view->convert(view->bounds(), nullptr);
    }
};

}  // namespace declarativetest
