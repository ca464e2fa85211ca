/*
 * Draws a scrolling list as a stack of cards, one per section, with separators between the rows.
 * List and Section only build descriptions; an update hands these to apply, which stores the
 * scroll settings and reconciles the children. At layout, adjustFrame records how far the list
 * reaches under the safe area, and layoutContent depends on that record for its insets and its
 * width. A section lays nothing out itself: the list asks it for its header and rows, while other
 * containers get both through collect. Card and separator views are kept between layout passes and
 * reused by position.
 */
#include <algorithm>
#include <cmath>

#include "Element.hpp"
#include "Graph.hpp"
#include "SafeArea.hpp"
#include "ScrollConfiguration.hpp"
#include "declarative/Color.hpp"
#include "declarative/List.hpp"
#include "declarative/Text.hpp"
#include "ui/UIScrollView.hpp"

namespace declarative {

namespace detail {
namespace {

class ListElement;
class SectionElement;

struct ListDescription final : BuiltinDescription<ListDescription, ListElement> {
    std::vector<View> rows;
};

struct SectionDescription final : BuiltinDescription<SectionDescription, SectionElement> {
    View header;
    std::vector<View> rows;
};

// The look of a grouped list, as the platform draws it.
namespace metrics {
constexpr CGFloat insetGroupedMargin = 16;
constexpr CGFloat cardCornerRadius = 10;
// Used whole between two groups and halved above the first and below the last: 17.5, then 35, then
// 17.5.
constexpr CGFloat sectionSpacing = 35;
constexpr CGFloat headerBottomGap = 7;
constexpr CGFloat headerLeading = 20;
// The floor for a row including its insets: with the default 11 + 11 of vertical inset, content up
// to 22 high still gives a row of 44.
constexpr CGFloat minimumRowHeight = 44;
// In the order top, leading, bottom, trailing; used for a row whose traits carry no insets.
constexpr EdgeInsets rowInsets{11, 20, 11, 20};
constexpr CGFloat separatorThickness = 0.5;
}  // namespace metrics

ui::UIColor groupedBackground() {
    return ui::UIColor::dynamic(ui::UIColor(0.949, 0.949, 0.969, 1), ui::UIColor(0, 0, 0, 1));
}
// Fills the cards, and also the whole list when the style is not grouped, so that flat rows and
// the space below them match.
ui::UIColor cardBackground() {
    return ui::UIColor::dynamic(ui::UIColor(1, 1, 1, 1), ui::UIColor(0.110, 0.110, 0.118, 1));
}

// A header and rows: inside a list, a card of rows; elsewhere, a column.
class SectionElement final : public Element {
public:
    // The element's kind is the description's type, and apply casts to that type without a check,
    // so the two must stay in step.
    SectionElement() : Element(typeid(SectionDescription)) {}
    void updateDirty(Graph& graph) override {
        header_.updateDirty(graph);
        rows_.updateDirty(graph);
    }
    void unmount(Graph& graph) override {
        header_.unmount(graph);
        rows_.unmount(graph);
    }
    void collect(std::vector<LayoutChild>& out, const ChildTraits& traits) override {
        header_.collect(out, traits);
        rows_.collect(out, traits);
    }
    std::vector<LayoutChild> header() const {
        std::vector<LayoutChild> children;
        header_.collect(children, {});
        return children;
    }
    // Starts from empty traits, so what a row carries here comes from the modifiers below the
    // section and not from anything around it.
    std::vector<LayoutChild> rows() const {
        std::vector<LayoutChild> children;
        rows_.collect(children, {});
        return children;
    }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        const auto& section = static_cast<const SectionDescription&>(*description);
        // The header gets a context of its own to restyle; the rows below are updated with the
        // section's unchanged context.
        UpdateContext headerContext{context.graph, context.environment, context.animation};
        headerContext.environment.font = Font::footnote();
        headerContext.environment.foregroundStyle = ShapeStyle(Color::secondary());
        // A text case that was set explicitly, even to something other than uppercase, wins over
        // this default.
        if (!headerContext.environment.textCaseIsExplicit)
            headerContext.environment.textCase = TextCase::uppercase;
        header_.update(section.header, this, headerContext);
        rows_.update(section.rows, this, context);
    }

private:
    ChildElement header_;
    ChildElements rows_;
};

// A vertical scroll view of sections. Rows take their insets, background and separator tint
// from the row modifiers; rows outside a section make a section of their own.
class ListElement final : public Element {
public:
    ListElement() : Element(typeid(ListDescription)) {
        scrollView_->addSubview(contentView_);
        scrollView_->alwaysBounceVertical = true;
        // applyInsets already adds the safe area to the content inset; an automatic adjustment by
        // the scroll view would count it twice.
        scrollView_->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    }
    std::shared_ptr<ui::UIView> view() const override { return scrollView_; }
    void updateDirty(Graph& graph) override { children_.updateDirty(graph); }
    void unmount(Graph& graph) override { children_.unmount(graph); }
    std::optional<CGSize> containerSize() const override { return scrollView_->bounds().size; }
    // Makes insideScrollContent true for whatever lies below the list, so a list nested in a row
    // keeps the frame it is given.
    bool takesSafeAreaPadding() const override { return true; }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        configuration_ = context.environment.get<ScrollConfigurationKey>();
        UpdateContext inner{context.graph, context.environment, context.animation};
        // The settings belong to this list. Resetting them for the children keeps a scroll view
        // inside a row from taking over the same margins, padding or disabled scrolling.
        inner.environment.set<ScrollConfigurationKey>({});
        children_.update(static_cast<const ListDescription&>(*description).rows, this, inner);
        scrollView_->setBackgroundColor(
            configuration_.contentBackground == Visibility::hidden
                ? std::optional<ui::UIColor>()
                : std::optional<ui::UIColor>(grouped() ? groupedBackground() : cardBackground()));
        scrollView_->setScrollEnabled(!configuration_.scrollDisabled);
        scrollView_->showsVerticalScrollIndicator =
            configuration_.indicators != ScrollIndicatorVisibility::hidden &&
            configuration_.indicators != ScrollIndicatorVisibility::never;
    }
    // Like a scroll view, a list reaches under the safe area it borders and insets its rows.
    void adjustFrame(CGRect& frame) override {
        // Cleared before the early return, so a list that no longer extends does not keep the
        // insets of an earlier pass.
        underSafeArea_ = {};
        auto superview = scrollView_->superview();
        if (graph_ == nullptr || !superview || insideScrollContent(*this)) return;
        const auto extended = extendingIntoUnsafeArea(*graph_, *superview, frame, EdgeSet::all);
        // Each edge is the distance the frame grew there: a frame starting at y 59 that was
        // extended to y 0 gives a top of 59, which applyInsets turns back into space above the
        // first row.
        underSafeArea_ = {frame.minY() - extended.minY(), frame.minX() - extended.minX(),
                          extended.maxY() - frame.maxY(), extended.maxX() - frame.maxX()};
        frame = extended;
    }
    void applyInsets() {
        const auto& m = configuration_.contentMargins;
        const auto& p = configuration_.safeAreaPadding;
        const auto& u = underSafeArea_;
        const ui::UIEdgeInsets inset{m.top + p.top + u.top, m.leading + p.leading + u.leading,
                                     m.bottom + p.bottom + u.bottom, m.trailing + p.trailing + u.trailing};
        // An unchanged inset returns here, so an ordinary layout pass leaves the scroll position
        // alone.
        if (scrollView_->contentInset() == inset) return;
        // Must be read before the inset changes, because the minimum offset moves with the inset.
        // A list resting at its start is moved to the new start; one scrolled further keeps its
        // offset.
        const bool atStart = scrollView_->contentOffset() == scrollView_->minimumContentOffset();
        scrollView_->setContentInset(inset);
        if (atStart) scrollView_->setContentOffset(scrollView_->minimumContentOffset());
    }
    // A list fills what it is offered instead of measuring its rows. A missing or infinite
    // dimension falls back to a fixed one: a width of 390 with no height gives 390 by 400.
    CGSize measure(ProposedViewSize proposal) override {
        auto size = proposal.replacingUnspecifiedDimensions({320, 400});
        if (std::isinf(size.width)) size.width = 320;
        if (std::isinf(size.height)) size.height = 400;
        return size;
    }
    void layoutContent(CGSize extendedSize) override {
        // The frame may reach under the safe area at the sides, but the rows must not: 844 wide
        // with 59 on each side leaves 726. The content still starts at x 0, since the leading
        // inset shifts it.
        const CGSize size{std::max<CGFloat>(0, extendedSize.width - underSafeArea_.horizontal()),
                          extendedSize.height};
        applyInsets();
        struct Group {
            std::vector<LayoutChild> header;
            std::vector<LayoutChild> rows;
        };
        std::vector<Group> groups;
        // Joins neighbouring rows outside a section into one group: row, row, Section, row makes
        // three groups, because the section ends the first run.
        bool lastWasImplicit = false;
        for (const auto& element : children_.elements()) {
            if (auto* section = dynamic_cast<SectionElement*>(element.get())) {
                groups.push_back({section->header(), section->rows()});
                lastWasImplicit = false;
            } else {
                if (!lastWasImplicit) groups.push_back({});
                // One element may add several rows or none, so rows are counted only after
                // collecting.
                element->collect(groups.back().rows, {});
                lastWasImplicit = true;
            }
        }

        const CGFloat margin = grouped() ? metrics::insetGroupedMargin : 0;
        const CGFloat cardWidth = std::max<CGFloat>(0, size.width - 2 * margin);
        std::vector<std::shared_ptr<ui::UIView>> contentViews;
        // Runs on across all cards, so that no separator view is handed out twice in one pass.
        std::size_t separatorIndex = 0;
        CGFloat y = grouped() ? metrics::sectionSpacing / 2 : 0;
        for (std::size_t index = 0; index < groups.size(); ++index) {
            auto& group = groups[index];
            if (index > 0) y += grouped() ? metrics::sectionSpacing : 0;
            for (const auto& header : group.header) {
                const CGFloat width = std::max<CGFloat>(0, cardWidth - 2 * metrics::headerLeading);
                // The width is fixed and the height left open, so a long header wraps and takes
                // the height it needs.
                const auto headerSize = header.element->size({width, std::nullopt});
                contentViews.push_back(header.element->view());
                placeLater_.push_back(
                    {header.element, {{margin + metrics::headerLeading, y}, headerSize}, nullptr});
                y += headerSize.height + metrics::headerBottomGap;
            }
            // The pool grows to the largest number of groups seen. Cards beyond the current groups
            // stay here for later but are not listed in contentViews.
            if (index >= cards_.size()) {
                auto card = ui::UIView::make();
                card->layer()->setCornerCurve(ui::CALayerCornerCurve::continuous);
                cards_.push_back(card);
            }
            auto card = cards_[index];
            // Set again on each pass, because a reused card may come from a layout with another
            // list style.
            card->setBackgroundColor(cardBackground());
            card->layer()->setCornerRadius(grouped() ? metrics::cardCornerRadius : 0);
            card->setClipsToBounds(true);
            contentViews.push_back(card);
            std::vector<std::shared_ptr<ui::UIView>> cardViews;
            CGFloat rowY = 0;
            for (std::size_t row = 0; row < group.rows.size(); ++row) {
                const auto& child = group.rows[row];
                const auto insets = child.traits.rowInsets.value_or(metrics::rowInsets);
                const CGFloat width = std::max<CGFloat>(0, cardWidth - insets.horizontal());
                const auto rowSize = child.element->size({width, std::nullopt});
                // With a list width of 390 the card is 358 and a default row's content gets 318.
                // Content 20 high needs 42 with its insets, is raised to 44, and is then centred
                // 12 below the row's top.
                const CGFloat height =
                    std::max(metrics::minimumRowHeight, rowSize.height + insets.vertical());
                // Added before the row's own view so that it lies behind it, and sized to the full
                // row, ignoring the insets.
                if (child.traits.rowBackground != nullptr) {
                    cardViews.push_back(child.traits.rowBackground->view());
                    placeLater_.push_back(
                        {child.traits.rowBackground, {{0, rowY}, {cardWidth, height}}, card.get()});
                }
                cardViews.push_back(child.element->view());
                placeLater_.push_back(
                    {child.element,
                     {{insets.leading, rowY + (height - rowSize.height) / 2}, {width, rowSize.height}},
                     card.get()});
                // Separators go between rows only; the last row of a card has none.
                if (row + 1 < group.rows.size()) {
                    if (separatorIndex >= separators_.size()) separators_.push_back(ui::UIView::make());
                    auto separator = separators_[separatorIndex++];
                    std::optional<Color> tint =
                        child.traits.rowSeparatorTint.value_or(Color(ui::UIColor::separator()));
                    // With no tint the separator keeps its place but has its background cleared.
                    separator->setBackgroundColor(tint ? std::optional(tint->uiColor()) : std::nullopt);
                    // Lies within the bottom of the row, so it adds nothing to the height, and
                    // runs from the row's leading inset to the card's trailing edge.
                    separator->setFrame({{insets.leading, rowY + height - metrics::separatorThickness},
                                         {cardWidth - insets.leading, metrics::separatorThickness}});
                    separatorsInCard_.push_back({separator, card});
                }
                rowY += height;
            }
            // Appended after all rows, so that no row or row background covers a separator. The
            // vector still holds those of earlier cards, hence the check of the owner.
            for (auto& [separator, owner] : separatorsInCard_) {
                if (owner == card) cardViews.push_back(separator);
            }
            syncSubviews(*card, cardViews);
            card->setFrame({{margin, y}, {cardWidth, rowY}});
            y += rowY;
        }
        y += grouped() ? metrics::sectionSpacing / 2 : 0;
        syncSubviews(*contentView_, contentViews);
        contentView_->setFrame({{0, 0}, {size.width, y}});
        scrollView_->setContentSize({size.width, y});
        // Placing waits until the cards and their subviews are in the hierarchy: a nested list's
        // adjustFrame, for one, needs a superview to work out its extension.
        for (const auto& placement : placeLater_) placement.element->place(placement.frame);
        // The placements hold plain pointers to elements that a later update may replace, so they
        // must not outlive this pass.
        placeLater_.clear();
        separatorsInCard_.clear();
    }

private:
    // The automatic style counts as grouped. Any style not named here gets no margin, no section
    // spacing and square corners.
    bool grouped() const {
        return configuration_.listStyle == ListStyle::insetGrouped ||
               configuration_.listStyle == ListStyle::automatic ||
               configuration_.listStyle == ListStyle::grouped;
    }
    struct Placement {
        Element* element;
        CGRect frame;
        ui::UIView* in;
    };

    ScrollConfiguration configuration_;
    EdgeInsets underSafeArea_;
    std::shared_ptr<ui::UIScrollView> scrollView_ = ui::UIScrollView::make();
    std::shared_ptr<ui::UIView> contentView_ = ui::UIView::make();
    ChildElements children_;
    std::vector<std::shared_ptr<ui::UIView>> cards_;
    std::vector<std::shared_ptr<ui::UIView>> separators_;
    std::vector<Placement> placeLater_;
    std::vector<std::pair<std::shared_ptr<ui::UIView>, std::shared_ptr<ui::UIView>>> separatorsInCard_;
};

}  // namespace
}  // namespace detail

View List(std::vector<View> rows) {
    auto description = std::make_shared<detail::ListDescription>();
    description->rows = std::move(rows);
    return View(description);
}

View Section(View header, std::vector<View> rows) {
    auto description = std::make_shared<detail::SectionDescription>();
    description->header = std::move(header);
    description->rows = std::move(rows);
    return View(description);
}

View Section(std::string header, std::vector<View> rows) {
    return Section(Text(std::move(header)), std::move(rows));
}

// Passes a default View as the header, so sections with and without one share the same description
// and element.
View Section(std::vector<View> rows) { return Section(View(), std::move(rows)); }

}  // namespace declarative
