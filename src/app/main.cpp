#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Fiscora - Dawnpath"));
    QLabel placeholder(QStringLiteral("Fiscora - Dawnpath"));
    placeholder.resize(640, 480);
    placeholder.show();
    return app.exec();
}
