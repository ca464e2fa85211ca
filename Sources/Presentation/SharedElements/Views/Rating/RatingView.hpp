#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/SharedElements/Views/Rating/RatingViewSettings.hpp"
#include "ui/CATextLayer.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The star rating control: a row of stars filled by a fractional rating, optionally followed by
// a short text, drawn with layers only. A finger touching or sliding over the stars sets the
// rating (reported while it moves and when it lifts); assistive technologies step it up and down.
// Every change of the rating, text, settings or a mirror rebuilds the layers at once.
class RatingView : public ui::UIView {
public:
    // A value no touch produces, so the next moving touch always reports.
    static constexpr double noReportedRating = -123.192;

    explicit RatingView(RatingViewSettings settings = {}, const ui::CGRect& frame = {});
    static std::shared_ptr<RatingView> make(RatingViewSettings settings = {}, const ui::CGRect& frame = {}) {
        return std::make_shared<RatingView>(std::move(settings), frame);
    }

    double rating() const { return rating_; }
    void setRating(double rating);
    const std::optional<std::string>& text() const { return text_; }
    void setText(std::optional<std::string> text);
    const RatingViewSettings& settings() const { return settings_; }
    void setSettings(RatingViewSettings settings);
    ui::CGSize viewSize() const { return viewSize_; }

    // Called with the rating under the finger; with `rating` when a touch ends or is cancelled
    // and after an accessibility step.
    std::function<void(double)> didTouchRatingView;
    std::function<void(double)> didFinishTouchingRatingView;
    double previousRatingForDidTouchCallback = noReportedRating;

    // Mirrors of settings fields: each setter writes its settings field (and rebuilds); each
    // getter returns the value last given to the mirror.
    int totalStars() const { return mirrors_.totalStars; }
    void setTotalStars(int count);
    double starSize() const { return mirrors_.starSize; }
    void setStarSize(double size);
    const ui::UIColor& filledColor() const { return mirrors_.filledColor; }
    void setFilledColor(ui::UIColor color);
    const ui::UIColor& emptyColor() const { return mirrors_.emptyColor; }
    void setEmptyColor(ui::UIColor color);
    const ui::UIColor& emptyBorderColor() const { return mirrors_.emptyBorderColor; }
    void setEmptyBorderColor(ui::UIColor color);
    double emptyBorderWidth() const { return mirrors_.emptyBorderWidth; }
    void setEmptyBorderWidth(double width);
    const ui::UIColor& filledBorderColor() const { return mirrors_.filledBorderColor; }
    void setFilledBorderColor(ui::UIColor color);
    double filledBorderWidth() const { return mirrors_.filledBorderWidth; }
    void setFilledBorderWidth(double width);
    double starMargin() const { return mirrors_.starMargin; }
    void setStarMargin(double margin);
    // 2 is precise, 1 half, anything else full.
    int fillMode() const { return mirrors_.fillMode; }
    void setFillMode(int mode);
    double textSize() const { return mirrors_.textSize; }
    void setTextSize(double size);
    double textMargin() const { return mirrors_.textMargin; }
    void setTextMargin(double margin);
    const ui::UIColor& textColor() const { return mirrors_.textColor; }
    void setTextColor(ui::UIColor color);
    bool updateOnTouch() const { return mirrors_.updateOnTouch; }
    void setUpdateOnTouch(bool update);
    double minTouchRating() const { return mirrors_.minTouchRating; }
    void setMinTouchRating(double rating);
    const std::optional<ui::UIImage>& filledImage() const { return mirrors_.filledImage; }
    void setFilledImage(std::optional<ui::UIImage> image);
    const std::optional<ui::UIImage>& emptyImage() const { return mirrors_.emptyImage; }
    void setEmptyImage(std::optional<ui::UIImage> image);

    void rebuildLayers();
    // For reuse in a cell: the next moving touch reports even on the last reported rating.
    void resetTouchReporting() { previousRatingForDidTouchCallback = noReportedRating; }

    ui::CGSize intrinsicContentSize() const override { return viewSize_; }
    // Small views still take touches over at least 44 × 44 points.
    bool pointInside(ui::CGPoint point) const override;
    bool gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) override;
    void touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void accessibilityIncrement() override;
    void accessibilityDecrement() override;

private:
    struct Mirrors {
        int totalStars = 5;
        double starSize = 20;
        ui::UIColor filledColor = ratingDefaultStarColor();
        ui::UIColor emptyColor = ui::UIColor::clear();
        ui::UIColor emptyBorderColor = ratingDefaultStarColor();
        double emptyBorderWidth = ratingDefaultBorderWidth();
        ui::UIColor filledBorderColor = ratingDefaultStarColor();
        double filledBorderWidth = ratingDefaultBorderWidth();
        double starMargin = 5;
        int fillMode = 0;
        double textSize = ratingDefaultTextFont().pointSize();
        double textMargin = 5;
        ui::UIColor textColor = ratingDefaultTextColor();
        bool updateOnTouch = true;
        double minTouchRating = 1;
        std::optional<ui::UIImage> filledImage;
        std::optional<ui::UIImage> emptyImage;
    };

    double rating_ = 2.718281828;
    std::optional<std::string> text_;
    RatingViewSettings settings_;
    ui::CGSize viewSize_{0, 0};
    Mirrors mirrors_;

    bool rightToLeft() const;
    std::shared_ptr<ui::CATextLayer> makeTextLayer(
        const std::string& text, const std::vector<std::shared_ptr<ui::CALayer>>& starLayers) const;
    void mergeTextLayer(const std::shared_ptr<ui::CATextLayer>& textLayer,
                        std::vector<std::shared_ptr<ui::CALayer>>& layers) const;
    void refreshAccessibility();
    std::optional<double> touchX(const ui::UITouchSet& touches) const;
    // Steps 1–3 of a touch that begins or moves: the rating under the finger, applied when asked.
    std::optional<double> track(const ui::UITouchSet& touches, const ui::UIEvent& event, bool began);
    template <typename T>
    void mirror(T& mirrorField, T value, T RatingViewSettings::*settingsField) {
        mirrorField = value;
        settings_.*settingsField = std::move(value);
        rebuildLayers();
    }
};

}  // namespace zova
