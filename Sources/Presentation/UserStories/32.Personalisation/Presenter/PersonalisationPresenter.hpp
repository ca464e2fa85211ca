#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/UserStories/32.Personalisation/Presenter/PersonalisationDataSourceFactory.hpp"

namespace zova {

class IPersonalisationPresenterDelegate {
public:
    virtual ~IPersonalisationPresenterDelegate() = default;
    // Once, after the fade-out.
    virtual void personalisationDidFinish() = 0;
};

// What the presenter drives of its screen.
class IPersonalisationView {
public:
    virtual ~IPersonalisationView() = default;
    // The progress view's caption, changed with a short fade.
    virtual void setProgressTitle(const std::string& title) = 0;
    // Moves the bar to `progress` over `duration` (linear), then `completion`.
    virtual void animateProgress(float progress, double duration, double delay,
                                 std::function<void()> completion) = 0;
    virtual void reloadCards() = 0;
    virtual void startCardsMovement() = 0;
    virtual void animateAppearance(std::function<void()> completion) = 0;
    virtual void animateDisappearance(std::function<void()> completion) = 0;
    // The second half of a phase: after `after` seconds the bar moves to `progress` over
    // `duration` starting `delay` later; `duration + delay` after that, `completion`.
    virtual void continueProgress(double after, double duration, double delay, float progress,
                                  std::function<void()> completion) = 0;
    virtual void setCardsMovementForbidden(bool forbidden) = 0;
};

// The timed presentation of the personalisation page: builds the cards, then walks the progress
// caption through four phases (analysing, searching, diversifying, personalising) while its bar
// fills from 0 to 1, fades everything out and tells its delegate. About twenty seconds; nothing
// is computed from the answers. Main thread.
class PersonalisationPresenter : public std::enable_shared_from_this<PersonalisationPresenter> {
public:
    enum class State { none, data, analysing, searching, diversifying, personalisation };

    static constexpr double phaseBarSeconds = 2.5;
    static constexpr double maximumPause = 0.3;

    struct Phase {
        std::string_view captionKey;
        float from;
        float to;
        double factor;  // 2.5 / (to − from)
    };
    static Phase phase(State state);

    struct Dependencies {
        std::shared_ptr<PersonalisationDataSourceFactory> dataSourceFactory;
        // "personalisation_shown".
        std::function<void()> logShown;
        // A uniformly random number in [low, high] (the phases' pauses and stops).
        std::function<double(double low, double high)> random;
    };

    static std::shared_ptr<PersonalisationPresenter> make(Dependencies dependencies);
    explicit PersonalisationPresenter(Dependencies dependencies);

    std::weak_ptr<IPersonalisationView> view;
    std::weak_ptr<IPersonalisationPresenterDelegate> delegate;

    State state() const { return state_; }
    const std::vector<PersonalisationDataSourceFactory::Section>& sections() const { return sections_; }

    void viewDidLoad();
    void startPersonalisation();
    void setState(State state, std::vector<PersonalisationDataSourceFactory::Section> sections = {});

private:
    void runPhase(State state);
    void next(State phase);
    void finish();
    float drawStop(float from, float to) const;

    Dependencies dependencies_;
    State state_ = State::none;
    std::vector<PersonalisationDataSourceFactory::Section> sections_;
};

}  // namespace zova
