#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Clock.hpp"
#include "ui/UIFont.hpp"

namespace zova {

// What the first screen opened after launch would otherwise pay for the first time, paid once
// the home tab has shown, while the user looks at it: the theme's fonts opened, shaped and
// drawn at the screen's scale, and the symbols the app ships parsed. One piece a step, on the
// main thread (where text is laid out and its fonts live), a step every `stepSpacing` from
// `startDelay` after `start`: each step costs well under a frame, and the launch's own frames
// come first. Held by its owner: once that lets it go (the app quits), no step runs.
class FirstUseWarmUp : public std::enable_shared_from_this<FirstUseWarmUp> {
public:
    static constexpr foundation::Duration startDelay = std::chrono::milliseconds(500);
    static constexpr foundation::Duration stepSpacing = std::chrono::milliseconds(20);

    struct Dependencies {
        // The theme's fonts by role.
        std::vector<ui::UIFont> fonts;
        // The names of the symbols the app ships.
        std::vector<std::string> symbols;
        std::function<void(const ui::UIFont&)> prepareFont;
        std::function<void(const std::string&)> prepareSymbol;
    };

    static std::shared_ptr<FirstUseWarmUp> make(Dependencies dependencies);

    // Plans the steps; a second call does nothing.
    void start();
    // The pieces not prepared yet.
    std::size_t remaining() const { return fontsLeft() + symbolsLeft(); }

private:
    explicit FirstUseWarmUp(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::size_t fontsLeft() const { return dependencies_.fonts.size() - fontsDone_; }
    std::size_t symbolsLeft() const { return dependencies_.symbols.size() - symbolsDone_; }
    void scheduleStep(foundation::Duration delay);
    void step();

    Dependencies dependencies_;
    std::size_t fontsDone_ = 0;
    std::size_t symbolsDone_ = 0;
    bool started_ = false;
};

}  // namespace zova
