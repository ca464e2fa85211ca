#pragma once

#include <memory>
#include <optional>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/16.Share/Presenter/SharePresenter.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

class BottomButton;
class URLImageView;

// The share screen: one share card (the quote of the day, a session or article over its cover,
// a milestone, or the listening statistics) above the share and story buttons, in a navigation
// stack with a close item. A square card for sessions and statistics; a quote or milestone card
// follows its content, within the margins.
class ShareViewController final : public ZovaViewController, public IShareView {
public:
    static constexpr ui::CGFloat cornerRadius = 14, cardInset = 24, tabletCardInset = 80;
    static constexpr ui::CGFloat buttonInset = 24, tabletButtonInset = 124, buttonSpacing = 16;
    static constexpr ui::CGFloat fadeDuration = 0.7, faintAlpha = 0.03;
    static constexpr ui::CGFloat glassButtonAlpha = 0.15;

    ShareViewController(std::shared_ptr<SharePresenter> presenter,
                        std::shared_ptr<IComponentsFactory> componentsFactory, bool isRect,
                        ScreenServices services)
        : ZovaViewController(std::move(services)),
          presenter_(std::move(presenter)),
          componentsFactory_(std::move(componentsFactory)),
          isRect_(isRect) {}

    const std::shared_ptr<SharePresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<URLImageView>& imageView();
    const std::shared_ptr<ui::UIView>& containerView();
    const std::shared_ptr<BottomButton>& shareButton();
    const std::shared_ptr<BottomButton>& instaButton();
    const std::shared_ptr<ui::UILabel>& titleLabel();
    const std::shared_ptr<ui::UILabel>& subtitleLabel();
    const std::shared_ptr<ui::UIBarButtonItem>& closeButton();
    bool isRect() const { return isRect_; }
    bool areButtonsOn() const { return buttonsOn_; }
    // What a share sends: the quote's picture, or a snapshot of the card for the other kinds.
    std::optional<ui::UIImage> cardImage();
    // What a story is made of: the card's picture and, but for a quote, a see-through snapshot.
    StoryCard storyCard();
    // The buttons' fill: the accent colour, or white at 15 % on the glass sheet.
    void setButtonColor(ui::UIColor color) { buttonColor_ = std::move(color); }
    const ui::UIColor& buttonColor() const { return buttonColor_; }

    void viewDidLoad() override;
    void configure(const ShareState& state) override;
    void dismissScreen() override { dismiss(true); }

private:
    std::shared_ptr<SharePresenter> presenter_;
    std::shared_ptr<IComponentsFactory> componentsFactory_;
    bool isRect_;
    bool buttonsOn_ = false;
    ui::UIColor buttonColor_ = KitColors::accent();
    std::shared_ptr<URLImageView> imageView_;
    std::shared_ptr<ui::UIView> containerView_, shadowView_, overflowView_;
    std::shared_ptr<BottomButton> shareButton_, instaButton_;
    std::shared_ptr<ui::UIStackView> shareStackView_;
    std::shared_ptr<ui::UILabel> titleLabel_, subtitleLabel_;
    std::shared_ptr<ui::UIBarButtonItem> closeButton_;

    std::shared_ptr<ShareViewController> self();
    void layoutCard();
    void layoutButtons();
    void turnButtonsOn();
    std::optional<ui::UIImage> snapshot(bool opaque) const;
    void load(const foundation::URL& url, std::function<void(const ui::UIImage&)> loaded);
    void fadeIn();
    void configureQuote(const ShareImageModel& model);
    void configureMeditation(const ShareMeditationModel& model);
    void configureMilestone(const ShareMeditationModel& model);
    void configureStats();
};

// Builds the share screen for a state inside its navigation stack; the caller presents it.
// `screen`: what the screen's base is given.
namespace ShareAssembly {
std::shared_ptr<ui::UIViewController> build(ShareState state, bool isGlass, bool isRect,
                                            std::weak_ptr<ISharePresenterDelegate> delegate,
                                            SharePresenter::Dependencies dependencies, ScreenServices screen);
}

}  // namespace zova
