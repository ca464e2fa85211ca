#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/Error.hpp"
#include "foundation/URL.hpp"
#include "ui/MailComposer.hpp"
#include "ui/UIActivityType.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIViewController.hpp"

namespace ui {

class UIButton;
class UILabel;

// One thing to share: text, a link, an image, or a file (a file link).
using UIActivityItem = std::variant<std::string, foundation::URL, UIImage>;

// The share sheet: a sheet listing what can be done with the items on a desktop: "Copy" (to
// the general pasteboard), "Save…" (pictures into the pictures folder, anything else into the
// download folder, under a file name of its own that never replaces a file already there; the
// user is told where, or why not), "Open" (web links, in the browser) and "Mail" (a new message
// in the mail program with the text and links as its body and the pictures attached, or a draft
// file when there is none), less the excluded types. Choosing one dismisses the sheet and then
// runs it; the handler hears the type and whether it completed, or no type when the sheet was
// closed without a choice.
class UIActivityViewController : public UIViewController {
public:
    using CompletionWithItemsHandler = std::function<void(
        std::optional<UIActivityType> activityType, bool completed, std::vector<UIActivityItem> returnedItems,
        std::optional<foundation::Error> error)>;

    static constexpr CGFloat rowHeight = 52;
    static constexpr CGFloat margin = 16;

    explicit UIActivityViewController(std::vector<UIActivityItem> activityItems);
    ~UIActivityViewController() override;
    static std::shared_ptr<UIActivityViewController> make(std::vector<UIActivityItem> activityItems) {
        return std::make_shared<UIActivityViewController>(std::move(activityItems));
    }

    const std::vector<UIActivityItem>& activityItems() const { return items_; }
    std::vector<UIActivityType> excludedActivityTypes;
    CompletionWithItemsHandler completionWithItemsHandler;
    // How "Mail" hands a message on (blocking; it runs off the main thread). None: the desktop's
    // mail program, or a draft in the data root's outbox.
    std::function<std::expected<MailOutcome, foundation::Error>(const MailMessage&)> sendMail;

    // What the sheet offers for its items, in the order shown.
    std::vector<UIActivityType> availableActivities() const;
    std::shared_ptr<UIButton> buttonFor(const UIActivityType& type) const;
    // A choice of the user (a tap on its row, or a test): dismisses, then performs it.
    void chooseActivity(const UIActivityType& type);

    // Where "Save…" writes: $XDG_DOWNLOAD_DIR, else Downloads in $ZOVA_HOME, else the
    // desktop's download folder (user-dirs.dirs), else ~/Downloads.
    static std::filesystem::path downloadsDirectory();
    // Where "Save…" writes pictures: Pictures in $ZOVA_HOME when set, else the desktop's pictures
    // folder (`xdg-user-dir PICTURES`), else ~/Pictures.
    static std::filesystem::path picturesDirectory();
    // Where an unsent mail's draft (.eml) goes: the same rule with the desktop's documents folder.
    static std::filesystem::path documentsDirectory();
    // The message "Mail" writes for the items: texts and links in the body, pictures attached.
    static MailMessage mailMessage(const std::vector<UIActivityItem>& items);
    // Writes each item into `folder` (made when missing); the paths written, or the first error.
    static std::expected<std::vector<std::filesystem::path>, foundation::Error> saveItems(
        const std::vector<UIActivityItem>& items, const std::filesystem::path& folder);
    // A file name that is safe to create in a folder: one plain component, no control
    // characters, no leading dot, at most 200 bytes; `fallback` when nothing is left.
    static std::string safeFileName(std::string_view proposed, std::string_view fallback);

    void loadView() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

private:
    std::vector<UIActivityItem> items_;
    std::vector<std::pair<UIActivityType, std::shared_ptr<UIButton>>> buttons_;
    std::vector<std::shared_ptr<UIView>> separators_;
    bool chosen_ = false;
    bool reported_ = false;
    // Where the outcome of a save or a mail is told, once the sheet is gone.
    std::weak_ptr<UIViewController> presenter_;

    void perform(const UIActivityType& type);
    void save();
    void mail();
    void tell(const std::string& title, const std::string& message) const;
    void report(std::optional<UIActivityType> type, bool completed, std::optional<foundation::Error> error);
    std::string summary() const;
};

}  // namespace ui
