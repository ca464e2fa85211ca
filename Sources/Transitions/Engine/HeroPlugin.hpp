#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "Transitions/Engine/HeroAnimator.hpp"
#include "Transitions/Engine/HeroPreprocessor.hpp"

namespace zova {

class HeroContext;

// An extension that takes part in every transition as a preprocessor and as an animator, after
// the built-in ones. Every operation does nothing by default. Plugin types enable themselves in
// the process-wide registry (`HeroPlugin::enable<MyPlugin>()`); each transition makes one fresh
// instance per enabled type, in registry order. Main thread only.
class HeroPlugin : public HeroPreprocessor, public HeroAnimator {
public:
    HeroPlugin() = default;

    std::shared_ptr<HeroTransition> hero() const override { return hero_.lock(); }
    void setHero(std::weak_ptr<HeroTransition> hero) override { hero_ = std::move(hero); }
    // The running coordinator's context; only while a transition holds the plugin.
    HeroContext* context() const;

    // When true the plugin is sought on every frame while the progress clock runs.
    bool requirePerFrameCallback = false;

    void process(const Views& /*fromViews*/, const Views& /*toViews*/) override {}
    bool canAnimate(const std::shared_ptr<ui::UIView>& /*view*/, bool /*appearing*/) override {
        return false;
    }
    double animate(const Views& /*fromViews*/, const Views& /*toViews*/) override { return 0; }
    void clean() override {}
    void seekTo(double /*timePassed*/) override {}
    double resume(double /*timePassed*/, Direction /*direction*/) override { return 0; }
    void apply(const HeroTargetState& /*state*/, const std::shared_ptr<ui::UIView>& /*view*/) override {}
    void changeTarget(const HeroTargetState& /*state*/, bool /*isDestination*/,
                      const std::shared_ptr<ui::UIView>& /*view*/) override {}

    // The registry of enabled plugin types: membership by type; enabling moves a type to the end.
    struct Registration {
        std::type_index type;
        std::function<std::shared_ptr<HeroPlugin>()> make;
    };
    static std::vector<Registration>& enabledPlugins();
    template <typename Plugin>
    static bool isEnabled() {
        return indexOf(typeid(Plugin)) >= 0;
    }
    template <typename Plugin>
    static void setEnabled(bool enabled) {
        removeType(typeid(Plugin));
        if (enabled) enabledPlugins().push_back({typeid(Plugin), [] { return std::make_shared<Plugin>(); }});
    }
    template <typename Plugin>
    static void enable() {
        setEnabled<Plugin>(true);
    }
    template <typename Plugin>
    static void disable() {
        removeType(typeid(Plugin));
    }
    // One fresh instance of each enabled type, in registry order.
    static std::vector<std::shared_ptr<HeroPlugin>> makeEnabled();

private:
    static int indexOf(std::type_index type);
    static void removeType(std::type_index type);

    std::weak_ptr<HeroTransition> hero_;
};

}  // namespace zova
