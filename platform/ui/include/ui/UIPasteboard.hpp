#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/Date.hpp"
#include "foundation/URL.hpp"
#include "ui/UIImage.hpp"

namespace ui {

// How items are written to a pasteboard.
struct UIPasteboardOptions {
    // After this moment the items are gone.
    std::optional<foundation::Date> expirationDate;
    bool localOnly = false;
};

// The system's copy-and-paste board: items, each holding one value per type identifier.
// `general()` is backed by the desktop clipboard while a window host runs (text only: a
// string, or a link's address), and by a board inside the process otherwise (tests, headless).
// Items written with an expiration date are gone once it has passed. Main thread only.
class UIPasteboard {
public:
    using Value = std::variant<std::string, foundation::URL, foundation::Data, UIImage>;
    using Item = std::map<std::string, Value>;
    using Options = UIPasteboardOptions;

    // Type identifiers of the values the typed members read and write.
    static constexpr const char* textType = "public.utf8-plain-text";
    static constexpr const char* urlType = "public.url";
    static constexpr const char* pngType = "public.png";

    // Where the board's text lives outside the process.
    class SystemClipboard {
    public:
        virtual ~SystemClipboard() = default;
        virtual bool isAvailable() const = 0;
        virtual std::optional<std::string> text() const = 0;
        virtual void setText(const std::string& text) = 0;
    };

    explicit UIPasteboard(std::shared_ptr<SystemClipboard> system = nullptr);
    static UIPasteboard& general();
    // For tests and hosts: the clipboard `general()` uses (none: only the in-process board).
    void setSystemClipboard(std::shared_ptr<SystemClipboard> system) { system_ = std::move(system); }

    std::vector<Item> items();
    void setItems(std::vector<Item> items, Options options = {});
    void addItems(std::vector<Item> items);
    std::size_t numberOfItems() { return items().size(); }
    // Goes up with every change of the items (from this process or from the desktop).
    int changeCount();

    // The first item's value of each kind, and every item's.
    std::optional<std::string> string();
    void setString(std::optional<std::string> string);
    std::vector<std::string> strings();
    void setStrings(const std::vector<std::string>& strings);
    std::optional<foundation::URL> url();
    void setURL(std::optional<foundation::URL> url);
    std::vector<foundation::URL> urls();
    std::optional<UIImage> image();
    void setImage(std::optional<UIImage> image);
    std::vector<UIImage> images();

    bool hasStrings() { return !strings().empty(); }
    bool hasURLs() { return !urls().empty(); }
    bool hasImages() { return !images().empty(); }

private:
    std::shared_ptr<SystemClipboard> system_;
    std::vector<Item> items_;
    std::optional<foundation::Date> expiration_;
    // The text this board last gave the desktop clipboard (to notice someone else's copy).
    std::optional<std::string> published_;
    int changeCount_ = 0;

    // Drops expired items and takes in text copied elsewhere on the desktop.
    void refresh();
    void publish();
    void replace(std::vector<Item> items, std::optional<foundation::Date> expiration);
};

}  // namespace ui
