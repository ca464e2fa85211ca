/*
 * Sets up two screens and a coordinator so that a test can add views, call run once and read the
 * resulting target states. RecordingPlugin's process-wide hook links the two halves: run fills it
 * before the transition starts, and it copies states into the fixture before the transition is
 * finished.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "RecordingPlugin.hpp"
#include "Transitions/Engine/HeroModifier.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/Engine/HeroViewExtension.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIViewController.hpp"

namespace enginetest {

// Two screens of 400 × 800 run through a coordinator's preparing phase; the target states the
// built-in preprocessors leave are caught by the recording plugin, which runs after them.
struct Pipeline {
    using ViewPtr = std::shared_ptr<ui::UIView>;

    testsupport::ManualTime time;
    std::shared_ptr<zova::HeroTransition> coordinator = zova::HeroTransition::make();
    ViewPtr host = ui::UIView::make({0, 0, 400, 800});
    std::shared_ptr<ui::UIViewController> from = ui::UIViewController::make();
    std::shared_ptr<ui::UIViewController> to = ui::UIViewController::make();
    // Keyed by address. An empty optional means the view was watched but got no target state; a
    // view that was not watched has no entry.
    std::map<const ui::UIView*, std::optional<zova::HeroTargetState>> states;
    bool insertToViewFirst = false;

    Pipeline() {
        // The record is process-wide, so counters and hooks of an earlier test are wiped first.
        // With the default animation set to none, target states come from the test's own modifiers
        // unless it picks another type.
        RecordingPlugin::record() = {};
        zova::HeroPlugin::enable<RecordingPlugin>();
        coordinator->defaultAnimation = zova::HeroDefaultAnimationType::none();
        for (const auto& controller : {from, to}) controller->view()->setFrame({0, 0, 400, 800});
        host->addSubview(from->view());
    }

    ViewPtr add(const ViewPtr& parent, ui::CGRect frame, std::optional<std::string> id,
                std::optional<zova::HeroModifiers> modifiers = std::nullopt) {
        auto view = ui::UIView::make(frame);
        zova::hero(*view).setID(std::move(id));
        zova::hero(*view).setModifiers(std::move(modifiers));
        parent->addSubview(view);
        return view;
    }

    // Runs the preparing phase, catches the states and ends the transition.
    void run(const std::vector<ViewPtr>& watched) {
        RecordingPlugin::record().duringProcess = [this, watched](zova::HeroTransition& hero) {
            insertToViewFirst = hero.context()->insertToViewFirst;
            for (const auto& view : watched) states[view.get()] = (*hero.context())[view];
        };
        coordinator->transition(from, to, host);
        coordinator->finish(zova::HeroTransition::Animation::immediate);
    }
    // The view must have been passed to run and have a state: at throws for an unknown view, and
    // the optional is dereferenced without a check.
    const zova::HeroTargetState& state(const ViewPtr& view) const { return *states.at(view.get()); }
};

}  // namespace enginetest
