#pragma once

#include <string>

namespace ui {

class LayoutItem;
class NSLayoutConstraint;

// How the layout engine names items and constraints in what it reports: the view's class (or
// the guide and its view), and the constraint as "A.top == B.bottom + 12 @750".
std::string describeLayoutItem(const LayoutItem* item);
std::string describeConstraint(const NSLayoutConstraint& constraint);

}  // namespace ui
