/*
 * Builds a row of buttons from a list of items and keeps three things in step: the buttons'
 * selected states, the index held by the stack, and the marker that the stack's layout places. A
 * tap is turned into the button's position, and select() stores that index, requests a layout and
 * applies both at once or inside an animation. Items and buttons share one order, so an index
 * means the same in either list.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Views/ButtonsSelector/SelectorButton.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A segmented choice among a few items: a row of text buttons with a rounded marker that
// slides behind the selected one. Tapping a button selects it and reports its item at once;
// taps during the slide are ignored.
template <class Item>
class ButtonsSelectorView : public ui::UIView {
public:
    static constexpr double slideDuration = 0.3;
    using Title = std::function<std::string(const Item&)>;

    // Constructor tag that steers callers to make(), since the constructor alone adds no buttons.
    struct Private {};
    ButtonsSelectorView(Private, std::vector<Item> items) : items_(std::move(items)) {}

    // One button per item, titled by `title`, in item order.
    static std::shared_ptr<ButtonsSelectorView> make(std::vector<Item> items, const Title& title) {
        auto view = std::make_shared<ButtonsSelectorView>(Private{}, std::move(items));
        // Runs after make_shared because build() calls shared_from_this(), which needs an owning
        // shared_ptr to exist already.
        view->build(title);
        return view;
    }

    std::function<void(const Item&)> onSelected;

    const std::vector<Item>& items() const { return items_; }
    const std::vector<std::shared_ptr<SelectorButton>>& buttons() const { return buttons_; }
    const std::shared_ptr<SelectorStackView>& selectorStack() const { return selectorStack_; }
    bool isAnimatingState() const { return isAnimatingState_; }

    void select(std::size_t index) {
        // Dropping an index past the last button also keeps items_[index] below in range.
        if (isAnimatingState_ || index >= buttons_.size()) return;
        selectorStack_->selectedIndex = index;
        selectorStack_->setNeedsLayout();
        // A zero frame means the marker has not been placed yet, so it goes straight to its button
        // instead of growing out of the corner.
        if (selectorStack_->selectorView()->frame() == ui::CGRect{}) {
            updateSelection(index);
        } else {
            isAnimatingState_ = true;
            std::weak_ptr<ButtonsSelectorView> weak =
                std::static_pointer_cast<ButtonsSelectorView>(this->shared_from_this());
            ui::UIView::animate(
                slideDuration, 0, {},
                [weak, index] {
                    if (auto view = weak.lock()) view->updateSelection(index);
                },
                [weak](bool) {
                    // Reopens selection however the slide ended, as the finished flag is not
                    // examined.
                    if (auto view = weak.lock()) view->isAnimatingState_ = false;
                });
        }
        // The slide may still be running here, so a select() made from this callback can be
        // ignored. Choosing the already selected index reports it again.
        if (onSelected) onSelected(items_[index]);
    }

    void updateSelection(std::size_t index) {
        for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setSelected(i == index);
        // Performs the layout requested by select() right now; inside the animation block this is
        // what makes the marker's frame change slide.
        selectorStack_->layoutIfNeeded();
    }

private:
    std::vector<Item> items_;
    std::vector<std::shared_ptr<SelectorButton>> buttons_;
    std::shared_ptr<SelectorStackView> selectorStack_ = SelectorStackView::make();
    bool isAnimatingState_ = false;

    void build(const Title& title) {
        selectorStack_->setAxis(ui::NSLayoutConstraintAxis::horizontal);
        selectorStack_->setDistribution(ui::UIStackViewDistribution::fillEqually);
        selectorStack_->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(selectorStack_);
        ui::NSLayoutConstraint::activate(
            {selectorStack_->topAnchor().constraintEqualTo(topAnchor()),
             selectorStack_->leadingAnchor().constraintEqualTo(leadingAnchor()),
             selectorStack_->trailingAnchor().constraintEqualTo(trailingAnchor()),
             selectorStack_->bottomAnchor().constraintEqualTo(bottomAnchor())});
        std::weak_ptr<ButtonsSelectorView> weak =
            std::static_pointer_cast<ButtonsSelectorView>(this->shared_from_this());
        for (const auto& item : items_) {
            auto button = SelectorButton::make();
            button->setTitle(title ? title(item) : std::string{}, ui::UIControlState::normal);
            // The view owns the button and the button keeps this closure, so a strong capture
            // would form a cycle and neither would be freed.
            button->addTarget(
                [weak](ui::UIControl& sender) {
                    auto view = weak.lock();
                    if (!view) return;
                    const auto& all = view->buttons_;
                    const auto found = std::find_if(all.begin(), all.end(),
                                                    [&sender](const auto& b) { return b.get() == &sender; });
                    if (found != all.end()) view->select(static_cast<std::size_t>(found - all.begin()));
                },
                ui::UIControlEvents::touchUpInside);
            selectorStack_->addArrangedSubview(button);
            buttons_.push_back(button);
        }
    }
};

}  // namespace zova
