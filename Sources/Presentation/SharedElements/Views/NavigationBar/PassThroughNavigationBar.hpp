#pragma once

#include <memory>

#include "ui/UINavigationBar.hpp"

namespace zova {

// A navigation bar over content that reaches under it: it takes a touch only where one of its
// interactive views lies (a control, or a view with a gesture recogniser); everywhere else the
// touch falls through to the content below.
class PassThroughNavigationBar : public ui::UINavigationBar {
public:
    static std::shared_ptr<PassThroughNavigationBar> make() {
        return std::make_shared<PassThroughNavigationBar>();
    }

    bool pointInside(ui::CGPoint point) const override;

private:
    // Whether `view` or one of its descendants is interactive at `point` (in `view`'s space).
    bool hitsInteractiveView(const ui::UIView& view, ui::CGPoint point) const;
};

}  // namespace zova
