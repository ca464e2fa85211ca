#pragma once

namespace zova {

// The rating sheet as its presenter sees it.
class IRateView {
public:
    virtual ~IRateView() = default;
    // Header, stars, then the tags when there are any, then the comment.
    virtual void setupChildren(bool showTags) = 0;
    virtual void setTagsHidden(bool hidden, bool animated) = 0;
    virtual void setCommentHidden(bool hidden, bool animated) = 0;
    // Makes the send button usable (once; later calls change nothing).
    virtual void enableSendButton() = 0;
    virtual void endEditing() = 0;
    virtual void scrollToBottomIfKeyboardShown() = 0;
    virtual void dismissScreen() = 0;
};

}  // namespace zova
