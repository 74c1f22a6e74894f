#pragma once
// Helpers of the weekly menus' tests: stored menus with their rows, and what the database
// holds of them.
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"

#include <QStringList>

namespace MosaicoPrueba {

// A stored menu's header.
inline void Menu(int id, qlonglong paciente, const QString& fecha, const QVariant& observaciones = QVariant(),
                 int usuario = 1) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nMosaico (IdRegistro, IdPadron, Fecha, Observaciones, "
                                    "IdUsuario) VALUES (?, ?, ?, ?, ?)"),
                     {id, paciente, fecha, observaciones, usuario});
}

// A stored row: the intake's seven texts (missing days empty; a null QVariant stores Null).
inline void Fila(int id, int ingesta, const QVariantList& dias) {
    QVariantList valores{id, ingesta};
    for (int k = 0; k < 7; ++k)
        valores << (k < dias.size() ? dias[k] : QVariant(QStringLiteral("")));
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nMosaicoDetalles (IdRegistro, IdIngesta, Dia1, Dia2, Dia3, "
                                    "Dia4, Dia5, Dia6, Dia7) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     valores);
}

// The stored rows of a menu by intake, "intake|day1|...|day7", a Null text as "<nulo>".
inline QStringList FilasGuardadas(int id) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdIngesta, Dia1, Dia2, Dia3, Dia4, Dia5, Dia6, Dia7 "
                                     "FROM nMosaicoDetalles WHERE IdRegistro = ? ORDER BY IdIngesta"),
                      {id});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList c{QString::number(rs->Valor(0).toLongLong())};
        for (int k = 1; k <= 7; ++k)
            c << (rs->Valor(k).isNull() ? QStringLiteral("<nulo>") : rs->Valor(k).toString());
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

// The stored header "patient|date|observations|user" (a Null observation as "<nulo>"); empty
// when the menu is not stored.
inline QString Cabecera(int id) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT IdPadron, Fecha, Observaciones, IdUsuario, Tabla FROM nMosaico WHERE IdRegistro = ?"),
        {id});
    if (rs->RecordCount() == 0) return QString();
    rs->MoveFirst();
    const QVariant o = rs->Valor(2);
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(rs->Valor(0).toLongLong())
        .arg(ModZelt::ComoFecha(rs->Valor(1)).toString(Qt::ISODate),
             o.isNull() ? QStringLiteral("<nulo>") : o.toString())
        .arg(rs->Valor(3).toLongLong())
        .arg(rs->Valor(4).toString());
}

// Everything stored of the weekly menus, every menu's header and rows.
inline QStringList Todo() {
    QStringList r;
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT IdRegistro FROM nMosaico ORDER BY IdRegistro"));
    QList<int> ids;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        ids << rs->Valor(0).toInt();
    for (int id : ids)
        r << QString::number(id) + QLatin1Char(':') + Cabecera(id) << FilasGuardadas(id);
    r << QStringLiteral("filas: %1")
             .arg(ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nMosaicoDetalles")).toLongLong());
    return r;
}

} // namespace MosaicoPrueba
