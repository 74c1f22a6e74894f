#pragma once
// A screen's step and the engine's own work on the same rows, timed by turns in each
// iteration so both meet the same load (the machine is shared): the median and slowest of
// each and the median of the iterations' ratios as counters.
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace Banco {

struct Tiempos {
    std::vector<double> ms;
    QElapsedTimer reloj;
    void Empieza() { reloj.start(); }
    double Termina() {
        ms.push_back(reloj.nsecsElapsed() / 1e6);
        return ms.back();
    }
    static double Mediana(std::vector<double> v) {
        if (v.empty()) return 0;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    void Informa(benchmark::State& estado, const std::string& nombre) const {
        if (ms.empty()) return;
        estado.counters[nombre + "_mediana_ms"] = Mediana(ms);
        estado.counters[nombre + "_max_ms"] = *std::max_element(ms.begin(), ms.end());
    }
};

struct LadoALado {
    Tiempos pantalla, motor;
    std::vector<double> razones;
    // Times the screen's step, then the engine's, and keeps their ratio.
    template <class Pantalla, class Motor> void Mide(Pantalla pasoPantalla, Motor pasoMotor) {
        pantalla.Empieza();
        pasoPantalla();
        pantalla.Termina();
        motor.Empieza();
        pasoMotor();
        motor.Termina();
        razones.push_back(pantalla.ms.back() / std::max(motor.ms.back(), 1e-6));
    }
    void Informa(benchmark::State& estado) const {
        pantalla.Informa(estado, "pantalla");
        motor.Informa(estado, "motor");
        estado.counters["razon"] = Tiempos::Mediana(razones);
    }
};

// Every value of every row a query gives, as a screen reads them; the rows read.
inline int LeeTodo(QSqlQuery& q) {
    int filas = 0;
    const int columnas = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columnas; ++c)
            benchmark::DoNotOptimize(q.value(c));
        ++filas;
    }
    return filas;
}

} // namespace Banco
