#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/Headers/HeaderView.hpp"
#include "Presentation/UserStories/13.Login/Controller/KeyboardObserver.hpp"
#include "Presentation/UserStories/13.Login/Presenter/CountryList.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UITableView.hpp"
#include "ui/UITextField.hpp"

namespace zova {

// The country picker of a phone number: a header, a search field and every country grouped by
// initial, each row with its flag, name (in the app's language) and dialling code. It reports
// the choice or the close button through `output`; whoever presented it dismisses it.
class CountryCodesViewController : public ZovaStyledViewController {
public:
    static constexpr ui::CGFloat rowHeight = 44;
    static constexpr ui::CGFloat sectionHeaderHeight = 25;
    static constexpr ui::CGFloat topSpacing = 14;
    static constexpr ui::CGFloat headerSpacing = 16;
    static constexpr ui::CGFloat phoneSideInset = 16;
    static constexpr ui::CGFloat padSideInset = 72;
    static constexpr ui::CGFloat rowPhoneInset = 24;
    static constexpr ui::CGFloat rowPadInset = 80;
    static constexpr ui::CGFloat sectionTitleInset = 26;
    static constexpr ui::CGFloat searchHeight = 36;
    static constexpr ui::CGFloat searchBottom = 6;

    struct OutputEvent {
        enum class Kind { selected, cancel };
        Kind kind = Kind::cancel;
        CountryInfo country;  // with `selected`
    };

    struct Private {};
    CountryCodesViewController(Private, std::string language);
    // `language`: the app's language, for the countries' names.
    static std::shared_ptr<CountryCodesViewController> make(std::string language);

    std::function<void(const OutputEvent&)> output;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void search(const std::string& query);
    void selectRow(const foundation::IndexPath& indexPath);
    void closeButtonAction();

    const CountryList& countries() const { return countries_; }
    const std::shared_ptr<ui::UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<ui::UITextField>& searchField() const { return searchField_; }

private:
    class TableSource;
    CountryList countries_;
    KeyboardObserver keyboardObserver_;
    std::shared_ptr<TableSource> source_;
    std::shared_ptr<HeaderView> headerView_;
    std::shared_ptr<ui::UIStackView> topStack_;
    std::shared_ptr<ui::UITextField> searchField_;
    std::shared_ptr<ui::UITableView> tableView_;

    std::weak_ptr<CountryCodesViewController> weakSelf();
    void makeViews();
    void makeSearchField();
    void makeTable();
    void keyboardWillAppear(const foundation::Notification& notification);
    void keyboardWillDisappear();
};

}  // namespace zova
