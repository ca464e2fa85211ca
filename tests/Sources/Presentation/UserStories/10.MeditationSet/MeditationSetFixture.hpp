#pragma once

#include <string>
#include <vector>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/CourseItem.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"

namespace zova::testing {

// A course of `sessions` sessions "s1" … "sN" (titled "Session 1" …, five minutes each). The
// first session's kind is `firstSpecial` (none: a regular session); session i is voiced by
// narrator "p<(i+1)/2>", so narrators voice two sessions each.
inline AppDomain::Card meditationCourse(int sessions, bool ordered = true,
                                        std::optional<std::string> firstSpecial = std::nullopt) {
    std::vector<AppDomain::CourseItem> items;
    for (int i = 1; i <= sessions; ++i) {
        AppDomain::CourseSession session;
        session.id = i;
        session.itemLongId = "s" + std::to_string(i);
        session.title = "Session " + std::to_string(i);
        AppDomain::Recording recording;
        recording.narrator = AppDomain::RelationOne{i, "p" + std::to_string((i + 1) / 2)};
        recording.duration = 5;
        recording.audio.url = "zova-resource:///catalogue/media/s" + std::to_string(i) + ".mp3";
        session.recordings = {recording};
        if (i == 1) session.special = firstSpecial;
        items.push_back(AppDomain::CourseItem::session(std::move(session)));
    }
    AppDomain::Card card;
    card.id = 900;
    card.documentId = "course-900";
    card.itemLegacyId = 900;
    card.title = "Stillness";
    card.subtitle = "Six steps";
    card.description = "Learn to sit.";
    card.cover.url = "zova-resource:///catalogue/images/calm.png";
    card.type = AppDomain::CardType::course;
    card.content = AppDomain::Content::course(std::move(items));
    card.ordered = ordered;
    return card;
}

inline AppDomain::Person narrator(const std::string& documentId) {
    AppDomain::Person person;
    person.documentId = documentId;
    person.name = "Narrator " + documentId;
    person.subtitle = "Teacher";
    return person;
}

}  // namespace zova::testing
