/*
 * Shows a placeholder by layering a second, non-editable text view beneath a text view's content,
 * and keeps the two aligned. Once setUpPlaceholder turns mirroring on, the overridden setters pass
 * font, insets and line padding on to the placeholder. Text changes arrive through the setters,
 * the delegate call or the notification and end in refreshPlaceholder, which also moves the
 * optional left view to whichever view is showing. layoutLeftView cuts the same hole in both texts
 * so that they wrap alike.
 */
#include "Presentation/SharedElements/Views/TextField/MultilineTextField.hpp"

#include <algorithm>

#include "Core/Theme/Palette.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

namespace {

// Takes one copy of `path` out of the container's exclusion paths.
void removeExclusion(ui::UITextView& view, const ui::UIBezierPath& path) {
    // Works on a copy of the container that is then set back. Only the first equal path goes, so
    // an equal one added by another caller survives.
    auto container = view.textContainer();
    auto& paths = container.exclusionPaths;
    if (auto found = std::find(paths.begin(), paths.end(), path); found != paths.end()) paths.erase(found);
    // The qualified call picks the base setter, so a MultilineTextField does not run its mirroring
    // for a change of paths.
    view.ui::UITextView::setTextContainer(container);
}

void addExclusion(ui::UITextView& view, const ui::UIBezierPath& path) {
    auto container = view.textContainer();
    container.exclusionPaths.push_back(path);
    view.ui::UITextView::setTextContainer(container);
}

}  // namespace

MultilineTextField::MultilineTextField(Private, const ui::CGRect& frame, const ui::NSTextContainer& container)
    : UITextView(frame, container), placeholderView_(ui::UITextView::make(frame)) {}

MultilineTextField::~MultilineTextField() { stopObserving(); }

std::shared_ptr<MultilineTextField> MultilineTextField::make(const ui::CGRect& frame,
                                                             const ui::NSTextContainer& container) {
    // Setup waits until the shared pointer exists, because weak_from_this would be empty inside
    // the constructor.
    auto field = std::make_shared<MultilineTextField>(Private{}, frame, container);
    field->setUpPlaceholder();
    return field;
}

void MultilineTextField::setUpPlaceholder() {
    auto container = textContainer();
    container.lineFragmentPadding = 0;
    UITextView::setTextContainer(container);
    insertSubview(placeholderView_, 0);
    placeholderView_->setFrame(bounds());
    placeholderView_->autoresizingMask =
        ui::UIViewAutoresizing::flexibleWidth | ui::UIViewAutoresizing::flexibleHeight;
    placeholderView_->setText("");
    placeholderView_->setEditable(false);
    placeholderView_->setSelectable(false);
    placeholderView_->setTextColor(Palette::fixed(Palette::placeholderText()));
    placeholderView_->setBackgroundColor(ui::UIColor::clear());
    const ui::UIResponder* self = this;
    std::weak_ptr<ui::UIResponder> weak = weak_from_this();
    // Observes only this field's own changes, and holds it weakly so that the observer does not
    // keep it alive.
    textDidChange_ = foundation::NotificationCenter::defaultCenter()->addObserver(
        textDidChangeNotification, self, nullptr, [weak](const foundation::Notification&) {
            if (auto field = std::static_pointer_cast<MultilineTextField>(weak.lock()))
                field->refreshPlaceholder();
        });
    // The observations report their initial values at once.
    mirroring_ = true;
    // Setting the field's own values again sends them to the placeholder, which needs mirroring_
    // to be true already; the last call carries over the zero line padding.
    setFont(font());
    setTextContainerInset(textContainerInset());
    setTextContainer(textContainer());
}

void MultilineTextField::stopObserving() {
    textDidChange_.remove();
    mirroring_ = false;
}

void MultilineTextField::willMoveToSuperview(ui::UIView* newSuperview) {
    UITextView::willMoveToSuperview(newSuperview);
    // A null superview means the field is being removed, which ends both the notification and the
    // mirroring.
    if (!newSuperview) stopObserving();
}

void MultilineTextField::setPlaceholder(std::optional<std::string> placeholder) {
    placeholder_ = std::move(placeholder);
    placeholderView_->setText(placeholder_.value_or(""));
}

void MultilineTextField::setPlaceholderColor(ui::UIColor color) {
    placeholderColor_ = std::move(color);
    placeholderView_->setTextColor(placeholderColor_);
}

void MultilineTextField::setPlaceholderAlignment(ui::NSTextAlignment alignment) {
    placeholderAlignment_ = alignment;
    placeholderView_->setTextAlignment(alignment);
}

void MultilineTextField::setPlaceholderScrollEnabled(bool enabled) {
    placeholderScrollEnabled_ = enabled;
    placeholderView_->setScrollEnabled(enabled);
}

void MultilineTextField::setLeftViewOrigin(ui::CGPoint origin) {
    leftViewOrigin_ = origin;
    layoutLeftView();
}

void MultilineTextField::setLeftView(std::shared_ptr<ui::UIView> view) {
    // The old view may sit in the field or in the placeholder, and leaves either one. A null new
    // view just clears the slot and its exclusion path.
    if (leftView_) leftView_->removeFromSuperview();
    leftView_ = std::move(view);
    if (leftView_) addSubview(leftView_);
    layoutLeftView();
    refreshPlaceholder();
}

std::optional<ui::UIImage> MultilineTextField::leftImage() const {
    if (auto imageView = std::dynamic_pointer_cast<ui::UIImageView>(leftView_)) return imageView->image();
    return std::nullopt;
}

void MultilineTextField::setLeftImage(std::optional<ui::UIImage> image) {
    if (!image) {
        setLeftView(nullptr);
        return;
    }
    setLeftView(ui::UIImageView::make(*image));
}

void MultilineTextField::setText(std::string text) {
    UITextView::setText(std::move(text));
    refreshPlaceholder();
}

void MultilineTextField::setAttributedText(std::optional<ui::NSAttributedString> text) {
    UITextView::setAttributedText(std::move(text));
    refreshPlaceholder();
}

void MultilineTextField::setFont(const ui::UIFont& font) {
    UITextView::setFont(font);
    if (mirroring_) placeholderView_->setFont(font);
}

void MultilineTextField::setTextContainerInset(ui::UIEdgeInsets inset) {
    UITextView::setTextContainerInset(inset);
    if (!mirroring_) return;
    placeholderView_->setTextContainerInset(inset);
    // The exclusion path is measured from the inset, so it has to be rebuilt.
    layoutLeftView();
}

void MultilineTextField::setTextContainer(const ui::NSTextContainer& container) {
    UITextView::setTextContainer(container);
    if (!mirroring_) return;
    auto mirrored = placeholderView_->textContainer();
    // Only the line padding is copied; the left view's exclusion path reaches the placeholder
    // through addLeftExclusionPath.
    if (mirrored.lineFragmentPadding == container.lineFragmentPadding) return;
    mirrored.lineFragmentPadding = container.lineFragmentPadding;
    placeholderView_->setTextContainer(mirrored);
}

void MultilineTextField::textViewDidChange(ui::UITextView&) { refreshPlaceholder(); }

void MultilineTextField::refreshPlaceholder() {
    const bool hidden = !text().empty() || !attributedText().string().empty();
    placeholderView_->setHidden(hidden);
    placeholderView_->setContentOffset({0, 0}, false);
    if (!leftView_) return;
    // A subview of a hidden view is not shown, so the left view moves to the field once there is
    // text, and back into the placeholder when the text is empty.
    if (hidden)
        addSubview(leftView_);
    else
        placeholderView_->addSubview(leftView_);
}

void MultilineTextField::layoutLeftView() {
    // The old path goes first, or the text would keep wrapping around the previous position.
    if (leftExclusionPath_) {
        removeLeftExclusionPath(*leftExclusionPath_);
        leftExclusionPath_.reset();
    }
    if (!leftView_) return;
    leftView_->setFrame({leftViewOrigin_, leftView_->bounds().size});
    const auto inset = textContainerInset();
    // Container coordinates begin inside the insets: an origin of (12, 10) with left inset 4 and
    // top inset 8 gives a path at (8, 2).
    auto path = ui::UIBezierPath::rect(
        {{leftViewOrigin_.x - inset.left, leftViewOrigin_.y - inset.top}, leftView_->bounds().size});
    addLeftExclusionPath(path);
    // Kept so that the next layout can find the equal path in both containers and take it out.
    leftExclusionPath_ = std::move(path);
}

void MultilineTextField::addLeftExclusionPath(const ui::UIBezierPath& path) {
    addExclusion(*this, path);
    addExclusion(*placeholderView_, path);
}

void MultilineTextField::removeLeftExclusionPath(const ui::UIBezierPath& path) {
    removeExclusion(*this, path);
    removeExclusion(*placeholderView_, path);
}

}  // namespace zova
