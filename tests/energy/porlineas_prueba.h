#pragma once
// The figures of a diet grid computed line by line (energy/calculolineas.h) against the whole
// computation of the same lines, as a screen reaches them: the lines entered one by one,
// each computation starting from the cells the one before left, then quantities changed in
// place. Every text and every error must be the whole computation's, to the last digit.
#include "core/base/error.h"
#include "energy/calculolineas.h"
#include "energy/composicion.h"
#include "recipes/calculoreceta.h"
#include "tests/common/locales.h"

#include <QList>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <functional>

namespace PorLineasPrueba {

// What a computation shows, in texts, or the error it raised.
struct Vista {
    QStringList celdas;      // per line "hidratos;proteinas;grasas;kcal"
    QStringList totales;     // the totals row
    QString porPorcion;      // the totals per portion joined, "-" without them
    QStringList indices;     // "-" for an index left as shown
    QStringList componentes; // the nutrient grid's total column
    QString error;
};

inline QString Opcional(const std::optional<QString>& t) {
    return t ? *t : QStringLiteral("-");
}

inline QStringList Celdas(const QVector<Composicion::Linea>& lineas) {
    QStringList r;
    for (const Composicion::Linea& l : lineas)
        r << QStringList{l.hidratos, l.proteinas, l.grasas, l.kcal}.join(QLatin1Char(';'));
    return r;
}

inline QStringList Indices(const Composicion::Indices& i) {
    return {Opcional(i.cociente), Opcional(i.densidad), Opcional(i.anticetogeno), Opcional(i.protectores)};
}

// The whole computation of the lines (one of the two calculators); 'lineas' gets the cells
// it writes.
using Completa = std::function<Vista(QVector<Composicion::Linea>& lineas)>;

// A kind of record as both computations take it.
struct Tipo {
    CalculoLineas::Reglas reglas;
    Completa completa;
    bool conCantidad = true; // the totals row starts with the quantity
    double porciones = 0;
};

// The view of a whole computation's result 'r', or of the error it raised; 'calcula' gives
// the result and sets what only its calculator shows. 'lineas' gets the cells it writes.
template <class F> Vista VistaDe(QVector<Composicion::Linea>& lineas, F&& calcula) {
    Vista v;
    try {
        const auto r = calcula(v);
        lineas = r.lineas;
        v.celdas = Celdas(r.lineas);
        v.totales = r.totales;
        v.indices = Indices(r);
    } catch (const ErrorTavelo& e) {
        v = Vista{};
        v.error = e.Descripcion();
    }
    return v;
}

// The composition table over the values and nutrient rows given.
inline Tipo Tabla(const Composicion::ValoresAlimentos& valores,
                  const QVector<Composicion::FilaNutriente>& filas) {
    Tipo t;
    t.reglas = CalculoLineas::DeTabla();
    t.completa = [valores, filas](QVector<Composicion::Linea>& lineas) {
        return VistaDe(lineas, [&](Vista& v) {
            const Composicion::Resultado r = Composicion::Calcula(lineas, valores);
            v.componentes = Composicion::CalculaComponentes(lineas, filas, valores).totales;
            v.porPorcion = QStringLiteral("-");
            return r;
        });
    };
    return t;
}

// The recipe of 'porciones' portions over the values and nutrient rows given.
inline Tipo Receta(const Composicion::ValoresAlimentos& valores,
                   const QVector<Composicion::FilaNutriente>& filas, double porciones) {
    Tipo t;
    t.reglas = CalculoReceta::Reglas();
    t.conCantidad = false;
    t.porciones = porciones;
    t.completa = [valores, filas, porciones](QVector<Composicion::Linea>& lineas) {
        const CalculoReceta::FuenteValores fuente = [&valores](qint64 id) { return valores.value(id); };
        return VistaDe(lineas, [&](Vista& v) {
            const CalculoReceta::Resultado r = CalculoReceta::Calcula(lineas, porciones, fuente);
            v.componentes = CalculoReceta::CalculaComponentes(lineas, filas, fuente);
            v.porPorcion = r.porPorcion ? r.porPorcion->join(QLatin1Char(';')) : QStringLiteral("-");
            return r;
        });
    };
    return t;
}

// Quantities a line is changed to in place.
inline const QStringList OtrasCantidades = {"250", "c/n", "0,5"};

// The computation line by line; 'lineas' gets the cells it writes.
inline Vista PorLineas(CalculoLineas& c, const Tipo& t, QVector<Composicion::Linea>& lineas,
                       const QVector<Composicion::FilaNutriente>& filas) {
    Vista v;
    try {
        const CalculoLineas::Lineas r = c.Calcula(lineas);
        v.componentes = c.CalculaComponentes(lineas, filas);
        lineas = r.lineas;
        v.celdas = Celdas(r.lineas);
        v.totales = CalculoLineas::Totales(r.sumas, t.conCantidad);
        const auto porcion = CalculoLineas::PorPorcion(r.sumas, t.porciones);
        v.porPorcion = porcion ? porcion->join(QLatin1Char(';')) : QStringLiteral("-");
        v.indices = Indices(CalculoLineas::IndicesDe(r.sumas));
    } catch (const ErrorTavelo& e) {
        v = Vista{};
        v.error = e.Descripcion();
    }
    return v;
}

inline void ComparaVistas(const Vista& porLineas, const Vista& completa) {
    QCOMPARE(porLineas.error, completa.error);
    QCOMPARE(porLineas.celdas, completa.celdas);
    QCOMPARE(porLineas.totales, completa.totales);
    QCOMPARE(porLineas.porPorcion, completa.porPorcion);
    QCOMPARE(porLineas.indices, completa.indices);
    QCOMPARE(porLineas.componentes, completa.componentes);
}

// The lines entered one by one (a line whose figures cannot be computed is not added, as
// the add refuses it), then each line's quantity changed in place to each of 'otras' (as
// a comma workstation writes them); at every step both computations of the grid's lines
// must agree. Each food's values are read once, when a line first needs them.
inline void Compara(const Tipo& t, const QVector<Composicion::Linea>& lineas,
                    const Composicion::ValoresAlimentos& valores,
                    const QVector<Composicion::FilaNutriente>& filas, const QStringList& otras = {},
                    int cadaCuantas = 1) {
    QSet<qint64> leidos;
    bool repetida = false;
    CalculoLineas c(t.reglas, [&](const QList<qint64>& ids) {
        Composicion::ValoresAlimentos r;
        for (qint64 id : ids) {
            if (leidos.contains(id)) repetida = true;
            leidos.insert(id);
            if (valores.contains(id)) r.insert(id, valores.value(id));
        }
        return r;
    });
    const auto paso = [&](QVector<Composicion::Linea>& grilla) {
        QVector<Composicion::Linea> completas = grilla;
        const Vista esperada = t.completa(completas);
        const Vista vista = PorLineas(c, t, grilla, filas);
        ComparaVistas(vista, esperada);
        return vista.error.isEmpty();
    };
    QVector<Composicion::Linea> grilla;
    for (const Composicion::Linea& l : lineas) {
        grilla.append(l);
        const bool agregada = paso(grilla);
        if (QTest::currentTestFailed()) return;
        if (!agregada) grilla.removeLast();
    }
    for (int i = 0; i < grilla.size(); i += cadaCuantas)
        for (const QString& otra : otras) {
            // The editor leaves its text in the cell, computed or not.
            grilla[i].cantidad = Prueba::Forma(otra);
            paso(grilla);
            if (QTest::currentTestFailed()) return;
        }
    QVERIFY2(!repetida, "los valores de un alimento se leyeron dos veces");
}

} // namespace PorLineasPrueba
