#pragma once

#include <vector>

#include "Presentation/UserStories/5.Profile/Presenter/ProfileSectionData.hpp"

namespace zova {

// What the profile presenter draws into: the list's sections.
class IProfileView {
public:
    virtual ~IProfileView() = default;
    virtual void setSections(std::vector<ProfileSectionData> sections) = 0;
};

}  // namespace zova
