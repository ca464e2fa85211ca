/*
 * Maps a tab to its catalogue page key and to its rank in the badge count. The key can differ from
 * the tab's name: music gives "sounds" and main gives "home".
 */
#include "Services/ContentStore/TabPage.hpp"

namespace zova {

std::optional<std::string_view> pageKey(TabPage tab) {
    switch (tab) {
        case TabPage::gamblingTab:
            return "gambling";
        case TabPage::smokingTab:
            return "smoking";
        case TabPage::alcoholTab:
            return "alcohol";
        case TabPage::sleep:
            return "sleep";
        case TabPage::music:
            return "sounds";
        case TabPage::library:
            return "library";
        case TabPage::main:
            return "home";
        case TabPage::profile:
            // Without a key, countRedNew skips the tab and gives it no entry.
            return std::nullopt;
    }
    return std::nullopt;
}

// Each tab has its own number, so the counting order does not depend on the order in which
// different tabs are passed in.
int countingPriority(TabPage tab) {
    switch (tab) {
        case TabPage::gamblingTab:
            return 7;
        case TabPage::smokingTab:
            return 6;
        case TabPage::alcoholTab:
            return 5;
        case TabPage::sleep:
            return 4;
        case TabPage::music:
            return 3;
        case TabPage::library:
            return 2;
        case TabPage::main:
            return 1;
        case TabPage::profile:
            return 0;
    }
    return 0;
}

}  // namespace zova
