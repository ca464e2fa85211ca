#pragma once

#include <memory>

#include "Views/ArticleReader/ArticleReaderViewModel.hpp"
#include "declarative/View.hpp"

namespace zova {

// The article reader's page: the title block, the cover, the author, the markdown text and the
// numbered references, over the screen's background. The end of the text reports where it is,
// so the model knows when the article has been read to the end.
struct ArticleReaderView {
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padSideInset = 80;
    static constexpr ui::CGFloat spacing = 40;
    static constexpr ui::CGFloat titleSpacing = 16;
    static constexpr ui::CGFloat phoneTopPadding = 32;
    static constexpr ui::CGFloat padTopPadding = 48;
    static constexpr ui::CGFloat phoneBottomPadding = 48;
    static constexpr ui::CGFloat padBottomPadding = 80;
    static constexpr ui::CGFloat titleSize = 32;
    static constexpr ui::CGFloat bodySize = 17;
    static constexpr ui::CGFloat smallSize = 13;
    static constexpr ui::CGFloat referenceSize = 15;
    static constexpr ui::CGFloat avatarSide = 48;
    static constexpr double dimmedOpacity = 0.5;

    std::shared_ptr<ArticleReaderViewModel> viewModel;
    ui::CGFloat sideInset = phoneSideInset;
    ui::CGFloat coverWidth = 0;

    declarative::View body() const;

private:
    declarative::View titleBlock() const;
    declarative::View coverBlock() const;
    declarative::View authorRow() const;
    declarative::View references() const;
};

// The markdown document's blocks as views, in order.
declarative::View markdownView(const ArticleReaderViewModel& model,
                               const std::shared_ptr<ArticleReaderViewModel>& owner);

}  // namespace zova
