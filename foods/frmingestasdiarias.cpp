/*
 * Sets up a maintenance form over nTablaDiariaDes as data and leaves its working to FormularioABM.
 * DefinicionIngestas fills a definition with the boxes, the list, the queries and the tables that
 * point here, and the constructor hands it to the base. V2_Requeridas then adds one check after
 * the base's own. Box numbers tie the parts together: the order of d.cajas, the enum and
 * d.requeridas must agree.
 */
#include "foods/frmingestasdiarias.h"

#include "core/base/mensajes.h"
#include "core/database/numeros.h"

namespace {

// Positions in d.cajas, used for txtFields too: a box inserted before the order box shifts kOrden.
enum Caja { kCodigo = 0, kDescripcion, kOrden, kPorcentaje };

DefinicionABM DefinicionIngestas() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Ingestas Diarias");
    d.ancho = 9810;
    d.alto = 6600;
    d.tabla = QStringLiteral("nTablaDiariaDes");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Ingesta");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {
        CajaABM::De("Codigo :", "IdRegistro", "N").Ancho(1000).Azul().Negrita().Filtro(FiltroTeclas::Numeros),
        CajaABM::De("Descripción:", "Descripcion", "C").Fila(1).Ancho(6000),
        CajaABM::De("Orden:", "NroOrden", "N").Fila(2).Ancho(800),
        CajaABM::De("% Kcal:", "Porcentaje", "N").Fila(2).Ancho(800)};
    d.filtroCodigo = FiltroTeclas::Numeros;
    d.codigosCoinciden = true;
    // kPorcentaje is not listed, so the share may stay blank as far as this check goes.
    d.requeridas = {kCodigo, kDescripcion, kOrden};
    d.consultaLista = QStringLiteral("SELECT * FROM nTablaDiariaDes WHERE IdRegistro <> 0 ORDER BY NroOrden");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdRegistro"), 675},
                  {QStringLiteral("Descripcion"), QStringLiteral("Descripcion"), 7050},
                  {QStringLiteral("Orden"), QStringLiteral("NroOrden"), 630},
                  {QStringLiteral("% Kcal"), QStringLiteral("Porcentaje"), 720}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar la Ingesta %1 ?");
    d.botonesOcultos = {QStringLiteral("cmdImprimir")};
    // Distribution lines and weekly-menu rows name an intake by its key; their tables come
    // with the subsystems that write them.
    d.usos = {{QStringLiteral("nTablaDiariaDetalles"), QStringLiteral("IdDiaria"), true},
              {QStringLiteral("nMosaicoDetalles"), QStringLiteral("IdIngesta"), true}};
    return d;
}

} // namespace

frmIngestasDiarias::frmIngestasDiarias(QWidget* parent) : FormularioABM(DefinicionIngestas(), parent) {}

// The order is required and may not be 0 (a text that is no number is left to the
// number check).
bool frmIngestasDiarias::V2_Requeridas() {
    if (!FormularioABM::V2_Requeridas()) return false;
    // In a member function Caja finds the inherited method before the enum above, so this reads
    // the box's text.
    const std::optional<double> orden = ModZelt::LeeNumero(Caja(kOrden));
    if (!orden || *orden != 0) return true;
    Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(kOrden) + QStringLiteral(". "), Msg::vbCritical,
            QStringLiteral("Error"));
    txtFields[kOrden]->setFocus();
    return false;
}
