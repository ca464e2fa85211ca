#include "Presentation/UserStories/5.Profile/Presenter/ProfileDataSourceFactory.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "foundation/TextCase.hpp"
#include "ui/NSMutableAttributedString.hpp"

namespace zova {
namespace {

using Kind = ProfileFeedItem::Kind;
using Section = ProfileSectionData;
using Rendering = ProfileRowModel::ImageRendering;
using TitleStyle = ProfileRowModel::TitleStyle;
using SubtitleStyle = ProfileRowModel::SubtitleStyle;

constexpr std::string_view kQueueLabel = "com.lumenor.profileDataSourceBackgroundQueue";
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr ui::CGFloat kStatValueSize = 32;
constexpr ui::CGFloat kStatLabelSize = 15;

ProfileRowModel plainRow(std::string_view titleKey, std::string image, bool separatorOn = false) {
    ProfileRowModel row;
    row.title = localized(titleKey);
    row.image = std::move(image);
    row.separatorOn = separatorOn;
    return row;
}

ProfileFeedItem calendarItem() {
    auto row = plainRow("base_calendarAndHistory", "icon_calendar");
    row.subtitle = localized("profile_calendarSubtitle");
    row.titleStyle = TitleStyle::accent;
    row.subtitleStyle = SubtitleStyle::normal;
    return ProfileFeedItem::row(Kind::calendar, std::move(row));
}

ProfileFeedItem aboutItem() {
    ProfileRowModel row;
    row.title = localized("profile_about");
    row.accessoryHidden = true;
    row.titleStyle = TitleStyle::supplementary;
    return ProfileFeedItem::row(Kind::about, std::move(row));
}

Section listSection(Section::Kind kind, std::vector<ProfileFeedItem> items) {
    auto layout = Section::layoutFor(kind, items.size());
    return Section{kind, std::nullopt, std::nullopt, false, std::move(items), layout};
}

// The figure in heavy 32 points, a line break and the label in regular 15, both centred.
ui::NSAttributedString statTitle(const std::string& value, const std::string& label) {
    ui::NSParagraphStyle centred;
    centred.alignment = ui::NSTextAlignment::center;
    const auto part = [&centred](ui::CGFloat size, ui::UIFontWeight weight) {
        return ui::TextAttributes{.font = Fonts::weighted(size, weight),
                                  .foregroundColor = KitColors::text(),
                                  .paragraphStyle = centred};
    };
    ui::NSMutableAttributedString title(value + "\n", part(kStatValueSize, ui::UIFontWeight::heavy));
    title.append(ui::NSAttributedString(label, part(kStatLabelSize, ui::UIFontWeight::regular)));
    return title;
}

}  // namespace

std::shared_ptr<ProfileDataSourceFactory> ProfileDataSourceFactory::make(Dependencies dependencies) {
    return std::make_shared<ProfileDataSourceFactory>(std::move(dependencies));
}

ProfileDataSourceFactory::ProfileDataSourceFactory(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

const std::shared_ptr<foundation::DispatchQueue>& ProfileDataSourceFactory::backgroundQueue() {
    if (!queue_)
        queue_ = foundation::DispatchQueue::make(std::string(kQueueLabel),
                                                 foundation::DispatchQueue::Attributes::serial,
                                                 foundation::QualityOfService::userInteractive);
    return queue_;
}

void ProfileDataSourceFactory::makeFormatters(bool refresh) {
    if (refresh || !timeFormatter_) {
        timeFormatter_.emplace();
        timeFormatter_->setLocale(foundation::Locale::autoupdatingCurrent());
        timeFormatter_->setTimeStyle(foundation::DateFormatter::Style::shortStyle);
    }
    if (refresh || !numberFormatter_) {
        numberFormatter_.emplace();
        numberFormatter_->setNumberStyle(foundation::NumberFormatter::Style::decimal);
        numberFormatter_->setLocale(AppConfiguration::locale(dependencies_.currentLanguage()));
    }
}

std::string ProfileDataSourceFactory::figureText(std::int64_t figure) const {
    if (figure < 1) return "0";
    auto text = numberFormatter_->string(figure);
    return text.empty() ? std::to_string(figure) : text;
}

std::vector<ProfileFeedItem> ProfileDataSourceFactory::statsItems(const ProfileInputs& inputs) const {
    auto stat = [this](std::int64_t figure, std::int64_t shown, std::string label) {
        AwardStatsView::ConfigurationModel model{label + "_" + std::to_string(figure),
                                                 ui::UIImage::named("icon_award"),
                                                 statTitle(figureText(shown), label)};
        return ProfileFeedItem{Kind::stats, std::move(model)};
    };
    const auto minutes = inputs.secondsListened < 1 ? 0 : inputs.secondsListened / kSecondsPerMinute;
    const auto days = localized("day_word_plural", inputs.daysInARow) + " " + localized("base_inARow");
    return {
        stat(inputs.secondsListened, minutes, localized("profile_minutesTotal")),
        stat(inputs.sessionsCount, inputs.sessionsCount, localized("profile_sessionsTotal")),
        stat(inputs.daysInARow, inputs.daysInARow, days),
    };
}

std::vector<ProfileFeedItem> ProfileDataSourceFactory::accountItems() const {
    auto account = plainRow("base_account", "icon_account");
    if (dependencies_.isAnonymous()) {
        account.title = localized("login_signUp");
        account.subtitle = localized("profile_accountSubtitle");
    }
    std::vector<ProfileFeedItem> items{ProfileFeedItem::row(Kind::account, std::move(account))};
    if (dependencies_.isSharingAvailable()) {
        auto invite = plainRow("profile_inviteFriends", "icon_gift", true);
        invite.subtitle = localized("referral_title");
        invite.imageRendering = Rendering::original;
        items.push_back(ProfileFeedItem::row(Kind::shareGuestPass, std::move(invite)));
    }
    return items;
}

std::string ProfileDataSourceFactory::reminderSummary(const ProfileInputs& inputs) const {
    const auto& meditation = inputs.meditationReminders;
    if (meditation.localRemindersIsOn && meditation.localRemindersTriggerTime)
        return timeFormatter_->string(*meditation.localRemindersTriggerTime);
    return localized(inputs.affirmationReminders.localAffirmationRemindersIsOn ? "base_enabled"
                                                                               : "base_disabled");
}

ProfileFeedItem ProfileDataSourceFactory::healthItem(const ProfileInputs& inputs) {
    ProfileSwitchModel model;
    model.id = "appleHealth";
    model.title = localized("profile_apple_health");
    model.image = "icon_health";
    model.isEnabled = inputs.isHealthDataAvailable;
    model.switchOn = inputs.isHealthKitSyncEnabled;
    model.separatorOn = true;
    model.onButtonTap = [weak = weak_from_this()](bool isOn) {
        if (auto self = weak.lock())
            if (auto output = self->output.lock()) output->didSwitchHealthKitSync(isOn);
    };
    return ProfileFeedItem{Kind::appleHealth, std::move(model)};
}

std::vector<ProfileFeedItem> ProfileDataSourceFactory::settingsItems(const ProfileInputs& inputs) {
    auto reminders = plainRow("reminders_reminders", "icon_empty_bell");
    reminders.description = reminderSummary(inputs);
    std::vector<ProfileFeedItem> items{
        ProfileFeedItem::row(Kind::reminders, std::move(reminders)),
        healthItem(inputs),
        ProfileFeedItem::row(Kind::siriShortcuts, plainRow("profile_siriShortcuts", "icon_shortcuts", true)),
    };
    if (auto name = languageName(dependencies_.currentLanguage())) {
        auto language = plainRow("profile_language", "icon_world", true);
        language.description = std::move(name);
        items.push_back(ProfileFeedItem::row(Kind::language, std::move(language)));
    }
    return items;
}

std::vector<ProfileSectionData> ProfileDataSourceFactory::makeSections(const ProfileInputs& inputs) {
    makeFormatters(inputs.refreshFormatters);
    auto items = statsItems(inputs);
    const auto layout = Section::layoutFor(Section::Kind::stats, items.size());
    Section stats{Section::Kind::stats,
                  inputs.name ? *inputs.name : localized("tabBar_profile"),
                  localized("profile_subtitle"),
                  true,
                  std::move(items),
                  layout};
    return {
        std::move(stats),
        listSection(Section::Kind::zeroDecoratedList, {calendarItem()}),
        listSection(Section::Kind::oneDecoratedList, accountItems()),
        listSection(Section::Kind::twoDecoratedList, settingsItems(inputs)),
        listSection(Section::Kind::threeDecoratedList,
                    {ProfileFeedItem::row(Kind::writeUs, plainRow("profile_writeUsTitle", "icon_write_us"))}),
        listSection(Section::Kind::zeroSimpleList, {aboutItem()}),
    };
}

std::optional<std::string> ProfileDataSourceFactory::languageName(Language language) {
    const foundation::Locale locale{std::string(rawValue(language))};
    const auto code = locale.languageCode();
    if (!code) return std::nullopt;
    auto name = locale.localizedStringForLanguageCode(*code);
    if (!name || name->empty()) return std::nullopt;
    return foundation::capitalized(*name, locale);
}

}  // namespace zova
