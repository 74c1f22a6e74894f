// The screens of the subsystems, one entry per subsystem. A subsystem's library defines
// TAVELO_CON_<NAME> for the programs that link it (tavelo_subsystem()), so a subsystem
// that is not built is left out.
#include "app/pantallas.h"

#ifdef TAVELO_CON_PATIENTS
#include "patients/pantallas.h"
#endif
#ifdef TAVELO_CON_FOODS
#include "foods/pantallas.h"
#endif
#ifdef TAVELO_CON_ENERGY
#include "energy/pantallas.h"
#endif
#ifdef TAVELO_CON_DISTRIBUTION
#include "distribution/pantallas.h"
#endif
#ifdef TAVELO_CON_RECIPES
#include "recipes/pantallas.h"
#endif
#ifdef TAVELO_CON_PLATES
#include "plates/pantallas.h"
#endif
#ifdef TAVELO_CON_ANTHROPOMETRY
#include "anthropometry/pantallas.h"
#endif
#ifdef TAVELO_CON_CLINICAL
#include "clinical/pantallas.h"
#endif
#ifdef TAVELO_CON_USERS
#include "users/pantallas.h"
#endif
#ifdef TAVELO_CON_APPOINTMENTS
#include "appointments/pantallas.h"
#endif
#ifdef TAVELO_CON_REPORTS
#include "reports/pantallas.h"
#endif

void RegistraTodasLasPantallas() {
#ifdef TAVELO_CON_PATIENTS
    RegistraPantallasPacientes();
#endif
#ifdef TAVELO_CON_FOODS
    RegistraPantallasAlimentos();
#endif
#ifdef TAVELO_CON_ENERGY
    RegistraPantallasEnergia();
#endif
#ifdef TAVELO_CON_DISTRIBUTION
    RegistraPantallasDistribucion();
#endif
#ifdef TAVELO_CON_RECIPES
    RegistraPantallasRecetas();
#endif
#ifdef TAVELO_CON_PLATES
    RegistraPantallasPlatos();
#endif
#ifdef TAVELO_CON_ANTHROPOMETRY
    RegistraPantallasAntropometria();
#endif
#ifdef TAVELO_CON_CLINICAL
    RegistraPantallasClinica();
#endif
#ifdef TAVELO_CON_USERS
    RegistraPantallasUsuarios();
#endif
#ifdef TAVELO_CON_APPOINTMENTS
    RegistraPantallasTurnos();
#endif
#ifdef TAVELO_CON_REPORTS
    RegistraPantallasInformes();
#endif
}
