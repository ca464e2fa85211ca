#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/UIGestureRecognizer.hpp"
#include "ui/UIGestureRecognizerDelegate.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UIView.hpp"

namespace zova {

class IComponentsFactory;

// The main screen's greeting header: two lines (the greeting of the time of day with a comma,
// then the user's first name or an invitation to get to know each other), a gift button beside
// them and a transparent strip at the bottom that the page content meets. The invitation can
// be tapped only by someone who is signed out or anonymous.
class GreetingsView : public ui::UIView, public ui::UIGestureRecognizerDelegate {
public:
    using Action = std::function<void()>;
    struct ConfigurationModel {
        std::string greeting{};
        std::optional<std::string> name{};
        bool showsGiftButton = false;
        Action onTextTap{};
        Action onGiftTap{};
    };
    struct Dependencies {
        std::shared_ptr<const IComponentsFactory> componentsFactory;
        // Whether nobody is signed in or the signed-in user is anonymous.
        std::function<bool()> isSignedOutOrAnonymous;
    };
    static constexpr ui::CGFloat titleFontSize = 25;
    static constexpr ui::CGFloat smallPhoneTitleFontSize = 22;
    static constexpr ui::CGFloat minimumScaleFactor = 0.4;
    static constexpr ui::CGFloat greetingKern = -0.55;
    static constexpr ui::CGFloat pressedDarkening = 0.2;
    static constexpr ui::CGFloat stackSpacing = 8;
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padSideInset = 36;
    static constexpr ui::CGFloat phoneContentOffset = 20;
    static constexpr ui::CGFloat padContentOffset = 48;
    static constexpr ui::CGFloat bottomRoom = 58;
    static constexpr ui::CGFloat stripHeight = 30;
    static constexpr ui::CGFloat giftCornerRadius = 22;

    struct Private {};
    GreetingsView(Private, Dependencies dependencies);
    static std::shared_ptr<GreetingsView> make(Dependencies dependencies);

    void configure(const ConfigurationModel& model);
    void titleLabelAction();
    bool isActionNeeded() const { return isActionNeeded_; }

    // The invitation's colour while a finger is on it: the text colour, 0.2 darker.
    static ui::UIColor pressedColor();

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UIView>& giftButton() const { return giftButton_; }
    const std::shared_ptr<ui::UIView>& fakeTopCollectionView() const { return fakeTopCollectionView_; }

    bool gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) override;
    void touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) override;

private:
    Dependencies dependencies_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UIView> giftButton_;
    std::shared_ptr<ui::UIView> fakeTopCollectionView_;
    std::shared_ptr<ui::UIGestureRecognizer> titleTap_;
    Action onTextTap_;
    Action onGiftTap_;
    bool isActionNeeded_ = false;
    ui::CGFloat contentOffset_ = phoneContentOffset;
    bool constraintsSetUp_ = false;

    void build();
};

}  // namespace zova
