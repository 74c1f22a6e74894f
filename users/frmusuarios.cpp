#include "users/frmusuarios.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/conexion.h"
#include "core/screens/escala.h"
#include "users/frmusuarios_clave.h"
#include "users/frmusuarios_clave_nueva.h"
#include "users/usuarios.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace ModZelt;

namespace {

DefinicionABM DefinicionUsuarios() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmusuarios");
    d.titulo = QStringLiteral(" Usuarios");
    d.ancho = 10650;
    d.alto = 7500;
    d.tabla = QStringLiteral("nUsuarios");
    d.campoClave = QStringLiteral("IdUsuario");
    d.tituloMarco = QStringLiteral("Usuarios");
    d.nombreLista = QStringLiteral("DgUsuarios");
    // One row each; the constructor places them (the name stands above the login name).
    d.cajas = {CajaABM::De("Código:", "IdUsuario", "N", 0, 1000),
               CajaABM::De("Nombre de Usuario:", "NombreUsuario", "C", 1, 2700),
               CajaABM::De("", "NivelUsuario", "C", 1, 300),
               CajaABM::De("Nombre:", "Nombre", "C", 2, 3600),
               CajaABM::De("Observaciones:", "Observaciones", "C", 2, 300),
               CajaABM::De("Nivel de Usuario:", "Categoria", "C", 3, 2200),
               CajaABM::De("Matrícula:", "Matricula", "C", 4, 1500)};
    d.cajas[2].oculta = d.cajas[4].oculta = d.cajas[5].oculta = true;
    d.requeridas = {0, 1, 3};
    // The password column never leaves the database for the list or the boxes.
    d.consultaLista =
        QStringLiteral("SELECT IdUsuario, Nombre, NombreUsuario, Categoria, Matricula FROM nUsuarios "
                       "WHERE IdUsuario <> 0 ORDER BY Nombre");
    d.consultaRegistro =
        QStringLiteral("SELECT IdUsuario, NombreUsuario, NivelUsuario, Nombre, Observaciones, "
                       "Categoria, Matricula FROM nUsuarios WHERE IdUsuario = ?");
    d.columnas = {{"Usuario", "IdUsuario", 765},
                  {"Nombre ", "Nombre", 2385},
                  {"Nombre Usuario", "NombreUsuario", 2685},
                  {"Nivel de Usuario", "Categoria", 2670},
                  {"Matrícula", "Matricula", 900}};
    d.campoFiltro = QStringLiteral("Nombre");
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el Usuario ");
    return d;
}

// Shared state a password dialog reads, emptied when it closes.
struct LiberaClave {
    ~LiberaClave() {
        if (RsGeneral) RsGeneral->Cierra();
        RsGeneral.reset();
        ClaveIngresada.fill(QLatin1Char(' '));
        ClaveIngresada.clear();
    }
};

} // namespace

frmusuarios::frmusuarios(QWidget* parent) : FormularioABM(DefinicionUsuarios(), parent) {
    cboCategoria = new QComboBox;
    cboCategoria->setObjectName(QStringLiteral("cboCategoria"));
    // The text can hold a stored category that is not in the list, but nothing is typed.
    cboCategoria->setEditable(true);
    cboCategoria->lineEdit()->setReadOnly(true);
    cboCategoria->setInsertPolicy(QComboBox::NoInsert);
    cboCategoria->addItems(Usuarios::Categorias());
    cboCategoria->setCurrentIndex(-1);
    ReemplazaCaja(5, cboCategoria);
    cboCategoria->installEventFilter(this);
    connect(cboCategoria, &QComboBox::activated, this, [this] { cboCategoria_Click(); });

    lblLabels[2]->hide();
    lblLabels[4]->hide();

    // Captions in one column, boxes beside them: code, name, login name, category,
    // registration number.
    const QFontMetrics fm(font());
    int anchoEtiqueta = 0;
    for (int i : {0, 1, 3, 5, 6})
        anchoEtiqueta = std::max(anchoEtiqueta, fm.horizontalAdvance(lblLabels[i]->text()) + 6);
    const int x = 10, xCaja = x + anchoEtiqueta;
    int y = 22;
    for (int i : {0, 3, 1, 5, 6}) {
        QWidget* caja = i == 5 ? static_cast<QWidget*>(cboCategoria) : txtFields[i];
        lblLabels[i]->setGeometry(x, y, anchoEtiqueta, 21);
        caja->setGeometry(xCaja, y, Px(Definicion().cajas[i].ancho), 21);
        y += 27;
    }
    const int xAviso = xCaja + Px(3600) + 16;
    lblAviso =
        new QLabel(QStringLiteral("Los usuarios de nivel administrativo no tienen acceso a los módulos "
                                  "de nutrición."),
                   Frame1);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    lblAviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAviso->setGeometry(xAviso, 22, Frame1->width() - xAviso - 10, 75);
    QPalette p = lblAviso->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0, 0));
    lblAviso->setPalette(p);
    MuestraMatricula(false);

    Label4->setText(QStringLiteral(" Que el campo Nombre contenga:"));
    const int anchoLabel4 = fm.horizontalAdvance(Label4->text()) + 6;
    Label4->setGeometry(Label4->x(), Label4->y(), anchoLabel4, Label4->height());
    txtfiltro->setGeometry(Label4->x() + anchoLabel4, txtfiltro->y(),
                           MarcoFiltro->width() - Label4->x() - anchoLabel4 - 8, txtfiltro->height());

    cmdContraseña = new QPushButton(QStringLiteral("&Contraseña"), PanelBotones);
    cmdContraseña->setObjectName(QStringLiteral("cmdContraseña"));
    cmdVisualiza->show();
    // Nine buttons in the bar: each as wide as its caption needs, at least the usual width.
    int bx = 8;
    for (QPushButton* b : {cmdAgregar, cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdImprimir,
                           cmdVisualiza, cmdContraseña, cmdSalir}) {
        const int ancho =
            std::max(Px(1000), b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 16);
        b->setGeometry(bx, 6, ancho, Px(375));
        bx += ancho + 4;
    }
    connect(cmdContraseña, &QPushButton::clicked, this, [this] { cmdContraseña_Click(); });
    connect(cmdVisualiza, &QPushButton::clicked, this, [this] { cmdVisualiza_Click(); });
}

void frmusuarios::MuestraMatricula(bool muestra) {
    lblLabels[6]->setVisible(muestra);
    txtFields[6]->setVisible(muestra);
}

// ---- Category ----

void frmusuarios::cboCategoria_Click() {
    MuestraMatricula(Usuarios::MuestraMatricula(cboCategoria->currentText()));
}

bool frmusuarios::cboCategoria_Validate() {
    const QString t = cboCategoria->currentText();
    if (t.isEmpty() || cboCategoria->findText(t, Qt::MatchExactly) >= 0) return true;
    Mensaje(QStringLiteral("Ingrese un valor de la lista"), Msg::vbInformation, TituloMensajes);
    return false;
}

bool frmusuarios::eventFilter(QObject* o, QEvent* e) {
    if (o == cboCategoria && e->type() == QEvent::FocusOut) {
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        // Leaving it for another control of the window; a message box or another window
        // taking the focus is no leaving.
        if ((motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason ||
             motivo == Qt::MouseFocusReason || motivo == Qt::OtherFocusReason) &&
            !cboCategoria_Validate())
            QTimer::singleShot(0, cboCategoria, [c = cboCategoria] { c->setFocus(); });
    }
    return FormularioABM::eventFilter(o, e);
}

// ---- Mode ----

void frmusuarios::ModoEdicion(bool modo) {
    FormularioABM::ModoEdicion(modo);
    if (CodigoEdicion != 3) return;
    // The remote mode keeps its users in the central service: here they are only shown.
    for (QPushButton* b : {cmdAgregar, cmdModificar, cmdEliminar, cmdImprimir, cmdVisualiza, cmdContraseña,
                           cmdAceptar, cmdCancelar})
        b->setEnabled(false);
}

void frmusuarios::M3_HabilitaControles(bool modo) {
    FormularioABM::M3_HabilitaControles(modo);
    cmdContraseña->setEnabled(!modo);
}

void frmusuarios::C2_VaciaCodigo() {
    FormularioABM::C2_VaciaCodigo();
    cboCategoria->setCurrentIndex(-1);
    cboCategoria->setEditText(QString());
}

void frmusuarios::N5_Foco() {
    txtFields[3]->setFocus();
}

bool frmusuarios::E1_HayRegistro() {
    if (Caja(0) != txtCodigo->text()) {
        Mensaje(QStringLiteral("Los Códigos para Modificar no coinciden."), Msg::vbInformation,
                TituloMensajes);
        txtCodigo->setFocus();
        return false;
    }
    return FormularioABM::E1_HayRegistro();
}

bool frmusuarios::D1_HayRegistro() {
    if (!FormularioABM::E1_HayRegistro()) return false;
    if (!Usuarios::UsuarioEnUso(ValorClave(Caja(0)).toLongLong())) return true;
    Mensaje(QStringLiteral("No se puede eliminar: el registro está en uso."), Msg::vbExclamation,
            TituloMensajes);
    return false;
}

// ---- Save ----

bool frmusuarios::A1_Valida() {
    PoneCaja(2, Usuarios::NivelDeCategoria(cboCategoria->currentText()));
    PoneCaja(5, cboCategoria->currentText());
    return ValidaDatos();
}

bool frmusuarios::V1_ClaveDuplicada() {
    if (!FormularioABM::V1_ClaveDuplicada()) return false;
    if (Caja(0).trimmed().isEmpty() || (!Agregando && !Modificando)) return true;
    // A modification may keep its own name, never take another user's.
    const qint64 propio = Modificando ? ValorClave(Caja(0)).toLongLong() : 0;
    if (!Usuarios::NombreUsuarioExiste(Caja(1), propio)) return true;
    Mensaje(QStringLiteral("El nombre de Usuario '") + Caja(1) + QStringLiteral("' ya existe."),
            Msg::vbCritical, QStringLiteral("Error"));
    txtFields[1]->setFocus();
    return false;
}

bool frmusuarios::V3_Resultado() {
    if (cboCategoria->findText(cboCategoria->currentText(), Qt::MatchExactly) >= 0 &&
        !cboCategoria->currentText().isEmpty())
        return true;
    Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(5) + QStringLiteral(". "), Msg::vbCritical,
            QStringLiteral("Error"));
    cboCategoria->setFocus();
    return false;
}

void frmusuarios::GrabaRegistro() {
    GrabaPasos();
}

void frmusuarios::G3_Ejecuta(const QString& sentencia) {
    // The user and every rights row stand or fall together.
    Transaccion t;
    Ejecuta(sentencia);
    Usuarios::GrabaDerechos(ValorClave(Caja(0)).toLongLong(), cboCategoria->currentText(), Agregando);
    t.Confirma();
}

void frmusuarios::cmdAceptar_Click() {
    try {
        if (!A1_Valida()) return;
        A2_Graba();
    } catch (const std::exception& e) {
        // Rolled back: the screen stays as it was, with everything typed.
        MuestraError(e);
        return;
    }
    Protege([this] {
        A3_RefrescaLista();
        A4_ModoNavegacion();
    });
}

void frmusuarios::A3_RefrescaLista() {
    if (!RsLista || !RsLista->Abierto()) return;
    const Recordset::Marcador marca = RsLista->Eof() || RsLista->Bof() ? 0 : RsLista->Bookmark();
    const bool agregado = Agregando;
    RefrescaLista();
    if (agregado)
        RsLista->MoveLast();
    else if (!RsLista->IrAMarcador(marca))
        return;
    if (RsLista->Posicion() >= 0) Grilla->selectRow(RsLista->Posicion());
}

// ---- Rows ----

void frmusuarios::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    const QString categoria = rs->Texto(QStringLiteral("Categoria"));
    cboCategoria->setCurrentIndex(cboCategoria->findText(categoria, Qt::MatchExactly));
    cboCategoria->setEditText(categoria);
    MuestraMatricula(Usuarios::MuestraMatricula(categoria));
}

void frmusuarios::K2_Enter(int& KeyAscii) {
    if (KeyAscii != 13) {
        SoloNumeros(KeyAscii);
        return;
    }
    KeyAscii = 0;
    if (ValorNumerico(txtCodigo->text()) != 0) SeleccionaCodigo();
}

// ---- Buttons ----

void frmusuarios::cmdImprimir_Click() {}

void frmusuarios::cmdVisualiza_Click() {
    Protege([this] {
        L4_AbreLista();
        L5_MuestraTotal();
    });
}

void frmusuarios::cmdContraseña_Click() {
    if (Caja(0).isEmpty()) {
        Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
        txtCodigo->setFocus();
        return;
    }
    Protege([this] {
        LiberaClave libera;
        RsGeneral =
            AbreRecordset(QStringLiteral("SELECT IdUsuario, ClaveAcceso FROM nUsuarios WHERE IdUsuario = ?"),
                          {ValorClave(Caja(0))});
        if (RsGeneral->RecordCount() > 0) RsGeneral->MoveFirst();
        // A user not saved yet has no row: reading its password fails, no dialog opens.
        ClaveIngresada = RsGeneral->Texto(QStringLiteral("ClaveAcceso")).trimmed();
        if (!ClaveIngresada.isEmpty()) {
            frmusuarios_clave dialogo(Caja(0), Caja(1), this);
            dialogo.exec();
        } else {
            frmusuarios_clave_nueva dialogo(Caja(0), Caja(1), this);
            dialogo.exec();
        }
    });
}
