#include "hub_services/look/palette.h"

namespace hub_services::look::palette {

Color TextOn(Color ground) {
  // Relative luminance in the sRGB sense, roughly: above the middle, dark text has the better contrast.
  float luminance = 0.2126f * ground.r * ground.r + 0.7152f * ground.g * ground.g + 0.0722f * ground.b * ground.b;
  return luminance > 0.28f ? ink : white;
}

}  // namespace hub_services::look::palette
