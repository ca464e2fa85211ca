#pragma once

#include <memory>
#include <optional>

#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentView.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

class ICommentPresenterDelegate;

// Opens the full-screen comment editor over the screen that hosts a compact comment box.
class IRateCommentRouter {
public:
    virtual ~IRateCommentRouter() = default;
    virtual void openComment(const RateCommentView::ConfigurationModel& model,
                             std::optional<int> charactersLimit,
                             std::weak_ptr<ICommentPresenterDelegate> delegate) = 0;
};

class RateCommentRouter final : public IRateCommentRouter {
public:
    // The screen the editor is presented from (held weakly: nothing opens once it is gone).
    std::weak_ptr<ui::UIViewController> transitionHandler;

    void openComment(const RateCommentView::ConfigurationModel& model, std::optional<int> charactersLimit,
                     std::weak_ptr<ICommentPresenterDelegate> delegate) override;
};

}  // namespace zova
