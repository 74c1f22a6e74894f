/*
 * Resets the shared variables declared in the header to their initial values, without touching the
 * message handler. The list is kept by hand: a variable added to the header needs its line here,
 * or its value carries over into the next test.
 */
#include "core/base/modzelt.h"

namespace ModZelt {

void ReiniciaEstado() {
    CodigoEdicion = 0;
    TipoBase.clear();
    ConectadoA.clear();
    IngresoValido = false;
    IdUsuarioActual = 0;
    NombreUsuarioActual.clear();
    CategoriaUsuario.clear();
    // Only this reference is dropped; a Recordset also held elsewhere lives on.
    RsPermisos.reset();
    RsGeneral.reset();
    ClaveIngresada.clear();
    // Until a title is set again, MuestraError passes an empty one and the box shows "Tavelo".
    TituloMensajes.clear();
    TituloPantallaPrincipal.clear();
    TituloInformes.clear();
    AgrandaFuente = false;
    NombreProfesional.clear();
    RsEmpresa.reset();
    IpLocal.clear();
    NombrePc.clear();
    // Not taken from the locale: after a reset SoloDecimales turns a typed comma into a point
    // until this is set.
    ComaDecimal = false;
    AnchoPantallaPx = AltoPantallaPx = 0;
    AnchoFormaAnterior = AltoFormaAnterior = 0;
    RsInforme.reset();
    ConsultaBusqueda.clear();
    TituloBusqueda.clear();
    CampoBusqueda.clear();
    AnchoColumnasFijo = MuestraComposicion = false;
    CodigoElegido.clear();
    RegistroElegido.clear();
    IdPadronActual.clear();
    VuelveDeDialogo = false;
    CodigoAlimento.clear();
    EquivalenciaElegida.clear();
    VuelveDeEquivalencia = false;
    NombreElegido.clear();
    DiaEditado = 0;
    DuracionTurno.clear();
    TextoRecordatorio.clear();
    SobreturnoAceptado = false;
    DocumentoSobreturno.clear();
    HoraSobreturno.clear();
    PesoIdealPromedio.clear();
    PesoIdealCorregido.clear();
    PorcentajeElegido.clear();
    GramosPorKiloElegido.clear();
    VuelveDeProteinas = VuelveDeHidratos = false;
    FactorActividadElegido = FactorInjuriaElegido = Decimal4();
    MensajeServidor.clear();
    MostrarNovedades = false;
    BaseDeDatosWeb.clear();
}

} // namespace ModZelt
