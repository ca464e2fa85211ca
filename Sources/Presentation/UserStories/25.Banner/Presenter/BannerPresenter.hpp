#pragma once

#include <memory>

#include "Presentation/UserStories/25.Banner/Presenter/BannerModel.hpp"
#include "Services/TimerService/ITimerService.hpp"
#include "Services/TimerService/ITimerServiceDelegate.hpp"

namespace zova {

// What the presenter asks of the banner's screen.
class IBannerView {
public:
    virtual ~IBannerView() = default;
    virtual void configure(const BannerModel& model) = 0;
    virtual void updateCountdown(const std::string& text, bool animated) = 0;
    virtual void fadeIn() = 0;
};

// Runs a banner's life: it reports the banner shown, counts down, and ends it with exactly one
// answer (a tap, the time running out, or the implicit secondary answer when it is swiped away).
class BannerPresenter final : public ITimerServiceDelegate,
                              public std::enable_shared_from_this<BannerPresenter> {
public:
    struct Dependencies {
        std::function<void(MetricsBannerType)> logShown;
        std::function<void(MetricsBannerType, const std::string& answer)> logAnswer;
        // Dismisses the entry of this name, then runs the completion.
        std::function<void(const std::string& name, std::function<void()> completion)> dismissEntry;
        std::function<std::shared_ptr<ITimerService>()> makeTimer;
        // The countdown's text for whole seconds left.
        std::function<std::string(std::int64_t seconds)> countdownText;
        // A debug scenario that keeps the banner up: the countdown lasts 10,000 seconds.
        bool longCountdown = false;
    };
    static constexpr double longCountdownSeconds = 10'000;

    BannerPresenter(BannerModel model, BannerAnswerClosure closure, Dependencies dependencies);

    std::weak_ptr<IBannerView> view;
    const BannerModel& model() const { return model_; }

    void viewDidLoad();
    void viewDidAppear();
    void viewDidDisappear();
    void answer(const std::string& id, const std::any& payload = {});
    void timerDidUpdate(double remaining) override;
    void timerDidFinish() override;

private:
    void callClosure(const std::string& id, const std::any& payload);
    std::string entryName() const;

    BannerModel model_;
    BannerAnswerClosure closure_;
    Dependencies dependencies_;
    std::shared_ptr<ITimerService> timer_;
    bool didAppear_ = false;
    bool didAnswer_ = false;
    bool didCallClosure_ = false;
};

}  // namespace zova
