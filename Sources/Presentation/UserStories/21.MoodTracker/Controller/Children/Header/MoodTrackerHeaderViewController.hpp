/*
 * Declares a title row split into a presenter that keeps the text and a controller that displays
 * it, with a one-method interface between them. The presenter knows only that interface, and the
 * title travels once, when the controller reports that its view has loaded.
 */
#pragma once

#include <memory>
#include <string>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "ui/UILabel.hpp"

namespace zova {

class IMoodTrackerHeaderView {
public:
    virtual ~IMoodTrackerHeaderView() = default;
    virtual void setTitle(const std::string& title) = 0;
};

// Hands the header its title once the view has loaded.
class MoodTrackerHeaderPresenter {
public:
    explicit MoodTrackerHeaderPresenter(std::string title) : title_(std::move(title)) {}
    // Weak because the controller holds the presenter strongly; a strong pointer back would keep
    // both alive for good. While it is empty, viewDidLoad() does nothing.
    std::weak_ptr<IMoodTrackerHeaderView> view;
    void viewDidLoad() {
        if (auto screen = view.lock()) screen->setTitle(title_);
    }
    const std::string& title() const { return title_; }

private:
    std::string title_;
};

// The mood tracker's first row: a centred title of at most two lines above the picker.
class MoodTrackerHeaderViewController final : public ZovaStyledViewController,
                                              public IMoodTrackerHeaderView,
                                              public ScrollStackRowAnimatable {
public:
    explicit MoodTrackerHeaderViewController(std::shared_ptr<MoodTrackerHeaderPresenter> presenter)
        : presenter_(std::move(presenter)) {}
    static std::shared_ptr<MoodTrackerHeaderViewController> build(std::string title);

    // Not const, since the first call creates the label and stores it in titleLabel_.
    const std::shared_ptr<ui::UILabel>& titleLabel();
    void viewDidLoad() override;
    void setTitle(const std::string& title) override;

private:
    std::shared_ptr<MoodTrackerHeaderPresenter> presenter_;
    std::shared_ptr<ui::UILabel> titleLabel_;
};

}  // namespace zova
