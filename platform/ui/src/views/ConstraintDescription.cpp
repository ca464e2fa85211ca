/*
 * Builds the readable text that names layout items and constraints in the layout engine's
 * messages. A constraint is put together from left to right: its identifier, the first item and
 * attribute, the relation, then the second item or a plain number, and the priority. Both public
 * functions keep no state and build a new string on each call.
 */
#include "ConstraintDescription.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "ui/NSLayoutConstraint.hpp"
#include "ui/UILayoutGuide.hpp"
#include "ui/UIView.hpp"

namespace ui {
namespace {

std::string className(const UIView& view) {
    // On a reference to a polymorphic object, typeid gives the actual class, so a subclass is
    // reported under its own name.
    const char* raw = typeid(view).name();
    int status = 0;
    // The demangler returns a buffer from malloc, so it has to be released with free and not with
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? demangled.get() : raw;
}

const char* attributeName(NSLayoutAttribute attribute) {
    switch (attribute) {
        case NSLayoutAttribute::left:
            return "left";
        case NSLayoutAttribute::right:
            return "right";
        case NSLayoutAttribute::top:
            return "top";
        case NSLayoutAttribute::bottom:
            return "bottom";
        case NSLayoutAttribute::leading:
            return "leading";
        case NSLayoutAttribute::trailing:
            return "trailing";
        case NSLayoutAttribute::width:
            return "width";
        case NSLayoutAttribute::height:
            return "height";
        case NSLayoutAttribute::centerX:
            return "centerX";
        case NSLayoutAttribute::centerY:
            return "centerY";
        case NSLayoutAttribute::lastBaseline:
            return "lastBaseline";
        default:
            return "attribute";
    }
}

const char* relationName(NSLayoutRelation relation) {
    switch (relation) {
        case NSLayoutRelation::lessThanOrEqual:
            return "<=";
        case NSLayoutRelation::greaterThanOrEqual:
            return ">=";
        case NSLayoutRelation::equal:
            break;
    }
    return "==";
}

std::string number(double value) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits: 12.0 becomes "12" and 1/3 becomes
    // "0.333333".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

std::string describeLayoutItem(const LayoutItem* item) {
    if (!item) return "nothing";
    if (const auto* view = dynamic_cast<const UIView*>(item)) return className(*view);
    if (const auto* guide = dynamic_cast<const UILayoutGuide*>(item)) {
        // A guide without an identifier still gets a name, and its view is added when it has one.
        const std::string name = guide->identifier.empty() ? "a guide" : guide->identifier;
        const UIView* owner = guide->owningView();
        return owner ? name + " of " + className(*owner) : name;
    }
    return "an item";
}

std::string describeConstraint(const NSLayoutConstraint& c) {
    std::string text = c.identifier.empty() ? std::string() : "\"" + c.identifier + "\" ";
    text += describeLayoutItem(c.firstItem()) + "." + attributeName(c.firstAttribute()) + " " +
            relationName(c.relation()) + " ";
    if (c.secondItem()) {
        // Parts that change nothing are left out: a multiplier of 1, a constant of 0, a priority
        // of 1000. Multiplier 0.5 and constant -8 read as "0.5 × B.width - 8".
        if (c.multiplier() != 1) text += number(c.multiplier()) + " × ";
        text += describeLayoutItem(c.secondItem()) + "." + attributeName(c.secondAttribute());
        // The sign is written as the operator, so the number itself goes in without it.
        if (c.constant() != 0) text += (c.constant() < 0 ? " - " : " + ") + number(std::abs(c.constant()));
    } else {
        // With no second item the constant is the whole right side, so it is written even when it
        // is 0.
        text += number(c.constant());
    }
    if (c.priority() < 1000) text += " @" + number(c.priority());
    return text;
}

}  // namespace ui
