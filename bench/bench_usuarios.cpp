// Users: saving a user with the rights of the 52 shipped modules (added and modified), and
// loading that user's rights into the rights grid.
#include "bench/comun.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "users/frmusuarios.h"
#include "users/frmusuariospermisosnuevo.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Escribe(QWidget* f, int i, const QString& texto) {
    f->findChild<QLineEdit*>(QStringLiteral("txtFields_%1").arg(i))->setText(texto);
}

void Pulsa(QWidget* f, const char* boton) {
    f->findChild<QPushButton*>(QString::fromUtf8(boton))->click();
}

void EligeCategoria(QWidget* f) {
    auto* c = f->findChild<QComboBox*>(QStringLiteral("cboCategoria"));
    c->setCurrentIndex(0);
    emit c->activated(0);
}

// "&Aceptar" of a new user: the user's row and one rights row per module, in one transaction.
void BM_AltaUsuario(benchmark::State& state) {
    auto* f = new frmusuarios;
    f->show();
    for (auto _ : state) {
        state.PauseTiming();
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM nUsuarios WHERE IdUsuario = 2"));
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM nUsuariosPermisos WHERE IdUsuario = 2"));
        Pulsa(f, "cmdAgregar");
        Escribe(f, 1, QStringLiteral("MARTA"));
        Escribe(f, 3, QStringLiteral("Marta Ruiz"));
        EligeCategoria(f);
        state.ResumeTiming();
        Pulsa(f, "cmdAceptar");
    }
    state.counters["modulos"] =
        ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nUsuariosPermisos WHERE IdUsuario = 2"))
            .toInt();
    delete f;
}
BENCHMARK(BM_AltaUsuario)->Unit(benchmark::kMillisecond);

// "&Aceptar" of a modified user: the user's row and an update of each rights row.
void BM_ModificaUsuario(benchmark::State& state) {
    auto* f = new frmusuarios;
    f->show();
    auto* codigo = f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"));
    for (auto _ : state) {
        state.PauseTiming();
        codigo->setText(QStringLiteral("1"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(codigo, &enter);
        Pulsa(f, "cmdModificar");
        Escribe(f, 3, QStringLiteral("Administrador"));
        EligeCategoria(f);
        state.ResumeTiming();
        Pulsa(f, "cmdAceptar");
    }
    delete f;
}
BENCHMARK(BM_ModificaUsuario)->Unit(benchmark::kMillisecond);

// Picking a user in the rights grid: the grid reset and filled with 52 rows of pictures.
void BM_CargaGrilla(benchmark::State& state) {
    auto* f = new frmUsuariosPermisosNuevo;
    f->show();
    const int i = f->cboUsuario->findText(QStringLiteral("banco"));
    for (auto _ : state) {
        f->cboUsuario->setCurrentIndex(i);
        emit f->cboUsuario->activated(i);
        QCoreApplication::processEvents();
    }
    state.counters["filas"] = f->Flex->Rows() - 1;
    delete f;
}
BENCHMARK(BM_CargaGrilla)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Banco::PlataformaFueraDePantalla();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
    QTemporaryDir carpeta;
    Banco::BasePractica(carpeta);
    ModZelt::TituloMensajes = QStringLiteral("Ordavia");
    // Every question answered Yes, every message acknowledged, none shown.
    EstableceManejadorMensajes([](const QString&, int estilo, const QString&) {
        return (estilo & 0x7) == Msg::vbYesNo ? Msg::vbYes : Msg::vbOK;
    });
    Banco::Corre(argc, argv);
    return 0;
}
