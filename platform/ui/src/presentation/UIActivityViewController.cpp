/*
 * Shows a share sheet for a list of texts, URLs and images, and carries out the one activity the
 * user picks. loadView builds a button per available activity; a tap goes through chooseActivity,
 * which dismisses the sheet first and then lets perform copy, save, mail or open the items.
 * Outcomes end in report, which calls the completion handler at most once, and tell shows
 * follow-up alerts on the remembered presenter, since the sheet itself is gone by then. The flags
 * chosen_ and reported_ separate a choice from a plain close. The rest finds target folders and
 * writes files without replacing existing ones.
 */
#include "ui/UIActivityViewController.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "foundation/CocoaError.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "ui/SystemText.hpp"
#include "ui/UIAlertAction.hpp"
#include "ui/UIAlertController.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIPasteboard.hpp"
#include "ui/UISheetPresentationController.hpp"

// POSIX leaves this declaration to the program. programOutput passes it on, so the helper sees the
// same environment as this process.
extern char** environ;

namespace ui {
namespace {

// Bytes, not characters. A name of 200 bytes plus the " (1000)" that writeUnique may add makes
// 207, which stays under the 255-byte limit of common Linux file systems.
constexpr std::size_t maximumNameBytes = 200;
// Counts the plain name too, so the last name tried ends in "(1000)".
constexpr int maximumNameTries = 1000;
constexpr CGFloat headerTop = 28;
constexpr CGFloat groupCornerRadius = 10;
constexpr std::size_t maximumHelperOutput = 4096;

// A type outside the four built-in ones shows its raw value, untranslated.
std::string titleOf(const UIActivityType& type) {
    if (type == UIActivityType::copyToPasteboard()) return systemText("Copy");
    if (type == UIActivityType::saveToFiles()) return systemText("Save\u2026");
    if (type == UIActivityType::openInBrowser()) return systemText("Open");
    if (type == UIActivityType::mail()) return systemText("Mail");
    return type.rawValue;
}

// File URLs and other schemes do not count, so a list holding just a "mailto:" link is not offered
// the browser.
bool isWebLink(const UIActivityItem& item) {
    const auto* url = std::get_if<foundation::URL>(&item);
    return url && !url->isFileURL() && (url->scheme() == "http" || url->scheme() == "https");
}

// A path from the desktop's user-dirs.dirs entry for the download folder.
std::optional<std::filesystem::path> userDirsDownload(const std::filesystem::path& home) {
    // An empty XDG_CONFIG_HOME counts as unset, as the XDG base directory rules ask.
    std::filesystem::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else
        config = home / ".config";
    std::ifstream file(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(file, line)) {
        const std::string key = "XDG_DOWNLOAD_DIR=\"";
        // The key has to open the line, so commented-out or indented entries are passed over. The
        // first match decides, even when its value turns out unusable.
        if (line.rfind(key, 0) != 0) continue;
        // The key includes the opening quote, so the search starts at the first character of the
        // value. A line without a closing quote gives no folder.
        auto end = line.find('"', key.size());
        if (end == std::string::npos) return std::nullopt;
        std::string value = line.substr(key.size(), end - key.size());
        // The file is read as plain text with no shell to expand it, so a leading $HOME is
        // replaced by hand: with home "/home/u", "$HOME/Downloads" loses its first 5 characters
        // and becomes "/home/u/Downloads".
        if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
        std::filesystem::path path(value);
        // A relative path would depend on the process's working directory, so it is refused and
        // the caller falls back to its default.
        if (path.is_absolute()) return path;
        return std::nullopt;
    }
    return std::nullopt;
}

foundation::Error fileError(long code, const std::string& what, const std::filesystem::path& path) {
    return {foundation::kCocoaErrorDomain, code, what, {{"NSFilePath", path.string()}}};
}

// Writes `data` under `name` in `folder`, or under "name (2)", "name (3)"… when taken.
std::expected<std::filesystem::path, foundation::Error> writeUnique(const std::filesystem::path& folder,
                                                                    const std::string& name,
                                                                    const foundation::Data& data) {
    const auto dot = name.rfind('.');
    // A dot at position 0 marks a hidden file, not an extension: ".profile" becomes ".profile
    // (2)", while "a.tar.gz" splits at its last dot and becomes "a.tar (2).gz".
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : "";
    auto& files = foundation::FileManager::defaultManager();
    for (int n = 1; n <= maximumNameTries; ++n) {
        const std::string candidate = n == 1 ? name : fmt::format("{} ({}){}", stem, n, extension);
        const auto path = folder / candidate;
        // The write itself reports a taken name, so there is no separate existence check whose
        // answer could be outdated by the time of the write.
        auto written = files.write(data, path, foundation::WritingOptions::withoutOverwriting);
        if (written) return path;
        // Only a taken name is worth another try. Other errors, such as a full disk or a missing
        // permission, would meet the next name as well, so they end the loop at once.
        if (written.error().code != foundation::CocoaError::fileWriteFileExists)
            return std::unexpected(written.error());
    }
    return std::unexpected(
        fileError(foundation::CocoaError::fileWriteFileExists, "No free file name is left", folder / name));
}

// The first line a helper program prints, when it runs and succeeds (an argument vector, no shell).
std::optional<std::string> programOutput(std::vector<std::string> arguments) {
    // Blocks the calling thread until the helper has closed its output and exited. A helper that
    // cannot be started, fails or prints nothing gives nullopt, which callers treat as no answer.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child in the order they are added: the pipe's write end becomes its
    // standard output, then the read end, which belongs to the parent, is closed. Error messages
    // go to /dev/null.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which is taken by value and stays
    // untouched until the spawn. The array has to end in a null pointer.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Searches PATH for the program. Failure comes back as a nonzero return value, not through
    // errno.
    const int spawned = posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its copy of the write end, or read would never see end of file and
    // the loop below would hang.
    close(pipeEnds[1]);
    std::string output;
    char buffer[512];
    ssize_t got = 0;
    // An interrupted read is tried again, and end of file or another error ends the loop. The size
    // is tested before each read, so the output can pass 4096 by part of one buffer: 4095 bytes
    // held plus 512 read makes 4607 at most.
    while (spawned == 0 && output.size() < maximumHelperOutput &&
           ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)))
        if (got > 0) output.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    // Collects the child's exit status so that it does not linger as a zombie. A signal can
    // interrupt the wait, hence the loop.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    if (const auto end = output.find('\n'); end != std::string::npos) output.resize(end);
    if (output.empty()) return std::nullopt;
    return output;
}

}  // namespace

UIActivityViewController::UIActivityViewController(std::vector<UIActivityItem> activityItems)
    : items_(std::move(activityItems)) {
    modalPresentationStyle = UIModalPresentationStyle::pageSheet;
}

UIActivityViewController::~UIActivityViewController() = default;

// The order here is the order of the rows. A single https link with mail excluded gives Copy, Save
// and Open; no items give an empty list. The list is worked out anew on each call, so
// chooseActivity sees exclusions made after the buttons were built.
std::vector<UIActivityType> UIActivityViewController::availableActivities() const {
    std::vector<UIActivityType> offered;
    if (!items_.empty()) {
        offered.push_back(UIActivityType::copyToPasteboard());
        offered.push_back(UIActivityType::saveToFiles());
    }
    if (std::any_of(items_.begin(), items_.end(), isWebLink))
        offered.push_back(UIActivityType::openInBrowser());
    if (!items_.empty()) offered.push_back(UIActivityType::mail());
    std::erase_if(offered, [&](const UIActivityType& type) {
        return std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), type) !=
               excludedActivityTypes.end();
    });
    return offered;
}

// Finds buttons only after loadView has run; before that, and for types not offered, the result is
// null.
std::shared_ptr<UIButton> UIActivityViewController::buttonFor(const UIActivityType& type) const {
    for (const auto& [shown, button] : buttons_)
        if (shown == type) return button;
    return nullptr;
}

std::string UIActivityViewController::summary() const {
    if (items_.size() != 1) {
        // "%d items" in the table: a form that needs no plural ("Elemente: %d") where the
        // language has several.
        std::string text = systemText("%d items");
        // An empty list also comes here and reads as 0 items. A translation without "%d" is shown
        // unchanged.
        if (const auto at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(items_.size()));
        return text;
    }
    const auto& item = items_.front();
    if (const auto* text = std::get_if<std::string>(&item)) return *text;
    if (const auto* url = std::get_if<foundation::URL>(&item))
        return url->isFileURL() ? url->lastPathComponent() : url->absoluteString();
    return systemText("Image");
}

void UIActivityViewController::loadView() {
    UIViewController::loadView();
    auto& root = view();
    root->setBackgroundColor(UIColor::systemBackground());
    if (auto sheet = sheetPresentationController()) {
        sheet->setDetents({UISheetPresentationController::Detent::medium(),
                           UISheetPresentationController::Detent::large()});
        sheet->prefersGrabberVisible = true;
    }
    auto header = UILabel::make();
    header->setText(summary());
    header->setFont(UIFont::systemFont(15, UIFontWeight::semibold));
    header->setTextColor(UIColor::label());
    header->setNumberOfLines(2);
    // viewDidLayoutSubviews finds the header by tag 1 and the group by tag 2, so these numbers
    // have to match there.
    header->tag = 1;
    root->addSubview(header);

    auto group = UIView::make();
    group->setBackgroundColor(UIColor::secondarySystemBackground());
    group->layer()->setCornerRadius(groupCornerRadius);
    group->setClipsToBounds(true);
    group->tag = 2;
    root->addSubview(group);

    // The controller owns the buttons and the buttons own their handlers, so a strong reference in
    // the handler would keep all of them alive forever. shared_from_this needs the controller to
    // be held by a shared_ptr.
    std::weak_ptr<UIActivityViewController> weak =
        std::static_pointer_cast<UIActivityViewController>(shared_from_this());
    for (const auto& type : availableActivities()) {
        auto button = UIButton::make(UIButtonType::custom);
        button->setTitle(titleOf(type), UIControlState::normal);
        button->setTitleColor(UIColor::label(), UIControlState::normal);
        button->titleLabel()->setFont(UIFont::systemFont(17));
        button->contentHorizontalAlignment = UIControlContentHorizontalAlignment::left;
        button->setContentEdgeInsets({0, margin, 0, margin});
        button->addTarget(
            [weak, type](UIControl&) {
                if (auto self = weak.lock()) self->chooseActivity(type);
            },
            UIControlEvents::touchUpInside);
        // Every button but the first gets a line above it, so separators_ holds one entry fewer
        // than buttons_, and separators_[i - 1] belongs to button i.
        if (!buttons_.empty()) {
            auto line = UIView::make();
            line->setBackgroundColor(UIColor::separator());
            line->isUserInteractionEnabled = false;
            group->addSubview(line);
            separators_.push_back(line);
        }
        group->addSubview(button);
        buttons_.emplace_back(type, button);
    }
}

void UIActivityViewController::viewDidLayoutSubviews() {
    auto root = viewIfLoaded();
    if (!root) return;
    const CGFloat width = root->bounds().size.width - 2 * margin;
    if (auto header = root->viewWithTag(1)) header->setFrame({margin, headerTop, width, 40});
    if (auto group = root->viewWithTag(2)) {
        // The group starts at 28 + 56 = 84, which is 16 points below the end of the 40-point
        // header. Three buttons make it three rows high, with lines at one and two row heights.
        group->setFrame({margin, headerTop + 56, width, rowHeight * CGFloat(buttons_.size())});
        CGFloat y = 0;
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            buttons_[i].second->setFrame({0, y, width, rowHeight});
            // A third of a point is one pixel on a 3x display. The line starts at the left margin,
            // in line with the titles, and runs to the right edge.
            if (i > 0) separators_[i - 1]->setFrame({margin, y, width - margin, 1.0 / 3.0});
            y += rowHeight;
        }
    }
}

void UIActivityViewController::chooseActivity(const UIActivityType& type) {
    // Choices while the sheet comes or goes are ignored: it cannot be dismissed mid-transition.
    if (chosen_ || isBeingPresented() || isBeingDismissed()) return;
    const auto offered = availableActivities();
    // Also turns down a type that was excluded after its button was made, or one passed in by a
    // caller that was never offered.
    if (std::find(offered.begin(), offered.end(), type) == offered.end()) return;
    // Set before the dismissal, because viewDidDisappear would otherwise take the closing sheet
    // for one closed without a choice and report that. Nothing here clears it, so a controller
    // carries out one choice.
    chosen_ = true;
    // Kept now because the link to the presenter is gone once the sheet is dismissed, and tell
    // needs it to show its alerts.
    presenter_ = presentingViewController();
    // With no sheet on screen there is nothing to dismiss, so the activity runs at once.
    if (!presentingViewController()) return perform(type);
    std::weak_ptr<UIActivityViewController> weak =
        std::static_pointer_cast<UIActivityViewController>(shared_from_this());
    // The activity waits for the end of the dismissal, since the presenter cannot show an alert
    // while it still presents the sheet. The type is captured by value, as the reference may not
    // live that long.
    dismiss(true, [weak, type] {
        if (auto self = weak.lock()) self->perform(type);
    });
}

void UIActivityViewController::perform(const UIActivityType& type) {
    if (type == UIActivityType::copyToPasteboard()) {
        // Each shared item becomes a pasteboard item of its own with a single representation. An
        // item that is neither text nor URL is taken to be an image, here and in mailMessage and
        // saveItems.
        std::vector<UIPasteboard::Item> copied;
        for (const auto& item : items_) {
            if (const auto* text = std::get_if<std::string>(&item))
                copied.push_back({{UIPasteboard::textType, *text}});
            else if (const auto* url = std::get_if<foundation::URL>(&item))
                copied.push_back({{UIPasteboard::urlType, *url}});
            else
                copied.push_back({{UIPasteboard::pngType, std::get<UIImage>(item)}});
        }
        UIPasteboard::general().setItems(std::move(copied));
        return report(type, true, std::nullopt);
    }
    if (type == UIActivityType::saveToFiles()) return save();
    if (type == UIActivityType::mail()) return mail();
    if (type == UIActivityType::openInBrowser()) {
        for (const auto& item : items_) {
            if (!isWebLink(item)) continue;
            std::weak_ptr<UIActivityViewController> weak =
                std::static_pointer_cast<UIActivityViewController>(shared_from_this());
            // Only the first web link is opened, and the report waits for the answer, so
            // `completed` tells whether the link was really opened.
            UIApplication::shared()->open(std::get<foundation::URL>(item), {}, [weak, type](bool opened) {
                if (auto self = weak.lock()) self->report(type, opened, std::nullopt);
            });
            return;
        }
    }
    // Reached by a type with no action here, or by the browser activity when no item is a web
    // link: reported as not completed, without an error.
    report(type, false, std::nullopt);
}

void UIActivityViewController::save() {
    // Two images go to the pictures folder; an image together with a text goes to the downloads
    // folder, as one target serves the whole list.
    const bool onlyPictures = std::all_of(items_.begin(), items_.end(), [](const UIActivityItem& item) {
        return std::holds_alternative<UIImage>(item);
    });
    const auto folder = onlyPictures ? picturesDirectory() : downloadsDirectory();
    auto saved = saveItems(items_, folder);
    if (!saved) {
        // The alert is shown before the report. If the completion handler presented something
        // first, tell would find the presenter busy and drop the alert. The other paths that show
        // one keep the same order.
        tell(systemText("Not Saved"), saved.error().localizedDescription + "\n" + folder.string());
        return report(UIActivityType::saveToFiles(), false, saved.error());
    }
    std::string where;
    for (const auto& path : *saved) where += (where.empty() ? "" : "\n") + path.string();
    tell(systemText("Saved"), where);
    report(UIActivityType::saveToFiles(), true, std::nullopt);
}

void UIActivityViewController::mail() {
    // A sender set from outside takes the place of the MailComposer built below. The local copy is
    // what travels to the background queue, so the controller is not touched there.
    auto send = sendMail;
    if (!send) {
        // An unsent message is a draft the user opens themselves, so it goes where their documents
        // are; the files handed to the mail program stay in the data root.
        const auto attachments = foundation::FileManager::dataRoot() / "Outbox" / "Attachments";
        send = [composer = MailComposer(
                    {.outbox = documentsDirectory(), .attachmentsFolder = attachments, .run = {}})](
                   const MailMessage& message) { return composer.send(message); };
    }
    std::weak_ptr<UIActivityViewController> weak =
        std::static_pointer_cast<UIActivityViewController>(shared_from_this());
    // Sending happens off the main queue so that the interface does not wait for it. The message
    // is built in the capture, before the hop, so items_ is read on the calling thread alone.
    foundation::DispatchQueue::global()->async([weak, send, message = mailMessage(items_)] {
        auto outcome = send(message);
        // Alerts and the completion handler belong on the main queue. If the controller has been
        // released meanwhile, the mail has still been handled but nobody is told.
        foundation::DispatchQueue::main()->async([weak, outcome = std::move(outcome)] {
            auto self = weak.lock();
            if (!self) return;
            if (!outcome) {
                self->tell(systemText("Not Sent"), outcome.error().localizedDescription);
                return self->report(UIActivityType::mail(), false, outcome.error());
            }
            // A saved draft still counts as completed; the alert names the file so the user can
            // find it.
            if (outcome->delivery == MailOutcome::Delivery::savedFile)
                self->tell(systemText("Draft Saved"), outcome->savedFile.string());
            self->report(UIActivityType::mail(), true, std::nullopt);
        });
    });
}

// Texts and URLs are joined in the body, one per line, and images become PNG attachments. A file
// URL also goes in as its address, not as an attachment.
MailMessage UIActivityViewController::mailMessage(const std::vector<UIActivityItem>& items) {
    MailMessage message;
    int pictures = 0;
    for (const auto& item : items) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            message.body += (message.body.empty() ? "" : "\n") + *text;
        } else if (const auto* url = std::get_if<foundation::URL>(&item)) {
            message.body += (message.body.empty() ? "" : "\n") + url->absoluteString();
        } else if (auto png = std::get<UIImage>(item).pngData()) {
            // Counts only images that could be encoded, so the names have no gaps: "Image.png",
            // "Image 2.png", "Image 3.png". An image that cannot be encoded is left out without an
            // error.
            ++pictures;
            message.attachments.push_back(
                {std::move(*png), "image/png",
                 pictures == 1 ? "Image.png" : fmt::format("Image {}.png", pictures)});
        }
    }
    return message;
}

void UIActivityViewController::tell(const std::string& title, const std::string& message) const {
    auto presenter = presenter_.lock();
    // A controller can present one other at a time, so the alert is dropped when the presenter is
    // busy, gone or was never there. The report still reaches the completion handler.
    if (!presenter || presenter->presentedViewController()) return;
    auto alert = UIAlertController::make(title, message, UIAlertControllerStyle::alert);
    alert->addAction(UIAlertAction::make(systemText("OK"), UIAlertActionStyle::cancel));
    presenter->present(alert, true);
}

// A chosen activity also closes the sheet and comes through here, but chosen_ then leaves the
// report to perform. A sheet that still has a presenter has not been closed, so nothing is
// reported for it.
void UIActivityViewController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    // Closed without a choice (swiped away, or dismissed by its presenter).
    if (!chosen_ && !presentingViewController()) report(std::nullopt, false, std::nullopt);
}

void UIActivityViewController::report(std::optional<UIActivityType> type, bool completed,
                                      std::optional<foundation::Error> error) {
    if (reported_) return;
    // Set before the handler runs, so a handler that leads back here cannot be called a second
    // time.
    reported_ = true;
    if (completionWithItemsHandler)
        completionWithItemsHandler(std::move(type), completed, {}, std::move(error));
}

std::filesystem::path UIActivityViewController::downloadsDirectory() {
    // Settings are tried from the most specific down: this variable, then $ZOVA_HOME, then the
    // user-dirs.dirs entry, then ~/Downloads. It wins even over $ZOVA_HOME, unlike in
    // userDirectory. A relative value is skipped.
    if (const char* dir = std::getenv("XDG_DOWNLOAD_DIR");
        dir && *dir && std::filesystem::path(dir).is_absolute())
        return dir;
    if (const char* zova = std::getenv("ZOVA_HOME"); zova && *zova)
        return std::filesystem::path(zova) / "Downloads";
    const char* home = std::getenv("HOME");
    // Without a home folder there is no lasting place to name, so the temporary directory stands
    // in.
    if (!home || !*home) return foundation::FileManager::defaultManager().temporaryDirectory() / "Downloads";
    if (auto configured = userDirsDownload(home)) return *configured;
    return std::filesystem::path(home) / "Downloads";
}

namespace {
// A folder of the desktop's user dirs: `folderName` in $ZOVA_HOME when set (tests and side-by-side
// installs keep everything under their root), else what `xdg-user-dir` names, else ~/folderName.
std::filesystem::path userDirectory(const char* xdgName, const char* folderName) {
    // Tested first, so the helper program is not started at all when this is set.
    if (const char* zova = std::getenv("ZOVA_HOME"); zova && *zova)
        return std::filesystem::path(zova) / folderName;
    const char* home = std::getenv("HOME");
    const std::filesystem::path fallback =
        home && *home ? std::filesystem::path(home) / folderName
                      : foundation::FileManager::defaultManager().temporaryDirectory() / folderName;
    // The helper prints the folder, or the home folder itself when the desktop names none.
    const auto answer = programOutput({"xdg-user-dir", xdgName});
    if (!answer) return fallback;
    std::filesystem::path folder(*answer);
    // With home "/home/u", the answer "/home/u/Bilder" is used, while "/home/u" means no folder is
    // set and gives "/home/u/Pictures" for the pictures folder. A relative answer is refused too.
    if (!folder.is_absolute() || (home && folder == std::filesystem::path(home))) return fallback;
    return folder;
}
}  // namespace

std::filesystem::path UIActivityViewController::picturesDirectory() {
    return userDirectory("PICTURES", "Pictures");
}

std::filesystem::path UIActivityViewController::documentsDirectory() {
    return userDirectory("DOCUMENTS", "Documents");
}

// Turns a proposed name into a single plain file name: "../../x/.notes " loses everything up to
// the last slash, then the leading dot and the trailing space, and comes out as "notes".
std::string UIActivityViewController::safeFileName(std::string_view proposed, std::string_view fallback) {
    // Only the last component: nothing can climb out of the folder.
    if (auto slash = proposed.find_last_of("/\\"); slash != std::string_view::npos)
        proposed.remove_prefix(slash + 1);
    // Control characters are dropped, while bytes from 0x80 up pass, so UTF-8 text survives.
    // Leading dots go as well, which rules out "..", "." and hidden files.
    std::string name;
    for (unsigned char c : proposed)
        if (c >= 0x20 && c != 0x7f) name.push_back(char(c));
    while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(name.begin());
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.size() > maximumNameBytes) {
        // Keep the extension; cut the stem at a character boundary.
        const auto dot = name.rfind('.');
        // The extension counts its dot and is kept up to 16 bytes. A dot further from the end is
        // taken as part of the text, and the name is then simply cut.
        std::string extension = dot != std::string::npos && name.size() - dot <= 16 ? name.substr(dot) : "";
        // For a 300-byte name ending in ".jpeg" this is 200 - 5 = 195. UTF-8 continuation bytes
        // have the form 10xxxxxx, so the loop steps back until the cut falls before the first byte
        // of a character.
        std::size_t keep = maximumNameBytes - extension.size();
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
        name = name.substr(0, keep) + extension;
    }
    // Names made up only of dots, spaces or control characters end up here. The fallback is
    // returned as given, without passing through the steps above.
    if (name.empty()) return std::string(fallback);
    return name;
}

// Stops at the first item that fails and returns its error; files written for earlier items stay
// in the folder. On success the paths are in the order of the items.
std::expected<std::vector<std::filesystem::path>, foundation::Error> UIActivityViewController::saveItems(
    const std::vector<UIActivityItem>& items, const std::filesystem::path& folder) {
    auto& files = foundation::FileManager::defaultManager();
    // The folder may not exist yet, for instance under a fresh $ZOVA_HOME, so it is created before
    // the first write.
    if (auto made = files.createDirectory(folder, true); !made) return std::unexpected(made.error());
    std::vector<std::filesystem::path> written;
    for (const auto& item : items) {
        std::string name;
        foundation::Data data;
        if (const auto* text = std::get_if<std::string>(&item)) {
            name = "Shared Text.txt";
            data = foundation::dataFromString(*text);
        } else if (const auto* url = std::get_if<foundation::URL>(&item)) {
            if (url->isFileURL()) {
                auto contents = files.contents(url->filePath());
                if (!contents) return std::unexpected(contents.error());
                // Only this name comes from outside the code, so only this one is cleaned; the
                // others are fixed.
                name = safeFileName(url->lastPathComponent(), "Shared File");
                data = std::move(*contents);
            } else {
                name = "Shared Link.txt";
                data = foundation::dataFromString(url->absoluteString() + "\n");
            }
        } else {
            auto png = std::get<UIImage>(item).pngData();
            if (!png)
                return std::unexpected(fileError(foundation::CocoaError::fileWriteUnknown,
                                                 "The image could not be encoded", folder));
            name = "Shared Image.png";
            data = std::move(*png);
        }
        // Several items of one kind share a fixed name, and writeUnique tells them apart: two
        // texts become "Shared Text.txt" and "Shared Text (2).txt".
        auto path = writeUnique(folder, name, data);
        if (!path) return std::unexpected(path.error());
        written.push_back(*path);
    }
    return written;
}

}  // namespace ui
