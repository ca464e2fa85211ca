/*
 * Shows the top one of a list of navigation items as a back button, side buttons and a title over
 * a background. The setters record a value and mark the content dirty; the next layoutSubviews()
 * then lets rebuild() make the views anew and placeContent() set their frames. Items report their
 * own edits through a change handler that leads to the same dirty flag. The look is worked out
 * again on each rebuild from the item's, the bar's and the older style settings. The back button
 * just calls `backAction`, so the bar's owner decides what going back means.
 */
#include "ui/UINavigationBar.hpp"

#include "BarBackground.hpp"
#include "ui/SystemText.hpp"
#include "ui/UIAlertController.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

#include <algorithm>

namespace ui {
namespace {

// Counts UTF-8 code points by skipping continuation bytes, whose top bits are 10. "é" is the two
// bytes C3 A9 and counts as one.
std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A frame the caller has set wins, then the intrinsic size, and last what the view asks for in a
// box four bar heights wide. Each of the first two counts only when both width and height are
// above zero.
CGSize fittingSize(UIView& view) {
    CGSize size = view.frame().size;
    if (size.width > 0 && size.height > 0) return size;
    const CGSize intrinsic = view.intrinsicContentSize();
    if (intrinsic.width > 0 && intrinsic.height > 0) return intrinsic;
    return view.sizeThatFits({UINavigationBar::height() * 4, UINavigationBar::height()});
}

void removeAll(const std::vector<std::shared_ptr<UIView>>& views) {
    // Walks a copy, because removing a view changes the parent's list of subviews, which may be
    // the very list passed in.
    for (const auto& view : std::vector(views))
        if (view) view->removeFromSuperview();
}

// A bar button's menu, as a sheet of its actions over whatever the window shows on top.
void showMenu(const UIMenu& menu, UIView& source) {
    auto window = source.window();
    if (!window) return;
    // The sheet has to come from the last controller in the chain of presented ones, since one
    // that is already presenting cannot present another.
    auto top = UIApplication::shared()->windowScene()->rootViewController(*window);
    while (top && top->presentedViewController()) top = top->presentedViewController();
    if (!top) return;
    auto sheet = UIAlertController::make(menu.title, "", UIAlertControllerStyle::actionSheet);
    for (const auto& action : menu.children) {
        if (!action) continue;
        sheet->addAction(UIAlertAction::make(action->title, UIAlertActionStyle::defaultStyle,
                                             [action](UIAlertAction&) { action->perform(nullptr); }));
    }
    sheet->addAction(UIAlertAction::make(systemText("Cancel"), UIAlertActionStyle::cancel));
    top->present(sheet, true);
}

// Holds the title and buttons; touches between them land on the bar itself, so a bar subclass
// can tell its items from empty space.
class BarContentView final : public UIView {
public:
    std::shared_ptr<UIView> hitTest(CGPoint point) override {
        auto hit = UIView::hitTest(point);
        return hit.get() == this ? nullptr : hit;
    }
};

}  // namespace

UINavigationBar::UINavigationBar() : UIView(CGRect{0, 0, 0, height()}) {
    backgroundView_ = UIView::make();
    backgroundView_->isUserInteractionEnabled = false;
    shadowView_ = UIView::make();
    shadowView_->isUserInteractionEnabled = false;
    contentView_ = std::make_shared<BarContentView>();
}

// Nothing is redrawn here, so several edits before the next layout pass cost a single rebuild.
void UINavigationBar::contentChanged() {
    contentDirty_ = true;
    setNeedsLayout();
}

void UINavigationBar::watchItems() {
    // The items are held by the bar, so their handlers hold it weakly; a strong pointer would make
    // a cycle. Because of shared_from_this() this cannot run in the constructor.
    std::weak_ptr<UINavigationBar> weak = std::static_pointer_cast<UINavigationBar>(shared_from_this());
    for (const auto& item : items_) {
        item->setChangeHandler([weak] {
            if (auto bar = weak.lock()) bar->contentChanged();
        });
    }
}

void UINavigationBar::setItems(std::vector<std::shared_ptr<UINavigationItem>> items, bool animated) {
    // Nulls go first, so the rest of the class can follow the pointers in `items_` without checks.
    std::erase(items, nullptr);
    // An item that leaves must stop reporting here, or its later edits would still mark this bar
    // dirty.
    for (const auto& old : items_)
        if (std::find(items.begin(), items.end(), old) == items.end()) old->setChangeHandler(nullptr);
    // Compared before the move below, which overwrites the old list.
    const bool changed = items != items_;
    items_ = std::move(items);
    watchItems();
    contentChanged();
    // An animated change dissolves the old title and buttons into the new ones.
    if (animated && changed && window() && contentView_->superview()) {
        // The new content is built inside the transition so that it can dissolve from the old one.
        // rebuild() also clears the dirty flag, so the layout pass that follows just places the
        // views. When the bar is in no window or its parts have not joined yet, that pass shows
        // the change without animation.
        UIView::transition(contentView_, itemTransitionDuration,
                           UIViewAnimationOptions::transitionCrossDissolve, [this] {
                               rebuild();
                               placeContent();
                           });
    }
}

void UINavigationBar::pushItem(std::shared_ptr<UINavigationItem> item, bool animated) {
    if (!item) return;
    // Works on a copy, so that setItems() can still compare the new list with the old one.
    auto items = items_;
    items.push_back(std::move(item));
    setItems(std::move(items), animated);
}

// Gives back the removed item, or null when there is none. The last remaining item can be popped
// too.
std::shared_ptr<UINavigationItem> UINavigationBar::popItem(bool animated) {
    if (items_.empty()) return nullptr;
    auto items = items_;
    auto top = items.back();
    items.pop_back();
    setItems(std::move(items), animated);
    return top;
}

void UINavigationBar::setBarStyle(UIBarStyle style) {
    if (style == barStyle_) return;
    barStyle_ = style;
    contentChanged();
}

void UINavigationBar::setTranslucent(bool translucent) {
    if (translucent == translucent_) return;
    translucent_ = translucent;
    contentChanged();
}

void UINavigationBar::setBarTintColor(std::optional<UIColor> color) {
    barTint_ = std::move(color);
    contentChanged();
}

void UINavigationBar::setTitleTextAttributes(std::optional<TextAttributes> attributes) {
    titleAttributes_ = std::move(attributes);
    contentChanged();
}

void UINavigationBar::setBackgroundImage(std::optional<UIImage> image, UIBarMetrics) {
    backgroundImage_ = std::move(image);
    contentChanged();
}

void UINavigationBar::setShadowImage(std::optional<UIImage> image) {
    shadowImage_ = std::move(image);
    contentChanged();
}

void UINavigationBar::setBackIndicatorImage(std::optional<UIImage> image) {
    backIndicator_ = std::move(image);
    contentChanged();
}

void UINavigationBar::setStandardAppearance(std::optional<UINavigationBarAppearance> appearance) {
    standard_ = std::move(appearance);
    contentChanged();
}

void UINavigationBar::setScrollEdgeAppearance(std::optional<UINavigationBarAppearance> appearance) {
    scrollEdge_ = std::move(appearance);
    contentChanged();
}

void UINavigationBar::setCompactAppearance(std::optional<UINavigationBarAppearance> appearance) {
    compact_ = std::move(appearance);
    contentChanged();
}

void UINavigationBar::setAtScrollEdge(bool atEdge) {
    // Repeated reports of the same position, as scrolling may produce, cause no rebuild.
    if (atEdge == atScrollEdge_) return;
    atScrollEdge_ = atEdge;
    contentChanged();
}

void UINavigationBar::tintColorDidChange() { contentChanged(); }

// Asks all items, not just the top one, so an appearance on a covered item also takes the bar off
// the purely legacy path.
bool UINavigationBar::anyAppearanceSet() const {
    if (standard_ || scrollEdge_ || compact_) return true;
    return std::any_of(items_.begin(), items_.end(), [](const auto& item) {
        return item->standardAppearance() || item->scrollEdgeAppearance() || item->compactAppearance();
    });
}

// Translates the older bar properties into an appearance. Later steps override earlier ones: the
// style picks the effect, a tint or an opaque bar sets the colour, and a background image replaces
// both.
UINavigationBarAppearance UINavigationBar::legacyAppearance() const {
    UINavigationBarAppearance a;
    if (barStyle_ == UIBarStyle::black) a.backgroundEffect = UIBlurEffect::Style::systemChromeMaterialDark;
    if (barTint_) {
        // A translucent bar keeps its blur and lays the tint over it at 85 percent; an opaque one
        // takes the full tint and drops the blur.
        a.backgroundColor = translucent_ ? barTint_->withAlphaComponent(0.85) : *barTint_;
        if (!translucent_) a.backgroundEffect.reset();
    } else if (!translucent_) {
        a.backgroundColor = barStyle_ == UIBarStyle::black ? UIColor::black() : UIColor::systemBackground();
        a.backgroundEffect.reset();
    }
    // An empty image still clears colour and effect, which leaves the bar with no background at
    // all.
    if (backgroundImage_) {
        a.backgroundEffect.reset();
        a.backgroundColor.reset();
        if (!backgroundImage_->isEmpty()) a.backgroundImage = backgroundImage_;
    }
    // In the same way an empty shadow image removes the line under the bar, and any other image
    // takes its place.
    if (shadowImage_) {
        a.shadowColor.reset();
        if (!shadowImage_->isEmpty()) a.shadowImage = shadowImage_;
    }
    if (titleAttributes_) a.titleTextAttributes = *titleAttributes_;
    if (backIndicator_) a.setBackIndicatorImage(backIndicator_, backIndicatorTransitionMaskImage);
    return a;
}

// The top item's setting goes before the bar's, and the bar's before the legacy one. At the scroll
// edge an explicit scroll edge appearance is used, if there is one. With just a standard
// appearance set, the bar there keeps its title attributes but gets a transparent background. With
// no appearance set anywhere the legacy look stays, scroll edge or not.
UINavigationBarAppearance UINavigationBar::effectiveAppearance() const {
    if (!anyAppearanceSet()) return legacyAppearance();
    auto top = topItem();
    UINavigationBarAppearance standard = top && top->standardAppearance() ? *top->standardAppearance()
                                         : standard_                      ? *standard_
                                                                          : legacyAppearance();
    if (!atScrollEdge_) return standard;
    if (top && top->scrollEdgeAppearance()) return *top->scrollEdgeAppearance();
    if (scrollEdge_) return *scrollEdge_;
    // `standard` is a copy, so clearing its background does not touch the stored appearance.
    standard.configureWithTransparentBackground();
    return standard;
}

// Empty when no back button is shown. Otherwise the first source that exists decides, even if its
// text is empty: the previous item's own back item, then its back title. Failing both, its
// displayed title is used, unless that is empty or has more than `longestBackTitle` characters,
// which gives the localised "Back".
std::string UINavigationBar::backButtonTitle() const {
    auto back = backItem();
    auto top = topItem();
    if (!back || top->hidesBackButton()) return {};
    if (!top->leftBarButtonItems().empty() && !top->leftItemsSupplementBackButton) return {};
    if (const auto& item = back->backBarButtonItem()) return item->title();
    if (const auto& title = back->backButtonTitle()) return *title;
    const std::string& title = back->displayedTitle();
    if (title.empty() || characterCount(title) > longestBackTitle) return systemText("Back");
    return title;
}

// Searches the buttons made by the latest rebuild(), so it finds nothing before the first one, and
// the bar's own back button is not among them.
std::shared_ptr<UIView> UINavigationBar::viewForItem(const UIBarButtonItem& item) const {
    for (const auto* side : {&left_, &right_})
        for (const auto& shown : *side)
            if (shown.item.get() == &item) return shown.view;
    return nullptr;
}

std::shared_ptr<UIView> UINavigationBar::makeView(const std::shared_ptr<UIBarButtonItem>& item) {
    // A custom view is handed back as it is, so the same view returns after each rebuild.
    if (item->customView()) return item->customView();
    auto button = UIButton::make(UIButtonType::system);
    if (item->isSpace()) {
        // A space is a blank button that ignores touches; a width of zero or less means the usual
        // spacing.
        button->isUserInteractionEnabled = false;
        button->setFrame({0, 0, item->width > 0 ? item->width : itemSpacing, height()});
        return button;
    }
    if (item->image())
        button->setImage(item->image(), UIControlState::normal);
    else
        button->setTitle(item->title(), UIControlState::normal);
    const auto attributes = item->titleTextAttributes(UIControlState::normal);
    const bool bold = item->style == UIBarButtonItemStyle::done;
    // A font from the item's attributes beats the semibold that marks a done item.
    button->titleLabel()->setFont(
        attributes && attributes->font
            ? *attributes->font
            : UIFont::systemFont(17, bold ? UIFontWeight::semibold : UIFontWeight::regular));
    if (attributes && attributes->foregroundColor)
        button->setTitleColor(attributes->foregroundColor, UIControlState::normal);
    if (item->tintColor()) button->setTintColor(item->tintColor());
    button->setEnabled(item->isEnabled());
    button->accessibilityLabel = item->accessibilityLabel.empty() ? item->title() : item->accessibilityLabel;
    std::weak_ptr<UIBarButtonItem> weak = item;
    button->addTarget(
        [weak](UIControl& sender) {
            // The strong reference lasts for the whole press, even if the action takes the item
            // out of the bar.
            auto strong = weak.lock();
            if (!strong) return;
            // The menu opens only for an enabled item without a primary action. Every other press
            // goes to perform(), which checks the enabled state itself.
            if (strong->menu && !strong->primaryAction() && strong->isEnabled())
                showMenu(*strong->menu, sender);
            else
                strong->perform();
        },
        UIControlEvents::touchUpInside);
    return button;
}

void UINavigationBar::rebuildBackground(const UINavigationBarAppearance& appearance) {
    applyBarBackground(*backgroundView_, *shadowView_, appearance);
}

void UINavigationBar::rebuild() {
    // Cleared first, so that a change reported while the views are being made marks the bar dirty
    // again instead of being lost.
    contentDirty_ = false;
    const auto appearance = effectiveAppearance();
    rebuildBackground(appearance);

    removeAll(contentView_->subviews());
    // The shown buttons lose their handlers before the top item hands out new ones further down.
    // In the other order, a button that stays in the bar would end up without one.
    for (const auto* side : {&left_, &right_})
        for (const auto& shown : *side) shown.item->setChangeHandler(nullptr);
    left_.clear();
    right_.clear();
    backButton_.reset();
    titleLabel_.reset();
    titleView_.reset();
    watchItems();
    auto top = topItem();
    // With no items the bar is left with its background alone.
    if (!top) return;

    // These conditions match the ones in backButtonTitle(); change them together, or the button
    // and its title will disagree.
    if (auto back = backItem(); back && !top->hidesBackButton() &&
                                (top->leftBarButtonItems().empty() || top->leftItemsSupplementBackButton)) {
        backButton_ = UIButton::make(UIButtonType::system);
        auto chevron = appearance.backIndicatorImage ? appearance.backIndicatorImage
                                                     : UIImage::systemName("chevron.backward");
        // An empty indicator image leaves a back button with just its title.
        if (chevron && !chevron->isEmpty()) backButton_->setImage(chevron, UIControlState::normal);
        backButton_->setTitle(backButtonTitle(), UIControlState::normal);
        backButton_->titleLabel()->setFont(
            appearance.backButtonTitleTextAttributes.font.value_or(UIFont::systemFont(17)));
        if (appearance.backButtonTitleTextAttributes.foregroundColor)
            backButton_->setTitleColor(appearance.backButtonTitleTextAttributes.foregroundColor,
                                       UIControlState::normal);
        if (back->backBarButtonItem() && back->backBarButtonItem()->tintColor())
            backButton_->setTintColor(back->backBarButtonItem()->tintColor());
        backButton_->accessibilityLabel = backButtonTitle().empty() ? systemText("Back") : backButtonTitle();
        std::weak_ptr<UINavigationBar> weak = std::static_pointer_cast<UINavigationBar>(shared_from_this());
        backButton_->addTarget(
            [weak](UIControl&) {
                auto bar = weak.lock();
                if (bar && bar->backAction) {
                    // Runs a copy, because the action may replace `backAction` while it is
                    // running.
                    auto action = bar->backAction;
                    action();
                }
            },
            UIControlEvents::touchUpInside);
        contentView_->addSubview(backButton_);
    }
    for (const auto& item : top->leftBarButtonItems()) left_.push_back({item, makeView(item)});
    for (const auto& item : top->rightBarButtonItems()) right_.push_back({item, makeView(item)});
    // The item's own handler (set by `watchItems`) also reaches its buttons.
    top->setChangeHandler(
        [weak = std::weak_ptr(std::static_pointer_cast<UINavigationBar>(shared_from_this()))] {
            if (auto bar = weak.lock()) bar->contentChanged();
        });
    for (const auto* side : {&left_, &right_})
        for (const auto& shown : *side) contentView_->addSubview(shown.view);

    if (top->titleView()) {
        titleView_ = top->titleView();
        contentView_->addSubview(titleView_);
    } else {
        titleLabel_ = UILabel::make();
        TextAttributes attributes = appearance.titleTextAttributes;
        // Attributes set on the bar itself are combined with those of the appearance. What both
        // leave open falls back to semibold 17 and the label colour.
        if (titleAttributes_) {
            TextAttributes merged = *titleAttributes_;
            merged.merge(attributes);
            attributes = merged;
        }
        titleLabel_->setFont(attributes.font.value_or(UIFont::systemFont(17, UIFontWeight::semibold)));
        titleLabel_->setTextColor(attributes.foregroundColor.value_or(UIColor::label()));
        titleLabel_->setText(top->displayedTitle());
        contentView_->addSubview(titleLabel_);
    }
}

void UINavigationBar::placeContent() {
    const CGRect b = bounds();
    // The background also covers what lies above the bar (the status bar's strip).
    const CGFloat above = std::max<CGFloat>(0, frame().minY());
    // For a bar 44 high at y 47, the background starts at -47 and is 91 high, so it reaches the
    // top of the parent.
    backgroundView_->setFrame({0, -above, b.width(), b.height() + above});
    // One physical pixel: a scale of 3 makes the line a third of a point high. An unset scale of 0
    // counts as 1, which avoids dividing by zero.
    const CGFloat scale = traitCollection().displayScale > 0 ? traitCollection().displayScale : 1;
    shadowView_->setFrame({0, b.height(), b.width(), 1 / scale});
    contentView_->setFrame({0, 0, b.width(), b.height()});

    auto centreY = [&](CGSize size) { return (b.height() - size.height) / 2; };
    // `leading` moves right and `trailing` moves left as buttons are placed; what remains between
    // them is the title's room.
    CGFloat leading = sideMargin;
    if (backButton_) {
        const CGSize size = backButton_->intrinsicContentSize();
        backButton_->setFrame({itemSpacing, centreY(size), size.width, size.height});
        leading = itemSpacing + size.width + itemSpacing;
    }
    for (const auto& shown : left_) {
        const CGSize size = fittingSize(*shown.view);
        shown.view->setFrame({leading, centreY(size), size.width, size.height});
        leading += size.width + itemSpacing;
    }
    CGFloat trailing = b.width() - sideMargin;
    // Placed from the right edge inwards, so the first right item is the outermost.
    for (const auto& shown : right_) {
        const CGSize size = fittingSize(*shown.view);
        trailing -= size.width;
        shown.view->setFrame({trailing, centreY(size), size.width, size.height});
        trailing -= itemSpacing;
    }
    const std::shared_ptr<UIView> title =
        titleView_ ? titleView_ : std::static_pointer_cast<UIView>(titleLabel_);
    if (!title) return;
    // Buttons that overlap would give a negative room; the title then gets width 0.
    const CGFloat room = std::max<CGFloat>(0, trailing - leading);
    CGSize size = titleLabel_ ? titleLabel_->intrinsicContentSize() : fittingSize(*title);
    size.width = std::min(size.width, room);
    size.height = std::min(size.height, b.height());
    // Centred on the bar when there is room, else in the space between the buttons.
    CGFloat x = (b.width() - size.width) / 2;
    // With a bar 320 wide, `leading` 100, `trailing` 304 and a title 180 wide, the centred x of 70
    // would run into the left buttons, so it becomes 100. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires.
    x = std::clamp(x, leading, std::max(leading, trailing - size.width));
    title->setFrame({x, centreY(size), size.width, size.height});
}

void UINavigationBar::layoutSubviews() {
    UIView::layoutSubviews();
    // Views cannot take subviews while they are being made, so the parts join on the first pass.
    if (!contentView_->superview()) {
        addSubview(backgroundView_);
        addSubview(shadowView_);
        addSubview(contentView_);
    }
    // The views are remade just when something changed, but placed on each pass, since the bar's
    // size or position may be new.
    if (contentDirty_) rebuild();
    placeContent();
}

CGSize UINavigationBar::sizeThatFits(CGSize size) const { return {size.width, height()}; }

// Reads the digits before the first other character: "26.1" gives 26 and the glass height, "18.4"
// gives 18 and the classic one. A version that does not start with a digit counts as 0 and gets
// the classic height.
CGFloat UINavigationBar::height() {
    const std::string& version = UIScreen::main()->configuration().systemVersion;
    int major = 0;
    for (char c : version) {
        if (c < '0' || c > '9') break;
        major = major * 10 + (c - '0');
    }
    return major >= 26 ? glassHeight : classicHeight;
}

}  // namespace ui
