#pragma once

#include "Services/ContentStore/MeditationAvailability.hpp"
#include "Services/ContentStore/MeditationKind.hpp"

namespace zova {

// Scopes the two small values every playable item carries besides its content.
namespace Meditation {
using Kind = MeditationKind;
using Availability = MeditationAvailability;
}  // namespace Meditation

}  // namespace zova
