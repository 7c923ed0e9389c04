#pragma once

class QPushButton;
class QString;
class QWidget;

// A button of the preview's bars: named for tests, and never the window's
// default, so Return in the page field or on the pages presses nothing.
QPushButton* previewButton(const QString& caption, const char* name, QWidget* parent);
