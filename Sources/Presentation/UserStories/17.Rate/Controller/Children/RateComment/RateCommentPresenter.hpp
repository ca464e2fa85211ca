#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentRouter.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentView.hpp"
#include "Presentation/UserStories/18.Comment/Controller/CommentPresenter.hpp"

namespace zova {

// Told the whole text after every change.
class IRateCommentPresenterDelegate {
public:
    virtual ~IRateCommentPresenterDelegate() = default;
    virtual void commentDidChange(const std::string& comment) = 0;
};

class IRateCommentView {
public:
    virtual ~IRateCommentView() = default;
    virtual void update(const RateCommentView::ConfigurationModel& model) = 0;
};

// The comment step's logic: shows its starting text and hands every change to the delegate. A
// compact box opens the comment editor with its text and shows what was confirmed there. It
// neither stores nor sends the comment.
class RateCommentPresenter final : public ICommentPresenterDelegate,
                                   public std::enable_shared_from_this<RateCommentPresenter> {
public:
    RateCommentPresenter(std::shared_ptr<IRateCommentRouter> router,
                         std::weak_ptr<IRateCommentPresenterDelegate> delegate,
                         RateCommentView::ConfigurationModel model, std::optional<int> charactersLimit)
        : router_(std::move(router)),
          delegate_(std::move(delegate)),
          model_(std::move(model)),
          charactersLimit_(charactersLimit) {}

    std::weak_ptr<IRateCommentView> view;

    void viewDidLoad() {
        if (auto screen = view.lock()) screen->update(model_);
    }
    void textDidChange(const std::string& text) {
        if (auto delegate = delegate_.lock()) delegate->commentDidChange(text);
    }
    // A tap on a compact box: the editor opens with what the box holds.
    void commentTapped(const std::optional<std::string>& currentText) {
        router_->openComment(
            {currentText.value_or(""), model_.placeholder, RateCommentView::RateCommentInsets::regular},
            charactersLimit_, weak_from_this());
    }
    void commentDidFinish(const std::optional<std::string>& text) override {
        const std::string confirmed = text.value_or("");
        if (auto delegate = delegate_.lock()) delegate->commentDidChange(confirmed);
        if (auto screen = view.lock()) screen->update({confirmed, model_.placeholder, model_.insets});
    }
    const RateCommentView::ConfigurationModel& model() const { return model_; }
    std::optional<int> charactersLimit() const { return charactersLimit_; }
    const std::shared_ptr<IRateCommentRouter>& router() const { return router_; }

private:
    std::shared_ptr<IRateCommentRouter> router_;
    std::weak_ptr<IRateCommentPresenterDelegate> delegate_;
    RateCommentView::ConfigurationModel model_;
    std::optional<int> charactersLimit_;
};

}  // namespace zova
