/*
 * Keeps a list of typed items and mirrors one piece of text to the system clipboard, which other
 * programs share. Writers go through replace, which stores the items, raises changeCount_ and
 * publishes. Readers go through refresh first, which drops expired items and takes over text
 * copied elsewhere. published_ remembers the clipboard's text after the last exchange, and a
 * difference from it is how a foreign copy is noticed. Without an available system clipboard the
 * items still work inside this program.
 */
#include "ui/UIPasteboard.hpp"

#include "SDLClipboard.hpp"

namespace ui {
namespace {

template <typename T>
std::vector<T> valuesOf(const std::vector<UIPasteboard::Item>& items, const char* type) {
    std::vector<T> values;
    for (const auto& item : items) {
        auto it = item.find(type);
        if (it == item.end()) continue;
        // An item may hold another kind of value under this type; get_if then yields null and the
        // item is skipped.
        if (const T* value = std::get_if<T>(&it->second)) values.push_back(*value);
    }
    return values;
}

// The text an item shows another program: its string, or else its link's address.
std::optional<std::string> textOf(const UIPasteboard::Item& item) {
    if (auto it = item.find(UIPasteboard::textType); it != item.end())
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    if (auto it = item.find(UIPasteboard::urlType); it != item.end())
        if (const auto* url = std::get_if<foundation::URL>(&it->second)) return url->absoluteString();
    return std::nullopt;
}

}  // namespace

UIPasteboard::UIPasteboard(std::shared_ptr<SystemClipboard> system) : system_(std::move(system)) {}

UIPasteboard& UIPasteboard::general() {
    // Never destroyed: SDL may already be shut down when statics go.
    static auto* board = new UIPasteboard(std::make_shared<SDLClipboard>());
    return *board;
}

void UIPasteboard::refresh() {
    if (expiration_ && foundation::Date::now().timeIntervalSince1970 >= expiration_->timeIntervalSince1970) {
        // Decided before anything is cleared: the clipboard is emptied only if it still holds what
        // this board published, so newer text from elsewhere survives and is picked up below.
        const bool ours = system_ && system_->isAvailable() && published_ && system_->text() == published_;
        items_.clear();
        expiration_.reset();
        ++changeCount_;
        if (ours) system_->setText("");
        published_.reset();
    }
    if (!system_ || !system_->isAvailable()) return;
    auto text = system_->text();
    // Text equal to published_ counts as unchanged, so items that hold more than text, such as
    // images, stay in place.
    if (text == published_ || (!text && !published_)) return;
    // Someone else copied: their text is the board now.
    published_ = text;
    items_.clear();
    expiration_.reset();
    if (text && !text->empty()) items_.push_back(Item{{textType, *text}});
    ++changeCount_;
}

void UIPasteboard::publish() {
    if (!system_ || !system_->isAvailable()) return;
    std::string text;
    // The first item with text wins: an image, a link and a string in that order publish the
    // link's address. If no item has text, an empty string replaces whatever was there.
    for (const auto& item : items_)
        if (auto shown = textOf(item)) {
            text = *shown;
            break;
        }
    system_->setText(text);
    // Read back rather than copied from text, so the next refresh compares the clipboard with its
    // own form of the string.
    published_ = system_->text();
}

void UIPasteboard::replace(std::vector<Item> items, std::optional<foundation::Date> expiration) {
    items_ = std::move(items);
    expiration_ = expiration;
    ++changeCount_;
    publish();
}

std::vector<UIPasteboard::Item> UIPasteboard::items() {
    refresh();
    return items_;
}

void UIPasteboard::setItems(std::vector<Item> items, Options options) {
    replace(std::move(items), options.expirationDate);
}

void UIPasteboard::addItems(std::vector<Item> items) {
    // Keeps items that have expired, or that a foreign copy has replaced, out of the merged list.
    // The remaining expiration date then covers the added items as well.
    refresh();
    auto all = items_;
    all.insert(all.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    replace(std::move(all), expiration_);
}

int UIPasteboard::changeCount() {
    // Foreign copies are noticed only on a read, so several of them between two reads are seen as
    // one.
    refresh();
    return changeCount_;
}

std::optional<std::string> UIPasteboard::string() {
    auto all = strings();
    return all.empty() ? std::nullopt : std::optional(all.front());
}

void UIPasteboard::setString(std::optional<std::string> string) {
    // A missing string empties the whole board, not just its text, and still counts as a change.
    if (!string) return replace({}, std::nullopt);
    replace({Item{{textType, std::move(*string)}}}, std::nullopt);
}

std::vector<std::string> UIPasteboard::strings() { return valuesOf<std::string>(items(), textType); }

void UIPasteboard::setStrings(const std::vector<std::string>& strings) {
    std::vector<Item> items;
    for (const auto& string : strings) items.push_back(Item{{textType, string}});
    replace(std::move(items), std::nullopt);
}

std::optional<foundation::URL> UIPasteboard::url() {
    auto all = urls();
    return all.empty() ? std::nullopt : std::optional(all.front());
}

void UIPasteboard::setURL(std::optional<foundation::URL> url) {
    if (!url) return replace({}, std::nullopt);
    // The item carries only the link type, so strings() does not return it, although other
    // programs see its address as text.
    replace({Item{{urlType, std::move(*url)}}}, std::nullopt);
}

std::vector<foundation::URL> UIPasteboard::urls() { return valuesOf<foundation::URL>(items(), urlType); }

std::optional<UIImage> UIPasteboard::image() {
    auto all = images();
    return all.empty() ? std::nullopt : std::optional(all.front());
}

void UIPasteboard::setImage(std::optional<UIImage> image) {
    if (!image) return replace({}, std::nullopt);
    replace({Item{{pngType, std::move(*image)}}}, std::nullopt);
}

std::vector<UIImage> UIPasteboard::images() {
    // Stored images come ahead of decoded data whatever the item order, so image() prefers them.
    // Data that does not decode is left out.
    auto values = valuesOf<UIImage>(items(), pngType);
    // Image data written under the PNG type reads back as an image too.
    for (const auto& data : valuesOf<foundation::Data>(items(), pngType))
        if (auto image = UIImage::fromData(data)) values.push_back(*image);
    return values;
}

}  // namespace ui
