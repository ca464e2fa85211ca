#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Presentation/UserStories/32.Personalisation/Views/ImageContainerView.hpp"

namespace zova {

// The cards of the personalisation waterfall: two invisible spacers (so the two columns start
// staggered) and ten picture cards. The same for every user.
class PersonalisationDataSourceFactory {
public:
    struct FeedItem {
        enum class Kind { smallDummyCard, bigDummyCard, imageCard };
        Kind kind = Kind::imageCard;
        ImageContainerView::ConfigurationModel model;
        friend bool operator==(const FeedItem&, const FeedItem&) = default;
    };
    struct Section {
        enum class Kind { waterfall };
        Kind kind = Kind::waterfall;
        std::optional<std::string> title;
        std::optional<std::string> description;
        std::vector<FeedItem> items;
        friend bool operator==(const Section&, const Section&) = default;
    };

    // "waterfall" only.
    static std::optional<Section::Kind> sectionKind(std::string_view rawValue);

    virtual ~PersonalisationDataSourceFactory() = default;
    virtual std::vector<Section> makeSections() const;
};

}  // namespace zova
