#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentView.hpp"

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

// The comment step's logic: shows its starting text and hands every change to the delegate. It
// neither stores nor sends the comment.
class RateCommentPresenter {
public:
    RateCommentPresenter(std::weak_ptr<IRateCommentPresenterDelegate> delegate,
                         RateCommentView::ConfigurationModel model, std::optional<int> charactersLimit)
        : delegate_(std::move(delegate)), model_(std::move(model)), charactersLimit_(charactersLimit) {}

    std::weak_ptr<IRateCommentView> view;

    void viewDidLoad() {
        if (auto screen = view.lock()) screen->update(model_);
    }
    void textDidChange(const std::string& text) {
        if (auto delegate = delegate_.lock()) delegate->commentDidChange(text);
    }
    const RateCommentView::ConfigurationModel& model() const { return model_; }
    std::optional<int> charactersLimit() const { return charactersLimit_; }

private:
    std::weak_ptr<IRateCommentPresenterDelegate> delegate_;
    RateCommentView::ConfigurationModel model_;
    std::optional<int> charactersLimit_;
};

}  // namespace zova
