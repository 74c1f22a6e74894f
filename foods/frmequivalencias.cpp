#include "foods/frmequivalencias.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "foods/alimentos.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace ModZelt;

namespace {

DefinicionABM DefinicionEquivalencias() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmEquivalencias");
    d.titulo = QStringLiteral(" Tabla de Equivalencias.");
    d.ancho = 8610;
    d.alto = 6600;
    d.tabla = QStringLiteral("nEquivalencias");
    d.campoClave = QStringLiteral("IdEquivalencia");
    d.tituloMarco = QStringLiteral("Equivalencia");
    d.nombreLista = QStringLiteral("DG1");
    CajaABM codigo{QStringLiteral("Código :"), QStringLiteral("IdEquivalencia"), QStringLiteral("N"), 0, 900};
    codigo.oculta = true;
    d.cajas = {codigo,
               {QStringLiteral("Descripción:"), QStringLiteral("Equivalencia"), QStringLiteral("C"), 0, 5000},
               {QStringLiteral("Valor Real:"), QStringLiteral("ValorReal"), QStringLiteral("N"), 1, 1100},
               {QStringLiteral("Valor Desde:"), QStringLiteral("Desde"), QStringLiteral("N"), 1, 1100},
               {QStringLiteral("Valor Hasta:"), QStringLiteral("Hasta"), QStringLiteral("N"), 1, 1100},
               {QStringLiteral("Cantidad:"), QStringLiteral("Cantidad"), QStringLiteral("D"), 2, 1100}};
    d.requeridas = {0, 1, 2};
    d.consultaLista = QStringLiteral("SELECT * FROM nEquivalencias ORDER BY Desde, Hasta");
    d.columnas = {{QStringLiteral("Equivalencia"), QStringLiteral("Equivalencia"), 3975},
                  {QStringLiteral("Cantidad"), QStringLiteral("Cantidad"), 900},
                  {QStringLiteral("Valor Real"), QStringLiteral("ValorReal"), 975},
                  {QStringLiteral("Desde"), QStringLiteral("Desde"), 1065},
                  {QStringLiteral("Hasta"), QStringLiteral("Hasta"), 990}};
    d.campoFiltro = QStringLiteral("Equivalencia");
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar ");
    d.informe = {QStringLiteral("SELECT * FROM nEquivalencias WHERE IdEquivalencia <> 0"),
                 QStringLiteral("Equivalencia"), QStringLiteral("Equivalencia"),
                 QStringLiteral("Equivalencias.rpt"), QStringLiteral("Listado de Equivalencias.")};
    d.redimensiona = false;
    return d;
}

} // namespace

frmEquivalencias::frmEquivalencias(QWidget* parent) : FormularioABM(DefinicionEquivalencias(), parent) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowModality(Qt::ApplicationModal);
    // The code is never shown: a measure is loaded from the list, a new one gets the
    // proposed code.
    lblCodigo->hide();
    txtCodigo->hide();
    lblLabels[0]->hide();
    // The description takes the place of the hidden code on the first line.
    const int dx = lblLabels[1]->x() - lblLabels[0]->x();
    lblLabels[1]->move(lblLabels[0]->pos());
    txtFields[1]->move(txtFields[1]->x() - dx, txtFields[1]->y());
}

void frmEquivalencias::Muestra() {
    QPointer<QWidget> w = Ventanas::Busca(QStringLiteral("frmEquivalencias"));
    if (!w) {
        auto* f = new frmEquivalencias();
        f->setAttribute(Qt::WA_DeleteOnClose);
        Ventanas::Registra(f);
        w = f;
    }
    QEventLoop espera;
    connect(w.data(), &QObject::destroyed, &espera, &QEventLoop::quit);
    w->show();
    w->raise();
    w->activateWindow();
    if (w) espera.exec();
}

void frmEquivalencias::BorraRegistro() {
    try {
        B1_Borra();
        B2_Informa();
        B3_LimpiaCajas();
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e), Msg::vbCritical, QStringLiteral("Error"));
    }
}

// It does not rescale, yet its load resets the recorded size as the scaled screens do.
void frmEquivalencias::L6_ReiniciaTamano() {
    AnchoFormaAnterior = 0;
    AltoFormaAnterior = 0;
}

// The filter stays usable while adding or editing.
void frmEquivalencias::M1_HabilitaMarcos(bool modo) {
    Frame1->setEnabled(modo);
}

// With no row loaded: the message alone; the code box is hidden, so the focus stays.
bool frmEquivalencias::E1_HayRegistro() {
    if (!Caja(0).isEmpty()) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
    return false;
}

bool frmEquivalencias::D2_Confirma() {
    return Mensaje(QStringLiteral("¿Desea eliminar ") + Caja(1) + QStringLiteral(" ?"),
                   Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) == Msg::vbYes;
}

void frmEquivalencias::R1_CargaFila() {
    if (!RsLista || !RsLista->Abierto() || RsLista->Eof() || RsLista->Bof()) return;
    if (!cmdModificar->isEnabled()) return;
    txtCodigo->setText(RsLista->Texto(CampoClave));
    SeleccionaCodigo();
}

// The quantity is a decimal: shown with the workstation's separator, so a save keeps it.
void frmEquivalencias::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    PoneCaja(5, Alimentos::TextoDecimal(rs->Valor(QStringLiteral("Cantidad"))));
}
