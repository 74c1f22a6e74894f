#include "foods/frmingestasdiarias.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/screens/listas.h"
#include "foods/filtros.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ModZelt;

namespace {

DefinicionABM DefinicionIngestas() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmIngestasDiarias");
    d.titulo = QStringLiteral(" Ingestas Diarias");
    d.ancho = 9810;
    d.alto = 6600;
    d.tabla = QStringLiteral("nTablaDiariaDes");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Ingesta");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Codigo :", "IdRegistro", "N", 0, 1000),
               CajaABM::De("Descripción:", "Descripcion", "C", 1, 6000),
               CajaABM::De("Orden:", "NroOrden", "N", 2, 800),
               CajaABM::De("% Kcal:", "Porcentaje", "N", 2, 800)};
    d.cajas[0].azul = d.cajas[0].negrita = true;
    d.requeridas = {0, 1, 2};
    d.consultaLista = QStringLiteral("SELECT * FROM nTablaDiariaDes WHERE IdRegistro <> 0 ORDER BY NroOrden");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdRegistro"), 675},
                  {QStringLiteral("Descripcion"), QStringLiteral("Descripcion"), 7050},
                  {QStringLiteral("Orden"), QStringLiteral("NroOrden"), 630},
                  {QStringLiteral("% Kcal"), QStringLiteral("Porcentaje"), 720}};
    d.campoFiltro = QStringLiteral("Descripcion");
    return d;
}

} // namespace

frmIngestasDiarias::frmIngestasDiarias(QWidget* parent) : FormularioABM(DefinicionIngestas(), parent) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Label4->setText(QStringLiteral(" Que el campo Descripción contenga:"));
    cmdImprimir->hide();
    txtFields[0]->installEventFilter(this);
}

bool frmIngestasDiarias::E1_HayRegistro() {
    if (Caja(0) != txtCodigo->text()) {
        Mensaje(QStringLiteral("Los Códigos para Modificar no coinciden."), Msg::vbInformation,
                TituloMensajes);
        txtCodigo->setFocus();
        return false;
    }
    return FormularioABM::E1_HayRegistro();
}

// Deleting acts on the intake shown, whatever the code box holds.
bool frmIngestasDiarias::D1_HayRegistro() {
    return FormularioABM::E1_HayRegistro();
}

bool frmIngestasDiarias::D2_Confirma() {
    return Mensaje(QStringLiteral("¿Desea eliminar la Ingesta ") + Caja(1) + QStringLiteral(" ?"),
                   Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) == Msg::vbYes;
}

// The order is required and may not be 0.
bool frmIngestasDiarias::V2_Requeridas() {
    if (!FormularioABM::V2_Requeridas()) return false;
    if (ValorNumerico(Caja(2)) != 0) return true;
    Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(2) + QStringLiteral(". "), Msg::vbCritical,
            QStringLiteral("Error"));
    txtFields[2]->setFocus();
    return false;
}

void frmIngestasDiarias::K2_Enter(int& KeyAscii) {
    if (KeyAscii == 13) {
        FormularioABM::K2_Enter(KeyAscii);
        return;
    }
    SoloNumeros(KeyAscii);
}

void frmIngestasDiarias::txtFields_KeyPress(int Index, int& KeyAscii) {
    if (Index == 0) SoloNumeros(KeyAscii);
}

bool frmIngestasDiarias::eventFilter(QObject* o, QEvent* e) {
    if (o == txtFields.value(0) && e->type() == QEvent::KeyPress) {
        int KeyAscii = Filtros::CodigoTecla(static_cast<QKeyEvent*>(e));
        if (KeyAscii < 0) return false;
        txtFields_KeyPress(0, KeyAscii);
        return KeyAscii == 0;
    }
    return FormularioABM::eventFilter(o, e);
}
