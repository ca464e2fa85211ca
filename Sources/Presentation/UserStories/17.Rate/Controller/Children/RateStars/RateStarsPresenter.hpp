#pragma once

#include <memory>

namespace zova {

// Told the rating the user chose when the finger lifts.
class IRateStarsPresenterDelegate {
public:
    virtual ~IRateStarsPresenterDelegate() = default;
    virtual void starsDidChange(double rating) = 0;
};

class IRateStarsView {
public:
    virtual ~IRateStarsView() = default;
    virtual void setRating(double rating) = 0;
};

// The star step's logic: shows the rating it was built with once, then only passes the user's
// final touch on. The flow's rate model stays the one owner of the rating.
class RateStarsPresenter {
public:
    struct ConfigurationModel {
        double rating = 0;
    };
    RateStarsPresenter(std::weak_ptr<IRateStarsPresenterDelegate> delegate, ConfigurationModel model)
        : delegate_(std::move(delegate)), model_(model) {}

    std::weak_ptr<IRateStarsView> view;

    void viewDidLoad() {
        if (auto screen = view.lock()) screen->setRating(model_.rating);
    }
    void didFinishTouching(double rating) {
        if (auto delegate = delegate_.lock()) delegate->starsDidChange(rating);
    }
    const ConfigurationModel& model() const { return model_; }

private:
    std::weak_ptr<IRateStarsPresenterDelegate> delegate_;
    ConfigurationModel model_;
};

}  // namespace zova
