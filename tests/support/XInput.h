#pragma once

#include <QPoint>
#include <QString>

struct _XDisplay;

// Keys and mouse buttons sent through the X server's test extension: they
// reach the program exactly as a person's would, through the server, the
// window manager and the platform's event queue, with their timing.
class XInput {
public:
    // Opens its own connection to the display Qt is on.
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    bool ready() const { return m_display != nullptr; }

    // A character as typed on a US keyboard (Shift where it needs it).
    void type(QChar character);
    // A named key ("Tab", "Return", "Down", "F4", "z"), with modifiers held
    // ("Control_L", "Shift_L", "Alt_L").
    void key(const char* name, std::initializer_list<const char*> held = {});
    // Moves the pointer to a point of the screen.
    void move(QPoint global);
    // The left button, pressed or let go where the pointer is.
    void button(bool down);
    // Returns once the program has handled everything sent so far: the server
    // has made its events, the program's connection has read them, and its
    // event loop has run them. A fixed wait is not enough on a busy machine.
    void deliver();

private:
    void press(unsigned keycode, bool down);
    void flush();

    _XDisplay* m_display = nullptr;
};
