#include "foods/frmcomentarios.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"

#include "core/screens/listacodigos.h"

#include <QPushButton>

using namespace ModZelt;

namespace {

enum Caja { kCodigo = 0, kComentario, kGrupo };

const QString kDesdeComentarios = QStringLiteral(
    " FROM nComentarios INNER JOIN nAlimentosGrupos ON nComentarios.IdGrupo = nAlimentosGrupos.IdGrupo ");

DefinicionABM DefinicionComentarios() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Comentarios");
    d.ancho = 9975;
    d.alto = 7500;
    d.tabla = QStringLiteral("nComentarios");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Comentarios");
    d.nombreLista = QStringLiteral("DG1");
    // The key is never typed: a comment is loaded from the list, a new one gets the
    // proposed key.
    d.cajas = {CajaABM::De("Codigo :", "IdRegistro", "N").Fila(1).Interna(),
               CajaABM::De("Descripción:", "Comentario", "C").Fila(1).Ancho(8000).Multilinea(1200),
               CajaABM::De("Grupo :", "IdGrupo", "C").Fila(2).Ancho(4000).Oculta()};
    d.codigoOculto = true;
    d.focoAlCodigo = false;
    d.requeridas = {kComentario};
    d.consultaLista = QStringLiteral("SELECT nComentarios.*, nAlimentosGrupos.Descripcion AS Grupo") +
                      kDesdeComentarios +
                      QStringLiteral("WHERE nComentarios.IdRegistro <> 0 ORDER BY nComentarios.IdGrupo");
    d.consultaRegistro = QStringLiteral("SELECT nComentarios.*, nAlimentosGrupos.Descripcion AS Grupo") +
                         kDesdeComentarios + QStringLiteral("WHERE nComentarios.IdRegistro = ?");
    d.columnas = {{QStringLiteral("Grupo"), QStringLiteral("Grupo"), 3120},
                  {QStringLiteral("Comentario"), QStringLiteral("Comentario"), 6015}};
    d.campoFiltro = QStringLiteral("Grupo");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Grupo contenga:");
    d.filtroEnEdicion = true;
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar %1 ?");
    d.titulos.errorBorrado = QStringLiteral("Error");
    // Composition and recipe lines name their stock comment by its key; their tables come
    // with the subsystems that write them.
    d.usos = {{QStringLiteral("nTablaCaloriasDetalles"), QStringLiteral("IdComentario"), true},
              {QStringLiteral("nRecetasDetalles"), QStringLiteral("IdComentario"), true}};
    d.informe = {.consulta = QStringLiteral("SELECT nComentarios.*, nAlimentosGrupos.Descripcion") +
                             kDesdeComentarios + QStringLiteral("WHERE nComentarios.IdRegistro <> 0"),
                 .orden = QStringLiteral("nComentarios.IdGrupo"),
                 .plantilla = QStringLiteral("Comentarios.rpt"),
                 .titulo = QStringLiteral("Comentarios.")};
    return d;
}

} // namespace

frmComentarios::frmComentarios(QWidget* parent) : FormularioABM(DefinicionComentarios(), parent) {
    cboGrupo = new ListaCodigos(QStringLiteral("cboGrupo"), nullptr);
    cboGrupo->Consulta(
        QStringLiteral("SELECT IdGrupo, Descripcion FROM nAlimentosGrupos WHERE IdGrupo <> 0 ORDER BY "
                       "Descripcion"),
        QStringLiteral("Descripcion"), QStringLiteral("IdGrupo"));
    // The save checks the group itself; cancelling checks nothing.
    cboGrupo->Exime(cmdAceptar);
    cboGrupo->Exime(cmdCancelar);
    ReemplazaCaja(kGrupo, cboGrupo);
}

// The groups are read at the load and again at every drop-down of the list.
void frmComentarios::CargaGrupos() {
    cboGrupo->Lee();
}

void frmComentarios::L1_EstableceTabla() {
    CargaGrupos();
    FormularioABM::L1_EstableceTabla();
}

void frmComentarios::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    cboGrupo->Limpia();
}

void frmComentarios::N5_Foco() {
    cboGrupo->setFocus();
}

// Box 2 takes the key of the group shown: picked or typed in full, or the loaded comment's
// own; "0" for none.
void frmComentarios::A0_CompletaCajas() {
    PoneCaja(kGrupo, cboGrupo->Vacia() ? QStringLiteral("0") : cboGrupo->Clave());
}

bool frmComentarios::V2_Requeridas() {
    if (!FormularioABM::V2_Requeridas()) return false;
    if (cboGrupo->Vacia()) {
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(kGrupo) + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        cboGrupo->setFocus();
        return false;
    }
    if (!cboGrupo->Valida()) return false;
    PoneCaja(kGrupo, cboGrupo->Clave());
    return true;
}

void frmComentarios::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    cboGrupo->Muestra(rs->Texto(QStringLiteral("IdGrupo")), rs->Texto(QStringLiteral("Grupo")));
}

// The catalogue prints whole, whatever the list's filter shows.
void frmComentarios::P1_AbreInforme() {
    RsInforme = AbreRecordset(Definicion().informe.consulta + QStringLiteral(" ORDER BY ") +
                              Definicion().informe.orden);
}
