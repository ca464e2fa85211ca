#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Core/Settings/Language.hpp"
#include "Presentation/UserStories/16.Share/Presenter/ShareModels.hpp"
#include "foundation/Data.hpp"
#include "foundation/Executor.hpp"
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
    // The prepared sticker and background (PNG, or JPEG) and the page the story links to.
    virtual void shareToInstagramStories(const foundation::Data& sticker, const foundation::Data& background,
                                         const foundation::URL& contentURL) = 0;
    virtual void showAlert(const std::string& title, const std::string& message) = 0;
};

// What a story is made of: the card's picture (its loaded image) and a snapshot of the card with
// everything drawn over the picture.
struct StoryCard {
    std::optional<ui::UIImage> picture;
    std::optional<ui::UIImage> snapshot;
};

// The share screen's logic: configures the card once, and sends it to the share sheet or to a
// story, reporting both to analytics (ids and methods only). A story's images are prepared on
// the background executor; the event and the hand-over happen on the main one, only while the
// presenter still exists.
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
        // The app's language: Russian-speaking users get the Russian watermark.
        std::function<Language()> currentLanguage;
        // Where a story's images are prepared, and where the result comes back (inline without).
        std::shared_ptr<foundation::Executor> background;
        std::shared_ptr<foundation::Executor> main;
        // The statistics card's picture of the user's awards drawn at a size; none without awards.
        std::function<std::optional<ui::UIImage>(ui::CGSize)> renderStatsCard;
    };

    static constexpr const char* methodDefault = "default";
    static constexpr const char* methodInstagram = "instagram";
    static constexpr const char* watermarkName = "zova_insta_watermark";
    static constexpr const char* russianWatermarkName = "zova_insta_russian_watermark";
    // The non-quote story background: the card's picture blurred and tinted.
    static constexpr ui::CGFloat storyBlurRadius = 50, storyTintAlpha = 0.6, storySaturation = 1;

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
    // A story of the card: a quote's picture over the overview's background, any other card's
    // snapshot over its blurred picture. Refused with an alert where the story app cannot open.
    void shareToInstagram(const StoryCard& card);
    // `cardImage`: what the card shows (its picture for a quote, a snapshot of the card otherwise).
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

    // The sticker and the background of the story; none when a piece is missing.
    std::optional<std::pair<ui::UIImage, ui::UIImage>> storyPieces(const StoryCard& card) const;
    void prepareStory(ui::UIImage sticker, ui::UIImage background);
    void sendStory(const foundation::Data& sticker, const foundation::Data& background);

    void track(const std::string& event, const std::map<std::string, std::string>& properties) const {
        if (dependencies_.track) dependencies_.track(event, properties);
    }
};

}  // namespace zova
