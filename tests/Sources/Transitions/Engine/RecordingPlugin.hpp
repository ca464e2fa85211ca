#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Transitions/Engine/HeroContext.hpp"
#include "Transitions/Engine/HeroPlugin.hpp"

namespace enginetest {

// A plugin that animates every view with a target state, lasts `duration` (infinity: interactive)
// and records what the coordinator asks of it. Its settings are process-wide, since the
// coordinator makes a fresh instance per transition.
struct RecordingPlugin : zova::HeroPlugin {
    struct Record {
        double duration = 0.5;
        double remaining = 0.3;  // what `resume` says is left
        std::vector<double> seeks;
        std::vector<std::pair<double, Direction>> resumes;
        int cleans = 0;
        std::size_t claimedFrom = 0, claimedTo = 0;
        std::function<void(zova::HeroTransition&)> duringProcess;
    };
    static Record& record() {
        static Record shared;
        return shared;
    }

    void process(const Views&, const Views&) override {
        if (record().duringProcess) record().duringProcess(*hero());
    }
    bool canAnimate(const std::shared_ptr<ui::UIView>& view, bool) override {
        return context() && (*context())[view].has_value();
    }
    double animate(const Views& from, const Views& to) override {
        record().claimedFrom = from.size();
        record().claimedTo = to.size();
        return record().duration;
    }
    void seekTo(double timePassed) override { record().seeks.push_back(timePassed); }
    double resume(double timePassed, Direction direction) override {
        record().resumes.emplace_back(timePassed, direction);
        return record().remaining;
    }
    void clean() override { ++record().cleans; }
};

}  // namespace enginetest
