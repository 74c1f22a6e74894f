/*
 * Builds the common body of the password dialogs and runs their message boxes. A derived dialog
 * adds its boxes one by one, each moving the next position down, and then calls Termina once,
 * which creates the buttons below the last box; until then both button pointers are null.
 * Accepting is left to the derived class, which can use the helpers here to refuse, ask, save and
 * report. A refusal finds its box through CajaDe.
 */
#include "users/dialogoclave.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/screens/formularioabm.h"
#include "core/screens/ubica.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace ModZelt;

namespace {
constexpr int XEtiqueta = 16, AnchoEtiqueta = 140, AnchoCaja = 150, Alto = 21;
}

DialogoClave::DialogoClave(const QString& nombre, const QString& titulo, const QString& idUsuario,
                           const QString& usuario, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      idUsuario_(idUsuario), usuario_(usuario) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    setModal(true);
}

DialogoClave::~DialogoClave() = default;

QLineEdit* DialogoClave::AgregaCaja(const QString& nombre, const QString& etiqueta) {
    auto* l = new QLabel(etiqueta, this);
    // The first three letters of the box's name are replaced: "txtClave" would give "lblClave".
    l->setObjectName(QStringLiteral("lbl") + nombre.mid(3));
    l->setGeometry(XEtiqueta, y_, AnchoEtiqueta, Alto);
    auto* t = new QLineEdit(this);
    t->setObjectName(nombre);
    t->setGeometry(XEtiqueta + AnchoEtiqueta, y_, AnchoCaja, Alto);
    t->setEchoMode(QLineEdit::Password);
    t->setAlignment(Qt::AlignCenter);
    // One "*" per character, whatever the style's own mask.
    t->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    t->setFont(f);
    t->installEventFilter(this);
    // Rows are 31 pixels apart, so the boxes stand at 16, 47, 78 and so on.
    y_ += Alto + 10;
    return t;
}

void DialogoClave::Termina() {
    // 16 * 2 + 140 + 150 = 322 pixels; the buttons then start at 65 and 167, 12 pixels apart
    // around the middle.
    const int ancho = XEtiqueta * 2 + AnchoEtiqueta + AnchoCaja;
    const int yBotones = y_ + 6;
    cmdAceptar = Boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    cmdCancelar = Boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"));
    const int anchoBoton = 90;
    cmdAceptar->setGeometry(ancho / 2 - anchoBoton - 6, yBotones, anchoBoton, 25);
    cmdCancelar->setGeometry(ancho / 2 + 6, yBotones, anchoBoton, 25);
    for (QPushButton* b : {cmdAceptar, cmdCancelar}) {
        // QDialog makes its push buttons auto-default, so without this Enter in a box would press
        // one of them.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    setFixedSize(ancho, yBotones + 25 + 14);
    // Needs the size fixed just above, since the centring uses it.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void DialogoClave::cmdCancelar_Click() {
    reject();
}

void DialogoClave::Rechaza(const Contrasenas::Rechazo& r) {
    Mensaje(r.mensaje, Msg::vbCritical, QStringLiteral("Error"));
    if (QLineEdit* c = CajaDe(r.caja)) c->setFocus();
}

bool DialogoClave::ConfirmaGuardar() {
    return Mensaje(Contrasenas::TextoPregunta(), Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) ==
           Msg::vbYes;
}

QString DialogoClave::Guarda(const QString& confirma) {
    return Contrasenas::GuardaClave(static_cast<qint64>(FormularioABM::ValorNumerico(idUsuario_)), confirma,
                                    usuario_);
}

void DialogoClave::Guardada() {
    Mensaje(Contrasenas::TextoGuardada(), Msg::vbInformation, TituloMensajes);
}

bool DialogoClave::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (auto* t = qobject_cast<QLineEdit*>(o)) {
            // After the focus change settles, so a mouse click does not undo the selection.
            QTimer::singleShot(0, t, [t] { SeleccionaTexto(t); });
            // Selects at once as well. The delayed call has the box as its context, so it is
            // dropped if the box is destroyed first.
            SeleccionaTexto(t);
        }
    return QDialog::eventFilter(o, e);
}
