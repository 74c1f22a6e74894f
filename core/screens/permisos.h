#pragma once
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

// The user's rights: menu flags of the main window and the buttons of each screen.
namespace Permisos {

// One button and the right that governs it ("Guardar", "Editar", "Eliminar", "Imprimir").
struct BotonDerecho {
    QString boton;
    QString derecho;
};
using MapaBotones = QList<BotonDerecho>;

// cmdAgregar by Guardar, cmdModificar by Editar, cmdEliminar by Eliminar, cmdImprimir and
// cmdVisualiza by Imprimir.
MapaBotones MapaEstandar();

// Once, when the main window loads: each menu item named in the user's rows takes its
// enabled flag from Ver. Only declared items take part (the main window declares every
// item of its menus with EstableceFlagMenu first); a Null Ver counts as refused.
void HabilitaMenues();
// The main window's flag for a menu item; when off, shows "Función deshabilitada para
// este Usuario" and returns false.
bool MenuHabilitado(const QString& menu);
// At each change of edit mode: enables the mapped buttons of the screen from its first
// permission row (Origen = the screen's object name, trimmed, ignoring case).
void AplicaPermisos(QWidget* pantalla, bool editando, const MapaBotones& mapa = MapaEstandar());
// The load-time rule (screens that apply the rights once, when they load).
void AplicaPermisosCarga(QWidget* pantalla, const MapaBotones& mapa);
// One right of the screen's first permission row, read afresh ("Guardar", "Eliminar" …);
// none when the screen has no row or the rights are not loaded.
std::optional<bool> Derecho(const QWidget* pantalla, const QString& derecho);

// The menu flags, kept by the main window; tests and the main window set them.
void EstableceFlagMenu(const QString& menu, bool habilitado);
bool FlagMenu(const QString& menu);
void LimpiaFlags();

} // namespace Permisos
