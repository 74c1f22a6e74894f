#include "foods/frmalimentosgrupo.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/conexion.h"
#include "core/screens/listas.h"
#include "foods/filtros.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace ModZelt;

namespace {

DefinicionABM DefinicionGrupos() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmAlimentosGrupo");
    d.titulo = QStringLiteral(" Grupos de Alimentos.");
    d.ancho = 9810;
    d.alto = 6600;
    d.tabla = QStringLiteral("nAlimentosGrupos");
    d.campoClave = QStringLiteral("IdGrupo");
    d.tituloMarco = QStringLiteral("Grupo de Alimento");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {{QStringLiteral("Codigo :"), QStringLiteral("IdGrupo"), QStringLiteral("N"), 0, 1000, 0, false,
                false, true},
               {QStringLiteral("Descripción:"), QStringLiteral("Descripcion"), QStringLiteral("C"), 1, 6000}};
    d.requeridas = {0, 1};
    d.consultaLista =
        QStringLiteral("SELECT * FROM nAlimentosGrupos WHERE IdGrupo <> 0 ORDER BY Descripcion asc");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdGrupo"), 675},
                  {QStringLiteral("Descripcion"), QStringLiteral("Descripcion"), 8505}};
    d.campoFiltro = QStringLiteral("Descripcion");
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el Grupo ");
    d.informe = {QStringLiteral("SELECT * FROM nAlimentosGrupos WHERE IdGrupo <> 0"),
                 QStringLiteral("Descripcion"), QStringLiteral("Descripcion asc"),
                 QStringLiteral("AlimentosGrupos.rpt"), QStringLiteral("Grupos de Alimentos")};
    d.redimensiona = false;
    return d;
}

} // namespace

frmAlimentosGrupo::frmAlimentosGrupo(QWidget* parent) : FormularioABM(DefinicionGrupos(), parent) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Label4->setText(QStringLiteral(" Que el campo Descripción contenga:"));
    txtFields[0]->installEventFilter(this);
}

// A refused delete is reported under "Error".
void frmAlimentosGrupo::BorraRegistro() {
    try {
        B1_Borra();
        B2_Informa();
        B3_LimpiaCajas();
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e), Msg::vbCritical, QStringLiteral("Error"));
    }
}

bool frmAlimentosGrupo::E1_HayRegistro() {
    if (Caja(0) != txtCodigo->text()) {
        Mensaje(QStringLiteral("Los Códigos para Modificar no coinciden."), Msg::vbInformation,
                TituloMensajes);
        txtCodigo->setFocus();
        return false;
    }
    return FormularioABM::E1_HayRegistro();
}

// Deleting acts on the group shown, whatever the code box holds.
bool frmAlimentosGrupo::D1_HayRegistro() {
    return FormularioABM::E1_HayRegistro();
}

bool frmAlimentosGrupo::D2_Confirma() {
    return Mensaje(QStringLiteral("¿Desea eliminar el Grupo ") + Caja(1) + QStringLiteral(" ?"),
                   Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) == Msg::vbYes;
}

void frmAlimentosGrupo::K2_Enter(int& KeyAscii) {
    if (KeyAscii == 13) {
        FormularioABM::K2_Enter(KeyAscii);
        return;
    }
    SoloNumeros(KeyAscii);
}

// The printed list holds the rows the filtered list shows: names that begin with the text.
void frmAlimentosGrupo::P1_AbreInforme() {
    QString sql = Definicion().informe.consulta;
    QVariantList valores;
    if (!txtfiltro->text().isEmpty()) {
        sql += QStringLiteral(" AND Descripcion LIKE ? ESCAPE '!'");
        valores << Filtros::PatronEmpieza(txtfiltro->text());
    }
    sql += QStringLiteral(" ORDER BY Descripcion asc");
    RsInforme = AbreRecordset(sql, valores);
}

void frmAlimentosGrupo::txtFields_KeyPress(int Index, int& KeyAscii) {
    if (Index == 0) SoloNumeros(KeyAscii);
}

bool frmAlimentosGrupo::eventFilter(QObject* o, QEvent* e) {
    if (o == txtFields.value(0) && e->type() == QEvent::KeyPress) {
        int KeyAscii = Filtros::CodigoTecla(static_cast<QKeyEvent*>(e));
        if (KeyAscii < 0) return false;
        txtFields_KeyPress(0, KeyAscii);
        return KeyAscii == 0;
    }
    return FormularioABM::eventFilter(o, e);
}
