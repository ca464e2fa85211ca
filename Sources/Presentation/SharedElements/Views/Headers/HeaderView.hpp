#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/TextHighlighting/TextParser.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/TextAttributes.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

// The large title block at the top of a screen: a bold title with inline emphasis markers
// ("**", "@@", "^^", "~~"), an optional subtitle that collapses to nothing when absent, an
// optional close button in the top-trailing corner and an optional blur backdrop. It lays
// itself out against the safe area with insets that follow the device and the system version.
class HeaderView : public ui::UIView {
public:
    using Action = std::function<void()>;
    struct ConfigurationModel {
        std::string title{};
        std::optional<std::string> subtitle{};
        std::optional<ui::NSAttributedString> attributedSubtitle{};
        // The gap between title and subtitle.
        ui::CGFloat spacing = 0;
        // Cross-dissolve the text change.
        bool animate = false;
        bool textHidden = false;
        // Lay out as if there were no notch.
        bool forceWithoutNotchState = false;
        bool activateIntractiveBlur = false;
        std::optional<ui::CGFloat> customRightInset{};
        // When present the close button is shown.
        Action onCloseButtonTap{};
    };
    struct Layout {
        ui::CGFloat additionalTopInset = 0;
        ui::CGFloat spacing = 0;
        ui::CGFloat leftInset = 0;
        ui::CGFloat rightInset = 0;
        ui::CGFloat notchInset = 0;
        ui::CGFloat titleHeight = 30;
        ui::CGFloat subtitleHeight = 42;
    };
    static constexpr ui::CGFloat titleFontSize = 25;
    static constexpr ui::CGFloat smallPhoneEmphasisSize = 22;
    static constexpr ui::CGFloat subtitleFontSize = 17;
    static constexpr ui::CGFloat minimumScaleFactor = 0.4;
    static constexpr double textTransitionDuration = 0.45;
    static constexpr ui::CGFloat closePressScale = 0.8;
    static constexpr ui::CGFloat closeTrailingInset = 2;
    static constexpr ui::CGFloat noNotchCloseTop = 6;
    static constexpr ui::CGFloat noNotchTitleTop = 16;
    static constexpr ui::CGFloat noNotchAdditionalTop = 36;
    static constexpr ui::CGFloat smallPhoneSpacing = 4;

    // How far the title sits from the safe-area top: 48 off phones; on phones 20 − 44, or
    // 20 − 54 from system 26 on.
    static ui::CGFloat headerTopInset();

    struct Private {};
    explicit HeaderView(Private);
    static std::shared_ptr<HeaderView> make();

    void configure(const ConfigurationModel& model);

    // Runs when the close button is tapped.
    Action onCloseButtonTap;
    // Kept for the screens that host the header.
    Action onTitleButtonTap;

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    // Made on first use; fully transparent until a host changes that.
    const std::shared_ptr<ui::UIVisualEffectView>& blurView();
    const std::shared_ptr<ui::UIView>& closeButton();
    const Layout& layout() const { return layout_; }
    const ui::TextAttributes& titleAttributes() const { return titleAttributes_; }

private:
    TextParser textParser_;
    Layout layout_;
    ui::TextAttributes titleAttributes_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UIVisualEffectView> blurView_;
    std::shared_ptr<ui::UIView> closeButton_;
    std::shared_ptr<ui::NSLayoutConstraint> titleTop_;
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> subtitleConstraints_;

    void build();
    void applyTitle(const std::string& title);
    void applySubtitle(const ConfigurationModel& model);
    void applyTexts(const ConfigurationModel& model);
    void applyAccessories(const ConfigurationModel& model);
    void applyLayoutValues(const ConfigurationModel& model);
    void remakeSubtitleConstraints(bool hasSubtitle);
    ui::CGFloat titleSubtitleSpacing() const;
    std::shared_ptr<ui::UIView> makeCloseButton();
};

}  // namespace zova
