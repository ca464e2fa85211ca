/*
 * Finds what a person could see in the front window and acts on it with simulated touches and
 * keys. Searches walk the view tree afresh on each call, clipping every view to its visible part,
 * and taps aim at the middle of what was found. Waiting turns the main run loop, which lets the
 * app react between steps.
 */
#include "ScreenWalker.hpp"

#include <algorithm>

#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/HostInputRouter.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIKey.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova::bench {
namespace {

constexpr ui::CGFloat invisibleAlpha = 0.02;
constexpr double scrollDuration = 0.3;
constexpr int scrollSteps = 10;

// Walks the views a person can see, handing each with the part of the window it shows in.
void forEachShown(const std::shared_ptr<ui::UIView>& view, const ui::UIWindow& window, ui::CGRect clip,
                  const std::function<void(const std::shared_ptr<ui::UIView>&, ui::CGRect)>& visit) {
    // Returning here drops the whole subtree. Alpha is the view's own, not multiplied by its
    // ancestors'.
    if (view->isHidden() || view->alpha() < invisibleAlpha) return;
    const ui::CGRect frame = view->convert(view->bounds(), &window);
    const ui::CGRect shown = frame.intersection(clip);
    if (shown.isNull() || shown.isEmpty()) {
        // Only a clipping view hides its children with it; children of a non-clipping view may lie
        // outside its bounds and still show, so the walk goes on.
        if (view->clipsToBounds()) return;
    } else {
        visit(view, shown);
    }
    const ui::CGRect inner = view->clipsToBounds() ? shown : clip;
    for (const auto& child : view->subviews()) forEachShown(child, window, inner, visit);
}

ui::CGPoint centre(ui::CGRect frame) { return {frame.midX(), frame.midY()}; }

}  // namespace

ScreenWalker::ScreenWalker(std::shared_ptr<ui::UIWindowScene> scene) : scene_(std::move(scene)) {}

std::shared_ptr<ui::UIWindow> ScreenWalker::frontWindow() const {
    auto windows = scene_->visibleWindows();
    // The key window wins unless it is hidden; otherwise the last visible window is taken, or null
    // if there is none.
    if (auto key = scene_->keyWindow(); key && !key->isHidden()) return key;
    return windows.empty() ? nullptr : windows.back();
}

std::vector<VisibleText> ScreenWalker::visibleTexts() const {
    std::vector<VisibleText> texts;
    auto window = frontWindow();
    if (!window) return texts;
    forEachShown(window, *window, window->bounds(), [&](const auto& view, ui::CGRect shown) {
        if (auto label = std::dynamic_pointer_cast<ui::UILabel>(view); label && !label->text().empty())
            texts.push_back({label->text(), shown});
    });
    // Sorted by the top of the visible part, which is what makes the first match in find the
    // topmost one. Labels at the same height keep their tree order.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const auto& a, const auto& b) { return a.frame.minY() < b.frame.minY(); });
    return texts;
}

std::optional<VisibleText> ScreenWalker::find(std::string_view text, TextMatch match) const {
    std::optional<VisibleText> found;
    for (auto& shown : visibleTexts()) {
        if (match.prefix ? !std::string_view(shown.text).starts_with(text) : shown.text != text) continue;
        found = shown;
        // Without `last` the topmost match ends the search; with it, later matches overwrite
        // earlier ones and the lowest remains.
        if (!match.last) break;
    }
    return found;
}

std::shared_ptr<ui::UIView> ScreenWalker::findView(
    const std::function<bool(const ui::UIView&)>& matches) const {
    auto window = frontWindow();
    if (!window) return nullptr;
    std::shared_ptr<ui::UIView> found;
    forEachShown(window, *window, window->bounds(), [&](const auto& view, ui::CGRect) {
        // Parents are visited before their children, so an ancestor that matches wins over its
        // descendants.
        if (!found && matches(*view)) found = view;
    });
    return found;
}

bool ScreenWalker::tap(std::string_view text, TextMatch match) {
    auto shown = find(text, match);
    if (!shown) return false;
    // Aiming at the visible part matters for cut-off labels: one spanning 780 to 820 in a window
    // 800 high is tapped at 790, not on the edge at 800.
    tapPoint(centre(shown->frame));
    return true;
}

bool ScreenWalker::tapView(const std::shared_ptr<ui::UIView>& view) {
    auto window = frontWindow();
    if (!view || !window) return false;
    // Clips to the window only, not to the view's ancestors as the text search does.
    tapPoint(centre(view->convert(view->bounds(), window.get()).intersection(window->bounds())));
    return true;
}

void ScreenWalker::tapPoint(ui::CGPoint point) {
    if (auto window = frontWindow()) ui::TouchDriver(window).tap(point);
}

void ScreenWalker::pressEscape() {
    ui::HostInputRouter(scene_).key(ui::UIKey::escape, {});
    foundation::RunLoop::main().runUntilIdle();
}

void ScreenWalker::scrollDown(ui::CGFloat distance) {
    auto window = frontWindow();
    if (!window) return;
    const auto bounds = window->bounds();
    // The finger moves up to scroll down: in a window 800 high, a distance of 300 drags from 550
    // to 250.
    const ui::CGPoint from{bounds.midX(), bounds.midY() + distance / 2};
    const ui::CGPoint to{bounds.midX(), bounds.midY() - distance / 2};
    ui::TouchDriver(window).drag(from, to, scrollDuration, scrollSteps);
}

void ScreenWalker::wait(double seconds) { foundation::RunLoop::main().runFor(foundation::seconds(seconds)); }

bool ScreenWalker::waitFor(std::string_view text, double seconds, TextMatch match) const {
    // The text is searched for again at each check, so labels that appear while the loop runs are
    // found.
    return foundation::RunLoop::main().runUntil([&] { return find(text, match).has_value(); },
                                                foundation::seconds(seconds));
}

}  // namespace zova::bench
