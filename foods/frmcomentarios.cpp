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
    d.titulo = QStringLiteral(" Comentarios");
    d.ancho = 9975;
    d.alto = 7500;
    d.tabla = QStringLiteral("nComentarios");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Comentarios");
    d.nombreLista = QStringLiteral("DG1");
    // The key is never typed: a comment is loaded from the list, a new one gets the
    // proposed key.
    d.cajas = {CajaABM::De("Codigo :", "IdRegistro", "N").Interna(),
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

frmComentarios::frmComentarios(QWidget* parent) : FormularioABM(DefinicionComentarios(), parent) {}

void frmComentarios::N5_Foco() {
    txtFields[kGrupo]->setFocus();
}

// The catalogue prints whole, whatever the list's filter shows.
void frmComentarios::P1_AbreInforme() {
    RsInforme = AbreRecordset(Definicion().informe.consulta + QStringLiteral(" ORDER BY ") +
                              Definicion().informe.orden);
}
