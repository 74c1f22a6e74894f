#pragma once
// The foods' values of the figures' cases, written as the database stores them.
#include "core/base/decimal4.h"
#include "energy/composicion.h"
#include "tests/common/locales.h"

#include <QStringList>

namespace ComposicionPrueba {

// "food;nutrient;value" with the value in the point form, as stored.
inline Composicion::ValoresAlimentos Valores(const QStringList& especificacion) {
    Composicion::ValoresAlimentos r;
    for (const QString& e : especificacion) {
        const QStringList p = e.split(QLatin1Char(';'));
        r[p.at(0).toLongLong()].append({p.at(1).toInt(), *Decimal4::LeePunto(p.at(2))});
    }
    return r;
}

// "id;cantidad;protector[;hidratos;proteinas;grasas;kcal]": the cells of one line, written
// as a comma workstation shows them; a figure not given is 'figura'.
inline QVector<Composicion::Linea> Lineas(const QStringList& especificacion,
                                          const QString& figura = QString()) {
    QVector<Composicion::Linea> r;
    for (const QString& e : especificacion) {
        const QStringList p = Prueba::Forma(e).split(QLatin1Char(';'));
        auto celda = [&](int i) { return p.size() > i ? p.value(i) : Prueba::Forma(figura); };
        Composicion::Linea l;
        l.id = p.value(0);
        l.cantidad = p.value(1);
        l.protector = p.value(2);
        l.hidratos = celda(3);
        l.proteinas = celda(4);
        l.grasas = celda(5);
        l.kcal = celda(6);
        r.append(l);
    }
    return r;
}

// An index as the cases write it: "-" when the label keeps its text.
inline QString Opcional(const std::optional<QString>& t) {
    return t ? *t : QStringLiteral("-");
}

} // namespace ComposicionPrueba
