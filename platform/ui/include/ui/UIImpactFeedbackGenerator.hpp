#pragma once

#include "ui/UIFeedbackGenerator.hpp"

namespace ui {

// A physical tap of a style's weight (recorded; see UIFeedbackGenerator).
class UIImpactFeedbackGenerator : public UIFeedbackGenerator {
public:
    enum class FeedbackStyle { light, medium, heavy, soft, rigid };

    explicit UIImpactFeedbackGenerator(FeedbackStyle style = FeedbackStyle::medium) : style_(style) {}
    FeedbackStyle style() const { return style_; }
    void impactOccurred() { impactOccurred(1); }
    // Intensity 0…1 (clamped).
    void impactOccurred(double intensity);

private:
    FeedbackStyle style_;
};

}  // namespace ui
