/*
 * Describes a maintenance form over Localidades and passes the description to FormularioABM, which
 * does the work; the class adds no behaviour of its own. The definition covers the boxes, the
 * list, the printed report and the tables that refer to a locality. A column added to the table
 * needs its entry in d.cajas to be edited and in d.columnas to be listed.
 */
#include "patients/frmlocalidades.h"

namespace {

DefinicionABM DefinicionLocalidades() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Localidades");
    d.tabla = QStringLiteral("Localidades");
    d.campoClave = QStringLiteral("IdLocalidad");
    d.tituloMarco = QStringLiteral("Localidad");
    d.nombreLista = QStringLiteral("DgLocalidades");
    d.cajas = {CajaABM::De("Código :", "IdLocalidad", "N").Ancho(1000).Azul().Negrita(),
               CajaABM::De("Descripción:", "Descripcion", "C").Ancho(5200),
               CajaABM::De("Código Postal:", "CodPostal", "N").Fila(1),
               CajaABM::De("Observaciones:", "Observaciones", "C").Fila(2).Ancho(7600).Multilinea(750)};
    // Positions in d.cajas: code, description and postal code. The observations, box 3, may stay
    // blank.
    d.requeridas = {0, 1, 2};
    d.consultaLista = QStringLiteral("SELECT * FROM Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdLocalidad"), 690},
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 3210},
                  {QStringLiteral("Cod. Postal"), QStringLiteral("CodPostal"), 1050},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 4230}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar la Localidad %1?");
    // Patients and insurers name their locality by its key.
    d.usos = {{QStringLiteral("Padron"), QStringLiteral("IdLocalidad")},
              {QStringLiteral("ObraSocial"), QStringLiteral("IdLocalidad")}};
    // This query carries no ORDER BY, unlike the list's: the sort column is given apart, in
    // .orden.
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
