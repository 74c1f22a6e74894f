#include "foods/frmcomentarios.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ModZelt;

namespace {

enum Caja { kCodigo = 0, kComentario, kGrupo };

const QString kDesdeComentarios = QStringLiteral(
    " FROM nComentarios INNER JOIN nAlimentosGrupos ON nComentarios.IdGrupo = nAlimentosGrupos.IdGrupo ");

DefinicionABM DefinicionComentarios() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmComentarios");
    d.titulo = QStringLiteral(" Comentarios");
    d.ancho = 9975;
    d.alto = 7500;
    d.tabla = QStringLiteral("nComentarios");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Comentarios");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Codigo :", "IdRegistro", "N", 0, 800),
               CajaABM::De("Descripción:", "Comentario", "C", 1, 8000),
               CajaABM::De("Grupo :", "IdGrupo", "C", 2, 4000)};
    d.cajas[kCodigo].oculta = true;
    d.cajas[kComentario].multilinea = true;
    d.cajas[kComentario].alto = 1200;
    d.requeridas = {kComentario};
    d.consultaLista = QStringLiteral("SELECT nComentarios.*, nAlimentosGrupos.Descripcion AS Grupo") +
                      kDesdeComentarios +
                      QStringLiteral("WHERE nComentarios.IdRegistro <> 0 ORDER BY nComentarios.IdGrupo");
    d.consultaRegistro = QStringLiteral("SELECT nComentarios.*, nAlimentosGrupos.Descripcion AS Grupo") +
                         kDesdeComentarios + QStringLiteral("WHERE nComentarios.IdRegistro = ?");
    d.columnas = {{QStringLiteral("Grupo"), QStringLiteral("Grupo"), 3120},
                  {QStringLiteral("Comentario"), QStringLiteral("Comentario"), 6015}};
    d.campoFiltro = QStringLiteral("Grupo");
    d.informe = {QStringLiteral("SELECT nComentarios.*, nAlimentosGrupos.Descripcion") + kDesdeComentarios +
                     QStringLiteral("WHERE nComentarios.IdRegistro <> 0"),
                 QString(), QStringLiteral("nComentarios.IdGrupo"), QStringLiteral("Comentarios.rpt"),
                 QStringLiteral("Comentarios.")};
    return d;
}

} // namespace

frmComentarios::frmComentarios(QWidget* parent) : FormularioABM(DefinicionComentarios(), parent) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Label4->setText(QStringLiteral(" Que el campo Grupo contenga:"));
    // A comment is loaded only from the list: neither key box is shown.
    lblCodigo->hide();
    txtCodigo->hide();
    lblLabels[kCodigo]->hide();
}

// A refused delete is reported under "Error".
void frmComentarios::BorraRegistro() {
    try {
        B1_Borra();
        B2_Informa();
        B3_LimpiaCajas();
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e), Msg::vbCritical, QStringLiteral("Error"));
    }
}

// The filter stays usable while a comment is edited.
void frmComentarios::M1_HabilitaMarcos(bool modo) {
    FormularioABM::M1_HabilitaMarcos(modo);
    MarcoFiltro->setEnabled(true);
}

bool frmComentarios::D2_Confirma() {
    return Mensaje(QStringLiteral("¿Desea eliminar ") + Caja(kComentario) + QStringLiteral(" ?"),
                   Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) == Msg::vbYes;
}

void frmComentarios::N5_Foco() {
    txtFields[kGrupo]->setFocus();
}

// The catalogue prints whole, whatever the list's filter shows.
void frmComentarios::P1_AbreInforme() {
    RsInforme = AbreRecordset(Definicion().informe.consulta + QStringLiteral(" ORDER BY ") +
                              Definicion().informe.orden);
}
