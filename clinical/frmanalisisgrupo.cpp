/*
 * Defines the catalogue of analysis groups as data for the base form, which does the listing,
 * editing, deleting and printing. The one step changed here copies the proposed code into the
 * order box, so that a new group starts with an order.
 */
#include "clinical/frmanalisisgrupo.h"

namespace {

// The values are positions in d.cajas below and must follow its order.
enum Caja { CajaId, CajaDescripcion, CajaOrden };

DefinicionABM DefinicionGrupos() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Grupos de Analisis de Laboratorio.");
    d.ancho = 9600;
    d.alto = 6600;
    d.tabla = QStringLiteral("nAnalisisLaboratorioGrupo");
    d.campoClave = QStringLiteral("IdGrupo");
    d.tituloMarco = QStringLiteral("Grupo de Analisis");
    d.nombreMarcoFiltro = QStringLiteral("Frame3");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Codigo :", "IdGrupo", "N").Ancho(1000).Azul().Filtro(FiltroTeclas::Numeros),
               CajaABM::De("Descripción:", "Descripcion", "C").Ancho(4800),
               CajaABM::De("Orden:", "Orden", "N").Ancho(800)};
    d.filtroCodigo = FiltroTeclas::Numeros;
    d.codigosCoinciden = true;
    // The order is not required, so a group can be saved with that box empty.
    d.requeridas = {CajaId, CajaDescripcion};
    // Group 0 is kept out of this list, as it is from the report below and from the group picker
    // of the analyses.
    d.consultaLista =
        QStringLiteral("SELECT * FROM nAnalisisLaboratorioGrupo WHERE IdGrupo <> 0 ORDER BY Orden asc");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdGrupo"), 675},
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 7800},
                  {QStringLiteral("Orden"), QStringLiteral("Orden"), 615}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el Grupo %1 ?");
    d.titulos.errorBorrado = QStringLiteral("Error");
    // The count stays as the load or the filter left it.
    d.cuenta = CuentaLista::AlCargar;
    // The analyses name their group by its key.
    d.usos = {{QStringLiteral("nAnalisisLaboratorio"), QStringLiteral("IdGrupo")}};
    d.informe = {.consulta =
                     QStringLiteral("SELECT IdGrupo, Descripcion, Orden FROM nAnalisisLaboratorioGrupo "
                                    "WHERE IdGrupo <> 0"),
                 .campoFiltro = QStringLiteral("Descripcion"),
                 .orden = QStringLiteral("Orden asc"),
                 .plantilla = QStringLiteral("AnalisisLaboratorioGrupo.rpt"),
                 .titulo = QStringLiteral("Listado de Grupos de Analisis de Laboratorio.")};
    return d;
}

} // namespace

frmAnalisisGrupo::frmAnalisisGrupo(QWidget* parent) : FormularioABM(DefinicionGrupos(), parent) {}

void frmAnalisisGrupo::N4_ProponeClave() {
    // The base step has to run first, since it fills the code box read on the next line: a
    // proposed code of 12 gives order 12.
    FormularioABM::N4_ProponeClave();
    PoneCaja(CajaOrden, Caja(CajaId));
}
