/*
 * Fills a two-section table, licences first and links after, from lists fixed when the screen is
 * made. The table asks for counts, then cells, and each answer is checked against the same lists.
 * Row heights come from the labels' text, so the cells must let it wrap. Only a tap on a link
 * leads anywhere, through the openURL callback.
 */
#include "Presentation/UserStories/3.About/Controller/AboutViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "ui/UIFont.hpp"
#include "ui/UILabel.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UITableViewCell.hpp"

namespace zova {

namespace {

// The two kinds of cell need separate reuse pools: a pod cell has the subtitle style with its
// detail label, a link cell the default style. With one shared name a link cell could come back
// where a licence text has to go.
constexpr std::string_view kPodCell = "PodCell";
constexpr std::string_view kLinkCell = "LinkCell";
constexpr ui::CGFloat kTitleSize = 17;
constexpr ui::CGFloat kTextSize = 13;
constexpr ui::CGFloat kLinkSize = 15;
// Rows are measured as they come into view; licence texts run from a few lines to many pages.
constexpr ui::CGFloat kEstimatedRowHeight = 600;

}  // namespace

std::shared_ptr<AboutViewController> AboutViewController::make(Dependencies dependencies) {
    return std::make_shared<AboutViewController>(std::move(dependencies));
}

void AboutViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    tableView_->setBackgroundColor(ui::UIColor::clear());
    tableView_->setSeparatorStyle(ui::UITableViewCellSeparatorStyle::none);
    tableView_->setEstimatedRowHeight(kEstimatedRowHeight);
    // The edges go top, left, bottom, right: 32 above the first row on a pad, 16 elsewhere, and 32
    // below the last row on both.
    tableView_->setContentInset({dependencies_.isPad ? 32.0 : 16.0, 0, 32, 0});
    // shared_from_this() needs the controller to be owned by a shared pointer already, as make()
    // sees to. The table gets weak pointers because the controller owns the table, and strong ones
    // would form a cycle.
    auto self = std::static_pointer_cast<AboutViewController>(shared_from_this());
    tableView_->setDataSource(std::weak_ptr<ui::UITableViewDataSource>(self));
    tableView_->setDelegate(std::weak_ptr<ui::UITableViewDelegate>(self));
    view()->addSubview(tableView_);
}

// The bar turns transparent once the screen is up, while setupForNavigationController() applies
// the default look; whichever ran last is what shows.
void AboutViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    applyTransparentNavigationBarAppearance(*this);
}

void AboutViewController::viewDidLayoutSubviews() {
    ZovaViewController::viewDidLayoutSubviews();
    tableView_->setFrame(view()->bounds());
}

void AboutViewController::setupForNavigationController() {
    navigationItem().setTitle(localized("profile_about"));
    applyDefaultNavigationBarAppearance(*this);
}

std::ptrdiff_t AboutViewController::numberOfRowsInSection(ui::UITableView&, std::ptrdiff_t section) {
    if (section == Section::pods) return static_cast<std::ptrdiff_t>(dependencies_.pods.size());
    if (section == Section::links) return static_cast<std::ptrdiff_t>(dependencies_.links.size());
    return 0;
}

std::shared_ptr<ui::UITableViewCell> AboutViewController::podCell(ui::UITableView& table, const Pod& pod) {
    auto cell = table.dequeueReusableCell(std::string(kPodCell));
    // The cell types are not registered with the table, so an empty reuse pool gives null and the
    // cell is made by hand.
    if (!cell) cell = ui::UITableViewCell::make(ui::UITableViewCellStyle::subtitle, std::string(kPodCell));
    // Set on every call, not just on new cells, because a reused cell still carries the text of
    // its former row.
    cell->setBackgroundColor(ui::UIColor::clear());
    cell->setSelectionStyle(ui::UITableViewCellSelectionStyle::none);
    const auto& title = cell->textLabel();
    title->setText(pod.title);
    title->setFont(Fonts::semibold(kTitleSize));
    title->setTextColor(Palette::text());
    title->setNumberOfLines(0);
    const auto text = cell->detailTextLabel();
    text->setText(pod.licence);
    text->setFont(Fonts::regular(kTextSize));
    text->setTextColor(Palette::muted());
    // Zero means no limit on lines; the automatic row height relies on it to make room for the
    // whole licence.
    text->setNumberOfLines(0);
    return cell;
}

std::shared_ptr<ui::UITableViewCell> AboutViewController::linkCell(ui::UITableView& table, const Link& link) {
    auto cell = table.dequeueReusableCell(std::string(kLinkCell));
    if (!cell)
        cell = ui::UITableViewCell::make(ui::UITableViewCellStyle::defaultStyle, std::string(kLinkCell));
    cell->setBackgroundColor(ui::UIColor::clear());
    cell->setSelectionStyle(ui::UITableViewCellSelectionStyle::none);
    const auto& label = cell->textLabel();
    label->setText(link.title);
    label->setFont(Fonts::regular(kLinkSize));
    label->setTextColor(Palette::muted());
    return cell;
}

std::shared_ptr<ui::UITableViewCell> AboutViewController::cellForRowAt(
    ui::UITableView& table, const foundation::IndexPath& indexPath) {
    // A negative row turns into a huge unsigned number and so fails the same range checks as a row
    // past the end.
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (indexPath.section == Section::pods && row < dependencies_.pods.size())
        return podCell(table, dependencies_.pods[row]);
    if (indexPath.section == Section::links && row < dependencies_.links.size())
        return linkCell(table, dependencies_.links[row]);
    // A row outside both lists still gets a cell, an empty one without a reuse name, so it never
    // enters a pool.
    return ui::UITableViewCell::make(ui::UITableViewCellStyle::defaultStyle, std::nullopt);
}

void AboutViewController::didSelectRowAt(ui::UITableView&, const foundation::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row());
    // Licence rows do not react. A link without an address, or a screen without openURL, ignores
    // the tap as well.
    if (indexPath.section != Section::links || row >= dependencies_.links.size()) return;
    const auto& url = dependencies_.links[row].url;
    if (url && dependencies_.openURL) dependencies_.openURL(*url);
}

}  // namespace zova
