/*
 * Builds the content of the personalisation waterfall, a single section with no title or
 * description whose items mix spacers and bundled pictures. Each call makes a fresh vector, while
 * the pictures themselves are looked up by name on the first call and shared afterwards. A picture
 * that is not found stays an empty optional, and its card is still added.
 */
#include "Presentation/UserStories/32.Personalisation/Presenter/PersonalisationDataSourceFactory.hpp"

#include <array>

namespace zova {

std::optional<PersonalisationDataSourceFactory::Section::Kind> PersonalisationDataSourceFactory::sectionKind(
    std::string_view rawValue) {
    if (rawValue == "waterfall") return Section::Kind::waterfall;
    return std::nullopt;
}

std::vector<PersonalisationDataSourceFactory::Section> PersonalisationDataSourceFactory::makeSections()
    const {
    // Loaded once per process and kept.
    static const std::array<std::optional<ui::UIImage>, 7> pictures = {
        ui::UIImage::named("progress_image1"), ui::UIImage::named("progress_image2"),
        ui::UIImage::named("progress_image3"), ui::UIImage::named("progress_image4"),
        ui::UIImage::named("progress_image5"), ui::UIImage::named("progress_image6"),
        ui::UIImage::named("progress_image7"),
    };
    // Indexes into the pictures; each must stay below 7. Ten cards come from seven pictures, so
    // the first three appear twice.
    constexpr std::array<std::size_t, 10> order = {0, 1, 2, 3, 4, 5, 6, 0, 1, 2};
    std::vector<FeedItem> items;
    for (const auto index : order)
        items.push_back({FeedItem::Kind::imageCard, {.imageURL = std::nullopt, .image = pictures[index]}});
    if (!items.empty()) {
        // Both inserts go to the front, so the later one leads: small spacer, big spacer, then the
        // ten pictures, 12 items in all.
        items.insert(items.begin(), FeedItem{FeedItem::Kind::bigDummyCard, {}});
        items.insert(items.begin(), FeedItem{FeedItem::Kind::smallDummyCard, {}});
    }
    return {Section{Section::Kind::waterfall, std::nullopt, std::nullopt, std::move(items)}};
}

}  // namespace zova
