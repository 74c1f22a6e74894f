#pragma once
// A screen timed side by side with the engine's own work on the same rows in the same run:
// per-iteration times, their median and slowest, and the median of the iterations' ratios.
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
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

// The screen and the engine timed by turns in each iteration, so both meet the same load.
struct LadoALado {
    Tiempos pantalla, motor;
    std::vector<double> razones;
    void Cierra() { razones.push_back(pantalla.ms.back() / std::max(motor.ms.back(), 1e-6)); }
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

// Every value of every row the query gives, as a screen reads them.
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

// Counts the peak from now on: what the benchmark's own work (filling the database, the
// engine's reads) left free in the heap goes back to the system first, so the peak is the
// program's with that database.
inline void EmpiezaPicoMemoria() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The program's peak resident memory so far, in MB (VmHWM).
inline double PicoMemoriaMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace Banco
