#pragma once
// The screen of the tests that meet the program as a user does: 1024 x 768 at 96 dpi,
// off screen. Call before the application object is made.
#include <QDir>
#include <QTemporaryFile>
#include <QtGlobal>

namespace Prueba {

inline void Pantalla1024() {
    static QTemporaryFile config(QDir::temp().filePath(QStringLiteral("pantalla-XXXXXX.json")));
    if (!config.open()) qFatal("no se escribe la pantalla de prueba");
    config.write(R"({"screens": [{"name": "prueba", "x": 0, "y": 0, "width": 1024, "height": 768,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

} // namespace Prueba
