/*
 * Sets up the food groups catalogue purely as data: one function fills a DefinicionABM with the
 * table, its key, the two boxes, the list, the tables that refer to a group and the printed
 * report, and the constructor hands it to FormularioABM. Changing this screen mostly means
 * changing a value in that definition.
 */
#include "foods/frmalimentosgrupo.h"

namespace {

DefinicionABM DefinicionGrupos() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Grupos de Alimentos.");
    d.ancho = 9810;
    d.alto = 6600;
    d.tabla = QStringLiteral("nAlimentosGrupos");
    d.campoClave = QStringLiteral("IdGrupo");
    d.tituloMarco = QStringLiteral("Grupo de Alimento");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Codigo :", "IdGrupo", "N").Ancho(1000).Azul().Filtro(FiltroTeclas::Numeros),
               CajaABM::De("Descripción:", "Descripcion", "C").Fila(1).Ancho(6000)};
    d.filtroCodigo = FiltroTeclas::Numeros;
    d.codigosCoinciden = true;
    // These are positions in cajas, 0 for the code and 1 for the description, so reordering the
    // boxes means renumbering them.
    d.requeridas = {0, 1};
    // Group 0 stays out of the list; the report's query repeats the condition, so change both
    // together.
    d.consultaLista =
        QStringLiteral("SELECT * FROM nAlimentosGrupos WHERE IdGrupo <> 0 ORDER BY Descripcion asc");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdGrupo"), 675},
                  {QStringLiteral("Descripcion"), QStringLiteral("Descripcion"), 8505}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el Grupo %1 ?");
    d.titulos.errorBorrado = QStringLiteral("Error");
    // Foods and the stock comments name their group by its key.
    d.usos = {{QStringLiteral("nAlimentos"), QStringLiteral("IdGrupo")},
              {QStringLiteral("nComentarios"), QStringLiteral("IdGrupo")}};
    // The printed list holds the rows the filtered list shows: names that begin with the text.
    d.informe = {.consulta = QStringLiteral("SELECT * FROM nAlimentosGrupos WHERE IdGrupo <> 0"),
                 .campoFiltro = QStringLiteral("Descripcion"),
                 .orden = QStringLiteral("Descripcion asc"),
                 .plantilla = QStringLiteral("AlimentosGrupos.rpt"),
                 .titulo = QStringLiteral("Grupos de Alimentos"),
                 .coincidencia = Coincidencia::Empieza};
    return d;
}

} // namespace

frmAlimentosGrupo::frmAlimentosGrupo(QWidget* parent) : FormularioABM(DefinicionGrupos(), parent) {}
