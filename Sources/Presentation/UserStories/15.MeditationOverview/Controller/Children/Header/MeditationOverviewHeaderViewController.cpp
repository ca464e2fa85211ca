/*
 * Shows the header's session name, title, subtitle and optional line about people meditating now.
 * The presenter keeps the latest model and pushes it to the screen, which fills its labels in
 * configure and lists them for the base column in items(). A model may arrive before the view is
 * loaded: configure then does nothing, and viewDidLoad picks the stored model up from the
 * presenter.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Header/MeditationOverviewHeaderViewController.hpp"

#include <random>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "ui/UIColor.hpp"
#include "ui/UILabel.hpp"

namespace zova {

void MeditationOverviewHeaderPresenter::update(OverviewHeaderModel model) {
    // Stored before the screen is told, so an update that comes too early for the labels is not
    // lost.
    headerModel_ = std::move(model);
    if (auto screen = view.lock()) screen->configure(headerModel_);
}

const std::vector<std::string>& MeditationOverviewHeaderViewController::greetingKeys() {
    static const std::vector<std::string> keys{
        "meditationOverview_headerTitle1", "meditationOverview_headerTitle2",
        "meditationOverview_headerTitle3", "meditationOverview_headerTitle5"};
    return keys;
}

std::shared_ptr<MeditationOverviewHeaderViewController> MeditationOverviewHeaderViewController::make(
    OverviewHeaderModel model) {
    auto presenter = std::make_shared<MeditationOverviewHeaderPresenter>(std::move(model));
    auto screen = std::make_shared<MeditationOverviewHeaderViewController>(presenter);
    // The screen owns the presenter and the presenter refers back weakly, so neither keeps the
    // other alive in a cycle.
    presenter->view = screen;
    return screen;
}

MeditationOverviewHeaderViewController::MeditationOverviewHeaderViewController(
    std::shared_ptr<MeditationOverviewHeaderPresenter> presenter)
    : presenter_(std::move(presenter)) {
    std::random_device seed;
    const auto& keys = greetingKeys();
    // Drawn once per screen, so later configure calls keep the same greeting. The distribution
    // includes both ends, hence size - 1: four keys give indexes 0 to 3.
    greetingKey_ = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(seed)];
}

void MeditationOverviewHeaderViewController::viewDidLoad() {
    OverviewChildViewController::viewDidLoad();
    sessionLabel_ = whiteCentredLabel(Fonts::normalSubtitle(), 0.6);
    titleLabel_ = whiteCentredLabel(Fonts::largeTitle(), 1);
    subtitleLabel_ = whiteCentredLabel(Fonts::largeSubtitle(), 0.8);
    peopleLabel_ = whiteCentredLabel(Fonts::smallTitle(), 1);
    for (const auto& label : {sessionLabel_, titleLabel_, subtitleLabel_, peopleLabel_})
        view()->addSubview(label);
    // Must follow the creation of all four labels, since configure checks only titleLabel_ and
    // then uses the others.
    configure(presenter_->headerModel());
}

void MeditationOverviewHeaderViewController::configure(const OverviewHeaderModel& model) {
    if (!titleLabel_) return;
    sessionLabel_->setText(model.meditationTitle);
    // A streak of 1 or more shows the practised days; 0 falls back to the greeting.
    titleLabel_->setText(model.streak >= 1 ? localized("aftersession_youpracticeddays", model.streak)
                                           : localized(greetingKey_));
    subtitleLabel_->setText(localized(model.state == OverviewHeaderModel::State::sleepStory
                                          ? "meditationOverview_headerSleepStorySubtitle"
                                          : "meditationOverview_headerRegularSubtitle"));
    // Both parts are needed, the number and its noun; with either one absent the label is emptied
    // and hidden.
    const bool people = model.meditateNowNumberString && model.meditateNowPluralFormString;
    peopleLabel_->setText(people ? *model.meditateNowNumberString + " " + *model.meditateNowPluralFormString
                                 : std::string());
    peopleLabel_->setHidden(!people);
    // Text changes alter the labels' heights, so the frames have to be worked out again.
    view()->setNeedsLayout();
}

std::string MeditationOverviewHeaderViewController::titleText() const {
    return titleLabel_ ? titleLabel_->text() : std::string();
}
std::string MeditationOverviewHeaderViewController::subtitleText() const {
    return subtitleLabel_ ? subtitleLabel_->text() : std::string();
}
std::string MeditationOverviewHeaderViewController::peopleText() const {
    return peopleLabel_ && !peopleLabel_->isHidden() ? peopleLabel_->text() : std::string();
}

std::vector<OverviewChildViewController::Item> MeditationOverviewHeaderViewController::items() const {
    // Until the view is loaded there are no labels, and contentHeight amounts to bottomSpacing()
    // alone.
    if (!titleLabel_) return {};
    std::vector<Item> column{Item::fill(sessionLabel_, 64), Item::fill(titleLabel_, 12),
                             Item::fill(subtitleLabel_, 12)};
    // Leaving the hidden label out also drops its gap of 24, so no blank space remains under the
    // subtitle.
    if (!peopleLabel_->isHidden()) column.push_back(Item::fill(peopleLabel_, 24));
    return column;
}

}  // namespace zova
