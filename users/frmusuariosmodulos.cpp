/*
 * Maintains the rows of UsuariosModulos on top of the generic record screen: a definition lists
 * the table, key and boxes, and the overrides replace single steps of its search, save and delete.
 * A search takes its number from txtCodigo, while a save takes the module from box 0. The save
 * also adds rows to UsuariosPermisos through G3_Ejecuta, so that the module is paired with the
 * users already there. The constructor rearranges the controls the base class has built.
 */
#include "users/frmusuariosmodulos.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/vigencia.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

namespace {

const QString TituloSistema = QStringLiteral("Mensaje del Sistema");

DefinicionABM DefinicionModulos() {
    DefinicionABM d;
    d.titulo = QStringLiteral("Módulos de Sistema");
    d.ancho = 9315;
    d.alto = 5355;
    d.tabla = QStringLiteral("UsuariosModulos");
    d.campoClave = QStringLiteral("IdModulo");
    // One box a row; the constructor lines the captions up.
    d.cajas = {CajaABM::De(" Código de Módulo:", "IdModulo", "N").Ancho(1000),
               CajaABM::De(" Descripción :", "Nombre", "C").Fila(1).Ancho(5000),
               CajaABM::De(" Nombre del Módulo :", "Origen", "C").Fila(2).Ancho(3500),
               CajaABM::De(" Nombre del Menu :", "Menues", "C").Fila(3).Ancho(3500),
               CajaABM::De(" Muestra Guardar :", "MuestraGuardar", "N").Fila(4).Ancho(350),
               CajaABM::De(" Muestra Editar :", "MuestraEditar", "N").Fila(5).Ancho(350),
               CajaABM::De(" Muestra Eliminar :", "MuestraEliminar", "N").Fila(6).Ancho(350),
               CajaABM::De(" Muestra Imprimir :", "MuestraImprimir", "N").Fila(7).Ancho(350),
               CajaABM::De(" Muestra Ver :", "MuestraVer", "N").Fila(8).Ancho(350)};
    for (auto& c : d.cajas)
        c = c.Negrita();
    // Its messages carry the program's own title, the delete's error the usual one.
    d.titulos.grabado = QString();
    d.titulos.seleccioneBorrar = QString();
    return d;
}

// Modules are found by a whole number; any other code finds none.
std::optional<qlonglong> Numero(const QString& texto) {
    // Blanks at the ends are dropped, so " 12 " gives 12; an empty text, "12a" or "1.5" leaves ok
    // false and gives no number.
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

// Returning true from an event filter stops the event there, so the watched control gets no key
// presses; other events pass.
class SinTeclas : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::KeyPress; }
};

} // namespace

frmUsuariosModulos::frmUsuariosModulos(QWidget* parent) : FormularioABM(DefinicionModulos(), parent) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The base class has already created the grid, the filter and their labels, so they are hidden
    // here, not left out.
    for (QWidget* w : {static_cast<QWidget*>(Grilla), static_cast<QWidget*>(MarcoFiltro),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(lbltotal)})
        w->hide();

    QFont negrita = font();
    negrita.setBold(true);
    lblCodigo->setText(QStringLiteral(" Código de Módulo:"));
    const QFontMetrics fn(negrita);
    // The caption is measured as bold text, with 8 pixels to spare, and the code box starts 4
    // pixels after it.
    const int anchoCodigo = fn.horizontalAdvance(lblCodigo->text()) + 8;
    lblCodigo->setGeometry(8, 8, anchoCodigo, 21);
    txtCodigo->setGeometry(8 + anchoCodigo + 4, 8, Px(1000), 21);

    // Captions in one column, each box beside its caption.
    int anchoEtiqueta = 0;
    // The widest caption sets the width of the column, so this loop must end before the next one
    // places anything.
    for (QLabel* l : lblLabels) {
        l->setFont(negrita);
        anchoEtiqueta = std::max(anchoEtiqueta, fn.horizontalAdvance(l->text()) + 8);
    }
    for (int i = 0; i < txtFields.size(); ++i) {
        // Ubica is given twips, so the pixel positions are converted, while the box width is
        // already in twips. Rows are 27 pixels apart: row 0 is at 20 and row 4 at 20 + 4 * 27 =
        // 128.
        Ubica(lblLabels[i], txtFields[i], static_cast<int>(Twips(10)), static_cast<int>(Twips(20 + i * 27)),
              static_cast<int>(Twips(anchoEtiqueta)), Definicion().cajas[i].ancho);
        // Boxes 4 to 8 are the five flags, one character each. The index follows the order of
        // d.cajas, so a box inserted before them shifts this limit, the loop in cmdAceptar_Click
        // and the legend's row.
        if (i >= 4) {
            auto* t = static_cast<QLineEdit*>(txtFields[i]);
            t->setMaxLength(1);
            t->setAlignment(Qt::AlignCenter);
        }
    }
    lblLeyenda = new QLabel(QStringLiteral("0 = Oculta        1 = Muestra"), Frame1);
    lblLeyenda->setObjectName(QStringLiteral("Label2"));
    lblLeyenda->setFont(negrita);
    // Level with row 6, the middle one of the flag rows 4 to 8, and to the right of the flag
    // boxes.
    lblLeyenda->setGeometry(10 + anchoEtiqueta + Px(350) + 30, 20 + 6 * 27, 260, 21);
    cboSis = new QComboBox(Frame1);
    cboSis->setObjectName(QStringLiteral("cboSis"));
    cboSis->hide();
    // The combo is the filter's parent, so both are destroyed together.
    cboSis->installEventFilter(new SinTeclas(cboSis));

    int bx = 8;
    cmdAgregar->setText(QStringLiteral("A&gregar"));
    cmdModificar->setText(QStringLiteral("&Modificar"));
    cmdVisualiza->show();
    for (QPushButton* b : {cmdAgregar, cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdImprimir,
                           cmdVisualiza, cmdSalir}) {
        b->setGeometry(bx, 6, Px(1065), Px(375));
        bx += Px(1065) + 4;
    }
}

// The two groups are always opposite: accept and cancel work only in edit mode, the rest only
// outside it. The code box belongs to the second group, so the search key cannot be changed in the
// middle of an edit.
void frmUsuariosModulos::M3_HabilitaControles(bool modo) {
    cmdAceptar->setEnabled(modo);
    cmdCancelar->setEnabled(modo);
    for (QPushButton* b : {cmdAgregar, cmdModificar, cmdEliminar, cmdImprimir, cmdVisualiza, cmdSalir})
        b->setEnabled(!modo);
    txtCodigo->setEnabled(!modo);
}

bool frmUsuariosModulos::E1_HayRegistro() {
    // Box 0 holds the module number, so when it is empty no module is on the screen.
    if (!Caja(0).isEmpty()) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation);
    txtCodigo->setFocus();
    return false;
}

// The question names no module.
bool frmUsuariosModulos::D2_Confirma() {
    return Mensaje(QStringLiteral("Confirma eliminación del registro?"), Msg::vbYesNo + Msg::vbQuestion) ==
           Msg::vbYes;
}

// Builds its key from the same box as B1_Borra, so the row looked for is the row that the delete
// names.
void frmUsuariosModulos::BE_Existe() {
    ExigeFila(NombreTabla, CampoClave, ValorClave(txtCodigo->text()));
}

void frmUsuariosModulos::B1_Borra() {
    Ejecuta(QStringLiteral("DELETE FROM UsuariosModulos WHERE IdModulo = ?"),
            {ValorClave(txtCodigo->text())});
}

void frmUsuariosModulos::B2_Informa() {
    Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation);
}

void frmUsuariosModulos::cmdImprimir_Click() {}

void frmUsuariosModulos::cmdAceptar_Click() {
    try {
        // Only the number boxes are checked; an empty flag means shown.
        for (int i = 4; i <= 8; ++i)
            if (Caja(i).isEmpty()) PoneCaja(i, QStringLiteral("1"));
        // The flags are filled in first, so an empty one reaches this check as 1.
        if (!VN_Numeros()) return;
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e));
        return;
    }
    try {
        GrabaRegistro();
    } catch (const std::exception& e) {
        // Rolled back: the screen stays in edit mode with what was typed.
        Mensaje(QStringLiteral("Error en la Módulo GrabaRegistro") + QLatin1Char('\n') + DescripcionError(e),
                Msg::vbCritical);
        return;
    }
    // Outside the save's try block, so a failure while leaving edit mode is not reported as a
    // failed save.
    Protege([this] { ModoEdicion(false); });
}

void frmUsuariosModulos::G3_Ejecuta(const QString& sentencia) {
    // Inside the save's transaction: the module and its per-user rows stand or fall together.
    FormularioABM::G3_Ejecuta(sentencia);
    // Box 0 and not txtCodigo: a module being added has its number only in the record's own box.
    const QVariant modulo = ValorClave(Caja(0));
    // The table has a row for each pair of user and module, hence DISTINCT. A user with no row at
    // all is not found here and gets none.
    const RsPtr usuarios = AbreRecordset(QStringLiteral(
        "SELECT DISTINCT IdUsuario FROM UsuariosPermisos WHERE IdUsuario IS NOT NULL ORDER BY IdUsuario"));
    for (usuarios->MoveFirst(); !usuarios->Eof(); usuarios->MoveNext()) {
        const QVariant usuario = usuarios->Valor(QStringLiteral("IdUsuario"));
        // A modified module may come from the main window's buttons, without pairs: only
        // the missing ones are added.
        if (Modificando &&
            ValorUnico(QStringLiteral("SELECT COUNT(*) FROM UsuariosPermisos WHERE IdUsuario = ? "
                                      "AND IdModulo = ?"),
                       {usuario, modulo})
                    .toLongLong() > 0)
            continue;
        // When adding, the pair is inserted without looking for it first. Only the two keys are
        // named, so other columns take whatever the table gives by default.
        Ejecuta(QStringLiteral("INSERT INTO UsuariosPermisos (IdUsuario, IdModulo) VALUES (?, ?)"),
                {usuario, modulo});
    }
    usuarios->Cierra();
}

bool frmUsuariosModulos::S1_HayCodigo() {
    // A code of blanks passes this test; S2_LeeRegistro then finds no number in it.
    if (!txtCodigo->text().isEmpty()) return true;
    Mensaje(QStringLiteral("Ingrese Código"), Msg::vbExclamation, TituloSistema);
    txtCodigo->setFocus();
    return false;
}

RsPtr frmUsuariosModulos::S2_LeeRegistro() {
    const auto n = Numero(txtCodigo->text());
    // A null pointer stands for a code that is not a whole number, and no query is run for it.
    if (!n) return nullptr;
    return AbreRecordset(QStringLiteral("SELECT * FROM UsuariosModulos WHERE IdModulo = ?"), {*n});
}

void frmUsuariosModulos::S4_NoEncontrado() {
    Mensaje(QStringLiteral("Código no se encuentra"), Msg::vbExclamation, TituloSistema);
    // Clears the boxes so that the module shown before does not remain under a code that was not
    // found.
    LimpiaCajas();
}
