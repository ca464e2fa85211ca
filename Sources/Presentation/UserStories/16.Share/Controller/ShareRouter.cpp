/*
 * Presents share sheets and passes a card to the story app through the pasteboard. Cards need the
 * live share screen to present from, while links fall back to the top-most controller. Both sheet
 * handlers pass on the chosen activity and the completed flag and drop the returned items and the
 * error.
 */
#include "Presentation/UserStories/16.Share/Controller/ShareRouter.hpp"

#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Prompts/AlertInteraction.hpp"
#include "foundation/Date.hpp"
#include "ui/UIActivityViewController.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIPasteboard.hpp"

namespace zova {
namespace {

// The desktop's share sheet, drawn in the app's dark look like the screens it covers.
std::shared_ptr<ui::UIActivityViewController> appStyledSheet(std::vector<ui::UIActivityItem> items) {
    auto sheet = ui::UIActivityViewController::make(std::move(items));
    sheet->view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    return sheet;
}

}  // namespace

void ShareRouter::share(const ui::UIImage& image, std::optional<ui::CGRect>, Completion completion) {
    auto from = transitionHandler.lock();
    if (!from) return;
    auto sheet = appStyledSheet({image});
    // The handler holds its own copy of the completion and not the router, so it still works if
    // the router goes first. If the screen was already gone, the completion is never called.
    if (completion)
        sheet->completionWithItemsHandler = [completion](std::optional<ui::UIActivityType> activity,
                                                         bool completed, std::vector<ui::UIActivityItem>,
                                                         std::optional<foundation::Error>) {
            completion(std::move(activity), completed);
        };
    from->present(sheet, true);
}

bool ShareRouter::canOpenStories(const foundation::URL& storyURL) const {
    auto app = ui::UIApplication::shared();
    return app && app->canOpenURL(storyURL);
}

// The payload is written only once the story app is known to open.
void ShareRouter::shareToInstagramStories(const foundation::Data& sticker, const foundation::Data& background,
                                          const foundation::URL& contentURL) {
    auto app = ui::UIApplication::shared();
    if (!storyURL_ || !app || !app->canOpenURL(*storyURL_)) return;
    // The three entries form one pasteboard item and replace whatever the user had copied, and
    // they expire after 300 seconds. They must be written before the app is opened, since it reads
    // them from there.
    ui::UIPasteboard::general().setItems(
        {{{backgroundImageKey, background}, {stickerImageKey, sticker}, {contentURLKey, contentURL}}},
        {.expirationDate = foundation::Date::now() + storyPayloadLifetime});
    app->open(*storyURL_, {}, nullptr);
}

void ShareRouter::showAlert(const std::string& title, const std::string& message) {
    auto alert = AlertInteraction::make();
    alert->title = title;
    alert->message = message;
    alert->showAlert(transitionHandler.lock());
}

std::shared_ptr<ui::UIViewController> ShareAppInteraction::execute(
    const std::shared_ptr<ui::UIViewController>& from, std::optional<ui::CGRect>) const {
    // With no controller at all the result is null and the completion is not called.
    auto presenter = from ? from : topMostViewController(currentTopViewController());
    if (!presenter) return nullptr;
    auto sheet = appStyledSheet({url_});
    sheet->excludedActivityTypes = {ui::UIActivityType::airDrop()};
    sheet->completionWithItemsHandler =
        [completion = onCompletion_](std::optional<ui::UIActivityType> activity, bool completed,
                                     std::vector<ui::UIActivityItem>, std::optional<foundation::Error>) {
            if (completion) completion(std::move(activity), completed);
        };
    presenter->present(sheet, true);
    return sheet;
}

}  // namespace zova
