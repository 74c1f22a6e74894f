#pragma once
// What the growth benchmarks of a screen share: tables that only grow as the sizes run
// smallest first, a text typed letter by letter and erased, and the engine's side of a
// keystroke (its LIKE over the same list, every matching row read).
#include "bench/ladoalado.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace Banco {

// The text of the n-th keystroke of 'texto' typed letter by letter and erased back to its
// first letter (every state is a keystroke).
inline QString Tecla(const QString& texto, int n) {
    const int ciclo = 2 * (int(texto.size()) - 1);
    const int k = n % ciclo;
    return texto.left(k < texto.size() ? k + 1 : ciclo - k + 1);
}

// A forward-only query prepared once on the shared connection, run at every iteration.
inline QSqlQuery ConsultaPreparada(const QString& sql) {
    QSqlQuery q(ModZelt::Conexion());
    q.setForwardOnly(true);
    q.prepare(sql);
    return q;
}

// Grows a table to 'filas' rows in one transaction: 'valores' gives the values of row i
// (from one more than 'llenas'), bound in order to 'insercion'. The sizes run smallest
// first, so each adds only its difference.
template <class Valores> void Crece(int& llenas, int filas, const QString& insercion, Valores valores) {
    if (filas <= llenas) return;
    ModZelt::Transaccion t;
    QSqlQuery q(ModZelt::Conexion());
    q.prepare(insercion);
    for (int i = llenas + 1; i <= filas; ++i) {
        for (const QVariant& v : valores(i))
            q.addBindValue(v);
        q.exec();
    }
    t.Confirma();
    llenas = filas;
}

// The engine's side of a keystroke: its LIKE for the typed text as a beginning, every
// matching row and value read.
inline void LikeMotor(QSqlQuery& q, const QString& texto) {
    q.addBindValue(texto + QLatin1Char('%'));
    q.exec();
    benchmark::DoNotOptimize(LeeTodo(q));
}

// Keystrokes of 'texto' typed letter by letter and erased into a filter box, each timed
// until the events it posted are done, beside the engine's LIKE for the same text, by
// turns. 'n' counts the keystrokes across calls.
inline void MideTeclas(benchmark::State& estado, QLineEdit* caja, QSqlQuery& q, const QString& texto,
                       LadoALado& t, int& n) {
    for (auto _ : estado) {
        const QString tecla = Tecla(texto, n++);
        t.pantalla.Empieza();
        caja->setText(tecla);
        QCoreApplication::processEvents();
        t.pantalla.Termina();
        t.motor.Empieza();
        LikeMotor(q, tecla);
        t.motor.Termina();
        t.Cierra();
    }
}

} // namespace Banco
