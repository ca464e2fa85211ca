#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"

namespace zova {

// A screen whose root view is a `ScrollStack`: the controllers of the stack's rows become its
// children while their rows are in the stack.
class ScrollStackViewController : public ZovaStyledViewController {
public:
    const std::shared_ptr<ScrollStack>& scrollStack();
    bool automaticallyFlashScrollIndicators = false;

    void loadView() override;
    void viewDidAppear(bool animated) override;

private:
    std::shared_ptr<ScrollStack> scrollStack_;
};

}  // namespace zova
