#pragma once

#include <functional>

#include "declarative/View.hpp"
#include "intents/AppIntent.hpp"

namespace intents {

// The system's tip for one intent: its symbol (the published shortcut's), its title in the
// app's language and, since the desktop has no voice assistant, the command that runs it from
// a terminal or a launcher (`zova --intent <identifier>`). Always visible.
declarative::View SiriTipView(const AppIntent& intent);

// How the link to the app's shortcuts page is drawn.
enum class ShortcutsLinkStyle { automatic, darkOutline };

// The link to the app's page of shortcuts: a tap runs `action`, then opens the page (the
// app's published shortcuts, each of which runs its intent when picked).
declarative::View ShortcutsLink(std::function<void()> action,
                                ShortcutsLinkStyle style = ShortcutsLinkStyle::automatic);

// The command that runs an intent from a terminal or the desktop's launcher.
std::string commandLine(const AppIntent& intent);

// Shows the app's page of shortcuts over the key window's front-most screen: a sheet that
// lists each published shortcut by its title; picking one runs its intent. Nothing happens
// without a key window or shortcuts.
void openShortcutsPage();

}  // namespace intents
