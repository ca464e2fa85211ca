#pragma once

#include <functional>
#include <memory>

#include "declarative/Button.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"
#include "ui/CGFloat.hpp"

namespace zova {

// The press feedback of declarative screens, the same as the classic views': a pressed button
// or card shrinks to the press scale, a pressed list row darkens.

// A button style that shrinks the label to the press scale (0.96 phones, 0.98 tablets) while
// the button is pressed; the button's own action runs on a completed tap.
class AnimatableButtonStyle final : public declarative::ButtonStyle {
public:
    explicit AnimatableButtonStyle(double animationDuration = 0.2) : animationDuration_(animationDuration) {}
    static std::shared_ptr<const AnimatableButtonStyle> make(double animationDuration = 0.2) {
        return std::make_shared<const AnimatableButtonStyle>(animationDuration);
    }
    declarative::View makeBody(const declarative::ButtonStyleConfiguration& configuration) const override;

private:
    double animationDuration_;
};

// A button style for list rows: the row's background takes the pressed-row colour while the
// button is pressed; `onSelection` hears true on press and false on release.
class RowButtonStyle final : public declarative::ButtonStyle {
public:
    RowButtonStyle(double animationDuration, std::function<void(bool)> onSelection)
        : animationDuration_(animationDuration), onSelection_(std::move(onSelection)) {}
    static std::shared_ptr<const RowButtonStyle> make(double animationDuration,
                                                      std::function<void(bool)> onSelection) {
        return std::make_shared<const RowButtonStyle>(animationDuration, std::move(onSelection));
    }
    declarative::View makeBody(const declarative::ButtonStyleConfiguration& configuration) const override;

private:
    double animationDuration_;
    std::function<void(bool)> onSelection_;
};

// Any content that shrinks to `animationScale` while a finger is down and runs `action` when
// the finger lifts (not when the touch is cancelled, by a vertical drag for one).
struct PressAnimationView {
    declarative::View content;
    std::function<void()> action;
    declarative::State<bool> isPressed{false};
    double animationDuration = 0.15;
    ui::CGFloat animationScale = 0.96;

    declarative::View body() const;
};

// A list row whose background darkens while a finger is down; it runs no action of its own.
struct SelectableRow {
    static constexpr double pressDuration = 0.12;
    static constexpr double releaseDuration = 0.18;

    declarative::View content;
    declarative::State<bool> isPressed{false};

    declarative::View body() const;
};

}  // namespace zova
