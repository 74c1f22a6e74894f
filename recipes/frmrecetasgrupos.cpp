/*
 * Maintenance screen for the recipe groups, described entirely as data: one function fills a
 * DefinicionABM with the table, boxes, list, deletion check and report, and the constructor hands
 * it to FormularioABM, which does the work.
 */
#include "recipes/frmrecetasgrupos.h"

namespace {

DefinicionABM DefinicionRecetasGrupos() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Grupos para Recetas.");
    d.ancho = 9975;
    d.alto = 6375;
    d.tabla = QStringLiteral("nRecetasGrupos");
    d.campoClave = QStringLiteral("IdGrupo");
    d.tituloMarco = QStringLiteral("Grupo de Receta");
    d.nombreMarcoFiltro = QStringLiteral("Frame3");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    d.nombreLista = QStringLiteral("DG1");
    // The order matters: d.requeridas names these boxes by position, 0 for the code and 1 for the
    // description, so a box inserted before them shifts those numbers.
    d.cajas = {CajaABM::De("Codigo :", "IdGrupo", "N").Ancho(975).Azul().Filtro(FiltroTeclas::Numeros),
               CajaABM::De("Descripción:", "Descripcion", "C").Ancho(5775)};
    d.filtroCodigo = FiltroTeclas::Numeros;
    d.codigosCoinciden = true;
    d.requeridas = {0, 1};
    // Group 0 is kept out of the list; the report's query below repeats the condition, and both
    // must change together.
    d.consultaLista =
        QStringLiteral("SELECT * FROM nRecetasGrupos WHERE IdGrupo <> 0 ORDER BY Descripcion asc");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdGrupo"), 675},
                  {QStringLiteral("Descripcion"), QStringLiteral("Descripcion"), 8505}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el Grupo %1 ?");
    d.titulos.errorBorrado = QStringLiteral("Error");
    // Recipes name their group by its key: without it they would drop out of every list.
    d.usos = {{QStringLiteral("nRecetas"), QStringLiteral("IdGrupo")}};
    // The printed list holds the groups the filtered list shows: names that begin with the text.
    d.informe = {.consulta = QStringLiteral("SELECT * FROM nRecetasGrupos WHERE IdGrupo <> 0"),
                 .campoFiltro = QStringLiteral("Descripcion"),
                 .orden = QStringLiteral("Descripcion asc"),
                 .plantilla = QStringLiteral("RecetasGrupos.rpt"),
                 .titulo = QStringLiteral("Grupos de Recetas"),
                 .coincidencia = Coincidencia::Empieza};
    return d;
}

} // namespace

// The definition comes from a free function because it is needed before the base class, and so any
// member of this object, exists.
frmRecetasGrupos::frmRecetasGrupos(QWidget* parent) : FormularioABM(DefinicionRecetasGrupos(), parent) {}
