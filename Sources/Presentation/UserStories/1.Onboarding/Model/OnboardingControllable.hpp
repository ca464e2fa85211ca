#pragma once

namespace zova {

// Page screens that start their entrance once the page has slid in.
class OnboardingControllable {
public:
    virtual ~OnboardingControllable() = default;
    virtual void pageDidAppear() = 0;
};

}  // namespace zova
