#pragma once

#include "ui/HouseStyle.h"

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

// What may differ between the buttons of the windows' button strips.
struct StripButtonLook {
    QFont font = HouseStyle::sansSerif();
    bool handCursor = true;
    // The house's solid frame while the keyboard has the focus on it.
    bool focusFrame = true;
    // Return presses the button while it has the focus. Otherwise Return goes
    // to the window's default button, as Qt does for a button that is not one.
    bool returnPresses = false;
};

// A button of a window's button strip: the caption in black, never the
// window's default button.
QPushButton* makeStripButton(QWidget* parent, const QString& objectName, const QString& caption,
                             const StripButtonLook& look = {});
