/*
 * Declares the button as a fixed set of subviews plus the state that decides their look. Callers
 * take an instance from `make`, pass a model to `configure`, and may then change title, image,
 * progress or loading one at a time. The constructor creates the subviews, but the constraints
 * come from `build`, which `make` runs, so `heightConstant` and `widthConstant` need a button
 * obtained that way. Colours and blur alpha are stored apart from the views, because dimming and
 * pressing overwrite what the views show.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/SharedElements/PressEffects/GestureRecognizerType.hpp"
#include "Presentation/SharedElements/PressEffects/SelfPressingView.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButtonModel.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIActivityIndicatorView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIProgressView.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The app's large rounded call-to-action (confirm, share, not now): a view, not a control.
// Everything it shows comes from one `BottomButtonModel`: a title (plain or attributed), an
// image (local or from an address, optionally round), a progress bar, a blurred background and
// a spinner; it dims itself while unavailable. Taps come from its press highlight.
class BottomButton : public ui::UIView, public SelfPressingView {
public:
    static constexpr ui::CGFloat regularHeight = 48;
    static constexpr ui::CGFloat miniHeight = 40;
    static constexpr ui::CGFloat titleSpacing = 12;
    static constexpr ui::CGFloat imageSide = 20;
    // Used twice for an image from an address: as its side in the mini and custom states, and,
    // times the screen scale, as the size it is downsampled to.
    static constexpr ui::CGFloat remoteImageSide = 24;
    static constexpr double availabilityDuration = 0.3;
    static constexpr double highlightDuration = 0.1;
    static constexpr double loadingDuration = 0.25;
    // Applies to the text and background colours when the model gives no disabled colour.
    static constexpr ui::CGFloat dimmedAlpha = 0.48;
    static constexpr ui::CGFloat pressedTitleAlpha = 0.6;
    // A factor on `blurAlpha_`, not an alpha of its own.
    static constexpr ui::CGFloat pressedBlurFactor = 1.25;
    // Handed to `lighter` as a negative amount, so the same helper darkens the colour.
    static constexpr ui::CGFloat pressedDarkening = -10;
    static constexpr ui::CGFloat loaderStartScale = 1.0 / 8;

    struct Private {};
    explicit BottomButton(Private);
    // init(): the button with its plain press highlight (no action).
    static std::shared_ptr<BottomButton> make();

    // Press highlight of `mode` whose release runs `action`; the button shows its pressed look
    // while the finger is down.
    void addHighlightingGesture(GestureRecognizerType mode, std::function<void()> action);

    void configure(const BottomButtonModel& model);
    // Changes touch handling and the look, but not the value `isInteractionEnabled` returns.
    void updateAvailability(bool available);
    void setTitle(const std::optional<std::string>& title, const std::optional<std::string>& value,
                  bool animated);
    void setAttributedTitle(const ui::NSAttributedString& title);
    void setImage(const ui::UIImage& image);
    void setProgress(float progress);
    void setHighlighted(bool highlighted);
    void setLoading(bool loading);
    void prepareForReuse();

    bool isInteractionEnabled() const { return isInteractionEnabled_; }
    bool isHighlighted() const { return isHighlighted_; }
    bool isLoading() const { return isLoading_; }
    bool isBlurred() const { return blurred_; }
    bool roundImage() const { return roundImage_; }
    const std::shared_ptr<ui::UIStackView>& titleStackView() const { return titleStackView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<URLImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UIActivityIndicatorView>& loaderView() const { return loaderView_; }
    const std::shared_ptr<ui::UIProgressView>& progressView() const { return progressView_; }
    const std::shared_ptr<ui::UIView>& blurredView() const { return blurredView_; }
    ui::CGFloat heightConstant() const { return heightConstraint_->constant(); }
    // Empty unless a custom state has fixed the width.
    std::optional<ui::CGFloat> widthConstant() const;

    void layoutSubviews() override;

private:
    // The flag the press highlight and the content setters go by, separate from the view's own
    // `isUserInteractionEnabled`.
    bool isInteractionEnabled_ = true;
    bool isHighlighted_ = false;
    bool isLoading_ = false;
    bool roundImage_ = false;
    bool blurred_ = false;
    ui::CGFloat blurAlpha_ = 1;
    // This and `enabledColor_` are written by `configure` for a model without a blur; they are the
    // values restored after a press or a disabled spell.
    std::optional<ui::UIColor> textColor_;
    std::optional<ui::UIColor> enabledColor_;
    std::optional<ui::UIColor> disabledColor_;
    std::optional<ui::UIColor> disabledTextColor_;
    std::optional<ui::UIColor> loadingBGColor_;
    // True until the first `updateAvailability`, which skips the animation. `prepareForReuse` does
    // not set it again, so a reused button animates.
    bool isFirstUpdate_ = true;
    std::shared_ptr<ui::UIStackView> titleStackView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<URLImageView> imageView_;
    std::shared_ptr<ui::UIActivityIndicatorView> loaderView_;
    std::shared_ptr<ui::UIProgressView> progressView_;
    // Null, or one of the two blur kinds; `applyBlur` finds out which with a dynamic cast and
    // keeps at most one installed.
    std::shared_ptr<ui::UIView> blurredView_;
    std::shared_ptr<ui::NSLayoutConstraint> heightConstraint_;
    std::shared_ptr<ui::NSLayoutConstraint> widthConstraint_;
    std::shared_ptr<ui::NSLayoutConstraint> imageWidth_;
    std::shared_ptr<ui::NSLayoutConstraint> imageHeight_;

    void build();
    void applyImage(const BottomButtonModel& model);
    void applyTitle(const BottomButtonModel& model);
    void applyBlur(const BottomButtonBlur& blur);
    void applyState(const BottomButtonModel& model);
    void applyAvailableLook(bool available);
    void ensureTitleLabel();
    void ensureImageView();
    void ensureProgressView();
    void setImageSide(ui::CGFloat side);
};

}  // namespace zova
