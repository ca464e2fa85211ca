#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "foundation/URL.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

// The walkthrough card: a rounded card filled by a photograph from an address, with a dark
// frosted band along its bottom edge carrying a title and a subtitle in white. The band grows
// with its texts, never beyond the card.
class PatricianView : public ui::UIView {
public:
    struct ConfigurationModel {
        // None leaves the photograph as it is.
        std::optional<foundation::URL> imageURL{};
        std::string name{};
        std::string field{};
    };
    static constexpr ui::CGFloat cornerRadius = 16;
    static constexpr ui::CGFloat backgroundAlpha = 0.2;
    static constexpr ui::CGFloat textInset = 16;
    static constexpr ui::CGFloat titleTop = 10;
    static constexpr ui::CGFloat subtitleBottom = 12;
    // The title's bottom reaches this far below the subtitle's top.
    static constexpr ui::CGFloat textOverlap = 2;
    static constexpr double fadeDuration = 0.3;
    static constexpr double downloadTimeout = 30;

    struct Private {};
    explicit PatricianView(Private);
    static std::shared_ptr<PatricianView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();

    const std::shared_ptr<URLImageView>& backgroundImageView() const { return backgroundImageView_; }
    const std::shared_ptr<ui::UIView>& visibleContainerView() const { return visibleContainerView_; }
    const std::shared_ptr<ui::UIVisualEffectView>& blurView() const { return blurView_; }
    const std::shared_ptr<ui::UIView>& blurContentView() const { return blurContentView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }

private:
    std::shared_ptr<URLImageView> backgroundImageView_;
    std::shared_ptr<ui::UIView> visibleContainerView_;
    std::shared_ptr<ui::UIVisualEffectView> blurView_;
    std::shared_ptr<ui::UIView> blurContentView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;

    void build();
    void loadImage(const foundation::URL& url);
};

}  // namespace zova
