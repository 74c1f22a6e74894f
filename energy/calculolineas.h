#pragma once
#include "core/base/decimal4.h"
#include "energy/composicion.h"
#include "energy/valoresleidos.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

// The figures of a diet grid (a composition table, a recipe) kept line by line: a food's
// values are read once, the first time a line needs them, and kept until Olvida; a line's
// figures and its amounts of each nutrient are computed again only when its food, its
// quantity or its cells changed. The sums run over the lines in memory in line order, the
// nutrient totals rounded to two decimals after every single addition, so every figure and
// every error is the one the whole computation (energy/composicion.h,
// recipes/calculoreceta.h) gives for the same lines.
class CalculoLineas {
  public:
    // What a kind of record computes its own way.
    struct Reglas {
        // A row that holds a line; the others are passed over.
        bool (*esLinea)(const QString& id) = nullptr;
        // The quantity a line's text counts.
        Decimal4 (*cantidad)(const QString& texto) = nullptr;
        // A line whose quantity is not above 0 shows the two-decimal zero in its figures and
        // adds nothing.
        bool soloPositivas = false;
        // A line's amount of a nutrient from its food's value in 100 units.
        Decimal4 (*aporte)(Decimal4 valor, Decimal4 cantidad) = nullptr;
        // The text of a nutrient total no line added to: the two-decimal zero, else "0".
        bool ceroConDecimales = true;
    };
    // The composition table's rules (energy/composicion.h): every row with a food text is a
    // line, its quantity read as a number, each value's amount value × quantity / 100 in
    // double brought to four decimals.
    static Reglas DeTabla();

    // The values of the given foods, in one read.
    using Lector = ValoresLeidos::Lector;

    // The lines' sums: quantity, the four figures and the kcal of protective foods.
    struct Sumas {
        bool hayLineas = false;
        Decimal4 cantidad, hidratos, proteinas, grasas, kcal, kcalProtectores;
    };
    struct Lineas {
        QVector<Composicion::Linea> lineas; // their four figures written
        // The lines whose figures differ from the cells handed in.
        QVector<bool> cambiadas;
        Sumas sumas;
    };

    CalculoLineas(Reglas reglas, Lector lee);

    // The lines' figures and sums. Raises as the whole computation does when they cannot
    // be computed.
    Lineas Calcula(const QVector<Composicion::Linea>& lineas);
    // The same on the lines in place: their figure cells written, 'cambiadas' marking the
    // lines whose cells changed. After a raise the cells of the lines before the one that
    // cannot be computed may already be written.
    Sumas Calcula(QVector<Composicion::Linea>& lineas, QVector<bool>& cambiadas);
    // The nutrient grid's total column for the lines.
    QStringList CalculaComponentes(const QVector<Composicion::Linea>& lineas,
                                   const QVector<Composicion::FilaNutriente>& filas);
    // Drops the foods' values read and everything computed from them.
    void Olvida();

    // What the sums show: the totals row, with the quantity first (a composition table) or
    // not (a recipe), "0" in each without lines; the totals divided by the portions, when
    // there are lines and more than 0 portions; the four indices, none without lines.
    static QStringList Totales(const Sumas& s, bool conCantidad);
    static std::optional<QStringList> PorPorcion(const Sumas& s, double porciones);
    static Composicion::Indices IndicesDe(const Sumas& s);

    // A running nutrient total after one addition, as its two-decimal text reads back.
    static Decimal4 RedondeaTotal(Decimal4 suma);

  private:
    // What one row of the grid gave the last time it was computed.
    struct Memoria {
        bool figuras = false;
        QString id, cantidad;
        std::array<QString, 4> entrada, salida; // its figure cells before and after
        std::array<Decimal4, 4> cifras;         // the figures it adds
        Decimal4 cuenta;                        // the quantity it adds
        bool suma = false;
        // The amounts of its food's values, by the values' order, computed when asked for.
        bool aportes = false;
        QString idAportes, cantidadAportes;
        QVector<std::optional<Decimal4>> aporte;
    };
    // A nutrient row's running total: after the last addition, and as its text reads back.
    struct Acumulado {
        Decimal4 total, ultima;
        bool sumada = false;
    };
    // The running totals after one line, and the line's food and quantity they took.
    struct Eslabon {
        QString id, cantidad;
        QVector<Acumulado> totales;
    };
    void Asegura(const QVector<Composicion::Linea>& lineas);
    // A line's food text: whether it makes a line, and its food number.
    struct Alimento {
        bool linea = false;
        std::optional<qint64> numero;
    };
    const Alimento& Lee(const QString& id);
    // Line i's amounts added to the running totals.
    void SumaLinea(int i, const Composicion::Linea& l, const QVector<Composicion::ValorNutriente>& valores,
                   const QHash<int, QVector<int>>& filasDe, QVector<Acumulado>& estado);
    const QVector<Composicion::ValorNutriente>* ValoresDe(const QString& id);

    Reglas reglas_;
    ValoresLeidos valores_;
    QVector<Memoria> memoria_;
    QHash<QString, Alimento> alimentos_;
    QStringList idsCadena_; // the nutrient rows the running totals are for
    QVector<Eslabon> cadena_;
};
