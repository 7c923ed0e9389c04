/*
 * Sends fake key and pointer events through the XTest extension on a private Xlib connection, and
 * waits until Qt has handled them. The constructor keeps the connection only when the server
 * offers XTest, and ready() reports whether it did; every sender uses that connection, so ready()
 * must be true before any of them is called. type() and key() press and release a key, holding
 * Shift or the named modifiers around it. Each sender flushes at once, and deliver() then brings
 * the resulting events through Qt's own connection and event loop.
 */
#include "support/XInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

XInput::XInput() : m_display(XOpenDisplay(nullptr)) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    // Without XTest the connection is closed and left null, so ready() turns false.
    if (m_display != nullptr && !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

XInput::~XInput() {
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

void XInput::press(unsigned keycode, bool down) {
    // CurrentTime lets the server stamp the event with its own time, so nothing is delayed.
    XTestFakeKeyEvent(m_display, keycode, down ? True : False, CurrentTime);
}

void XInput::flush() {
    XFlush(m_display);
}

void XInput::deliver() {
    // Waits until the server has processed every fake event sent on this connection.
    XSync(m_display, False);
    // The reply to a request comes after every event the server sent before
    // it, so once it is back the program's queue holds them all.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    // Handlers in the first pass may post further events. sendPostedEvents runs those, and the
    // second pass handles whatever they cause.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void XInput::type(QChar character) {
    // Latin-1 keysyms equal their code points. For example, 'A' is 0x41, which is XK_A. Space is
    // named explicitly.
    const KeySym symbol = character == QLatin1Char(' ') ? XK_space : character.unicode();
    const KeyCode code = XKeysymToKeycode(m_display, symbol);
    // No key on the current map produces the character, so nothing is sent.
    if (code == 0) {
        return;
    }
    // Shift is needed when the key's unshifted keysym (group 0, level 0) is not the wanted one.
    // For 'A', the key's level 0 is 'a', so Shift is held.
    const bool shifted = XkbKeycodeToKeysym(m_display, code, 0, 0) != symbol;
    const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
    if (shifted) {
        press(shift, true);
    }
    press(code, true);
    press(code, false);
    if (shifted) {
        press(shift, false);
    }
    flush();
}

void XInput::key(const char* name, std::initializer_list<const char*> held) {
    for (const char* modifier : held) {
        press(XKeysymToKeycode(m_display, XStringToKeysym(modifier)), true);
    }
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(name));
    press(code, true);
    press(code, false);
    // Modifiers are let go in the reverse order of pressing.
    for (auto it = std::rbegin(held); it != std::rend(held); ++it) {
        press(XKeysymToKeycode(m_display, XStringToKeysym(*it)), false);
    }
    flush();
}

void XInput::move(QPoint global) {
    // Screen -1 means the screen the pointer is on.
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
    flush();
}

void XInput::button(bool down) {
    XTestFakeButtonEvent(m_display, 1, down ? True : False, CurrentTime);
    flush();
}
