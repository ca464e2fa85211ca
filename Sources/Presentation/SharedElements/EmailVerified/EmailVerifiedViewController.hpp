#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"

namespace zova {

class BottomButton;
class IComponentsFactory;

// Ends the confirmation card: takes the entry away, then runs the caller's completion once.
class EmailVerifiedRouter {
public:
    explicit EmailVerifiedRouter(std::function<void()> completion) : completion_(std::move(completion)) {}
    void close();

private:
    std::function<void()> completion_;
};

// The small confirmation card of the sign-in flow: an optional picture, a title, a line under
// it and a continue button, centred over a dimmed screen. A tap beside the card closes it too.
class EmailVerifiedViewController : public ZovaStyledViewController {
public:
    // The entry's name: the type's name.
    static constexpr const char* entryName = "EmailVerifiedViewController";
    static constexpr ui::CGFloat cardCornerRadius = 16;
    static constexpr ui::CGFloat cardSideInset = 20;
    static constexpr ui::CGFloat contentInset = 16;
    static constexpr ui::CGFloat imageTop = 40;
    static constexpr ui::CGFloat imageSide = 64;
    static constexpr ui::CGFloat spacing = 16;
    static constexpr double entranceDuration = 0.3;
    static constexpr double exitDuration = 0.404;
    static constexpr ui::CGFloat startScale = 0.85;

    // Builds the card and shows it over the key window; `completion` runs when it is closed.
    // (Named so as not to hide the controller's own `present`.)
    static std::shared_ptr<EmailVerifiedViewController> presentEntry(const std::string& title,
                                                                     const std::string& subtitle,
                                                                     const std::optional<ui::UIImage>& image,
                                                                     std::function<void()> completion);

    struct Dependencies {
        std::shared_ptr<const IComponentsFactory> componentsFactory;
        std::shared_ptr<EmailVerifiedRouter> router;
        std::string titleText;
        std::string subtitleText;
        std::optional<ui::UIImage> iconImage;
    };
    explicit EmailVerifiedViewController(Dependencies dependencies);

    void viewDidLoad() override;

    const std::shared_ptr<ui::UIView>& cardView() const { return cardView_; }
    const std::shared_ptr<ui::UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<BottomButton>& continueButton() const { return continueButton_; }
    const std::shared_ptr<EmailVerifiedRouter>& router() const { return dependencies_.router; }

private:
    Dependencies dependencies_;
    std::shared_ptr<ui::UIView> cardView_;
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<BottomButton> continueButton_;

    void buildCard();
    void animateIn();
};

}  // namespace zova
