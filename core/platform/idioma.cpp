/*
 * Installs Qt's Spanish translator at most once per process and keeps it in a static.
 */
#include "core/platform/idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ModZelt {

bool CargaTraduccionQt() {
    static QTranslator* cargada = nullptr;
    if (cargada) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // A failed load leaves cargada null, so a later call tries again.
    if (!t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    cargada = t;
    return true;
}

} // namespace ModZelt
