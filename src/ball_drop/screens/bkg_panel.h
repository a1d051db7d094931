#pragma once
#include "ball_drop/screens/base_panel.h"

namespace ball_drop {

// A backdrop screen: it plays its in-animation and localises its texts when shown, and does nothing else.
class BkgPanel : public BasePanel {};

}  // namespace ball_drop
