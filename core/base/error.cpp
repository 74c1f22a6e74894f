/*
 * Turns an exception into display text, taking an ErrorTavelo's stored QString directly instead of
 * decoding what().
 */
#include "core/base/error.h"

QString DescripcionError(const std::exception& e) {
    if (auto* t = dynamic_cast<const ErrorTavelo*>(&e)) return t->Descripcion();
    return QString::fromLocal8Bit(e.what());
}
