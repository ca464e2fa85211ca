#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/UIView.hpp"
#include "ui/UIViewAnimationOptions.hpp"

namespace zova {

// One step of an entrance animation: a view-animation block with its timing.
struct Animation {
    double duration = 0;
    double delay = 0;
    ui::UIViewAnimationOptions curve = ui::UIViewAnimationOptions::none;
    std::function<void(ui::UIView&)> closure;
};

enum class AnimationMode { inSequence, inParallel };

// Steps kept with the view they act on. A token runs at most once: its steps one after
// another or all at once, then (through `start(then:completion:)`) further tokens one after
// another. One released without being started runs itself as it goes, so a screen may make a
// token and let it go. Main thread only.
class AnimationToken {
public:
    AnimationToken(std::shared_ptr<ui::UIView> view, std::vector<Animation> animations,
                   AnimationMode mode = AnimationMode::inSequence);
    ~AnimationToken();
    AnimationToken(const AnimationToken&) = delete;
    AnimationToken& operator=(const AnimationToken&) = delete;

    const std::shared_ptr<ui::UIView>& view() const { return view_; }
    const std::vector<Animation>& animations() const { return animations_; }
    AnimationMode mode() const { return mode_; }
    bool isValid() const { return isValid_; }
    // Sequence: every duration and delay added up. Parallel: the longest duration plus the
    // longest delay (0 without steps).
    double totalDuration() const;

    void start();
    // Runs this token, then `then` one after another, then `completion`. A token already
    // started does nothing at all (the chain stops there).
    void start(std::vector<std::shared_ptr<AnimationToken>> then, std::function<void()> completion);

private:
    std::shared_ptr<ui::UIView> view_;
    std::vector<Animation> animations_;
    AnimationMode mode_;
    bool isValid_ = true;

    void run(std::function<void()> afterwards);
};

// Starts the first token with the rest after it, then calls `completion` (at once for none).
void start(std::vector<std::shared_ptr<AnimationToken>> tokens, std::function<void()> completion = nullptr);

}  // namespace zova
