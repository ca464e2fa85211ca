/*
 * Builds bar button items from a title, an image, a stock kind, an action or a custom view, and
 * runs them when pressed. Each factory fills a fresh item, mostly through setters that call
 * changed() so that whoever shows the item can redraw it. A press arrives at perform(), which
 * prefers the primary action to the plain closure.
 */
#include "ui/UIBarButtonItem.hpp"

#include "ui/SystemText.hpp"

namespace ui {
namespace {

// The stock items the platform titles rather than draws.
const char* systemTitle(UIBarButtonSystemItem item) {
    switch (item) {
        case UIBarButtonSystemItem::done:
            return "Done";
        case UIBarButtonSystemItem::cancel:
            return "Cancel";
        case UIBarButtonSystemItem::edit:
            return "Edit";
        case UIBarButtonSystemItem::save:
            return "Save";
        case UIBarButtonSystemItem::undo:
            return "Undo";
        case UIBarButtonSystemItem::redo:
            return "Redo";
        default:
            // Null tells make() to try a symbol next.
            return nullptr;
    }
}

const char* systemSymbol(UIBarButtonSystemItem item) {
    switch (item) {
        case UIBarButtonSystemItem::add:
            return "plus";
        case UIBarButtonSystemItem::close:
            return "xmark";
        case UIBarButtonSystemItem::compose:
            return "square.and.pencil";
        case UIBarButtonSystemItem::reply:
            return "arrowshape.turn.up.left";
        case UIBarButtonSystemItem::action:
            return "square.and.arrow.up";
        case UIBarButtonSystemItem::organize:
            return "folder";
        case UIBarButtonSystemItem::bookmarks:
            return "book";
        case UIBarButtonSystemItem::search:
            return "magnifyingglass";
        case UIBarButtonSystemItem::refresh:
            return "arrow.clockwise";
        case UIBarButtonSystemItem::stop:
            return "xmark";
        case UIBarButtonSystemItem::camera:
            return "camera";
        case UIBarButtonSystemItem::trash:
            return "trash";
        case UIBarButtonSystemItem::play:
            return "play.fill";
        case UIBarButtonSystemItem::pause:
            return "pause.fill";
        case UIBarButtonSystemItem::rewind:
            return "backward.fill";
        case UIBarButtonSystemItem::fastForward:
            return "forward.fill";
        default:
            // A kind with neither title nor symbol leaves make() with an item that has no text and
            // no image.
            return nullptr;
    }
}

// Glyphs for the stock icons whose symbol the app does not ship.
const char* systemGlyph(UIBarButtonSystemItem item) {
    switch (item) {
        case UIBarButtonSystemItem::add:
            return "+";
        case UIBarButtonSystemItem::close:
        case UIBarButtonSystemItem::stop:
            return "\u2715";
        default:
            // The bullet serves the kinds without a glyph of their own, for example trash.
            return "\u2022";
    }
}

}  // namespace

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::make(std::string title, UIBarButtonItemStyle style,
                                                       Action action) {
    auto item = make();
    item->setTitle(std::move(title));
    item->style = style;
    item->action = std::move(action);
    return item;
}

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::make(UIImage image, UIBarButtonItemStyle style,
                                                       Action action) {
    auto item = make();
    item->setImage(std::move(image));
    item->style = style;
    item->action = std::move(action);
    return item;
}

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::make(UIBarButtonSystemItem systemItem, Action action) {
    auto item = make();
    item->systemItem_ = systemItem;
    item->action = std::move(action);
    // The order is title, symbol, glyph. `done` becomes "Done" through systemText() and also gets
    // the done style; `trash` gets the "trash" symbol, or the bullet as its title when no such
    // image is found.
    if (const char* title = systemTitle(systemItem)) {
        item->setTitle(systemText(title));
        if (systemItem == UIBarButtonSystemItem::done) item->style = UIBarButtonItemStyle::done;
    } else if (const char* symbol = systemSymbol(systemItem)) {
        if (auto image = UIImage::systemName(symbol))
            item->setImage(std::move(image));
        else
            item->setTitle(systemGlyph(systemItem));
    }
    return item;
}

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::make(std::shared_ptr<UIAction> primaryAction) {
    auto item = make();
    item->setPrimaryAction(std::move(primaryAction));
    return item;
}

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::makeCustom(std::shared_ptr<UIView> customView) {
    auto item = make();
    item->setCustomView(std::move(customView));
    return item;
}

void UIBarButtonItem::setPrimaryAction(std::shared_ptr<UIAction> action) {
    primaryAction_ = std::move(action);
    // Title and image are copied here, so later edits to the action do not show until it is set
    // again. A null action leaves the current title and image in place.
    if (primaryAction_) {
        setTitle(primaryAction_->title);
        setImage(primaryAction_->image);
    }
    // Reported even when title and image stay equal, because their setters are silent then and the
    // action itself may be new.
    changed();
}

void UIBarButtonItem::setCustomView(std::shared_ptr<UIView> view) {
    // Setting the same view again is not a change and causes no redraw.
    if (view == customView_) return;
    customView_ = std::move(view);
    changed();
}

void UIBarButtonItem::setTintColor(std::optional<UIColor> color) {
    if (color == tintColor_) return;
    tintColor_ = std::move(color);
    changed();
}

void UIBarButtonItem::perform() {
    if (!isEnabled()) return;
    // The action may drop the last outside reference to this item, for instance by replacing the
    // bar's items. This reference keeps the item alive until perform() returns, and it requires
    // that a shared pointer owns the item.
    auto keep = shared_from_this();
    // With a primary action present, the plain `action` is not run.
    if (primaryAction_) {
        primaryAction_->perform(nullptr);
        return;
    }
    if (action) {
        auto run = action;  // the action may replace itself
        run(*this);
    }
}

}  // namespace ui
