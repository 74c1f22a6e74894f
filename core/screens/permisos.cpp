#include "core/screens/permisos.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/recordset.h"

#include <QAbstractButton>
#include <QHash>

namespace Permisos {

namespace {

// Menu items the main window (or a test) has declared, with their enabled flags.
QHash<QString, bool>& Flags() {
    static QHash<QString, bool> flags;
    return flags;
}

// Only 1 grants a button right; 0, Null and any other number refuse.
bool DerechoConcedido(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok && d == 1.0;
}

// Ver: 0 disables, any other number enables. A Null (or non-numeric) Ver counts as
// refused, as the screen scan treats empty rights.
bool VerConcedido(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok && d != 0.0;
}

// Reads the rights again and stops on the screen's first row; false when it has none.
bool BuscaFila(const QWidget* pantalla) {
    auto rs = ModZelt::RsPermisos;
    if (!rs || !rs->Abierto() || !pantalla) return false;
    rs->Requery();
    if (rs->RecordCount() > 0) rs->MoveFirst();
    const QString nombre = pantalla->objectName().toUpper();
    while (!rs->Eof()) {
        const QString origen = rs->Texto(QStringLiteral("Origen")).trimmed().toUpper();
        if (!origen.isEmpty() && origen == nombre) return true;
        rs->MoveNext();
    }
    return false;
}

void Aplica(QWidget* pantalla, bool editando, bool cargaInicial, const MapaBotones& mapa) {
    if (!BuscaFila(pantalla)) return;
    auto rs = ModZelt::RsPermisos;
    for (const auto& e : mapa) {
        auto* boton = pantalla->findChild<QWidget*>(e.boton);
        if (!boton) continue;
        const bool concedido = DerechoConcedido(rs->Valor(e.derecho));
        boton->setEnabled(concedido && (cargaInicial || !editando));
    }
}

} // namespace

MapaBotones MapaEstandar() {
    return {{QStringLiteral("cmdAgregar"), QStringLiteral("Guardar")},
            {QStringLiteral("cmdModificar"), QStringLiteral("Editar")},
            {QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar")},
            {QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")},
            {QStringLiteral("cmdVisualiza"), QStringLiteral("Imprimir")}};
}

void HabilitaMenues() {
    auto rs = ModZelt::RsPermisos;
    if (!rs || !rs->Abierto()) return;
    auto& flags = Flags();
    // The login has just opened the set, so the walk starts at its first row; the last
    // row naming an item decides.
    while (!rs->Eof()) {
        const QString menu = rs->Texto(QStringLiteral("Menues"));
        if (!menu.isEmpty()) {
            auto it = flags.find(menu);
            if (it != flags.end()) *it = VerConcedido(rs->Valor(QStringLiteral("Ver")));
        }
        rs->MoveNext();
    }
}

bool MenuHabilitado(const QString& menu) {
    if (FlagMenu(menu)) return true;
    Mensaje(QStringLiteral("Función deshabilitada para este Usuario"), Msg::vbCritical,
            ModZelt::TituloMensajes);
    return false;
}

void AplicaPermisos(QWidget* pantalla, bool editando, const MapaBotones& mapa) {
    Aplica(pantalla, editando, false, mapa);
}

void AplicaPermisosCarga(QWidget* pantalla, const MapaBotones& mapa) {
    Aplica(pantalla, false, true, mapa);
}

std::optional<bool> Derecho(const QWidget* pantalla, const QString& derecho) {
    if (!BuscaFila(pantalla)) return std::nullopt;
    return DerechoConcedido(ModZelt::RsPermisos->Valor(derecho));
}

void EstableceFlagMenu(const QString& menu, bool habilitado) {
    Flags().insert(menu, habilitado);
}

// An item nobody declared keeps its design state: enabled.
bool FlagMenu(const QString& menu) {
    return Flags().value(menu, true);
}

void LimpiaFlags() {
    Flags().clear();
}

} // namespace Permisos
