/*
 * Builds the button's views once, then maps a model onto them. `make` attaches the press gesture
 * and calls `build`; `configure` refills the title stack, stores the colours, then applies
 * availability and size. `applyAvailableLook` derives the look from the stored colours, `blurred_`
 * and `isLoading_`, so setters that change the title or image call it again. Loading and highlight
 * sit on top of that look: loading switches interaction off and on, and highlight is ignored while
 * interaction is off. `prepareForReuse` strips content and stored colours before the next
 * `configure`.
 */
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"

#include "Core/Theme/ColorLightening.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Blur/CustomIntensityVisualEffectView.hpp"
#include "Presentation/SharedElements/Views/Blur/LocalDynamicBlurView.hpp"
#include "imageloader/DownsamplingImageProcessor.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat progressTrackAlpha = 0.3;
constexpr ui::CGFloat titleInset = 14;
constexpr foundation::TimeInterval imageDownloadTimeout = 30;

// Both views must already share an ancestor, since constraints between unrelated views cannot be
// activated; callers therefore insert the view before pinning it.
void pin(ui::UIView& view, ui::UIView& to) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({view.topAnchor().constraintEqualTo(to.topAnchor()),
                                      view.bottomAnchor().constraintEqualTo(to.bottomAnchor()),
                                      view.leadingAnchor().constraintEqualTo(to.leadingAnchor()),
                                      view.trailingAnchor().constraintEqualTo(to.trailingAnchor())});
}

}  // namespace

BottomButton::BottomButton(Private)
    : titleStackView_(ui::UIStackView::make(std::vector<std::shared_ptr<ui::UIView>>{})),
      titleLabel_(ui::UILabel::make()),
      imageView_(URLImageView::make()),
      loaderView_(ui::UIActivityIndicatorView::make(ui::UIActivityIndicatorViewStyle::medium)),
      progressView_(std::make_shared<ui::UIProgressView>(ui::UIProgressViewStyle::bar)) {}

std::shared_ptr<BottomButton> BottomButton::make() {
    // The gesture and `build` run here and not in the constructor, because `shared_from_this`
    // works only once a shared pointer owns the button.
    auto button = std::make_shared<BottomButton>(Private{});
    button->addHighlightingGesture(GestureRecognizerType::default_, nullptr);
    button->build();
    return button;
}

void BottomButton::addHighlightingGesture(GestureRecognizerType mode, std::function<void()> action) {
    // The gesture callbacks hold the button weakly, as the button outlives or owns the gesture and
    // a strong capture would keep it alive.
    std::weak_ptr<BottomButton> weak = std::static_pointer_cast<BottomButton>(shared_from_this());
    auto release = [weak](ui::UIGestureRecognizer&) {
        if (auto button = weak.lock()) button->setHighlighted(false);
    };
    PressStateAnimatable::addHighlighting(shared_from_this(), mode,
                                          {.onBegan =
                                               [weak](ui::UIGestureRecognizer&) {
                                                   if (auto button = weak.lock())
                                                       button->setHighlighted(true);
                                               },
                                           .onEnded =
                                               [weak, action = std::move(action)](ui::UIGestureRecognizer&) {
                                                   // The locked pointer stays in scope until the end,
                                                   // so the button survives an `action` that drops its
                                                   // last other owner.
                                                   auto button = weak.lock();
                                                   if (!button) return;
                                                   // The highlight is released before `action` runs. If
                                                   // `action` calls `setLoading(true)`, interaction
                                                   // goes off, and a release after that would be
                                                   // ignored by `setHighlighted`, leaving the pressed
                                                   // look in place.
                                                   button->setHighlighted(false);
                                                   if (action) action();
                                               },
                                           .onCancelled = release},
                                          PressStateAnimatable::defaultPressScale(),
                                          PressStateAnimatable::highlightDuration);
}

void BottomButton::build() {
    accessibilityTraits = ui::UIAccessibilityTraits::button;
    setTranslatesAutoresizingMaskIntoConstraints(false);
    heightConstraint_ = heightAnchor().constraintEqualToConstant(regularHeight);
    heightConstraint_->setActive(true);
    // Created inactive with a placeholder of 0: until `applyState` activates it for a custom
    // width, the button's width is left to its surroundings.
    widthConstraint_ = widthAnchor().constraintEqualToConstant(0);
    titleStackView_->setSpacing(titleSpacing);
    titleStackView_->setAlignment(ui::UIStackViewAlignment::center);
    titleStackView_->setBackgroundColor(ui::UIColor::clear());
    // The stack covers the middle of the button, so it must let touches through to the button's
    // own gesture.
    titleStackView_->isUserInteractionEnabled = false;
    titleLabel_->setFont(Fonts::smallTitle());
    titleLabel_->setTextColor(ui::UIColor::white());
    titleLabel_->setTextAlignment(ui::NSTextAlignment::center);
    imageView_->setClipsToBounds(true);
    imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The constraints are kept so that `setImageSide` can resize the image later without building
    // new ones.
    imageWidth_ = imageView_->widthAnchor().constraintEqualToConstant(imageSide);
    imageHeight_ = imageView_->heightAnchor().constraintEqualToConstant(imageSide);
    ui::NSLayoutConstraint::activate({imageWidth_, imageHeight_});
    // `stopAnimating` hides the spinner at once, which is why `setLoading` calls it only after the
    // fade has ended.
    loaderView_->setHidesWhenStopped(true);
    loaderView_->setAlpha(0);
    progressView_->setProgressTintColor(Palette::accent());
    progressView_->setTrackTintColor(Palette::accentTrack());
    addSubview(titleStackView_);
    titleStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Centring plus a minimum leading inset also limits the trailing side: in a button 200 points
    // wide, the stack can grow to 200 - 2 * 14 = 172 points.
    ui::NSLayoutConstraint::activate(
        {titleStackView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
         titleStackView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
         titleStackView_->leadingAnchor().constraintGreaterThanOrEqualTo(leadingAnchor(), titleInset),
         titleStackView_->topAnchor().constraintGreaterThanOrEqualTo(topAnchor())});
    addSubview(loaderView_);
    loaderView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({loaderView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
                                      loaderView_->centerYAnchor().constraintEqualTo(centerYAnchor())});
}

std::optional<ui::CGFloat> BottomButton::widthConstant() const {
    // An inactive constraint still has a constant, so the active flag, not the value, tells
    // whether a fixed width applies.
    if (!widthConstraint_->isActive()) return std::nullopt;
    return widthConstraint_->constant();
}

void BottomButton::ensureTitleLabel() {
    const auto& arranged = titleStackView_->arrangedSubviews();
    if (std::find(arranged.begin(), arranged.end(), titleLabel_) == arranged.end())
        titleStackView_->addArrangedSubview(titleLabel_);
}

void BottomButton::ensureImageView() {
    const auto& arranged = titleStackView_->arrangedSubviews();
    // The image belongs in front of the title, so it is looked for at index 0 and inserted there,
    // whichever of the two was added first.
    if (!arranged.empty() && arranged.front() == imageView_) return;
    titleStackView_->insertArrangedSubview(imageView_, 0);
}

void BottomButton::ensureProgressView() {
    // Having a superview marks the bar as installed, so repeated calls do not add a second set of
    // constraints. `prepareForReuse` removes it, and the next call installs it afresh.
    if (progressView_->superview()) return;
    insertSubview(progressView_, 0);
    progressView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({progressView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
                                      progressView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
                                      progressView_->bottomAnchor().constraintEqualTo(bottomAnchor())});
}

void BottomButton::setImageSide(ui::CGFloat side) {
    imageWidth_->setConstant(side);
    imageHeight_->setConstant(side);
}

void BottomButton::configure(const BottomButtonModel& model) {
    // The loop walks a copy, because removing a view changes the stack's own list. Taking a view
    // out of the arranged list does not remove it as a subview, hence the second call.
    for (const auto& view : std::vector(titleStackView_->arrangedSubviews())) {
        titleStackView_->removeArrangedSubview(view);
        view->removeFromSuperview();
    }
    applyImage(model);
    if (model.text || model.attributedText) ensureTitleLabel();
    applyTitle(model);
    if (model.blurred) {
        blurred_ = true;
        applyBlur(*model.blurred);
    } else {
        blurred_ = false;
        // These two colours are what `applyAvailableLook` returns to after dimming or a press. A
        // blurred button shows its state through the blur's alpha instead, so they are not written
        // in that branch.
        enabledColor_ = model.backgroundColor;
        textColor_ = model.textColor;
    }
    setBackgroundColor(model.backgroundColor);
    layer()->setBorderColor(model.borderColor.resolvedColor(traitCollection()).cgColor());
    layer()->setBorderWidth(model.borderWidth);
    titleLabel_->setTextColor(model.textColor);
    if (model.imageColor) imageView_->setTintColor(model.imageColor);
    if (model.loaderStyle) loaderView_->setStyle(*model.loaderStyle);
    // The disabled colours and the interaction flag must be stored before `updateAvailability`,
    // which reads the colours through `applyAvailableLook`.
    disabledColor_ = model.disabledColor;
    disabledTextColor_ = model.disabledTextColor;
    isInteractionEnabled_ = model.isInteractionEnabled.value_or(true);
    updateAvailability(isInteractionEnabled_);
    // Runs after `applyTitle` and the image tint on purpose: the state may replace the title font,
    // and the mini and custom kinds turn the image tint white.
    applyState(model);
    layoutIfNeeded();
}

void BottomButton::applyImage(const BottomButtonModel& model) {
    // With neither source the image view is not added to the stack, so no gap is left beside the
    // title. If both are given, the local image wins and nothing is loaded.
    if (!model.image && !model.imageURL) return;
    ensureImageView();
    if (model.image) {
        imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
        imageView_->setImage(*model.image);
        return;
    }
    // Read in `layoutSubviews`, which rounds the image there because the radius depends on its
    // laid-out height.
    roundImage_ = true;
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    imageView_->setAlpha(1);
    imageloader::ImageOptions options;
    options.downloader =
        AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, imageDownloadTimeout);
    // The processor gets a size in pixels, so the side in points is multiplied by the screen
    // scale: 24 points at scale 3 is 72 by 72.
    options.processor = std::make_shared<imageloader::DownsamplingImageProcessor>(ui::CGSize{
        remoteImageSide * ui::UIScreen::main()->scale(), remoteImageSide * ui::UIScreen::main()->scale()});
    URLImageView::load(imageView_, *model.imageURL, std::move(options));
}

void BottomButton::applyTitle(const BottomButtonModel& model) {
    if (model.attributedText) {
        // Zero lines means no limit. The limit is lifted only when the text has a line break, and
        // `prepareForReuse` puts it back to 1.
        if (model.attributedText->string().find('\n') != std::string::npos) titleLabel_->setNumberOfLines(0);
        titleLabel_->setAttributedText(*model.attributedText);
        return;
    }
    if (model.font) titleLabel_->setFont(*model.font);
    if (!model.text) {
        titleLabel_->setText("");
        return;
    }
    // Keeps the first word: "Get it now" becomes "Get". Without a space, `find` returns `npos` and
    // `substr` yields the whole text, so "Done" stays "Done".
    titleLabel_->setText(model.showOnlyUntilSpacing ? model.text->substr(0, model.text->find(' '))
                                                    : *model.text);
}

void BottomButton::applyBlur(const BottomButtonBlur& blur) {
    // Stored apart from the view's alpha, which pressing and disabling change, so that the resting
    // value can be restored.
    blurAlpha_ = blur.alpha;
    if (const auto* custom = std::get_if<BottomButtonBlur::CustomBlur>(&blur.style)) {
        // The cast gives null both when there is no blur yet and when the current one is of the
        // other kind; in either case a new view replaces it. A view of the right kind is kept and
        // updated.
        auto view = std::dynamic_pointer_cast<LocalDynamicBlurView>(blurredView_);
        const bool radiusChanged = !view || view->blurRadius() != custom->blurRadius;
        if (!view) {
            view = LocalDynamicBlurView::make();
            view->iterations = 1;
            view->blendMode = ui::CGBlendMode::softLight;
            view->setBackgroundColor(ui::UIColor::clear());
            if (blurredView_) blurredView_->removeFromSuperview();
            blurredView_ = view;
            // Index 0 puts the blur behind the title stack and the spinner.
            insertSubview(view, 0);
            pin(*view, *this);
        }
        view->setBlurRadius(custom->blurRadius);
        view->rendering = custom->rendering;
        view->setTrackingMode(custom->trackingMode);
        view->blendColor = custom->blendColor;
        // A new or changed radius starts invisible. `configure` calls `updateAvailability` next,
        // and for an available button that raises the alpha to `blurAlpha_`: at once on the first
        // update, animated on later ones.
        view->setAlpha(radiusChanged ? 0 : blur.alpha);
        return;
    }
    const auto& apple = std::get<BottomButtonBlur::AppleBlur>(blur.style);
    auto view = std::dynamic_pointer_cast<CustomIntensityVisualEffectView>(blurredView_);
    if (!view) {
        view = CustomIntensityVisualEffectView::make(apple.effect, apple.intensity, apple.backgroundColor);
        view->setClipsToBounds(true);
        if (blurredView_) blurredView_->removeFromSuperview();
        blurredView_ = view;
        insertSubview(view, 0);
        pin(*view, *this);
    } else {
        view->update(apple.effect, apple.intensity, std::nullopt);
    }
    view->setAlpha(blur.alpha);
}

void BottomButton::applyState(const BottomButtonModel& model) {
    const auto& state = model.state;
    switch (state.kind) {
        case BottomButtonState::Kind::regular:
            widthConstraint_->setActive(false);
            heightConstraint_->setConstant(regularHeight);
            // `applyTitle` may have set the model's font already, so it is chosen again here. With
            // an attributed title the model's font is passed over in favour of the default.
            titleLabel_->setFont(model.font && !model.attributedText ? *model.font : Fonts::smallTitle());
            if (model.imageSide) setImageSide(*model.imageSide);
            if (model.progress) {
                ensureProgressView();
                progressView_->setProgress(*model.progress);
            }
            // Returning here skips the white tint below, so a regular button keeps the model's
            // `imageColor`.
            return;
        case BottomButtonState::Kind::mini:
            titleLabel_->setFont(Fonts::normalSubtitle());
            widthConstraint_->setActive(false);
            heightConstraint_->setConstant(miniHeight);
            if (model.imageURL) setImageSide(remoteImageSide);
            break;
        case BottomButtonState::Kind::custom:
            heightConstraint_->setConstant(state.height);
            // The constant is set before activation, so the placeholder or an earlier width does
            // not take part in layout. A state without a width releases the constraint.
            if (state.width) widthConstraint_->setConstant(*state.width);
            widthConstraint_->setActive(state.width.has_value());
            // An explicit side wins; otherwise an image from an address gets 24 points, and a
            // local one keeps its current side.
            if (model.imageSide)
                setImageSide(*model.imageSide);
            else if (model.imageURL)
                setImageSide(remoteImageSide);
            break;
    }
    imageView_->setTintColor(ui::UIColor::white());
}

void BottomButton::applyAvailableLook(bool available) {
    if (available) {
        if (blurred_ && blurredView_) {
            blurredView_->setAlpha(blurAlpha_);
        } else {
            setBackgroundColor(enabledColor_);
            if (textColor_) titleLabel_->setTextColor(*textColor_);
        }
        return;
    }
    if (blurred_) {
        // A disabled blurred button loses its background, but while loading the blur stays, so the
        // spinner still has something behind it.
        if (blurredView_ && !isLoading_) blurredView_->setAlpha(0);
        return;
    }
    if (isLoading_ && loadingBGColor_) {
        setBackgroundColor(loadingBGColor_);
    } else if (disabledColor_) {
        setBackgroundColor(disabledColor_);
        // The disabled text colour counts only together with a disabled background. Without that
        // background, the normal colours are used at alpha 0.48.
        if (disabledTextColor_) titleLabel_->setTextColor(*disabledTextColor_);
    } else {
        if (textColor_) titleLabel_->setTextColor(textColor_->withAlphaComponent(dimmedAlpha));
        if (enabledColor_) setBackgroundColor(enabledColor_->withAlphaComponent(dimmedAlpha));
    }
}

void BottomButton::updateAvailability(bool available) {
    // This switches touches but leaves `isInteractionEnabled_` alone; `configure` and `setLoading`
    // write that flag themselves before calling.
    isUserInteractionEnabled = available;
    // The first look is set directly, so a new button does not fade in from its unstyled state.
    // Later changes take 0.3 seconds.
    if (isFirstUpdate_) {
        isFirstUpdate_ = false;
        applyAvailableLook(available);
        return;
    }
    std::weak_ptr<BottomButton> weak = std::static_pointer_cast<BottomButton>(shared_from_this());
    ui::UIView::animate(availabilityDuration, [weak, available] {
        if (auto button = weak.lock()) button->applyAvailableLook(available);
    });
}

}  // namespace zova

namespace zova {

void BottomButton::setTitle(const std::optional<std::string>& title, const std::optional<std::string>& value,
                            bool animated) {
    ensureTitleLabel();
    std::string text = title.value_or("");
    // An empty value adds no trailing space: "Buy" with "2" gives "Buy 2", while "Buy" with ""
    // stays "Buy".
    if (value && !value->empty()) text += " " + *value;
    auto apply = [this, text] {
        titleLabel_->setText(text);
        applyAvailableLook(isInteractionEnabled_);
        // Layout runs inside the closure, so in the animated case the size change caused by the
        // new text is animated too.
        layoutIfNeeded();
    };
    if (animated)
        ui::UIView::animate(availabilityDuration, apply);
    else
        apply();
}

void BottomButton::setAttributedTitle(const ui::NSAttributedString& title) {
    ensureTitleLabel();
    titleLabel_->setAttributedText(title);
    applyAvailableLook(isInteractionEnabled_);
    layoutIfNeeded();
}

void BottomButton::setImage(const ui::UIImage& image) {
    ensureImageView();
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    imageView_->setImage(image);
    applyAvailableLook(isInteractionEnabled_);
    layoutIfNeeded();
}

void BottomButton::setProgress(float progress) {
    ensureProgressView();
    progressView_->setProgress(progress, true);
}

void BottomButton::setHighlighted(bool highlighted) {
    // Repeated events start no new animation. With interaction off, both press and release are
    // dropped, so `isHighlighted_` keeps its value.
    if (highlighted == isHighlighted_ || !isInteractionEnabled_) return;
    isHighlighted_ = highlighted;
    std::weak_ptr<BottomButton> weak = std::static_pointer_cast<BottomButton>(shared_from_this());
    ui::UIView::animate(highlightDuration, [weak, highlighted] {
        auto button = weak.lock();
        if (!button) return;
        if (!highlighted) {
            button->titleStackView_->setAlpha(1);
            // Passing true is right here because the guard above has already returned for a button
            // with interaction off.
            button->applyAvailableLook(true);
            return;
        }
        button->titleStackView_->setAlpha(pressedTitleAlpha);
        // The pressed alpha is a multiple of the resting one, 0.6 * 1.25 = 0.75, so it does not
        // build up over repeated presses.
        if (button->blurred_ && button->blurredView_)
            button->blurredView_->setAlpha(button->blurAlpha_ * pressedBlurFactor);
        else if (button->enabledColor_)
            button->setBackgroundColor(
                lighter(*button->enabledColor_, pressedDarkening).value_or(*button->enabledColor_));
    });
}

void BottomButton::setLoading(bool loading) {
    // Must be set before `updateAvailability`, because `applyAvailableLook` reads it to decide
    // whether the blur stays visible.
    isLoading_ = loading;
    const auto options = ui::UIViewAnimationOptions::beginFromCurrentState;
    if (loading) {
        isInteractionEnabled_ = false;
        updateAvailability(false);
        // The shrunken start is set outside the animation, so the spinner grows from an eighth of
        // its size to full size while the title fades out.
        loaderView_->setTransform(ui::CGAffineTransform::scale(loaderStartScale, loaderStartScale));
        loaderView_->startAnimating();
        ui::UIView::animate(loadingDuration, 0, options, [this] {
            titleStackView_->setAlpha(0);
            loaderView_->setAlpha(1);
            loaderView_->setTransform(ui::CGAffineTransform::identity());
        });
        return;
    }
    isInteractionEnabled_ = true;
    updateAvailability(true);
    std::weak_ptr<BottomButton> weak = std::static_pointer_cast<BottomButton>(shared_from_this());
    ui::UIView::animate(
        loadingDuration, 0, options,
        [this] {
            loaderView_->setAlpha(0);
            titleStackView_->setAlpha(1);
        },
        [weak](bool) {
            if (auto button = weak.lock()) {
                // Stopping waits for the end of the fade, since the spinner would otherwise vanish
                // at the first frame.
                button->loaderView_->stopAnimating();
                button->loaderView_->setTransform(ui::CGAffineTransform::identity());
            }
        });
}

void BottomButton::prepareForReuse() {
    if (blurredView_) blurredView_->removeFromSuperview();
    blurredView_.reset();
    setBackgroundColor(std::nullopt);
    imageView_->setImage(std::nullopt);
    titleLabel_->setText("");
    titleLabel_->setAttributedText(std::nullopt);
    titleLabel_->setNumberOfLines(1);
    isInteractionEnabled_ = true;
    isUserInteractionEnabled = true;
    isHighlighted_ = false;
    // `setLoading(false)` also brings back the title's alpha and fades out the spinner, neither of
    // which is reset elsewhere in this method.
    if (isLoading_) setLoading(false);
    blurred_ = false;
    blurAlpha_ = 1;
    textColor_.reset();
    enabledColor_.reset();
    disabledColor_.reset();
    disabledTextColor_.reset();
    loadingBGColor_.reset();
    progressView_->removeFromSuperview();
    for (const auto& view : std::vector(titleStackView_->arrangedSubviews())) {
        titleStackView_->removeArrangedSubview(view);
        view->removeFromSuperview();
    }
}

void BottomButton::layoutSubviews() {
    UIView::layoutSubviews();
    // Half the height gives fully round ends: 24 at the regular height of 48, 20 at the mini
    // height of 40. It is worked out on each layout pass, so it follows `heightConstraint_`.
    const ui::CGFloat radius = bounds().size.height / 2;
    layer()->setCornerRadius(radius);
    layer()->setMasksToBounds(true);
    if (roundImage_) {
        imageView_->layer()->setCornerRadius(imageView_->bounds().size.height / 2);
        imageView_->layer()->setMasksToBounds(true);
    }
    if (blurredView_) {
        blurredView_->layer()->setCornerRadius(radius);
        blurredView_->layer()->setMasksToBounds(true);
    }
}

}  // namespace zova
