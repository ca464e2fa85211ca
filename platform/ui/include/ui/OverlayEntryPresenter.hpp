#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"

namespace ui {

class UIWindow;

// Shows a view or a view controller as a named entry above the key window's content (it
// covers the whole window and fades in), and dismisses an entry by name with a completion
// that runs once it has faded out. An entry shown again under a name in use replaces the
// older one. Main thread only.
class OverlayEntryPresenter {
public:
    static constexpr double fadeInDuration = 0.3;
    static constexpr double fadeOutDuration = 0.25;

    static OverlayEntryPresenter& shared();

    // Nothing is shown without a key window; the answer says whether it was.
    bool display(const std::shared_ptr<UIViewController>& controller, const std::string& name);
    bool display(const std::shared_ptr<UIView>& view, const std::string& name);
    // The completion runs also when no entry has the name (at once).
    void dismiss(const std::string& name, std::function<void()> completion = nullptr);
    bool isDisplaying(const std::string& name) const;
    std::shared_ptr<UIView> entryView(const std::string& name) const;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<UIView> view;
        std::shared_ptr<UIViewController> controller;
        bool leaving = false;
    };
    std::vector<Entry> entries_;

    bool show(Entry entry);
    Entry* find(const std::string& name);
    const Entry* find(const std::string& name) const;
    void remove(const std::shared_ptr<UIView>& view);
};

}  // namespace ui
