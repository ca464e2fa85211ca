#pragma once

// The walk that tells screens of a transition lives with the transition engine.
#include "Transitions/Engine/HeroTransitionNotifications.hpp"
