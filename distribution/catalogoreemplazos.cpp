#include "distribution/catalogoreemplazos.h"

#include <QLineEdit>

namespace CatalogoReemplazos {

DefinicionABM Definicion(const Diferencias& x) {
    const QString tabla = QString::fromLatin1(x.tabla);
    const QString clave = QString::fromLatin1(x.clave);
    DefinicionABM d;
    d.titulo = QString::fromUtf8(x.titulo);
    d.ancho = 9810;
    d.alto = 6600;
    d.tabla = tabla;
    d.campoClave = clave;
    d.tituloMarco = QString::fromUtf8(x.marco);
    d.nombreMarcoFiltro = QStringLiteral("Frame3");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Codigo :", x.clave, "N").Ancho(1000).Azul().Filtro(FiltroTeclas::Numeros),
               CajaABM::De("Descripción:", "Descripcion", "C").Fila(1).Ancho(8000)};
    d.filtroCodigo = FiltroTeclas::Numeros;
    d.codigosCoinciden = true;
    d.requeridas = {0, 1};
    // Row 0 is reserved; the rows come in the database's order.
    d.consultaLista = QStringLiteral("SELECT * FROM %1 WHERE %2 <> 0").arg(tabla, clave);
    d.columnas = {{QStringLiteral("Código"), clave, 675},
                  {QStringLiteral("Descripcion"), QStringLiteral("Descripcion"), 8505}};
    d.preguntaBorrar = QString::fromUtf8(x.pregunta);
    d.titulos.errorBorrado = QStringLiteral("Error");
    // The rows that name a group or a recommendation stay: their readers join them with
    // the catalogue, and the next save of the membership or of the patient's set drops them.
    d.botonesOcultos = {QStringLiteral("cmdImprimir")};
    d.cuenta = CuentaLista::SoloFiltro;
    return d;
}

void CentraCajas(FormularioABM* f) {
    for (const char* n : {"txtFields_0", "txtFields_1"})
        if (auto* c = f->findChild<QLineEdit*>(QString::fromLatin1(n))) c->setAlignment(Qt::AlignCenter);
}

} // namespace CatalogoReemplazos
