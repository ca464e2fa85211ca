/*
 * Builds the article page from the view model as one scrolling column of blocks, skipping those
 * the article has no data for. The blocks share the text colour and fixed theme defined at the
 * top, and apply the side inset themselves, so the cover can run without one. Control flows back
 * to the model through an invisible marker after the text: its position drives both the drawing of
 * further text and the read mark.
 */
#include "Views/ArticleReader/ArticleReaderView.hpp"

#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/Images/URLCoverView.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/GeometryReader.hpp"
#include "declarative/Image.hpp"
#include "declarative/LinearGradient.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

using namespace declarative;

namespace {

// Text and background colours both come from this one theme, so they stay readable together.
constexpr Theme theme = Theme::dark;
constexpr auto infinity = ui::CGFloat(INFINITY);

Color textColor() { return Color(ThemeManager::listTextColor(theme)); }

// Stretches a view to the full width on offer and holds it at the leading edge; without this a
// short line would be only as wide as its text.
View leading(View view) {
    return view.frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()});
}

}  // namespace

View ArticleReaderView::body() const {
    // The layout is chosen from the inset, not the device: an inset of 80 or more gives paddings
    // of 48 above and 80 below, while the default of 24 gives 32 and 48.
    const bool pad = sideInset >= padSideInset;
    auto model = viewModel;
    std::vector<View> children{titleBlock()};
    // The cover and author blocks rely on these checks, the author row most of all, as it
    // dereferences the optional.
    if (model->coverURL()) children.push_back(coverBlock());
    if (model->articleItem().author) children.push_back(authorRow());
    // The text, with a marker after it that reports where the end of the article is.
    auto end = Color::clear().frame(1, 1).onGeometryChange<ui::CGRect>(
        [](const GeometryProxy& proxy) { return proxy.frame(CoordinateSpace::global); },
        [model](const ui::CGRect& frame) {
            model->updateReadingProgress(frame, ui::UIScreen::main()->bounds().size);
        });
    // Zero spacing keeps the marker directly under the last drawn block, so its frame stands for
    // the end of the text.
    children.push_back(VStack(HorizontalAlignment::leading, 0, {markdownView(*model, model), std::move(end)})
                           .padding(EdgeInsets{0, sideInset, 0, sideInset}));
    // Placed after the marker, so the references need not be scrolled into view for the article to
    // count as read.
    if (!model->articleItem().references.empty()) children.push_back(references());
    // The page adds no horizontal padding, which leaves the cover free to use its full width.
    auto page = VStack(HorizontalAlignment::leading, spacing, std::move(children))
                    .padding(EdgeInsets{pad ? padTopPadding : phoneTopPadding, 0,
                                        pad ? padBottomPadding : phoneBottomPadding, 0});
    return ScrollView(AxisSet::vertical, true, std::move(page))
        .background(Color(ThemeManager::setBackgroundColor(theme)));
}

// The subtitle is optional, while the title and reading length are always shown.
View ArticleReaderView::titleBlock() const {
    const auto& item = viewModel->articleItem();
    std::vector<View> stack{leading(Text(item.title)
                                        .font(TextFonts::heavy(titleSize))
                                        .foregroundColor(textColor())
                                        .multilineTextAlignment(TextAlignment::leading))};
    if (item.subtitle)
        stack.push_back(
            leading(Text(*item.subtitle).font(TextFonts::regular(bodySize)).foregroundColor(textColor())));
    // Font, colour and opacity are set on the row, so the icon and the text beside it match.
    stack.push_back(HStack(VerticalAlignment::center, 6,
                           {Image::system("book.fill"), Text(localized("base_readingLength", item.duration))})
                        .font(TextFonts::regular(smallSize))
                        .foregroundColor(textColor())
                        .opacity(dimmedOpacity));
    return VStack(HorizontalAlignment::leading, titleSpacing, std::move(stack))
        .padding(EdgeInsets{0, sideInset, 0, sideInset});
}

View ArticleReaderView::coverBlock() const {
    const Color background(ThemeManager::setBackgroundColor(theme));
    // The second stop lies beyond the bottom edge, so the fade never completes: at the bottom it
    // is 1 / 1.5, about two thirds, of the way to the background colour.
    const LinearGradient fade({GradientStop{background.opacity(0), 0}, GradientStop{background, 1.5}},
                              UnitPoint::top(), UnitPoint::bottom());
    // A 3:2 picture: a width of 390 gives a height of 260. At the default width of 0 the cover
    // takes no space.
    const auto height = coverWidth * 2 / 3;
    // The order matters. Filling lets the picture overflow the frame, clipping then cuts it to the
    // frame, and the fade added last covers just that area.
    return View(URLCoverView{viewModel->coverURL()})
        .scaledToFill()
        .frame(coverWidth, height)
        .clipped()
        .overlay(Rectangle().fill(fade));
}

// Must be called only when the article has an author.
View ArticleReaderView::authorRow() const {
    const auto& author = *viewModel->articleItem().author;
    std::vector<View> texts{
        leading(Text(author.name).font(TextFonts::bold(referenceSize)).foregroundColor(textColor())),
        leading(Text(localized("article_author"))
                    .font(TextFonts::regular(smallSize))
                    .foregroundColor(textColor()))
            .opacity(dimmedOpacity)};
    if (author.subtitle)
        texts.push_back(
            leading(Text(*author.subtitle).font(TextFonts::regular(smallSize)).foregroundColor(textColor())));
    // The text column is at least as tall as the avatar and may grow past it. The avatar is framed
    // as a square before clipping, so the shape is a full circle.
    return HStack(VerticalAlignment::top, 12,
                  {View(URLCoverView{foundation::URL::make(author.avatar.url)})
                       .frame(avatarSide, avatarSide)
                       .clipShape(Circle()),
                   VStack(HorizontalAlignment::leading, 4, std::move(texts))
                       .frame(FlexibleFrame{.maxWidth = infinity, .minHeight = avatarSide})})
        .padding(EdgeInsets{0, sideInset, 0, sideInset});
}

// With an empty list this would give a heading alone, which is why the body checks first.
View ArticleReaderView::references() const {
    std::vector<View> rows{leading(
        Text(localized("article_references")).font(TextFonts::bold(bodySize)).foregroundColor(textColor()))};
    const auto& list = viewModel->articleItem().references;
    // Numbers are the list positions plus one, so index 0 shows as "1. ". The title takes the
    // remaining width, so its wrapped lines stay beside the number.
    for (std::size_t index = 0; index < list.size(); ++index)
        rows.push_back(HStack(VerticalAlignment::top, 0,
                              {Text(std::to_string(index + 1) + ". "), leading(Text(list[index].title))})
                           .font(TextFonts::regular(referenceSize))
                           .foregroundColor(textColor()));
    return VStack(HorizontalAlignment::leading, titleSpacing, std::move(rows))
        .padding(EdgeInsets{0, sideInset, 0, sideInset});
}

}  // namespace zova
