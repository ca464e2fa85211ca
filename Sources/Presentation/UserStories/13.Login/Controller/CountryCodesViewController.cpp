#include "Presentation/UserStories/13.Login/Controller/CountryCodesViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIResponder.hpp"
#include "ui/UITableViewCell.hpp"
#include "ui/UITableViewDataSource.hpp"
#include "ui/UITableViewDelegate.hpp"

namespace zova {
namespace {

constexpr const char* cellIdentifier = "CountryCodeCell";
constexpr ui::CGFloat textSize = 17;
constexpr ui::CGFloat sectionTitleSize = 12;
constexpr ui::CGFloat separatorAlpha = 0.3;
constexpr ui::CGFloat searchCornerRadius = 10;
constexpr ui::CGFloat searchTextInset = 12;

ui::CGFloat sideInset(ui::CGFloat phone, ui::CGFloat pad) { return KitDevice::isPad() ? pad : phone; }

// One row: the emoji flag and the name on the left, the dialling code on the right.
class CountryCodeCell final : public ui::UITableViewCell {
public:
    explicit CountryCodeCell(const std::string& identifier)
        : ui::UITableViewCell(CellStyle::defaultStyle, identifier),
          titleLabel_(ui::UILabel::make()),
          codeLabel_(ui::UILabel::make()) {}

    void build() {
        setBackgroundColor(ui::UIColor::clear());
        auto selected = ui::UIView::make();
        selected->setBackgroundColor(Palette::rowPressed());
        setSelectedBackgroundView(selected);
        titleLabel_->setFont(Fonts::regular(textSize));
        titleLabel_->setTextColor(Palette::text());
        codeLabel_->setFont(Fonts::regular(textSize));
        codeLabel_->setTextColor(Palette::muted());
        codeLabel_->setContentHuggingPriority(ui::layoutPriority::defaultHigh,
                                              ui::NSLayoutConstraintAxis::horizontal);
        codeLabel_->setContentCompressionResistancePriority(ui::layoutPriority::defaultHigh,
                                                            ui::NSLayoutConstraintAxis::horizontal);
        auto stack = ui::UIStackView::make({titleLabel_, codeLabel_});
        stack->setSpacing(10);
        stack->setAlignment(ui::UIStackViewAlignment::center);
        stack->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView()->addSubview(stack);
        const auto side =
            sideInset(CountryCodesViewController::rowPhoneInset, CountryCodesViewController::rowPadInset);
        ui::NSLayoutConstraint::activate({
            stack->topAnchor().constraintEqualTo(contentView()->topAnchor()),
            stack->bottomAnchor().constraintEqualTo(contentView()->bottomAnchor()),
            stack->leadingAnchor().constraintEqualTo(contentView()->leadingAnchor(), side),
            stack->trailingAnchor().constraintEqualTo(contentView()->trailingAnchor(), -side),
        });
    }
    void show(const CountryInfo& country) {
        titleLabel_->setText(emojiFlag(country.region) + "  " + country.name);
        codeLabel_->setText(country.dialCode);
    }

private:
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> codeLabel_;
};

}  // namespace

class CountryCodesViewController::TableSource final : public ui::UITableViewDataSource,
                                                      public ui::UITableViewDelegate {
public:
    explicit TableSource(std::weak_ptr<CountryCodesViewController> screen) : screen_(std::move(screen)) {}

    std::ptrdiff_t numberOfSections(ui::UITableView&) override {
        auto screen = screen_.lock();
        return screen ? static_cast<std::ptrdiff_t>(screen->countries_.sections().size()) : 0;
    }
    std::ptrdiff_t numberOfRowsInSection(ui::UITableView&, std::ptrdiff_t section) override {
        const auto* rows = rowsOf(section);
        return rows ? static_cast<std::ptrdiff_t>(rows->size()) : 0;
    }
    std::shared_ptr<ui::UITableViewCell> cellForRowAt(ui::UITableView& table,
                                                      const foundation::IndexPath& indexPath) override {
        auto cell =
            std::dynamic_pointer_cast<CountryCodeCell>(table.dequeueReusableCell(cellIdentifier, indexPath));
        const auto* rows = rowsOf(indexPath.section);
        if (cell && rows && static_cast<std::size_t>(indexPath.row()) < rows->size())
            cell->show((*rows)[static_cast<std::size_t>(indexPath.row())]);
        return cell;
    }
    std::shared_ptr<ui::UIView> viewForHeaderInSection(ui::UITableView&, std::ptrdiff_t section) override {
        auto screen = screen_.lock();
        if (!screen || section >= static_cast<std::ptrdiff_t>(screen->countries_.sections().size()))
            return nullptr;
        auto header = ui::UIView::make();
        header->setBackgroundColor(Palette::screenBackground());
        auto title = ui::UILabel::make();
        title->setFont(Fonts::regular(sectionTitleSize));
        title->setTextColor(Palette::muted());
        title->setText(screen->countries_.sections()[static_cast<std::size_t>(section)]);
        const auto side = sideInset(sectionTitleInset, rowPadInset + 2);
        title->setFrame({{side, 0}, {screen->view()->bounds().size.width - 2 * side, sectionHeaderHeight}});
        header->addSubview(title);
        return header;
    }
    void didSelectRowAt(ui::UITableView& table, const foundation::IndexPath& indexPath) override {
        table.deselectRow(indexPath, true);
        if (auto screen = screen_.lock()) screen->selectRow(indexPath);
    }

private:
    std::weak_ptr<CountryCodesViewController> screen_;

    const std::vector<CountryInfo>* rowsOf(std::ptrdiff_t section) const {
        auto screen = screen_.lock();
        if (!screen || section < 0) return nullptr;
        const auto& sections = screen->countries_.sections();
        if (static_cast<std::size_t>(section) >= sections.size()) return nullptr;
        return &screen->countries_.rows(sections[static_cast<std::size_t>(section)]);
    }
};

CountryCodesViewController::CountryCodesViewController(Private, std::string language)
    : countries_(language) {}

std::shared_ptr<CountryCodesViewController> CountryCodesViewController::make(std::string language) {
    return std::make_shared<CountryCodesViewController>(Private{}, std::move(language));
}

std::weak_ptr<CountryCodesViewController> CountryCodesViewController::weakSelf() {
    return std::static_pointer_cast<CountryCodesViewController>(shared_from_this());
}

void CountryCodesViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    applyTransparentNavigationBarAppearance(*this);
    navigationItem().setRightBarButtonItem(makeCloseBarButtonItem([weak = weakSelf()] {
        if (auto self = weak.lock()) self->closeButtonAction();
    }));
    makeViews();
    keyboardObserver_.onWillAppear = [weak = weakSelf()](const foundation::Notification& notification) {
        if (auto self = weak.lock()) self->keyboardWillAppear(notification);
    };
    keyboardObserver_.onWillDisappear = [weak = weakSelf()](const foundation::Notification&) {
        if (auto self = weak.lock()) self->keyboardWillDisappear();
    };
    search({});
}

void CountryCodesViewController::makeViews() {
    headerView_ = HeaderView::make();
    HeaderView::ConfigurationModel header;
    header.title = localized("login_selectregion_title");
    header.spacing = headerSpacing;
    header.forceWithoutNotchState = true;
    headerView_->configure(header);
    makeSearchField();
    makeTable();
    auto searchContainer = ui::UIView::make();
    searchField_->setTranslatesAutoresizingMaskIntoConstraints(false);
    searchContainer->addSubview(searchField_);
    topStack_ = ui::UIStackView::make({headerView_, searchContainer});
    topStack_->setAxis(ui::NSLayoutConstraintAxis::vertical);
    topStack_->setSpacing(topSpacing);
    topStack_->setBackgroundColor(Palette::screenBackground());
    const auto& root = view();
    for (const auto& item : std::vector<std::shared_ptr<ui::UIView>>{tableView_, topStack_}) {
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(item);
    }
    const auto side = sideInset(phoneSideInset, padSideInset);
    ui::NSLayoutConstraint::activate({
        tableView_->topAnchor().constraintEqualTo(root->topAnchor()),
        tableView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        tableView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        tableView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        topStack_->topAnchor().constraintEqualTo(root->topAnchor()),
        topStack_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        topStack_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        searchField_->topAnchor().constraintEqualTo(searchContainer->topAnchor()),
        searchField_->bottomAnchor().constraintEqualTo(searchContainer->bottomAnchor(), -searchBottom),
        searchField_->leadingAnchor().constraintEqualTo(searchContainer->leadingAnchor(), side),
        searchField_->trailingAnchor().constraintEqualTo(searchContainer->trailingAnchor(), -side),
        searchField_->heightAnchor().constraintEqualToConstant(searchHeight),
    });
}

void CountryCodesViewController::makeSearchField() {
    searchField_ = ui::UITextField::make();
    searchField_->setFont(Fonts::regular(textSize));
    searchField_->setTextColor(Palette::text());
    searchField_->setTintColor(Palette::accent());
    searchField_->setBackgroundColor(Palette::rowBackground());
    searchField_->layer()->setCornerRadius(searchCornerRadius);
    searchField_->setAttributedPlaceholder(
        ui::NSAttributedString(localized("auth_phone_country_select_search_hint"),
                               {.font = Fonts::regular(textSize), .foregroundColor = Palette::muted()}));
    searchField_->returnKeyType = ui::UIReturnKeyType::search;
    auto padding = ui::UIView::make();
    padding->setFrame({{0, 0}, {searchTextInset, searchHeight}});
    searchField_->setLeftView(padding);
    searchField_->leftViewMode = ui::UITextFieldViewMode::always;
    searchField_->addTarget(
        [weak = weakSelf()](ui::UIControl&) {
            if (auto self = weak.lock()) self->search(self->searchField_->text());
        },
        ui::UIControlEvents::editingChanged);
    searchField_->addTarget(
        [weak = weakSelf()](ui::UIControl&) {
            if (auto self = weak.lock()) self->view()->endEditing(true);
        },
        ui::UIControlEvents::primaryActionTriggered);
}

void CountryCodesViewController::makeTable() {
    tableView_ = ui::UITableView::make();
    const auto side = sideInset(rowPhoneInset, rowPadInset);
    tableView_->setSeparatorColor(Palette::muted().withAlphaComponent(separatorAlpha));
    tableView_->setSeparatorInset({0, side, 0, side});
    tableView_->setBackgroundColor(ui::UIColor::clear());
    tableView_->setRowHeight(rowHeight);
    tableView_->setSectionHeaderHeight(sectionHeaderHeight);
    tableView_->setSectionHeaderTopPadding(0);
    tableView_->keyboardDismissMode = ui::UIScrollViewKeyboardDismissMode::onDrag;
    tableView_->registerCell(cellIdentifier,
                             [](const std::string& identifier) -> std::shared_ptr<ui::UITableViewCell> {
                                 auto cell = std::make_shared<CountryCodeCell>(identifier);
                                 cell->build();
                                 return cell;
                             });
    source_ = std::make_shared<TableSource>(weakSelf());
    tableView_->setDataSource(source_);
    tableView_->setDelegate(source_);
}

void CountryCodesViewController::search(const std::string& query) {
    countries_.filter(query);
    if (!tableView_) return;
    tableView_->reloadData();
    // A new result starts at its first row, below the header and the search field.
    tableView_->setContentOffset({0, -tableView_->contentInset().top});
}

void CountryCodesViewController::selectRow(const foundation::IndexPath& indexPath) {
    const auto& sections = countries_.sections();
    if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections.size()) return;
    const auto& rows = countries_.rows(sections[static_cast<std::size_t>(indexPath.section)]);
    if (indexPath.row() < 0 || static_cast<std::size_t>(indexPath.row()) >= rows.size()) return;
    if (output)
        output(OutputEvent{OutputEvent::Kind::selected, rows[static_cast<std::size_t>(indexPath.row())]});
}

void CountryCodesViewController::closeButtonAction() {
    if (output) output(OutputEvent{OutputEvent::Kind::cancel, {}});
}

// The table scrolls under the header and the search field.
void CountryCodesViewController::viewDidLayoutSubviews() {
    ZovaStyledViewController::viewDidLayoutSubviews();
    if (!topStack_) return;
    auto inset = tableView_->contentInset();
    inset.top = topStack_->frame().size.height - view()->safeAreaInsets().top;
    if (inset == tableView_->contentInset()) return;
    const bool atTop = tableView_->contentOffset().y <= -tableView_->contentInset().top;
    tableView_->setContentInset(inset);
    tableView_->verticalScrollIndicatorInsets.top = inset.top;
    if (atTop) tableView_->setContentOffset({0, -inset.top});
}

void CountryCodesViewController::keyboardWillAppear(const foundation::Notification& notification) {
    const auto end = notification.value<ui::CGRect>(ui::UIResponder::keyboardFrameEndUserInfoKey);
    // The top stays below the header and the search field: rows never hide under them.
    auto inset = tableView_->contentInset();
    inset.bottom = end ? end->height() : 0;
    tableView_->setContentInset(inset);
}

void CountryCodesViewController::keyboardWillDisappear() {
    auto inset = tableView_->contentInset();
    inset.bottom = 0;
    tableView_->setContentInset(inset);
}

}  // namespace zova
