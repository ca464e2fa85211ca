#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Presentation/UserStories/5.Profile/Presenter/IProfileView.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/ProfilePresenter.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

// The profile list's observed state: the sections the presenter built. A list equal to the
// shown one is stored without telling the list, so a rebuild that changed nothing (or only the
// health switch's position) redraws nothing. Main thread.
class ProfileListViewModel : public IProfileView {
public:
    explicit ProfileListViewModel(std::shared_ptr<ProfilePresenter> presenter)
        : presenter(std::move(presenter)) {}

    reactive::ObservationRegistrar registrar;
    std::shared_ptr<ProfilePresenter> presenter;

    const std::vector<ProfileSectionData>& sections() const { return sections_.get(); }
    void setSections(std::vector<ProfileSectionData> sections) override {
        sections_.set(std::move(sections));
    }

    // The sections other than the statistics section, in order.
    std::vector<ProfileSectionData> listSections() const;
    // The first statistics section, the first calendar row and every about row.
    std::optional<ProfileSectionData> statsSection() const;
    std::optional<ProfileRowModel> calendarItem() const;
    std::vector<ProfileRowModel> footerItems() const;

private:
    reactive::ObservationTracked<std::vector<ProfileSectionData>> sections_{registrar, "sections", {}};
};

}  // namespace zova
