#pragma once
// Helpers of the anthropometry tests: patients, stored evaluations, grid cells.
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"
#include "tests/common/abm_prueba.h"

#include <QDate>
#include <QLocale>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace AntropometriaPrueba {

// The workstations the number tests run on: a comma one and a point one.
inline const char* const kLocales[] = {"es_AR", "es_MX"};

// A number of the tables (written with a point) in the workstation's form.
inline QString W(const char* punto) {
    QString t = QString::fromUtf8(punto);
    return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

inline void Paciente(qlonglong id, const QString& apellido, const QString& sexo, const QVariant& nacimiento,
                     const QString& talla = QString(), const QString& peso = QString()) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, "
                       "Sexo, Talla, Peso, CMu, IdLocalidad, IdObra, IdCategoria) VALUES "
                       "(?, 'DNI', ?, '', ?, ?, ?, ?, '', 0, 0, 1)"),
        {id, apellido, nacimiento, sexo, talla, peso});
}

// A stored evaluation with its values ("id=valor", point form).
inline void Evaluacion(int id, qlonglong paciente, const char* fecha, double pesoIdeal,
                       const QString& observaciones, const QStringList& valores,
                       const QVariant& corregido = QVariant()) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nAntropometria (IdRegistro, IdPadron, Fecha, PesoIdeal, "
                                    "PICorregido, Observaciones, IdUsuario) VALUES (?, ?, ?, ?, ?, ?, 9)"),
                     {id, paciente, QString::fromLatin1(fecha), pesoIdeal, corregido, observaciones});
    for (const QString& v : valores) {
        const QStringList p = v.split(QLatin1Char('='));
        ModZelt::Ejecuta(
            QStringLiteral(
                "INSERT INTO nAntropometriaDetallesDatos (IdRegistro, IdDatos, Valor) VALUES (?, ?, ?)"),
            {id, p[0].toInt(), p[1].toDouble()});
    }
}

// A statement outside the prepared-statement protocol (triggers on MariaDB).
inline void Directo(const QString& sql) {
    QSqlQuery q(ModZelt::Conexion());
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

// The rows of a query as "a|b|c" texts, numbers in their plain point form.
inline QStringList Filas(const QString& sql, const QVariantList& valores = {}) {
    const RsPtr rs = AbreRecordset(sql, valores);
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList c;
        for (int i = 0; i < rs->CantidadCampos(); ++i) {
            const QVariant v = rs->Valor(i);
            if (v.isNull())
                c << QStringLiteral("<nulo>");
            else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                c << QString::number(v.toDouble(), 'g', 15);
            else
                c << v.toString();
        }
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

inline QString Celda(FlexGrid* g, int fila, int columna) {
    return g->TextMatrix(fila, columna);
}

// A column of every body row of a grid.
inline QStringList Columna(FlexGrid* g, int columna) {
    QStringList r;
    for (int f = 1; f < g->Rows(); ++f)
        r << g->TextMatrix(f, columna);
    return r;
}

inline QImage Marca(FlexGrid* g, int fila) {
    const int f0 = g->Row(), c0 = g->Col();
    g->Row(fila);
    g->Col(4);
    const QImage img = g->CellPicture().toImage();
    g->Row(f0);
    g->Col(c0);
    return img;
}

} // namespace AntropometriaPrueba
