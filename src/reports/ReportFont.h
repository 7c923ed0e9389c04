#pragma once

#include <QFont>
#include <QString>

// A report font: a face, a size in points and the two styles the reports use.
struct ReportFont {
    QString family = QStringLiteral("Arial");
    double points = 10.0;
    bool bold = false;
    bool underline = false;

    QFont toQFont() const;

    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};
