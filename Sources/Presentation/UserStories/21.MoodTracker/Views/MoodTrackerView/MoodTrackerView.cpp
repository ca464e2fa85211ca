/*
 * Builds the mood card and fills it from a configuration model, which can also be hashed. The
 * factory creates the view, lays out its vertical stack and then adds the press gesture. The
 * picture and title are created on first access and kept, so layout, configuration and reuse all
 * work on the same two subviews. Card width drives the picture's height through a ratio
 * constraint, while the title adds as many lines as it needs.
 */
#include "Presentation/UserStories/21.MoodTracker/Views/MoodTrackerView/MoodTrackerView.hpp"

#include <functional>

#include "Core/Theme/Fonts.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {
namespace {

// The card's picture takes its size from the card alone: as wide as the card and, through its
// width-to-height constraint, two thirds as high. The image's pixel size never decides.
class PictureView final : public ui::UIImageView {
public:
    using ui::UIImageView::UIImageView;
    ui::CGSize intrinsicContentSize() const override {
        return {ui::UIView::noIntrinsicMetric, ui::UIView::noIntrinsicMetric};
    }
};

}  // namespace

MoodTrackerView::MoodTrackerView(Private, const ui::CGRect& frame) : PressStateAnimatableView(frame) {}

// Setup is separate from the constructor because the gesture helper takes the shared pointer,
// which exists only once make_shared has returned.
std::shared_ptr<MoodTrackerView> MoodTrackerView::make(const ui::CGRect& frame) {
    auto view = std::make_shared<MoodTrackerView>(Private{}, frame);
    view->setUp();
    PressStateAnimatable::addHighlightingGesture(view, GestureRecognizerType::default_, nullptr);
    return view;
}

const std::shared_ptr<ui::UIImageView>& MoodTrackerView::emojiImageView() {
    if (!emojiImageView_) {
        emojiImageView_ = std::make_shared<PictureView>();
        emojiImageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
        emojiImageView_->setBackgroundColor(ui::UIColor::clear());
    }
    return emojiImageView_;
}

const std::shared_ptr<ui::UILabel>& MoodTrackerView::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = ui::UILabel::make();
        titleLabel_->setFont(Fonts::bold(titleFontSize));
        titleLabel_->setTextColor(ui::UIColor::white());
        titleLabel_->setTextAlignment(ui::NSTextAlignment::center);
        // Zero means no line limit, so a long localised title wraps instead of being cut off.
        titleLabel_->setNumberOfLines(0);
        titleLabel_->setLineBreakMode(ui::NSLineBreakMode::byWordWrapping);
    }
    return titleLabel_;
}

void MoodTrackerView::setUp() {
    setBackgroundColor(ui::UIColor::clear());
    stackView_ = IComponentsFactory::createVerticalStack({emojiImageView(), titleLabel()}, spacing);
    stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(stackView_);
    const auto& image = emojiImageView();
    // The stack is pinned to all four edges, so its content gives the card its height. Width
    // equals height times 1.5: a card 300 points wide gets a picture 200 points high.
    ui::NSLayoutConstraint::activate({
        stackView_->topAnchor().constraintEqualTo(topAnchor()),
        stackView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        stackView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        stackView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        image->widthAnchor().constraintEqualTo(image->heightAnchor(), imageAspectRatio, 0),
    });
}

// A model without an image clears the previous picture, and model.emojis is not read here. The
// immediate layout pass applies a changed title height before the call returns.
void MoodTrackerView::configure(const ConfigurationModel& model) {
    titleLabel()->setText(model.title);
    emojiImageView()->setImage(model.image);
    layoutIfNeeded();
}

void MoodTrackerView::prepareForReuse() {
    titleLabel()->setText({});
    emojiImageView()->setImage(std::nullopt);
}

}  // namespace zova

// Covers the same fields as the model's equality, so equal models hash alike. Different models may
// still collide, for example two images of the same size, and equality then tells them apart.
std::size_t std::hash<zova::MoodTrackerView::ConfigurationModel>::operator()(
    const zova::MoodTrackerView::ConfigurationModel& model) const noexcept {
    auto combine = [](std::size_t seed, std::size_t value) {
        // The shifted seed makes the result depend on order, so the same emojis in another
        // sequence normally hash differently.
        return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    };
    std::size_t seed = std::hash<std::string>{}(model.title);
    seed = combine(seed, model.emojis.size());
    for (const auto& emoji : model.emojis) seed = combine(seed, std::hash<std::string>{}(emoji));
    // Equal images are one image object, so its size is the same for both.
    if (model.image) {
        seed = combine(seed, std::hash<double>{}(model.image->size().width));
        seed = combine(seed, std::hash<double>{}(model.image->size().height));
    }
    return seed;
}
