/*
 * Lines up intake rows with the nutrient grid's ids and judges totals against intakes. Both column
 * builders index the rows by trimmed nutrient id, then walk the grid's ids, so the result has one
 * entry per grid row in grid order. The mark works on displayed texts, not stored values.
 */
#include "energy/comparacion.h"

#include "core/database/constructores.h"
#include "core/database/numeros.h"

#include <QHash>

namespace Comparacion {

namespace {

Decimal4 Cifra(const QString& texto) {
    return Decimal4::Lee(texto).value_or(Decimal4());
}

// The last row read of each nutrient, by its id.
QHash<QString, const Ingesta*> UltimaPorNutriente(const QVector<Ingesta>& filas) {
    // The hash points into filas, so filas must outlive it and stay unmodified. Inserting an
    // existing key replaces its pointer, which is how the last row wins.
    QHash<QString, const Ingesta*> r;
    r.reserve(filas.size());
    for (const Ingesta& f : filas)
        r.insert(f.idComponente.trimmed(), &f);
    return r;
}

} // namespace

bool LimiteMaximo(int idComponente) {
    switch (idComponente) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 14:
        return true;
    default:
        return false;
    }
}

QString LetraSexo(const QString& sexo) {
    return sexo == QLatin1String("VARON") ? QStringLiteral("V") : QStringLiteral("M");
}

int EdadClave(const QString& caja) {
    // A text LeeEntero rejects, given the bounds of ±999999, becomes age 0.
    return static_cast<int>(ModZelt::LeeEntero(caja, -999999, 999999).value_or(0));
}

IngestasBanda IngestasPorDefecto(const QStringList& idsFilas, const QVector<Ingesta>& filas) {
    const auto ultima = UltimaPorNutriente(filas);
    IngestasBanda r;
    r.columna.reserve(idsFilas.size());
    const QString inicial = ModZelt::FormatoUnDecimal(0);
    for (const QString& id : idsFilas) {
        const Ingesta* f = id.isEmpty() ? nullptr : ultima.value(id.trimmed());
        // A stored amount that is no number keeps the layout's text rather than a made-up 0.
        const auto valor = f ? Decimal4::DeValor(f->valor) : std::nullopt;
        r.columna.append(valor ? ModZelt::FormatoUnDecimal(valor->ADouble())
                               : (id.isEmpty() ? QString() : inicial));
    }
    // The category comes from the last row read even when the grid does not list that row's
    // nutrient.
    if (!filas.isEmpty()) r.categoria = filas.constLast().categoria;
    return r;
}

QStringList IngestasDeCategoria(const QStringList& idsFilas, const QVector<Ingesta>& filas) {
    const auto ultima = UltimaPorNutriente(filas);
    QStringList r;
    r.reserve(idsFilas.size());
    for (const QString& id : idsFilas) {
        const Ingesta* f = id.isEmpty() ? nullptr : ultima.value(id.trimmed());
        if (f)
            r.append(ModZelt::NumeroPlano(f->valor));
        else
            r.append(id.isEmpty() ? QString() : QStringLiteral("0"));
    }
    return r;
}

Marca MarcaIDR(const QString& idComponente, const QString& total, const QString& ingesta) {
    bool esNumero = false;
    const int id = idComponente.trimmed().toInt(&esNumero);
    if (!esNumero) return Marca::Ninguna;
    // With total 30 and intake 30, alcanza is true: nutrient 4 gets Cumple, but nutrient 5, a
    // maximum, gets NoCumple.
    const bool alcanza = Cifra(total) >= Cifra(ingesta);
    if (LimiteMaximo(id)) return alcanza ? Marca::NoCumple : Marca::Cumple;
    return alcanza ? Marca::Cumple : Marca::NoCumple;
}

} // namespace Comparacion
