#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "declarative/View.hpp"

namespace zova {

// A tip's button: its label and what it does.
struct TipAction {
    std::string label;
    std::function<void()> handler;
};

// What a tip style draws from: the tip's texts and buttons.
struct TipConfiguration {
    std::string title{};
    std::optional<std::string> message{};
    std::vector<TipAction> actions{};
};

// A one-line hint shown in a popover next to a view. The title is the text as given (already
// localised). Every tip of one type shares one identifier, the type's own.
struct PopupTip {
    static constexpr const char* identifier = "PopupTip";
    std::string messageText;

    const char* id() const { return identifier; }
    TipConfiguration configuration() const { return {messageText, std::nullopt, {}}; }
};

// A hint for one row of a list; `index` names the row and takes no part in the identifier.
struct ListPopupTip {
    static constexpr const char* identifier = "ListPopupTip";
    std::string messageText;
    int index = 0;

    const char* id() const { return identifier; }
    TipConfiguration configuration() const { return {messageText, std::nullopt, {}}; }
};

// The tip's look without the standard close button: the title in the headline font, the
// message in the subheadline font, a row of bordered buttons for the actions, 20 points of
// padding, clipped to a rounded rectangle of radius 20.
struct NoCloseButtonTipStyle {
    declarative::View makeBody(const TipConfiguration& configuration) const;
};

// The pop-view models factory the login module keeps; nothing asks it for anything.
class IPopViewModelsFactory {
public:
    virtual ~IPopViewModelsFactory() = default;
};
class PopViewModelsFactory : public IPopViewModelsFactory {};

}  // namespace zova
