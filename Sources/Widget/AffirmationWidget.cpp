/*
 * Builds the configuration that describes the widget: a kind, a provider of entries, a view made
 * afresh from each entry, and gallery texts.
 */
#include "Widget/AffirmationWidget.hpp"

#include "Widget/AffirmationView.hpp"

namespace zova::widget {

widgets::StaticConfiguration<AffirmationEntry> AffirmationWidget::body() const {
    widgets::StaticConfiguration<AffirmationEntry> configuration{
        .kind = kind,
        .provider = AffirmationProvider::make(dependencies.provider),
        .content = [](const AffirmationEntry& entry) { return declarative::View(AffirmationView{entry}); },
        .displayName = {},
        .description = {},
    };
    // Both texts are resolved during this call, so a later language change reaches them only
    // through another body().
    return std::move(configuration)
        .configurationDisplayName(dependencies.localized(displayNameKey))
        .withDescription(dependencies.localized(descriptionKey));
}

std::vector<widgets::StaticConfiguration<AffirmationEntry>> Widgets::body() const {
    return {AffirmationWidget{dependencies}.body()};
}

}  // namespace zova::widget
