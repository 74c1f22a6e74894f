/*
 * Writes recipes straight into the three recipe tables and reads them back as text, so a test can
 * compare what is stored with a plain list of strings. The three insert helpers are independent:
 * none creates or checks the rows of another, and they share no state beyond the database. The
 * readers fix the order of rows and columns themselves, so the order of the inserts does not show
 * in the result.
 */
#pragma once
// Helpers of the recipe tests: stored recipes with their lines and totals, and what the
// database holds of them.
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "tests/energy/tablas_prueba.h"

#include <QStringList>

namespace RecetasPrueba {

// The user is fixed at 1 and both times are constants. A null preparacion is stored as Null, while
// an empty but non-null string is bound as text.
inline void Receta(int id, const QString& nombre, int grupo, const QString& porciones = QStringLiteral("2"),
                   const QVariant& pais = QVariant(), const QString& preparacion = QString()) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nRecetas (IdReceta, Descripcion, IdGrupo, Porciones, Pais, IdUsuario, "
                       "Preparacion, TiempoElaboracion, TiempoCoccion) VALUES (?, ?, ?, ?, ?, 1, ?, "
                       "'10 min', '20 min')"),
        {id, nombre, grupo, porciones, pais, preparacion.isNull() ? QVariant() : QVariant(preparacion)});
}

// The four figures go in as 0, so any other value read back later was written by the code under
// test. The stock comment defaults to 0, not Null.
inline void Linea(int receta, int alimento, double cantidad, int linea,
                  const QString& equivalencia = QString(), int comentario = 0,
                  const QString& otro = QString()) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nRecetasDetalles (IdReceta, IdAlimento, Cantidad, Hidratos, Proteinas, "
                       "Grasas, Calorias, Linea, Equivalencia, IdComentario, OtroComentario) VALUES (?, ?, "
                       "?, 0, 0, 0, 0, ?, ?, ?, ?)"),
        {receta, alimento, cantidad, linea, equivalencia.isNull() ? QVariant() : QVariant(equivalencia),
         comentario, otro.isNull() ? QVariant() : QVariant(otro)});
}

// The total is stored as given; it is not derived from the recipe's lines.
inline void Total(int receta, int componente, double total) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nRecetasComponentes (IdReceta, IdComponente, Total) VALUES (?, ?, ?)"),
        {receta, componente, total});
}

// A number as stored, written the same on both engines.
inline QString Numero(const QVariant& v) {
    if (v.isNull()) return QStringLiteral("null");
    // Twelve significant digits hide binary noise and column type: 150.0 gives "150" and 0.1 + 0.2
    // gives "0.3". The decimal sign is a point under any locale.
    return QString::number(v.toDouble(), 'g', 12);
}

// The stored lines of a recipe by Linea, "food|quantity|carbohydrate|protein|fat|kcal|line|
// household text|stock comment|free comment".
inline QStringList Lineas(int receta) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT * FROM nRecetasDetalles WHERE IdReceta = ? ORDER BY Linea"), {receta});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList c;
        for (const char* n :
             {"IdAlimento", "Cantidad", "Hidratos", "Proteinas", "Grasas", "Calorias", "Linea"})
            c << Numero(rs->Valor(QString::fromLatin1(n)));
        // Linea(1, 7, 150, 1, "1 taza", 2, "tibia") reads back as "7|150|0|0|0|0|1|1
        // taza|2|tibia".
        c << rs->Texto(QStringLiteral("Equivalencia")) << Numero(rs->Valor(QStringLiteral("IdComentario")))
          << rs->Texto(QStringLiteral("OtroComentario"));
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

// The stored totals of a recipe by nutrient, "nutrient|total".
inline QStringList Totales(int receta) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT IdComponente, Total FROM nRecetasComponentes WHERE IdReceta = ? ORDER BY IdComponente"),
        {receta});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << Numero(rs->Valor(QStringLiteral("IdComponente"))) + QLatin1Char('|') +
                 Numero(rs->Valor(QStringLiteral("Total")));
    return r;
}

// The header of a recipe, its columns in order; "null" for Null.
inline QStringList Cabecera(int receta) {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nRecetas WHERE IdReceta = ?"), {receta});
    // A missing header gives an empty list, not nine "null" entries.
    if (rs->Eof()) return {};
    QStringList r;
    for (const char* n : {"IdReceta", "Descripcion", "IdGrupo", "Porciones", "Pais", "IdUsuario",
                          "Preparacion", "TiempoElaboracion", "TiempoCoccion"}) {
        const QVariant v = rs->Valor(QString::fromLatin1(n));
        r << (v.isNull() ? QStringLiteral("null") : rs->Texto(QString::fromLatin1(n)));
    }
    return r;
}

// Everything stored of a recipe.
inline QStringList Guardada(int receta) {
    // Empty only when none of the three tables has a row for the recipe, so lines or totals left
    // behind by a delete still show.
    return Cabecera(receta) + Lineas(receta) + Totales(receta);
}

} // namespace RecetasPrueba
