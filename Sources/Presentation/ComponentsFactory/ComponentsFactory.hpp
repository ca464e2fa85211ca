/*
 * Declares the concrete factory behind IComponentsFactory. Its creation methods are const and keep
 * no data, so a result depends on the arguments, the theme and the KitDevice checks made during
 * the call. The bodies are split over two sources: the tag lists are in ComponentsFactoryTags.cpp,
 * the rest in ComponentsFactory.cpp.
 */
#pragma once

#include <memory>

#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"

namespace zova {

// The one components factory: no state; each screen assembly makes one.
class ComponentsFactory final : public IComponentsFactory {
public:
    // Returns the interface type, so code that receives the factory doesn't depend on this class.
    static std::shared_ptr<IComponentsFactory> make() { return std::make_shared<ComponentsFactory>(); }

    // The classic round buttons shrink to this while pressed.
    static constexpr ui::CGFloat barButtonPressScale = 0.8;

    std::shared_ptr<ui::UIView> createEmptyView(ui::CGFloat height) const override;
    // The style and backgroundColor affect the classic form only.
    std::shared_ptr<ui::UIView> createBarButton(BarButton::Style style, std::optional<ui::UIImage> image,
                                                std::optional<ui::UIColor> imageColor,
                                                std::optional<ui::UIColor> backgroundColor,
                                                Action completion) const override;
    std::shared_ptr<BarButton> createThinBarButton(const ui::UIImage& image,
                                                   std::optional<ui::UIColor> imageColor,
                                                   std::optional<ui::UIColor> backgroundColor,
                                                   Action completion) const override;
    std::shared_ptr<TagListView> createTagListView() const override;
    // With flexibleHeight the list gets neither vertical padding nor an explicit height from here;
    // the width is fixed either way.
    std::shared_ptr<TagListView> createMoodEmojiListView(const ui::UIColor& color,
                                                         bool flexibleHeight) const override;
    std::shared_ptr<ui::UILabel> largeTitleLabel(std::optional<std::string> text) const override;
    std::shared_ptr<ui::UILabel> normalTitleLabel(std::optional<std::string> text) const override;
    std::shared_ptr<ui::UILabel> smallTitleLabel(std::optional<std::string> text) const override;
    std::shared_ptr<ui::UILabel> largeSubtitleLabel(std::optional<std::string> text) const override;
    std::shared_ptr<ui::UILabel> verySmallSubtitleLabel(std::optional<std::string> text) const override;
    std::shared_ptr<ui::UILabel> normalSubtitleLabel(std::optional<std::string> text) const override;
    std::shared_ptr<BottomButton> primaryActionButton(const std::string& text,
                                                      std::optional<ui::UIImage> image,
                                                      Action action) const override;
    std::shared_ptr<BottomButton> secondaryActionButton(const std::string& text,
                                                        Action action) const override;
    std::shared_ptr<BottomButton> notNowActionButton(Action action) const override;
    // The button's state is checked at each press, so turning interaction off later works without
    // rebuilding it.
    std::shared_ptr<BottomButton> shareButton(Action action) const override;
    std::shared_ptr<ui::UIView> shareBarButton(Action action) const override;
    std::shared_ptr<ui::UIView> giftBarButton(Action action) const override;
    std::shared_ptr<ui::UIView> closeButton(Action action) const override;
    // Tints its image white at 0.2 opacity, where closeButton uses 0.7.
    std::shared_ptr<BarButton> closeThinButton(Action action) const override;
    // Comes without an image; the placeholder colour is its background and shows until the
    // caller's image covers it.
    std::shared_ptr<URLImageView> cardBackgroundImageView() const override;
};

}  // namespace zova
