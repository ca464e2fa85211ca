/*
 * Lets screens ask for views through an abstract type, so the implementation can be replaced
 * without touching them. Methods whose result class depends on the system version return a plain
 * UIView; those with a more specific result name it, so the caller can go on adjusting the view.
 * Actions are closures without arguments that run on a press. The two stack helpers are static and
 * need no factory object.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Views/BarButton/BarButton.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Presentation/SharedElements/Views/Tags/TagListView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

// What screens build their views from: every operation returns a new, ready-styled view and
// keeps no reference to it. Round bar buttons are glass buttons from iOS 26 on (a `UIButton`),
// classic `BarButton`s before; the "thin" forms are always classic.
class IComponentsFactory {
public:
    using Action = std::function<void()>;
    virtual ~IComponentsFactory() = default;

    virtual std::shared_ptr<ui::UIView> createEmptyView(ui::CGFloat height) const = 0;
    // The completion is kept for as long as the button can be pressed. If it captures the owner of
    // the button strongly, owner and button keep each other alive, so capture the owner weakly.
    virtual std::shared_ptr<ui::UIView> createBarButton(BarButton::Style style,
                                                        std::optional<ui::UIImage> image,
                                                        std::optional<ui::UIColor> imageColor,
                                                        std::optional<ui::UIColor> backgroundColor,
                                                        Action completion) const = 0;
    // Returns a BarButton, so its own members are available to the caller on every system version.
    virtual std::shared_ptr<BarButton> createThinBarButton(const ui::UIImage& image,
                                                           std::optional<ui::UIColor> imageColor,
                                                           std::optional<ui::UIColor> backgroundColor,
                                                           Action completion) const = 0;
    // Comes styled but without tags; the caller adds them.
    virtual std::shared_ptr<TagListView> createTagListView() const = 0;
    // The color fills the cells, selected or not. Pass false for square cells of a fixed size.
    virtual std::shared_ptr<TagListView> createMoodEmojiListView(const ui::UIColor& color,
                                                                 bool flexibleHeight) const = 0;
    // With nullopt the label is styled but has no text yet. The label methods below share this
    // behaviour, and their text is centred and wraps without a line limit.
    virtual std::shared_ptr<ui::UILabel> largeTitleLabel(std::optional<std::string> text) const = 0;
    virtual std::shared_ptr<ui::UILabel> normalTitleLabel(std::optional<std::string> text) const = 0;
    virtual std::shared_ptr<ui::UILabel> smallTitleLabel(std::optional<std::string> text) const = 0;
    virtual std::shared_ptr<ui::UILabel> largeSubtitleLabel(std::optional<std::string> text) const = 0;
    virtual std::shared_ptr<ui::UILabel> verySmallSubtitleLabel(std::optional<std::string> text) const = 0;
    virtual std::shared_ptr<ui::UILabel> normalSubtitleLabel(std::optional<std::string> text) const = 0;
    virtual std::shared_ptr<BottomButton> primaryActionButton(const std::string& text,
                                                              std::optional<ui::UIImage> image,
                                                              Action action) const = 0;
    virtual std::shared_ptr<BottomButton> secondaryActionButton(const std::string& text,
                                                                Action action) const = 0;
    // The caption comes from the localized strings, so the caller supplies only the action.
    virtual std::shared_ptr<BottomButton> notNowActionButton(Action action) const = 0;
    // Drops presses while the button's interaction is disabled; the other bottom buttons pass the
    // action on without that check.
    virtual std::shared_ptr<BottomButton> shareButton(Action action) const = 0;
    virtual std::shared_ptr<ui::UIView> shareBarButton(Action action) const = 0;
    virtual std::shared_ptr<ui::UIView> giftBarButton(Action action) const = 0;
    virtual std::shared_ptr<ui::UIView> closeButton(Action action) const = 0;
    virtual std::shared_ptr<BarButton> closeThinButton(Action action) const = 0;
    virtual std::shared_ptr<URLImageView> cardBackgroundImageView() const = 0;

    // The order of the vector is the order on screen, from top to bottom. An empty vector gives an
    // empty stack that can be filled later.
    static std::shared_ptr<ui::UIStackView> createVerticalStack(
        const std::vector<std::shared_ptr<ui::UIView>>& arrangedSubviews, ui::CGFloat spacing);
    // Runs from leading to trailing, so the order is mirrored in right-to-left layouts.
    static std::shared_ptr<ui::UIStackView> createHorizontalStack(
        const std::vector<std::shared_ptr<ui::UIView>>& arrangedSubviews, ui::CGFloat spacing);
};

}  // namespace zova
