/*
 * Keeps the lines that assign foods to moments of the day, and computes what is shown from them.
 * Almacen holds and numbers the lines; the views turn them into grid rows, and the free-amount
 * functions subtract them from each food's quantity. A new line goes through PruebaAgregado, then
 * ArmaLinea, then Almacen::Agrega, which gives it its number. Totals take rows of food and
 * quantity, fetch the foods' values in one batch and add up the contributions; Totalizador also
 * remembers contributions between calls. Amounts travel as text and are computed in Decimal4.
 */
#include "distribution/distribucion.h"

#include "core/database/numeros.h"

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>

namespace Distribucion {

// ---- Numbers ----

std::optional<Decimal4> Monto(const QString& texto) {
    return Decimal4::Lee(texto);
}

// Blank text gives no value instead of reaching LeeEntero, so callers can treat a missing number
// as an ordinary case.
std::optional<qint64> Entero(const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return ModZelt::LeeEntero(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

namespace {

// An absent amount counts as zero, so sums and sorting can go on. PruebaAgregado calls Monto
// directly for the typed quantity because there absence must be refused.
Decimal4 MontoOCero(const QString& texto) {
    return Monto(texto).value_or(Decimal4());
}

bool AlimentoValido(const QString& texto) {
    const auto id = Entero(texto);
    return id && *id > 0;
}

} // namespace

// ---- Lines ----

QString Linea::Celda(int columna) const {
    switch (columna) {
    case clId:
        return idAlimento;
    case clTexto:
        return texto;
    case clCantidad:
        return cantidad;
    case clIdDiaria:
        return idDiaria;
    case clLinea:
        return linea;
    case clIngesta:
        return ingesta;
    case clOrden:
        return orden;
    case clEquivalencia:
        return equivalencia;
    default:
        return {};
    }
}

// The cells go in column order, so a position in the list equals its cl constant.
QStringList Linea::Celdas() const {
    QStringList r;
    r.reserve(ColumnasLinea);
    for (int c = 0; c < ColumnasLinea; ++c)
        r << Celda(c);
    return r;
}

// ---- The store ----

qint64 Almacen::Mayor() const {
    // Starting from zero makes an empty store, or one without positive numbers, give 1 as its next
    // line. Agrega, Carga and Quita keep mayor_ equal to this result; reordering does not change
    // it.
    qint64 mayor = 0;
    for (const Linea& l : lineas_)
        if (const auto n = Entero(l.linea)) mayor = std::max(mayor, *n);
    return mayor;
}

int Almacen::ProximaLinea() const {
    return static_cast<int>(mayor_ + 1);
}

// Any number the caller left in the line is overwritten; the returned one is the key for Busca,
// Quita and the other lookups.
int Almacen::Agrega(Linea l) {
    const int n = ProximaLinea();
    l.linea = QString::number(n);
    lineas_.append(std::move(l));
    mayor_ = n;
    return n;
}

// Replaces the content, keeping the order and every usable number. Missing, non-positive and
// repeated numbers are replaced by new ones above the highest: "3", "", "3", "7" become 3, 8, 9,
// 7.
void Almacen::Carga(const QVector<Linea>& lineas) {
    lineas_.clear();
    lineas_.reserve(lineas.size());
    QSet<qint64> usados;
    QVector<int> sinNumero;
    for (const Linea& l : lineas) {
        const auto n = Entero(l.linea);
        if (n && *n > 0 && !usados.contains(*n)) {
            usados.insert(*n);
        } else {
            // The size before the append is the position this line is about to take.
            sinNumero.append(static_cast<int>(lineas_.size()));
        }
        lineas_.append(l);
    }
    // Numbers given after every stored one is known, so none is given twice.
    for (int i : sinNumero)
        lineas_[i].linea.clear();
    mayor_ = Mayor();
    for (int i : sinNumero)
        lineas_[i].linea = QString::number(++mayor_);
}

// Numbers are compared as values, not as text. Lines without a number never match, since n holds
// one here; -1 means not found.
int Almacen::Indice(const QString& linea) const {
    const auto n = Entero(linea);
    if (!n) return -1;
    for (int i = 0; i < lineas_.size(); ++i)
        if (Entero(lineas_[i].linea) == n) return i;
    return -1;
}

// The pointer leads into the store's own list, so it must not be kept across a call that adds,
// removes, reorders or reloads lines.
const Linea* Almacen::Busca(const QString& linea) const {
    const int i = Indice(linea);
    return i < 0 ? nullptr : &lineas_[i];
}

bool Almacen::Quita(const QString& linea) {
    const int i = Indice(linea);
    if (i < 0) return false;
    lineas_.removeAt(i);
    // Removing the highest line frees its number: with 1, 2 and 5, taking out 5 makes the next one
    // 3.
    mayor_ = Mayor();
    return true;
}

// Whole lines change places and keep their numbers. A later OrdenaPorIngesta preserves the swap
// only between lines of equal orden.
bool Almacen::Intercambia(const QString& a, const QString& b) {
    const int i = Indice(a), j = Indice(b);
    if (i < 0 || j < 0) return false;
    std::swap(lineas_[i], lineas_[j]);
    return true;
}

// The stable sort keeps the user's order within one orden. A blank orden sorts as zero.
void Almacen::OrdenaPorIngesta() {
    std::stable_sort(lineas_.begin(), lineas_.end(), [](const Linea& a, const Linea& b) {
        return MontoOCero(a.orden) < MontoOCero(b.orden);
    });
}

// The text is stored as given, not rebuilt, so the caller must pass one that already agrees with
// the new equivalence.
bool Almacen::PoneEquivalencia(const QString& linea, const QString& equivalencia, const QString& texto) {
    const int i = Indice(linea);
    if (i < 0) return false;
    lineas_[i].equivalencia = equivalencia;
    lineas_[i].texto = texto;
    return true;
}

// ---- Views ----

QStringList FilaVista::Celdas() const {
    // A title row repeats its caption from clTexto to clLinea and leaves the other cells empty,
    // the food id among them.
    if (!titulo) return linea.Celdas();
    QStringList r(ColumnasLinea);
    for (int c = clTexto; c <= clLinea; ++c)
        r[c] = linea.ingesta;
    return r;
}

// Rows follow the store's order. A line with a blank idDiaria counts as 0, so asking for 0 returns
// it.
QVector<FilaVista> VistaIngesta(const Almacen& almacen, qint64 idIngesta) {
    QVector<FilaVista> r;
    for (const Linea& l : almacen.Lineas())
        if (Entero(l.idDiaria).value_or(0) == idIngesta) r.append({false, l});
    return r;
}

// Sorts the store itself, not a copy, so the new order outlasts the view. A title precedes each
// run of equal ingesta names: two breakfast lines and one dinner line give five rows.
QVector<FilaVista> VistaTodas(Almacen& almacen) {
    almacen.OrdenaPorIngesta();
    QVector<FilaVista> r;
    if (almacen.Vacio()) return r;
    r.reserve(almacen.Cantidad() + 8);
    QString anotada = almacen.Lineas().first().ingesta;
    FilaVista titulo;
    titulo.titulo = true;
    titulo.linea.ingesta = anotada;
    r.append(titulo);
    for (const Linea& l : almacen.Lineas()) {
        if (l.ingesta != anotada) {
            anotada = l.ingesta;
            titulo.linea.ingesta = anotada;
            r.append(titulo);
        }
        r.append({false, l});
    }
    return r;
}

// ---- Free amounts ----

QString Libre(const Alimento& alimento, const QVector<Linea>& lineas) {
    // Foods match by the exact text of their id. The result may be negative when the lines exceed
    // the quantity; 100 with lines of 30 and 45 leaves 25.
    Decimal4 libre = MontoOCero(alimento.cantidad);
    for (const Linea& l : lineas)
        if (l.idAlimento == alimento.id) libre -= MontoOCero(l.cantidad);
    return libre.Texto();
}

// The free amount overwrites the quantity, so call it once per fresh list: a second pass with a
// line of 30 would take 100 to 70 and then to 40.
void DescuentaDistribuidos(QVector<Alimento>& alimentos, const QVector<Linea>& lineas) {
    for (Alimento& a : alimentos)
        if (!a.id.isEmpty()) a.cantidad = Libre(a, lineas);
}

QString Suma(const QString& a, const QString& b) {
    return (MontoOCero(a) + MontoOCero(b)).Texto();
}

QString Resta(const QString& a, const QString& b) {
    return (MontoOCero(a) - MontoOCero(b)).Texto();
}

// ---- Adding a line ----

Rechazo PruebaAgregado(const QString& cantidad, bool conTabla, const std::optional<Alimento>& alimento,
                       const QString& ingesta) {
    // The first failing check decides the message. The ceiling applies only with conTabla, and an
    // amount equal to what is free passes.
    const auto monto = Monto(cantidad);
    if (!monto || *monto <= 0) return Rechazo::Cantidad;
    // An empty grid offers nothing to place: no amount fits it.
    if (conTabla && (!alimento || *monto > MontoOCero(alimento->cantidad))) return Rechazo::Superior;
    if (ingesta.trimmed().isEmpty()) return Rechazo::Ingesta;
    if (!alimento || !AlimentoValido(alimento->id)) return Rechazo::Alimento;
    return Rechazo::Ninguno;
}

QString MensajeRechazo(Rechazo r) {
    switch (r) {
    case Rechazo::Cantidad:
        return QStringLiteral("Ingrese Cantidad");
    case Rechazo::Superior:
        return QStringLiteral("Cantidad superior");
    case Rechazo::Ingesta:
        return QStringLiteral("Ingrese momento del dia");
    case Rechazo::Alimento:
        return QStringLiteral("Seleccione un alimento");
    case Rechazo::Ninguno:
        break;
    }
    return {};
}

QString ArmaDescripcion(const Alimento& alimento, const QString& cantidad, bool conTabla) {
    const auto monto = Monto(cantidad);
    // Taking all that is free keeps the quantity as typed; a different readable amount is written
    // in Decimal4's format.
    const bool comoTecleada = conTabla && monto && *monto == MontoOCero(alimento.cantidad);
    const QString texto = comoTecleada || !monto ? cantidad : monto->Texto();
    return alimento.descripcion + QStringLiteral(": (") + texto + QLatin1Char(' ') + alimento.unidad +
           QStringLiteral(") ");
}

LineaNueva ArmaLinea(const Alimento& alimento, const QString& cantidad, const Ingesta& ingesta,
                     const QString& equivalencia, bool conTabla) {
    const QString cabeza = ArmaDescripcion(alimento, cantidad, conTabla);
    LineaNueva r;
    r.linea.idAlimento = alimento.id;
    // The head already ends in a space, so the stored text has two before the equivalence, while
    // textoVista has one.
    r.linea.texto = cabeza + QLatin1Char(' ') + equivalencia;
    r.linea.cantidad = cantidad;
    r.linea.idDiaria = ingesta.id;
    r.linea.ingesta = ingesta.descripcion;
    r.linea.orden = ingesta.orden;
    r.linea.equivalencia = equivalencia;
    r.textoVista = cabeza + equivalencia;
    return r;
}

QString TextoGuardado(const QString& descripcion, const QString& cantidad, const QString& unidad,
                      const QString& equivalencia) {
    return descripcion + QStringLiteral("  (") + cantidad + QLatin1Char(' ') + unidad +
           QStringLiteral(")  ") + equivalencia;
}

// ---- Totals ----

Aporte AporteFila(const FilaTotal& fila, const Composicion::ValoresAlimentos& valores) {
    Aporte a;
    const auto id = Entero(fila.idAlimento);
    if (!id || *id <= 0) return a;
    // A food without values contributes nothing, like a row without a valid id.
    const auto it = valores.constFind(*id);
    if (it == valores.constEnd()) return a;
    const Decimal4 cantidad = MontoOCero(fila.cantidad);
    const Decimal4 cien = 100;
    // Values count per 100 of quantity: 150 of a food with 12.5 contributes 18.75. Components
    // outside the four totals are skipped.
    for (const Composicion::ValorNutriente& v : *it) {
        Decimal4 Totales::*total = v.idComponente == Composicion::ComponenteHidratos    ? &Totales::hidratos
                                   : v.idComponente == Composicion::ComponenteProteinas ? &Totales::proteinas
                                   : v.idComponente == Composicion::ComponenteGrasas    ? &Totales::grasas
                                   : v.idComponente == Composicion::ComponenteKcal      ? &Totales::kcal
                                                                                        : nullptr;
        if (!total) continue;
        // The product carries four decimals; a hundredth of it is then rounded once.
        a.partes.append({total, Decimal4::ProductoCociente(cantidad * v.valor, 1, cien, 2)});
    }
    return a;
}

void Suma(Totales& t, const Aporte& a) {
    for (const Aporte::Parte& p : a.partes)
        t.*p.total += p.cifra;
}

Totales Calcula(const QVector<FilaTotal>& filas, const FuenteValores& fuente) {
    Totales t;
    QList<qint64> alimentos;
    for (const FilaTotal& f : filas)
        if (const auto id = Entero(f.idAlimento); id && *id > 0) alimentos.append(*id);
    // With no valid food the source is not called at all.
    if (alimentos.isEmpty()) return t;
    const Composicion::ValoresAlimentos valores = fuente(alimentos);
    for (const FilaTotal& f : filas)
        Suma(t, AporteFila(f, valores));
    return t;
}

void Totalizador::Lee(const QVector<FilaTotal>& filas) {
    QList<qint64> alimentos;
    for (const FilaTotal& f : filas) {
        // A remembered row needs no values, so its food is not requested for it.
        if (aportes_.contains({f.idAlimento, f.cantidad})) continue;
        if (const auto id = Entero(f.idAlimento); id && *id > 0) alimentos.append(*id);
    }
    valores_.Lee(alimentos);
}

Aporte Totalizador::Memoria(const FilaTotal& fila) {
    // The key is the text of both fields, so an edited quantity gets its own entry and no old
    // contribution is reused.
    const QPair<QString, QString> clave{fila.idAlimento, fila.cantidad};
    if (const auto it = aportes_.constFind(clave); it != aportes_.constEnd()) return *it;
    // A row that cannot be computed is not kept: it raises again at its place.
    const Aporte a = AporteFila(fila, valores_.Todos());
    aportes_.insert(clave, a);
    return a;
}

Totales Totalizador::Calcula(const QVector<FilaTotal>& filas) {
    // Values for the whole batch must be read before Memoria computes any row from them.
    Lee(filas);
    Totales t;
    for (const FilaTotal& f : filas)
        Suma(t, Memoria(f));
    return t;
}

Aporte Totalizador::AporteDe(const FilaTotal& fila) {
    Lee({fila});
    return Memoria(fila);
}

// Both go together: contributions derive from the values, and keeping them would hide newly read
// ones.
void Totalizador::Olvida() {
    valores_.Olvida();
    aportes_.clear();
}

QVector<FilaTotal> FilasTotales(const QVector<Linea>& lineas) {
    QVector<FilaTotal> r;
    r.reserve(lineas.size());
    for (const Linea& l : lineas)
        r.append({l.idAlimento, l.cantidad});
    return r;
}

QString TotalIngesta(const QString& porcentaje, const QString& calorias) {
    const Decimal4 p = MontoOCero(porcentaje), k = MontoOCero(calorias);
    // A missing, zero or negative operand gives a plain "0", without decimals.
    if (p <= 0 || k <= 0) return QStringLiteral("0");
    const Decimal4 total = Decimal4::ProductoCociente(p, k, 100, 2);
    // "#0.00": two decimals, no grouping.
    const std::int64_t centesimos = total.Unidades() / 100;
    // Whole and decimal parts are split from hundredths: 12.5 percent of 1850 is 23125, shown as
    // 231 and 25. Padding to two digits keeps 5 hundredths as "05".
    return QStringLiteral("%1%2%3")
        .arg(centesimos / 100)
        .arg(QLocale().decimalPoint())
        .arg(centesimos % 100, 2, 10, QLatin1Char('0'));
}

} // namespace Distribucion
