#pragma once

namespace engine {
class Object;
}

namespace ball_drop {

class BasePanel;

// The in and out animations of the screens, each ending its in-animation by telling its screen. A dialog's
// card grows in and shrinks away; the play screen's start menu rises in and its heads-up display leaves
// upwards. Real time, so that screens shown during a pause animate too.
void AddDialogSwitch(BasePanel& panel, engine::Object& card);
void AddPlaySwitch(BasePanel& panel);

}  // namespace ball_drop
