#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/CGRect.hpp"

namespace ui {
class UIView;
class UIWindow;
class UIWindowScene;
}  // namespace ui

namespace zova::bench {

// A text a person can see on the front window: the label and where it lies in the window.
struct VisibleText {
    std::string text;
    ui::CGRect frame;
};

// Which shown label a text names: the whole text or its start, the topmost or the bottom-most
// (a tab bar's title below a card's caption of the same text).
struct TextMatch {
    bool prefix = false;
    bool last = false;
};

// Finds what is on screen and taps it as a finger would, through the front (key) window.
class ScreenWalker {
public:
    explicit ScreenWalker(std::shared_ptr<ui::UIWindowScene> scene);

    std::shared_ptr<ui::UIWindow> frontWindow() const;
    // Every label shown in the front window, top to bottom.
    std::vector<VisibleText> visibleTexts() const;
    std::optional<VisibleText> find(std::string_view text, TextMatch match = {}) const;
    // The first view in the front window for which `matches` holds and that a person can see.
    std::shared_ptr<ui::UIView> findView(const std::function<bool(const ui::UIView&)>& matches) const;

    // Taps the centre of the label or view; false when there was nothing to tap.
    bool tap(std::string_view text, TextMatch match = {});
    bool tapView(const std::shared_ptr<ui::UIView>& view);
    void tapPoint(ui::CGPoint point);
    // Escape, as the window's keyboard sends it (closes what lies on top).
    void pressEscape();
    // Drags a finger up the middle of the screen by `distance` points (scrolls down).
    void scrollDown(ui::CGFloat distance);

    // Runs the main loop for `seconds` of the shared clock.
    static void wait(double seconds);
    // Runs the main loop until `text` shows (or `seconds` pass); whether it showed.
    bool waitFor(std::string_view text, double seconds, TextMatch match = {}) const;

private:
    std::shared_ptr<ui::UIWindowScene> scene_;
};

}  // namespace zova::bench
