/*
 * Presents the comment editor, animated, from the hosting screen, and passes the delegate on
 * weakly so that an open editor does not by itself keep the comment step alive.
 */
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentRouter.hpp"

#include "Presentation/UserStories/18.Comment/Controller/CommentViewController.hpp"

namespace zova {

void RateCommentRouter::openComment(const RateCommentView::ConfigurationModel& model,
                                    std::optional<int> charactersLimit,
                                    std::weak_ptr<ICommentPresenterDelegate> delegate) {
    auto from = transitionHandler.lock();
    if (!from) return;
    from->present(CommentAssembly::build(model, charactersLimit, std::move(delegate)), true);
}

}  // namespace zova
