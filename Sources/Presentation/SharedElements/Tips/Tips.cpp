/*
 * Builds the tip as one column of title, message and buttons; a part the configuration lacks stays
 * an empty view in its place.
 */
#include "Presentation/SharedElements/Tips/Tips.hpp"

#include "Core/Theme/TextFonts.hpp"
#include "declarative/Button.hpp"
#include "declarative/Font.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

View NoCloseButtonTipStyle::makeBody(const TipConfiguration& configuration) const {
    auto message =
        configuration.message ? Text(*configuration.message).font(TextFonts::subheadline()) : View();
    View buttons;
    if (!configuration.actions.empty()) {
        // The closure holds its own copy of the actions, so it doesn't depend on the configuration
        // outliving this call.
        buttons =
            HStack({ForEach(0, int(configuration.actions.size()), [actions = configuration.actions](int i) {
                const auto& action = actions[std::size_t(i)];
                return Button(action.label, action.handler).buttonStyle(ButtonStyle::bordered());
            })});
    }
    // Padding comes before the clip, so the rounded corners cut the padded box and not the text.
    return VStack(HorizontalAlignment::leading, 8,
                  {Text(configuration.title).font(TextFonts::headline()).lineLimit(std::nullopt), message,
                   buttons})
        .padding(20)
        .clipShape(RoundedRectangle(20, RoundedCornerStyle::continuous));
}

}  // namespace zova
