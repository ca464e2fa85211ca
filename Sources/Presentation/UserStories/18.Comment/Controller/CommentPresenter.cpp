/*
 * Passes the opening text to the screen, judges edits against the limit, and reports the result
 * before closing.
 */
#include "Presentation/UserStories/18.Comment/Controller/CommentPresenter.hpp"

#include <algorithm>

namespace zova {

void CommentPresenter::viewDidLoad() {
    if (auto screen = view.lock()) screen->update(model_);
}

CommentLengthLimit::Outcome CommentPresenter::shouldChangeText(std::string_view current, ui::NSRange range,
                                                               std::string_view replacement) const {
    std::optional<std::size_t> limit;
    // An absent limit stays absent. A negative one becomes 0, because casting -3 straight to an
    // unsigned size would give a huge limit.
    if (charactersLimit_) limit = static_cast<std::size_t>(std::max(0, *charactersLimit_));
    return CommentLengthLimit::apply(current, range, replacement, limit);
}

void CommentPresenter::done(const std::optional<std::string>& text) {
    // Delivered before the screen starts to close.
    if (auto delegate = delegate_.lock()) delegate->commentDidFinish(text);
    if (auto screen = view.lock()) screen->close();
}

void CommentPresenter::cancel() {
    if (auto screen = view.lock()) screen->close();
}

}  // namespace zova
