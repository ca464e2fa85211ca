#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "declarative/HostingView.hpp"
#include "testsupport/ManualTime.hpp"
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
        std::vector<std::shared_ptr<T>> found;
        if (auto typed = std::dynamic_pointer_cast<T>(root)) found.push_back(typed);
        for (const auto& subview : root->subviews()) {
            auto inner = find<T>(subview);
            found.insert(found.end(), inner.begin(), inner.end());
        }
        return found;
    }
    static std::shared_ptr<ui::UILabel> label(const std::shared_ptr<ui::UIView>& root,
                                              const std::string& text) {
        for (auto& candidate : find<ui::UILabel>(root)) {
            if (candidate->text() == text) return candidate;
        }
        return nullptr;
    }
    // A view's frame in the window's coordinates.
    static ui::CGRect frameInWindow(const std::shared_ptr<ui::UIView>& view) {
        return view->convert(view->bounds(), nullptr);
    }
};

}  // namespace declarativetest
