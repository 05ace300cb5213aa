#pragma once
// The state of the Caps, Num and Scroll Lock keys, where the platform tells it (an X11
// display does; others, such as Wayland and the offscreen platform, do not).
//
// Use: CurrentKeyboardLocks() whenever the indicators are shown; known is false where the
// platform cannot tell, and the indicators should then stay hidden.
namespace ui {

struct KeyboardLocks {
    bool known = false;
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

KeyboardLocks CurrentKeyboardLocks();

}  // namespace ui
