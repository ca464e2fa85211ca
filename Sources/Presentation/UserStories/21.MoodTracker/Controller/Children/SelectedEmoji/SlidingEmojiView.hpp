#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "foundation/NotificationCenter.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A decorative view that scatters emoji over its bounds without overlap and lets each drift
// slowly back and forth. The emoji are made once the view first has a size; the drift stops
// while the app is in the background or the main screen is away, and starts again after.
class SlidingEmojiView final : public ui::UIView {
public:
    struct ConfigurationModel {
        std::vector<std::string> emojis;
        ui::CGSize maxSize{90, 90};
        ui::CGSize minSize{30, 30};
    };
    static constexpr double slideDuration = 8;
    static constexpr int slideDistance = 20;
    // How often a new emoji's place is drawn again while it overlaps another before it is
    // placed anyway.
    static constexpr int placementTries = 30;
    static constexpr const char* mainWillAppearNotification = "mainWillAppear";
    static constexpr const char* mainDidDisappearNotification = "mainDidDisappear";

    // `randomInt(low, high)`: a whole number in low…high (both included); the default is
    // seeded from the system. `debugLogs` receives its traces (none: they go nowhere).
    using RandomInt = std::function<int(int low, int high)>;
    static std::shared_ptr<SlidingEmojiView> make(RandomInt randomInt = {},
                                                  std::shared_ptr<IDebugLogsService> debugLogs = {});
    struct Private {};
    SlidingEmojiView(Private, RandomInt randomInt, std::shared_ptr<IDebugLogsService> debugLogs);

    void configure(const ConfigurationModel& model);
    const std::vector<std::shared_ptr<ui::UILabel>>& emojiViews() const { return emojiViews_; }

    void layoutSubviews() override;
    void didBecomeActive();
    void willResignActive();

private:
    std::vector<std::shared_ptr<ui::UILabel>> emojiViews_;
    ui::CGSize emojiMaxSize_{90, 90};
    ui::CGSize emojiMinSize_{30, 30};
    std::vector<std::string> emojiValues_;
    bool needToGenerateEmojiViews_ = false;
    RandomInt randomInt_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
    std::vector<foundation::NotificationObserver> observers_;

    void observe();
    void generateEmojiViews();
    ui::CGRect placeSquare(ui::CGFloat side) const;
    void startSliding(ui::UILabel& label);
};

}  // namespace zova
