#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Services/MoodTracker/RateSessionModel.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// Hears the rating sheet: its working rating after every change of stars, tags or comment,
// and the rating the user sent (the sheet then dismisses itself).
class IRatePresenterDelegate {
public:
    virtual ~IRatePresenterDelegate() = default;
    virtual void setTempRateModel(const RateSessionModel& model) = 0;
    virtual void didSendRating(double rating, const std::string& comment,
                               const std::set<RateSessionTag>& tags) = 0;
};

// Makes the rating sheet for a delegate, the rating it starts from and the tags it offers,
// wrapped in a navigation controller shown as a page sheet.
using RatingSheetMaker = std::function<std::shared_ptr<ui::UIViewController>(
    std::weak_ptr<IRatePresenterDelegate>, RateSessionModel, std::vector<RateSessionTag>)>;

}  // namespace zova
