#pragma once
#include "core/base/decimal4.h"

#include <QString>
#include <cstdint>
#include <memory>

// The result sets live in core/database; the state only holds them.
class Recordset;
using RsPtr = std::shared_ptr<Recordset>;

// Shared state of one run. Nothing here is saved; every run starts empty.
namespace ModZelt {

// Storage mode and connection.
inline std::uint8_t CodigoEdicion = 0; // 3 = remote storage mode
inline QString TipoBase;               // "Tavelo" (local) or "TaveloWeb" (remote)
inline QString ConectadoA;

// The logged-in user.
inline bool IngresoValido = false;
inline std::int16_t IdUsuarioActual = 0;
inline QString NombreUsuarioActual;
inline QString CategoriaUsuario;
inline RsPtr RsPermisos;
inline RsPtr RsGeneral;
inline QString ClaveIngresada;

// Practice data and titles.
inline QString TituloMensajes;
inline QString TituloPantallaPrincipal;
inline QString TituloInformes;
inline bool AgrandaFuente = false;
inline QString NombreProfesional;
inline RsPtr RsEmpresa;

// The workstation.
inline QString IpLocal;
inline QString NombrePc; // padded to 256 characters; readers trim it
inline bool ComaDecimal = false;
inline float AnchoPantallaPx = 0, AltoPantallaPx = 0;
inline float AnchoFormaAnterior = 0, AltoFormaAnterior = 0;

// Reports.
inline RsPtr RsInforme;

// Hand-over values between screens.
inline QString ConsultaBusqueda, TituloBusqueda, CampoBusqueda;
inline bool AnchoColumnasFijo = false, MuestraComposicion = false;
inline QString CodigoElegido;
inline QString RegistroElegido;
inline QString IdPadronActual;
inline bool VuelveDeDialogo = false;
inline QString CodigoAlimento;
inline QString EquivalenciaElegida;
inline bool VuelveDeEquivalencia = false;
inline QString NombreElegido;
inline std::int16_t DiaEditado = 0;
inline QString DuracionTurno;
inline QString TextoRecordatorio;
// The overbooking dialog's answer: accepted, the patient's document (eight digits), the hour.
inline bool SobreturnoAceptado = false;
inline QString DocumentoSobreturno, HoraSobreturno;
inline QString PesoIdealPromedio, PesoIdealCorregido;
inline QString PorcentajeElegido, GramosPorKiloElegido;
inline bool VuelveDeProteinas = false, VuelveDeHidratos = false;
inline Decimal4 FactorActividadElegido, FactorInjuriaElegido; // the factor pickers' choice

// Remote storage mode.
inline QString MensajeServidor;
inline bool MostrarNovedades = false;
inline QString BaseDeDatosWeb;

// Puts every variable back to its start value (tests start each case from here).
void ReiniciaEstado();

} // namespace ModZelt
