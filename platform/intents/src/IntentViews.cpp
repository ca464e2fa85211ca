/*
 * Builds the tip that presents one intent and the link that opens the shortcuts page. Both are
 * assembled from declarative views, with titles looked up as the view is built. The tip draws on
 * the published shortcuts in AppIntentCenter for its symbol, so the shortcuts provider should be
 * set before a tip is built; otherwise the fallback symbol is used.
 */
#include "intents/IntentViews.hpp"

#include <string>

#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/Image.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"
#include "foundation/Bundle.hpp"
#include "intents/AppIntentCenter.hpp"
#include "ui/SystemText.hpp"

namespace intents {
namespace {

using namespace declarative;

constexpr ui::CGFloat tipPadding = 16, tipCornerRadius = 16, tipSpacing = 12, symbolSize = 22;
constexpr ui::CGFloat linkHorizontalPadding = 18, linkVerticalPadding = 10;
constexpr const char* fallbackSymbol = "sparkles";
constexpr const char* linkSymbol = "square.stack";
constexpr const char* linkTitle = "Shortcuts";

// The symbol of the shortcut that publishes this intent.
std::string symbolName(const AppIntent& intent) {
    for (const auto& shortcut : AppIntentCenter::shared().appShortcuts()) {
        // Intents are matched by identifier, not by address, since the provider may hold a
        // different object of the same intent. The first match wins.
        if (shortcut.intent && shortcut.intent->persistentIdentifier() == intent.persistentIdentifier())
            return shortcut.systemImageName;
    }
    return fallbackSymbol;
}

}  // namespace

std::string commandLine(const AppIntent& intent) {
    return "zova --intent " + std::string(intent.persistentIdentifier());
}

View SiriTipView(const AppIntent& intent) {
    const auto title = foundation::Bundle::main()->localizedString(intent.titleKey());
    // The title has its line limit lifted, so a long translation wraps instead of being cut off.
    auto texts =
        VStack(HorizontalAlignment::leading, 4,
               {Text(title).font(Font::headline()).foregroundStyle(Color::primary()).lineLimit(std::nullopt),
                Text(commandLine(intent)).font(Font::footnote()).foregroundStyle(Color::secondary())});
    // The fixed 28 by 28 frame around a 22 point symbol keeps the text starting at the same place
    // whatever the symbol's width.
    auto symbol = Image::system(symbolName(intent))
                      .font(Font::system(symbolSize))
                      .foregroundStyle(Color::primary())
                      .frame(28, 28);
    // The trailing Spacer takes the spare width and holds the symbol and texts at the leading
    // edge.
    return HStack(VerticalAlignment::center, tipSpacing, {symbol, texts, Spacer()})
        .padding(tipPadding)
        .background(ShapeStyle(Color::primary().opacity(0.08)),
                    RoundedRectangle(tipCornerRadius, RoundedCornerStyle::continuous));
}

View ShortcutsLink(std::function<void()> action, ShortcutsLinkStyle style) {
    // The padding, 10 above and below and 18 at the sides, is applied before the capsule is added,
    // so the capsule encloses it.
    auto label = HStack(VerticalAlignment::center, 8,
                        {Image::system(linkSymbol).font(Font::system(17)),
                         Text(ui::systemText(linkTitle)).font(Font::headline())})
                     .foregroundStyle(Color::primary())
                     .padding(EdgeInsets{linkVerticalPadding, linkHorizontalPadding, linkVerticalPadding,
                                         linkHorizontalPadding});
    // Only darkOutline draws a stroked border; other styles get the faint filled capsule.
    if (style == ShortcutsLinkStyle::darkOutline) {
        label = label.overlay(Capsule().stroke(ShapeStyle(Color::primary().opacity(0.6)), 1));
    } else {
        label = label.background(ShapeStyle(Color::primary().opacity(0.12)), Capsule());
    }
    return Button(
               [action = std::move(action)] {
                   // Calling an empty std::function would throw, so a link without an action goes
                   // straight to the page.
                   if (action) action();
                   openShortcutsPage();
               },
               label)
        .buttonStyle(ButtonStyle::plain());
}

}  // namespace intents
