#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

// The mood card: a picture above a centred white title. The card scales while pressed; whoever
// shows it replaces the plain press gesture it is made with by one that runs an action.
class MoodTrackerView : public PressStateAnimatableView {
public:
    static constexpr ui::CGFloat spacing = 12;
    static constexpr ui::CGFloat titleFontSize = 15;
    // The picture is half as wide again as it is high.
    static constexpr ui::CGFloat imageAspectRatio = 1.5;

    // What the card shows. The emoji list travels with the card (the main screen's banner
    // fills it) but is not drawn.
    struct ConfigurationModel {
        std::string title;
        std::vector<std::string> emojis;
        std::optional<ui::UIImage> image;

        friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
    };

    struct Private {};
    explicit MoodTrackerView(Private, const ui::CGRect& frame);
    static std::shared_ptr<MoodTrackerView> make(const ui::CGRect& frame = {});

    void configure(const ConfigurationModel& model);
    void prepareForReuse();

    const std::shared_ptr<ui::UIImageView>& emojiImageView();
    const std::shared_ptr<ui::UILabel>& titleLabel();
    const std::shared_ptr<ui::UIStackView>& stackView() const { return stackView_; }

private:
    void setUp();

    std::shared_ptr<ui::UIImageView> emojiImageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UIStackView> stackView_;
};

}  // namespace zova

template <>
struct std::hash<zova::MoodTrackerView::ConfigurationModel> {
    std::size_t operator()(const zova::MoodTrackerView::ConfigurationModel& model) const noexcept;
};
