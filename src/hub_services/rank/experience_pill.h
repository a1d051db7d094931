#pragma once
#include "hub_services/look/layout.h"

namespace engine {
class Object;
}

namespace hub_services {

class ExperienceCounter;

// The result screens' "+n" pill: a star and the count, in the rank's colour, with the tick and the few stars
// that each step of the count throws off. Hands the counter its text, sparkle and sound. Returns the pill.
engine::Object& ExperiencePill(engine::Object& parent, const look::Place& place, ExperienceCounter& counter);

}  // namespace hub_services
