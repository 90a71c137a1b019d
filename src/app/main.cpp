// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

#include <cstdio>

int main(int argc, char* argv[])
{
    // --version must answer without a display, so it is handled before the GUI starts.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0 || qstrcmp(argv[i], "-version") == 0) {
            std::printf("zelta %s\n", ZELTA_VERSION);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelta"));
    QApplication::setApplicationVersion(QStringLiteral(ZELTA_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Zelta"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zelta"));
    window.resize(1280, 800);

    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty() && !arguments.first().startsWith(QLatin1Char('-'))) {
        const QFileInfo file(arguments.first());
        window.setWindowTitle(QStringLiteral("Zelta - %1").arg(file.fileName()));
        window.statusBar()->showMessage(file.exists()
                ? QApplication::translate(
                    "main", "Opening projects and models is not available yet: %1")
                      .arg(file.absoluteFilePath())
                : QApplication::translate("main", "File not found: %1")
                      .arg(file.absoluteFilePath()));
    }
    window.show();
    return app.exec();
}
