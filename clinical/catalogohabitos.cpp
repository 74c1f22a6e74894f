/*
 * Builds one catalogue form for either of two tables, the questions or the foods. The list chosen
 * in the constructor selects the tables and the texts of the definition, which the base form
 * receives whole. Once the base has made the boxes, Dispone moves them onto a single row.
 */
#include "clinical/catalogohabitos.h"

#include "core/screens/escala.h"
#include "core/screens/ubica.h"

#include <QLabel>
#include <QLineEdit>

using Habitos::Tipo;

namespace {

DefinicionABM DefinicionCatalogo(Tipo lista) {
    const bool preguntas = lista == Tipo::Preguntas;
    // The query, the catalogue table and the usage check below take their names from this one
    // lookup, so they cannot point at different lists.
    const Habitos::Tablas& t = Habitos::TablasDe(lista);
    DefinicionABM d;
    d.titulo = preguntas ? QStringLiteral(" Preguntas") : QStringLiteral(" Alimentos");
    d.ancho = 9975;
    d.alto = preguntas ? 6390 : 6375;
    d.tabla = t.catalogo;
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = preguntas ? QStringLiteral("Pregunta") : QStringLiteral("Alimento");
    d.nombreMarcoFiltro = QStringLiteral("Frame3");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Codigo :", "IdRegistro", "N").Ancho(975).Azul().Filtro(FiltroTeclas::Numeros),
               CajaABM::De("Descripción:", "Descripcion", "C").Ancho(3615),
               CajaABM::De("Orden:", "Orden", "N").Ancho(855).Azul()};
    d.filtroCodigo = FiltroTeclas::Numeros;
    d.codigosCoinciden = true;
    // The order is left out, so a row can be saved without one.
    d.requeridas = {CatalogoHabitos::CajaId, CatalogoHabitos::CajaDescripcion};
    // Rows of one order keep the order of their keys, alike on both engines.
    d.consultaLista = QStringLiteral("SELECT * FROM ") + t.catalogo +
                      QStringLiteral(" WHERE IdRegistro <> 0 ORDER BY Orden asc, IdRegistro");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdRegistro"), 705},
                  {QStringLiteral("Orden"), QStringLiteral("Orden"), 630},
                  {QStringLiteral("Descripcion"), QStringLiteral("Descripcion"), 7860}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar %1 ?");
    d.titulos.errorBorrado = QStringLiteral("Error");
    // The patients' records name the rows by their key.
    d.usos = {{t.detalle, QStringLiteral("IdTabla")}};
    d.botonesOcultos = {QStringLiteral("cmdImprimir")};
    d.cuenta = CuentaLista::SoloFiltro;
    return d;
}

} // namespace

CatalogoHabitos::CatalogoHabitos(Tipo lista, QWidget* parent)
    : FormularioABM(DefinicionCatalogo(lista), parent) {
    Dispone();
}

void CatalogoHabitos::Dispone() {
    // Widget positions are in pixels while Ubica is given twips, hence the conversion of each
    // measure.
    const auto twips = [](int px) { return static_cast<int>(ModZelt::Twips(px)); };
    const int y = twips(txtFields[CajaId]->y());
    // right() is the last pixel inside the box, so 13 leaves a gap of 12: a box ending at pixel
    // 100 puts the order label at 113.
    int x = twips(txtFields[CajaId]->geometry().right() + 13);
    // The result is where the order box leaves off, and the description starts 12 pixels after it.
    x = ModZelt::Ubica(lblLabels[CajaOrden], txtFields[CajaOrden], x, y, 0,
                       Definicion().cajas[CajaOrden].ancho);
    ModZelt::Ubica(lblLabels[CajaDescripcion], txtFields[CajaDescripcion], x + twips(12), y, 0,
                   Definicion().cajas[CajaDescripcion].ancho);
    for (QWidget* w : txtFields)
        if (auto* l = qobject_cast<QLineEdit*>(w)) l->setAlignment(Qt::AlignCenter);
    txtCodigo->setAlignment(Qt::AlignCenter);
}
