#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/16.Share/Presenter/ShareModels.hpp"
#include "foundation/URL.hpp"
#include "ui/CGGeometry.hpp"
#include "ui/UIActivityType.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// Given only by the quote card's opener: leads to the screen whose background a quote story uses.
class ISharePresenterDelegate {
public:
    virtual ~ISharePresenterDelegate() = default;
    virtual std::optional<ui::UIImage> storyBackgroundImage() = 0;
};

class IShareView {
public:
    virtual ~IShareView() = default;
    virtual void configure(const ShareState& state) = 0;
    virtual void dismissScreen() = 0;
};

// Where a share card leaves the app: the share sheet, or a story through the story app's scheme.
class IShareRouter {
public:
    using Completion = std::function<void(std::optional<ui::UIActivityType> activity, bool completed)>;
    virtual ~IShareRouter() = default;
    virtual void share(const ui::UIImage& image, std::optional<ui::CGRect> sourceRect,
                       Completion completion) = 0;
    virtual bool canOpenStories(const foundation::URL& storyURL) const = 0;
    virtual void shareToInstagramStories(const ui::UIImage& sticker, const ui::UIImage& background,
                                         const foundation::URL& contentURL) = 0;
    virtual void showAlert(const std::string& title, const std::string& message) = 0;
};

// The share screen's logic: configures the card once, and sends it to the share sheet or to a
// story, reporting both to analytics (ids and methods only).
class SharePresenter : public std::enable_shared_from_this<SharePresenter> {
public:
    using Track =
        std::function<void(const std::string& event, const std::map<std::string, std::string>& properties)>;
    struct Dependencies {
        Track track;
        // "instagram-stories://share?source_application=" and the app's id; none without one.
        std::optional<foundation::URL> storyURL;
        // The account page a story links to (the Russian one for Russian-speaking users).
        std::optional<foundation::URL> storyContentURL;
        // The statistics card's picture of the user's awards drawn at a size; none without awards.
        std::function<std::optional<ui::UIImage>(ui::CGSize)> renderStatsCard;
    };

    static constexpr const char* methodDefault = "default";
    static constexpr const char* methodInstagram = "instagram";

    SharePresenter(ShareState state, std::shared_ptr<IShareRouter> router,
                   std::weak_ptr<ISharePresenterDelegate> delegate, Dependencies dependencies)
        : state_(std::move(state)),
          router_(std::move(router)),
          delegate_(std::move(delegate)),
          dependencies_(std::move(dependencies)) {}

    std::weak_ptr<IShareView> view;
    const ShareState& state() const { return state_; }
    const std::shared_ptr<IShareRouter>& router() const { return router_; }

    void viewDidLoad();
    // `cardImage`: what the card shows (its picture for a quote, a snapshot of the card otherwise).
    void shareToInstagram(const std::optional<ui::UIImage>& cardImage);
    void share(const std::optional<ui::UIImage>& cardImage, ui::CGRect sourceRect);
    void close();
    // What the statistics card shows of the user's awards, at `size`.
    std::optional<ui::UIImage> statsCard(ui::CGSize size) const {
        return dependencies_.renderStatsCard ? dependencies_.renderStatsCard(size) : std::nullopt;
    }

private:
    ShareState state_;
    std::shared_ptr<IShareRouter> router_;
    std::weak_ptr<ISharePresenterDelegate> delegate_;
    Dependencies dependencies_;

    void track(const std::string& event, const std::map<std::string, std::string>& properties) const {
        if (dependencies_.track) dependencies_.track(event, properties);
    }
};

}  // namespace zova
