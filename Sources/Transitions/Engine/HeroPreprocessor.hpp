#pragma once

#include <memory>
#include <vector>

namespace ui {
class UIView;
}

namespace zova {

class HeroTransition;

// A worker that rewrites target states before anything moves; made fresh for each transition.
class HeroPreprocessor {
public:
    virtual ~HeroPreprocessor() = default;
    virtual std::shared_ptr<HeroTransition> hero() const = 0;
    virtual void setHero(std::weak_ptr<HeroTransition> hero) = 0;
    virtual void process(const std::vector<std::shared_ptr<ui::UIView>>& fromViews,
                         const std::vector<std::shared_ptr<ui::UIView>>& toViews) = 0;
};

}  // namespace zova
