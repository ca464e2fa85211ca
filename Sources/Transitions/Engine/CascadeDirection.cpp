/*
 * Builds cascade directions from names or from the current language, and sorts views by them. The
 * leading and trailing factories settle on a plain left-to-right or right-to-left kind when they
 * are called, so a direction made earlier does not follow a later change of language. Sorting
 * works on its own copy of the list and reads only frames and centres.
 */
#include "Transitions/Engine/CascadeDirection.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/Locale.hpp"
#include "ui/UIView.hpp"

namespace zova {

namespace {

using ViewPtr = std::shared_ptr<ui::UIView>;

double distance(ui::CGPoint a, ui::CGPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

bool currentLanguageIsRightToLeft() {
    auto code = foundation::Locale::current().languageCode();
    if (!code) return false;
    return foundation::Locale::characterDirection(*code) ==
           foundation::Locale::LanguageDirection::rightToLeft;
}

CascadeDirection CascadeDirection::leadingToTrailing() {
    return currentLanguageIsRightToLeft() ? rightToLeft() : leftToRight();
}

CascadeDirection CascadeDirection::trailingToLeading() {
    return currentLanguageIsRightToLeft() ? leftToRight() : rightToLeft();
}

std::optional<CascadeDirection> CascadeDirection::named(std::string_view name) {
    if (name == "topToBottom") return topToBottom();
    if (name == "bottomToTop") return bottomToTop();
    if (name == "leftToRight") return leftToRight();
    if (name == "rightToLeft") return rightToLeft();
    if (name == "leadingToTrailing") return leadingToTrailing();
    if (name == "trailingToLeading") return trailingToLeading();
    return std::nullopt;
}

std::vector<ViewPtr> CascadeDirection::sorted(std::vector<ViewPtr> views) const {
    // Each comparison is strict: views with equal keys must answer false both ways, or the sort's
    // ordering requirement is broken.
    auto before = [this](const ViewPtr& a, const ViewPtr& b) {
        const ui::CGRect fa = a->frame();
        const ui::CGRect fb = b->frame();
        switch (kind_) {
            case Kind::radial:
                return distance(a->center(), center_) < distance(b->center(), center_);
            case Kind::inverseRadial:
                return distance(a->center(), center_) > distance(b->center(), center_);
            case Kind::topToBottom:
                return fa.minY() < fb.minY();
            case Kind::bottomToTop:
                // Views sharing a bottom edge run from the right: with both bottoms at 100 and
                // right edges at 80 and 200, the second view comes first.
                if (fa.maxY() == fb.maxY()) return fa.maxX() > fb.maxX();
                return fa.maxY() > fb.maxY();
            case Kind::leftToRight:
                return fa.minX() < fb.minX();
            case Kind::rightToLeft:
                return fa.maxX() > fb.maxX();
        }
        return false;
    };
    std::stable_sort(views.begin(), views.end(), before);
    return views;
}

}  // namespace zova
