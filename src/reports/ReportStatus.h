#pragma once

#include <QProgressDialog>

// The "Report Status" window: which page is being generated or printed. Its
// Cancel button abandons the run at the next page.
class ReportStatus : public QProgressDialog {
    Q_OBJECT
public:
    enum class Mode { Generating, Printing };

    ReportStatus(Mode mode, QWidget* parent);

    // Shows the page's number; throws ReportAbandoned (cancelled) once the
    // user has pressed Cancel.
    void pageStarted(int page);
    std::function<void(int)> pageCallback();

    static QString text(Mode mode, int page);

private:
    Mode m_mode;
};
