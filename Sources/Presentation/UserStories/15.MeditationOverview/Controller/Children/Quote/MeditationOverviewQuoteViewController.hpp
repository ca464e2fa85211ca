#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Common/OverviewChildViewController.hpp"
#include "Services/InstaService/InstaService.hpp"

namespace ui {
class UILabel;
class UIView;
}  // namespace ui

namespace zova {

class BottomButton;
class URLImageView;

// The quote of the day after a session: a title over the day's story image and a share button.
// The remembered image address is used when there is one, else it is fetched with the share
// button waiting; a failure is said on the disabled button. A tap on the image or the button
// hands the address to `share`.
class MeditationOverviewQuoteViewController final : public OverviewChildViewController {
public:
    static constexpr ui::CGFloat cornerRadius = 14, imageAspect = 16.0 / 9.0;

    MeditationOverviewQuoteViewController(std::shared_ptr<IInstaService> service,
                                          std::function<void(const foundation::URL&)> share)
        : service_(std::move(service)), share_(std::move(share)) {}

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    const std::shared_ptr<BottomButton>& shareButton() const { return shareButton_; }
    const std::shared_ptr<URLImageView>& quoteImage() const { return quoteImage_; }
    const std::optional<foundation::URL>& imageURL() const { return imageURL_; }
    // What a tap on the card or the button does.
    void shareQuote();

protected:
    std::vector<Item> items() const override;

private:
    std::shared_ptr<IInstaService> service_;
    std::function<void(const foundation::URL&)> share_;
    std::optional<foundation::URL> imageURL_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UIView> quoteCard_;
    std::shared_ptr<URLImageView> quoteImage_;
    std::shared_ptr<BottomButton> shareButton_;

    void makeViews();
    void show(const foundation::URL& url);
    void showFailure(const foundation::Error& error);
};

}  // namespace zova
