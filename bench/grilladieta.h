#pragma once
// What the diet-grid benchmarks share (the composition table and the recipe): a catalogue of
// 5,000 foods with a value of each of 40 shown nutrients, the foods and quantities of the
// lines entered, a quantity changed through the grid's editor as Enter commits it, and the
// checks of the screen measured.
#include "bench/catalogo.h"
#include "core/screens/editorcelda.h"
#include "core/screens/flexgrid.h"
#include "energy/grilladieta.h"
#include "energy/tablas.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace BancoGrilla {

constexpr int Alimentos = 5000;
constexpr int Nutrientes = 40;

inline void Catalogo() {
    Banco::CatalogoAlimentos(Alimentos, Nutrientes);
}

// Line i (from 0) of 'lineas': foods spread over the catalogue, quantities all different.
inline QString Alimento(int i, int lineas) {
    return QString::number(1 + i * (Alimentos / lineas));
}
inline QString Cantidad(int i) {
    return QString::number(50 + i * 5);
}

// A screen with a diet grid (P) as the benchmarks drive it.
template <class P> class Pantalla : public P {
  public:
    GrillaDieta* Grilla() { return this->grilla; }
    int LineasGrilla() const { return this->grilla->Flex->Rows() - 1; }
    int NutrientesGrilla() const { return this->grilla->FlexCom->Rows() - 1; }
    // A quantity of the lines grid changed in its editor and committed, as Enter does.
    void CambiaCantidad(int fila, const QString& cantidad) {
        GrillaDieta* g = this->grilla;
        g->Flex->Row(fila);
        g->Flex->Col(2);
        g->editor->Abre();
        g->txt->setText(cantidad);
        g->editor->Confirma();
    }
    // What a change runs after an activation: every food's values read again, every line
    // and nutrient total computed.
    void Recalcula() {
        this->grilla->Olvida();
        this->grilla->Recalcula();
    }
    QVector<Composicion::Linea> LineasActuales() const { return GrillasDieta::Lineas(this->grilla->Flex); }
    // The lines' foods' values in one read.
    Composicion::ValoresAlimentos Valores() const {
        QList<qint64> ids;
        for (const Composicion::Linea& l : LineasActuales())
            if (const auto id = Composicion::NumeroAlimento(l.id)) ids.append(*id);
        return Tablas::ValoresAlimentos(ids);
    }
    // The number and the quantity of the entry row.
    void Entrada(const QString& id, const QString& cantidad) {
        this->grilla->entrada->txtId->setText(id);
        this->grilla->entrada->TraeAlimento(id);
        this->grilla->entrada->txtCantidad->setText(cantidad);
    }
};

// The run is marked failed when a message was shown or the grids are not what it built.
inline void Comprueba(benchmark::State& state, const QString& ultimoMensaje, int lineas, int esperadas,
                      int nutrientes) {
    if (!ultimoMensaje.isEmpty()) state.SkipWithError(qPrintable(ultimoMensaje));
    if (lineas != esperadas || nutrientes != Nutrientes)
        state.SkipWithError("la grilla no tiene las líneas y los nutrientes pedidos");
    state.counters["lineas"] = lineas;
    state.counters["nutrientes"] = nutrientes;
}

// A quantity changed at each iteration, line after line, to a value it did not hold.
template <class P> void MideCambio(benchmark::State& state, P& f, int lineas) {
    int i = 0;
    for (auto _ : state) {
        f.CambiaCantidad(1 + i % lineas, QString::number(100 + i % 7));
        ++i;
    }
}

// The screen P shown with 'lineas' lines entered.
template <class P> P* Abre(int lineas) {
    auto* f = new P;
    f->show();
    f->Nueva();
    f->Agrega(lineas);
    return f;
}

template <class P>
void Comprueba(benchmark::State& state, const QString& ultimoMensaje, const P& f, int lineas) {
    Comprueba(state, ultimoMensaje, f.LineasGrilla(), lineas, f.NutrientesGrilla());
}

// A recomputation after an activation at each iteration, on a screen of 'lineas' lines.
template <class P> void MideRecalcula(benchmark::State& state, const QString& ultimoMensaje, int lineas) {
    P* f = Abre<P>(lineas);
    for (auto _ : state)
        f->Recalcula();
    Comprueba(state, ultimoMensaje, *f, lineas);
    delete f;
}

// Entering state.range(0) lines one by one on a fresh screen; opening the screen untimed.
// "veces40" is the time of the whole entry over that of its first 40 lines, both taken in
// the same iterations, so the machine's load weighs on them alike.
template <class P> void MideEntrada(benchmark::State& state, QString& ultimoMensaje) {
    const int lineas = static_cast<int>(state.range(0));
    const int primeras = std::min(lineas, 40);
    int vistas = 0, nutrientes = 0;
    double todas = 0, cuarenta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* f = new P;
        f->show();
        f->Nueva();
        state.ResumeTiming();
        QElapsedTimer reloj;
        reloj.start();
        f->Agrega(lineas, 0, primeras);
        cuarenta += static_cast<double>(reloj.nsecsElapsed());
        f->Agrega(lineas, primeras);
        todas += static_cast<double>(reloj.nsecsElapsed());
        state.PauseTiming();
        vistas = f->LineasGrilla();
        nutrientes = f->NutrientesGrilla();
        delete f;
        state.ResumeTiming();
    }
    Comprueba(state, ultimoMensaje, vistas, lineas, nutrientes);
    state.counters["veces40"] = cuarenta > 0 ? todas / cuarenta : 0;
}

} // namespace BancoGrilla
