#pragma once

#include <expected>
#include <functional>
#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Services/GiftSharingService/GiftLink.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"

namespace zova {

class BottomButton;

// The gift screen: what the gift pass is, over an illustration and the share button that sends
// the user's personal gift link through the share sheet. A completed share counts one invite
// and says `shared`; when the user may no longer give gifts it also says `close`.
class ShareGiftViewController final : public ZovaStyledViewController {
public:
    enum class OutputEvent { shared, close };
    struct Dependencies {
        std::shared_ptr<IComponentsFactory> componentsFactory;
        std::function<std::expected<foundation::URL, GiftLink::Error>()> giftLink;
        std::function<void()> countInvite;
        std::function<bool()> isSharingAvailable;
    };
    static constexpr ui::CGFloat sideInset = 24, tabletSideInset = 80, topInset = 16, bottomInset = 14;
    static constexpr ui::CGFloat textSpacing = 16, illustrationCornerRadius = 16;
    static constexpr ui::CGFloat illustrationAspect = 0.6422018348623854;

    static std::shared_ptr<ShareGiftViewController> make(Dependencies dependencies);
    explicit ShareGiftViewController(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::function<void(OutputEvent)> output;

    const std::shared_ptr<ui::UILabel>& titleLabel();
    const std::shared_ptr<ui::UILabel>& subtitleLabel();
    const std::shared_ptr<BottomButton>& shareButton();
    const std::shared_ptr<ui::UIBarButtonItem>& closeButton();
    const std::shared_ptr<ui::UIImageView>& illustrationView() const { return illustrationView_; }

    void viewDidLoad() override;
    void shareAction();

private:
    Dependencies dependencies_;
    std::shared_ptr<ui::UILabel> titleLabel_, subtitleLabel_;
    std::shared_ptr<BottomButton> shareButton_;
    std::shared_ptr<ui::UIBarButtonItem> closeButton_;
    std::shared_ptr<ui::UIImageView> illustrationView_ =
        ui::UIImageView::make(ui::UIImage::named("share_gift_illustration"));

    std::shared_ptr<ShareGiftViewController> self();
    void didShare();
    void send(OutputEvent event) {
        if (output) output(event);
    }
};

}  // namespace zova
