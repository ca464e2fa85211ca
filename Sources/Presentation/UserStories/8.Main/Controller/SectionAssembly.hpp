#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/Cards/CardContext.hpp"
#include "Presentation/SharedElements/Cards/CardMarks.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/Section.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

class ContentStore;
class IPageCollectionRouter;

// The screen of a whole section ("See all"): every card of the section in a grid under the
// section's title, in a stack of its own presented full screen with a close button. Its cards
// open through the page router like the tab's own.
struct SectionAssembly {
    struct Dependencies {
        std::shared_ptr<IPageCollectionRouter> pageRouter;
        std::shared_ptr<ContentStore> contentStore;
        std::function<CardMarks(const AppDomain::Card&, const CardContext&)> cardMarks;
        // Where the page's developer traces and its host's release line go (none: nowhere).
        std::shared_ptr<IDebugLogsService> debugLogs = nullptr;
    };

    static std::shared_ptr<ui::UINavigationController> build(const AppDomain::Section& section,
                                                             Dependencies dependencies);
    // The section as its screen lays it out: its title moves to the navigation bar and a row
    // that scrolls sideways becomes a grid of the same covers.
    static AppDomain::Section gridded(AppDomain::Section section);
    // Presents the section's screen over `parent`; false without one.
    static bool open(const AppDomain::Section& section,
                     const std::shared_ptr<ui::UINavigationController>& parent, Dependencies dependencies);
};

}  // namespace zova
