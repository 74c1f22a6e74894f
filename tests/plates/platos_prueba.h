#pragma once
// Helpers of the plate tests: catalogue rows and the colour dialog.
#include "core/database/conexion.h"
#include "tests/common/prueba.h"

#include <QColorDialog>
#include <QString>
#include <QVariant>

namespace PlatosPrueba {

// A row of the slice catalogue (a Null for an empty text or order).
inline void Componente(int id, const QString& descripcion, const QVariant& color, const QVariant& orden,
                       const QVariant& sistema = QVariant()) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nPlatoComponentes (Id, Descripcion, Color, Orden, Sistema) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {id, descripcion, color, orden, sistema});
}

// Answers the colour dialog about to open: records the colour it starts on, then picks
// 'color' and accepts, or cancels when 'color' is invalid.
inline void ContestaColor(const QColor& color, QColor* inicial = nullptr) {
    Prueba::ContestaModal([color, inicial](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        if (!d) {
            w->close();
            return;
        }
        if (inicial) *inicial = d->currentColor();
        if (!color.isValid()) {
            d->reject();
            return;
        }
        d->setCurrentColor(color);
        d->accept();
    });
}

} // namespace PlatosPrueba
