#include "patients/frmlocalidades.h"

namespace {

DefinicionABM DefinicionLocalidades() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmlocalidades");
    d.titulo = QStringLiteral(" Localidades");
    d.ancho = 9975;
    d.alto = 6855;
    d.tabla = QStringLiteral("Localidades");
    d.campoClave = QStringLiteral("IdLocalidad");
    d.tituloMarco = QStringLiteral("Localidad");
    d.nombreMarcoFiltro = QStringLiteral("Frame2");
    d.nombreLista = QStringLiteral("DgLocalidades");
    d.cajas = {
        {.etiqueta = QStringLiteral("Código :"),
         .columna = QStringLiteral("IdLocalidad"),
         .letra = QStringLiteral("N"),
         .fila = 0,
         .ancho = 1000,
         .azul = true,
         .negrita = true},
        {.etiqueta = QStringLiteral("Descripción:"),
         .columna = QStringLiteral("Descripcion"),
         .letra = QStringLiteral("C"),
         .fila = 0,
         .ancho = 5200},
        {.etiqueta = QStringLiteral("Código Postal:"),
         .columna = QStringLiteral("CodPostal"),
         .letra = QStringLiteral("N"),
         .fila = 1,
         .ancho = 1500},
        {.etiqueta = QStringLiteral("Observaciones:"),
         .columna = QStringLiteral("Observaciones"),
         .letra = QStringLiteral("C"),
         .fila = 2,
         .ancho = 7600,
         .alto = 750,
         .multilinea = true},
    };
    d.requeridas = {0, 1, 2};
    d.consultaLista = QStringLiteral("SELECT * FROM Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdLocalidad"), 690},
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 3210},
                  {QStringLiteral("Cod. Postal"), QStringLiteral("CodPostal"), 1050},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 4230}};
    d.campoFiltro = QStringLiteral("Descripcion");
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar la Localidad ");
    d.informe = {.consulta = QStringLiteral("SELECT * FROM Localidades WHERE IdLocalidad <> 0"),
                 .campoFiltro = QStringLiteral("Descripcion"),
                 .orden = QStringLiteral("Descripcion"),
                 .plantilla = QStringLiteral("Localidades.rpt"),
                 .titulo = QStringLiteral("Listado de Localidades.")};
    d.redimensiona = true;
    return d;
}

} // namespace

frmlocalidades::frmlocalidades(QWidget* parent) : FormularioABM(DefinicionLocalidades(), parent) {}
