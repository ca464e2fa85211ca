#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Presentation/SharedElements/PageControls/PageControlLayer.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIControl.hpp"
#include "ui/UITapGestureRecognizer.hpp"

namespace zova {

class BasePageControl;

// Hears taps on a page control's elements, with the page the variant reports for the element.
class CHIBasePageControlDelegate {
public:
    virtual ~CHIBasePageControlDelegate() = default;
    virtual void pageControl(BasePageControl& control, int didTapElementAt) = 0;
};

// What a page indicator offers whatever it looks like.
class PageControllable {
public:
    virtual ~PageControllable() = default;
    virtual int numberOfPages() const = 0;
    virtual int currentPage() const = 0;
    virtual double progress() const = 0;
    virtual void setProgress(double progress) = 0;
    virtual void setNumberOfPages(int pages) = 0;
    virtual void setPage(int page, bool animated) = 0;
};

// The shared part of the page-indicator family: a row of round elements, one per page, that
// shows a continuous `progress` (2.5 is half-way from the third page to the fourth). It holds
// the page count and progress, the layout numbers, the colour rules, the animated move to a
// page (one tenth of a page per display frame, on a display link that does not keep the
// control alive), taps and the delegate. Variants build their element layers and draw the
// progress. Create a variant with `make<Variant>()`.
class BasePageControl : public ui::UIControl, public PageControllable {
public:
    template <class Variant>
    static std::shared_ptr<Variant> make(const ui::CGRect& frame = {}) {
        auto control = std::make_shared<Variant>(frame);
        control->startDisplayLink();
        return control;
    }
    explicit BasePageControl(const ui::CGRect& frame = {});
    ~BasePageControl() override;

    std::weak_ptr<CHIBasePageControlDelegate> delegate;

    int numberOfPages() const override { return numberOfPages_; }
    void setNumberOfPages(int pages) override;
    double progress() const override { return progress_; }
    void setProgress(double progress) override;
    // The progress rounded to the nearest page (page 0 while the progress is not finite).
    int currentPage() const override;
    ui::CGFloat padding() const { return padding_; }
    void setPadding(ui::CGFloat padding);
    ui::CGFloat radius() const { return radius_; }
    void setRadius(ui::CGFloat radius);
    ui::CGFloat inactiveTransparency() const { return inactiveTransparency_; }
    void setInactiveTransparency(ui::CGFloat transparency);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides);
    ui::CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(ui::CGFloat width);
    const std::vector<ui::UIColor>& tintColors() const { return tintColors_; }
    // As many colours as pages (or none while there are no pages).
    void setTintColors(std::vector<ui::UIColor> colors);
    const std::optional<ui::UIColor>& currentPageTintColor() const { return currentPageTintColor_; }
    void setCurrentPageTintColor(std::optional<ui::UIColor> color);
    const std::optional<double>& moveToProgress() const { return moveToProgress_; }
    const std::shared_ptr<ui::CADisplayLink>& displayLink() const { return displayLink_; }
    const std::shared_ptr<ui::UITapGestureRecognizer>& tapEvent() const { return tapEvent_; }
    bool enableTouchEvents() const { return enableTouchEvents_; }
    void setEnableTouchEvents(bool enable);

    void startDisplayLink();
    void setPage(int page, bool animated) override;
    void setElementTintColor(const ui::UIColor& color, int index);
    void alignTintColors();
    // One step of the animated move (each display frame).
    void updateFrame();
    virtual void rebuildElements(int count) = 0;
    virtual void applyProgress(double progress) = 0;
    virtual void didTouchWithGesture(ui::UITapGestureRecognizer& /*gesture*/) {}

    // The colour of element i: its own where there is one per page, else the tint.
    ui::UIColor elementColor(int index) const;
    static ui::UIColor interpolatedColor(const ui::UIColor& from, const ui::UIColor& to,
                                         ui::CGFloat fraction);

    ui::CGSize intrinsicContentSize() const override { return sizeThatFits({}); }
    void tintColorDidChange() override { setNeedsLayout(); }

protected:
    // Replaces `layers` by `count` new element layers on the control's layer.
    void replaceLayers(std::vector<std::shared_ptr<PageControlLayer>>& layers, int count);
    // The row's slot frames for k elements of w × h, centred in the bounds.
    std::vector<ui::CGRect> rowFrames(std::size_t k, ui::CGFloat w, ui::CGFloat h,
                                      bool roundUp = false) const;
    ui::CGSize rowSize(std::size_t k, ui::CGFloat w, ui::CGFloat h) const;
    // The common styling of an element: inactive colour, outline, radius and frame.
    void styleElement(PageControlLayer& layer, int index, const ui::CGRect& frame) const;
    void styleActive(PageControlLayer& active, const ui::CGRect& frame) const;
    // Lays out and styles a row of elements (the common rules); the slots it used.
    std::vector<ui::CGRect> styleRow(const std::vector<std::shared_ptr<PageControlLayer>>& layers,
                                     ui::CGFloat w, ui::CGFloat h, bool roundUp = false) const;
    // Rebuilds a row of `count` (+ `extra`) elements with an active layer above it.
    void rebuildWithActive(std::vector<std::shared_ptr<PageControlLayer>>& layers, int count,
                           const std::shared_ptr<PageControlLayer>& active);
    ui::UIColor activeColor() const { return currentPageTintColor_.value_or(tintColor()); }
    // Whether the progress can be drawn over a list of `elements` layers.
    bool drawable(double progress, std::size_t elements) const;
    // The index of the first of `layers` under the tap, if any.
    std::optional<int> hitElement(const std::vector<std::shared_ptr<PageControlLayer>>& layers,
                                  ui::UITapGestureRecognizer& gesture) const;
    void reportTap(int index);

private:
    int numberOfPages_ = 0;
    double progress_ = 0;
    ui::CGFloat padding_ = 5;
    ui::CGFloat radius_ = 10;
    ui::CGFloat inactiveTransparency_ = 0.4;
    bool hidesForSinglePage_ = true;
    ui::CGFloat borderWidth_ = 0;
    std::vector<ui::UIColor> tintColors_;
    std::optional<ui::UIColor> currentPageTintColor_;
    std::optional<double> moveToProgress_;
    std::shared_ptr<ui::CADisplayLink> displayLink_;
    std::shared_ptr<ui::UITapGestureRecognizer> tapEvent_;
    bool enableTouchEvents_ = false;

    void layoutNumbersChanged();
};

}  // namespace zova
