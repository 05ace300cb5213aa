/*
 * Reads the lock indicators from the X server through XKB. This happens only when built with the
 * X11 headers and TOC_HAVE_X11, and at run time only on an X11 display. Otherwise all fields stay
 * false and known stays false.
 */
#include "uicommon/keyboard_locks.h"

#include <QGuiApplication>

#if __has_include(<X11/XKBlib.h>) && defined(TOC_HAVE_X11)
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#define TOC_KEYBOARD_LOCKS_X11 1
#endif

namespace ui {

KeyboardLocks CurrentKeyboardLocks() {
    KeyboardLocks locks;
#ifdef TOC_KEYBOARD_LOCKS_X11
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return locks;
    auto named = [display](const char* name) {
        Bool on = False;
        // Passing True looks up the name without creating it; a name the server does not know
        // gives None and counts as off.
        const Atom atom = XInternAtom(display, name, True);
        return atom != None &&
               XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
    };
    // known is set only once a display has been found.
    locks.known = true;
    locks.caps = named("Caps Lock");
    locks.num = named("Num Lock");
    locks.scroll = named("Scroll Lock");
#endif
    return locks;
}

}  // namespace ui
