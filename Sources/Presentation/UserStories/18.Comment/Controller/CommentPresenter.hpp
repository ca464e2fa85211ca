#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentView.hpp"
#include "Presentation/UserStories/18.Comment/Controller/CommentLengthLimit.hpp"

namespace zova {

// Told the text the user confirmed on the comment screen (absent: no text was read).
class ICommentPresenterDelegate {
public:
    virtual ~ICommentPresenterDelegate() = default;
    virtual void commentDidFinish(const std::optional<std::string>& text) = 0;
};

class ICommentView {
public:
    virtual ~ICommentView() = default;
    virtual void update(const RateCommentView::ConfigurationModel& model) = 0;
    // Lets the keyboard go and dismisses the screen.
    virtual void close() = 0;
};

// The comment screen's logic: shows the text it was opened with, keeps edits within the
// length limit, hands the text back on Done and nothing on Cancel.
class CommentPresenter {
public:
    CommentPresenter(std::weak_ptr<ICommentPresenterDelegate> delegate,
                     RateCommentView::ConfigurationModel model, std::optional<int> charactersLimit)
        : delegate_(std::move(delegate)), model_(std::move(model)), charactersLimit_(charactersLimit) {}

    std::weak_ptr<ICommentView> view;

    const RateCommentView::ConfigurationModel& model() const { return model_; }
    std::optional<int> charactersLimit() const { return charactersLimit_; }

    void viewDidLoad();
    // The length limit for one edit of `current` (see CommentLengthLimit).
    CommentLengthLimit::Outcome shouldChangeText(std::string_view current, ui::NSRange range,
                                                 std::string_view replacement) const;
    void done(const std::optional<std::string>& text);
    void cancel();

private:
    std::weak_ptr<ICommentPresenterDelegate> delegate_;
    RateCommentView::ConfigurationModel model_;
    std::optional<int> charactersLimit_;
};

}  // namespace zova
