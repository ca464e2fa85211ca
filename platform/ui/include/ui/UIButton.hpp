#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ui/UIButtonConfiguration.hpp"
#include "ui/UIControl.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"

namespace ui {

enum class UIButtonType { custom, system, detailDisclosure, contactAdd, close };

// A control that shows a title and an image and sends touch-up-inside (and its primary
// action) when tapped. Either per-state titles, colours and images with edge insets (the
// older API), or a `Configuration` that derives the look for each state. A value not set for
// the current state falls back to the normal state's. System buttons draw in the tint colour
// and fade while highlighted.
class UIButton : public UIControl {
public:
    using Configuration = UIButtonConfiguration;

    // The legacy title font, the highlight fade and the vertical padding of system buttons.
    static constexpr CGFloat defaultTitleFontSize = 15;
    static constexpr CGFloat highlightedAlpha = 0.2;
    static constexpr CGFloat systemVerticalPadding = 6;

    explicit UIButton(UIButtonType type = UIButtonType::custom);
    static std::shared_ptr<UIButton> make(UIButtonType type = UIButtonType::custom);
    // UIButton(configuration:primaryAction:)
    static std::shared_ptr<UIButton> make(const Configuration& configuration,
                                          std::shared_ptr<UIAction> primaryAction = nullptr);
    // UIButton(type:primaryAction:)
    static std::shared_ptr<UIButton> make(UIButtonType type, std::shared_ptr<UIAction> primaryAction);

    UIButtonType buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, UIControlState state);
    std::optional<std::string> title(UIControlState state) const;
    void setAttributedTitle(std::optional<NSAttributedString> title, UIControlState state);
    std::optional<NSAttributedString> attributedTitle(UIControlState state) const;
    void setTitleColor(std::optional<UIColor> color, UIControlState state);
    std::optional<UIColor> titleColor(UIControlState state) const;
    void setImage(std::optional<UIImage> image, UIControlState state);
    std::optional<UIImage> image(UIControlState state) const;
    void setBackgroundImage(std::optional<UIImage> image, UIControlState state);
    std::optional<UIImage> backgroundImage(UIControlState state) const;

    std::optional<std::string> currentTitle() const;
    UIColor currentTitleColor() const;
    std::optional<UIImage> currentImage() const;

    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }

    UIEdgeInsets contentEdgeInsets() const { return contentInsets_; }
    void setContentEdgeInsets(UIEdgeInsets insets);
    // Title and image insets narrow the room that part is placed in (it keeps its measured size,
    // cut to the room, and its alignment places it there); configured buttons ignore them.
    UIEdgeInsets titleEdgeInsets() const { return titleInsets_; }
    void setTitleEdgeInsets(UIEdgeInsets insets);
    UIEdgeInsets imageEdgeInsets() const { return imageInsets_; }
    void setImageEdgeInsets(UIEdgeInsets insets);
    bool adjustsImageWhenHighlighted = true;

    const std::optional<Configuration>& configuration() const { return configuration_; }
    void setConfiguration(std::optional<Configuration> configuration);
    // Runs on every state change of a configured button, to adjust the configuration.
    std::function<void(UIButton&)> configurationUpdateHandler;

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;
    void tintColorDidChange() override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;

protected:
    void stateDidChange() override;

private:
    UIButtonType type_;
    std::map<UIControlState, std::string> titles_;
    std::map<UIControlState, NSAttributedString> attributedTitles_;
    std::map<UIControlState, UIColor> titleColors_;
    std::map<UIControlState, UIImage> images_;
    std::map<UIControlState, UIImage> backgroundImages_;
    std::shared_ptr<UILabel> titleLabel_ = UILabel::make();
    std::shared_ptr<UILabel> subtitleLabel_ = UILabel::make();
    std::shared_ptr<UIImageView> imageView_ = UIImageView::make();
    std::shared_ptr<UIImageView> backgroundView_ = UIImageView::make();
    UIEdgeInsets contentInsets_;
    UIEdgeInsets titleInsets_;
    UIEdgeInsets imageInsets_;
    std::optional<Configuration> configuration_;

    template <typename T>
    static std::optional<T> lookup(const std::map<UIControlState, T>& values, UIControlState state);
    void installSubviews();
    void updateContent();
    void applyConfiguration();
    CGSize titleSize() const;
    CGSize imageSize() const;
    CGSize contentSize() const;
    UIColor foregroundColor() const;
};

}  // namespace ui
