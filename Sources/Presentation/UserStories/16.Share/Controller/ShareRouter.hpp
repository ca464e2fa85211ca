#pragma once

#include <memory>
#include <optional>

#include "Presentation/UserStories/16.Share/Presenter/SharePresenter.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// Hands a share card to the share sheet or to a story app, from the share screen (held weakly:
// nothing happens once it is gone).
class ShareRouter final : public IShareRouter {
public:
    // How long the story payload stays on the pasteboard.
    static constexpr double storyPayloadLifetime = 300;
    static constexpr const char* backgroundImageKey = "com.instagram.sharedSticker.backgroundImage";
    static constexpr const char* stickerImageKey = "com.instagram.sharedSticker.stickerImage";
    static constexpr const char* contentURLKey = "com.instagram.sharedSticker.contentURL";

    explicit ShareRouter(std::optional<foundation::URL> storyURL = std::nullopt)
        : storyURL_(std::move(storyURL)) {}

    std::weak_ptr<ui::UIViewController> transitionHandler;

    void share(const ui::UIImage& image, std::optional<ui::CGRect> sourceRect,
               Completion completion) override;
    bool canOpenStories(const foundation::URL& storyURL) const override;
    void shareToInstagramStories(const foundation::Data& sticker, const foundation::Data& background,
                                 const foundation::URL& contentURL) override;
    void showAlert(const std::string& title, const std::string& message) override;

private:
    std::optional<foundation::URL> storyURL_;
};

// Shares a link through the share sheet (never by AirDrop), from the given screen or the top-most
// one; `onCompletion` hears the chosen activity and whether it completed.
class ShareAppInteraction {
public:
    using Completion = std::function<void(std::optional<ui::UIActivityType> activity, bool completed)>;
    ShareAppInteraction(foundation::URL url, Completion onCompletion)
        : url_(std::move(url)), onCompletion_(std::move(onCompletion)) {}

    // The sheet it presented (none: nowhere to present from).
    std::shared_ptr<ui::UIViewController> execute(const std::shared_ptr<ui::UIViewController>& from,
                                                  std::optional<ui::CGRect> sourceRect = std::nullopt) const;

private:
    foundation::URL url_;
    Completion onCompletion_;
};

}  // namespace zova
