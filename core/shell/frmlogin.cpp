/*
 * Asks for user name and password, has them checked and leads either to the main window or to the
 * end of the program. cmdAceptar_Click picks the check by edition; both checks leave their verdict
 * in the shared flag IngresoValido, which is read afterwards. The edition and the count of refused
 * attempts live at file level, so they outlast the dialog. EstableceEdicion must run before the
 * dialog is created, because Form_Load copies the edition once, during construction.
 */
#include "core/shell/frmlogin.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"
#include "core/shell/chequea.h"
#include "core/shell/dibujos.h"
#include "core/shell/frmprincipal.h"
#include "core/shell/frmsplash.h"
#include "core/shell/remoto.h"
#include "core/shell/salida.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

using namespace ModZelt;

namespace {
int edicionCompilada = 0;
// Counts refusals across dialogs; creating a new one does not clear it, only ReiniciaIntentos
// does.
int intentosFallidos = 0;

// The password box shows "*" for each character, whatever the style's own mask.
class Asteriscos : public QProxyStyle {
  public:
    // Only the mask character is replaced; other hints go on to the underlying style, so the box
    // otherwise looks like its neighbour.
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        if (h == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, const QRect& r) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setGeometry(r);
    QFont f(QStringLiteral("Arial"), 9);
    f.setItalic(true);
    l->setFont(f);
    // The transparent background lets the gradient painted by paintEvent show behind the text.
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return l;
}

QLineEdit* Caja(QWidget* padre, const QString& nombre, const QRect& r) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setGeometry(r);
    t->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Tahoma"), 9);
    f.setBold(true);
    t->setFont(f);
    return t;
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, const QRect& r) {
    // Qualified because this overload, which adds geometry and font, builds on the ModZelt one of
    // the same name.
    QPushButton* b = ModZelt::Boton(padre, nombre, texto);
    b->setGeometry(r);
    QFont f(QStringLiteral("Tahoma"), 8.25);
    f.setBold(true);
    b->setFont(f);
    // Enter belongs to the dialog (it accepts), whichever control has the focus.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}
} // namespace

void frmLogin::EstableceEdicion(int edicion) {
    edicionCompilada = edicion;
}
int frmLogin::Edicion() {
    return edicionCompilada;
}
int frmLogin::Intentos() {
    return intentosFallidos;
}
void frmLogin::ReiniciaIntentos() {
    intentosFallidos = 0;
}

frmLogin::frmLogin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Inicio de Sesión ..."));
    setFixedSize(Px(5295), Px(2160));
    setModal(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image2"));
    Image1->setGeometry(Px(150), Px(300), Px(900), Px(900));
    Image1->setPixmap(Dibujos::LlaveLogin(Image1->size()));

    const int xEtiqueta = Px(1110), xCaja = Px(3440);
    Etiqueta(this, QStringLiteral("Label1"), QStringLiteral(" Nombre de Usuario:"),
             QRect(xEtiqueta, Px(300), xCaja - xEtiqueta, Px(315)));
    Etiqueta(this, QStringLiteral("Label2"), QStringLiteral(" Contraseña:"),
             QRect(xEtiqueta, Px(780), xCaja - xEtiqueta, Px(315)));
    txtusuario = Caja(this, QStringLiteral("txtusuario"), QRect(xCaja, Px(300), Px(1575), Px(315)));
    txtclave = Caja(this, QStringLiteral("txtclave"), QRect(xCaja, Px(780), Px(1575), Px(315)));
    // The first user's name, as the set-up proposes it, shows whole: in the box's bold 9
    // points it needs a few pixels more than the 1575 twips, and both boxes take them.
    {
        // Describes the box to the style much as QLineEdit does when it lays itself out, so that
        // the style can tell how much of the width its frame leaves for text.
        QStyleOptionFrame o;
        o.initFrom(txtusuario);
        o.rect = txtusuario->rect();
        o.lineWidth = txtusuario->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, txtusuario);
        const int sitio =
            txtusuario->style()->subElementRect(QStyle::SE_LineEditContents, &o, txtusuario).width() -
            2 * 2; // the box's own margin each side
        // The pixels missing for the name, measured in the font Caja has already set. If the text
        // needs 112 and 99 are free, both boxes grow by 13 to the right; zero or less leaves them
        // alone.
        const int falta =
            txtusuario->fontMetrics().horizontalAdvance(QStringLiteral("ADMINISTRADOR")) - sitio;
        if (falta > 0)
            for (QLineEdit* t : {txtusuario, txtclave})
                t->resize(t->width() + falta, t->height());
    }
    txtclave->setEchoMode(QLineEdit::Password);
    auto* asteriscos = new Asteriscos;
    // setStyle() does not take ownership, so the dialog is made the parent and frees the style.
    asteriscos->setParent(this);
    txtclave->setStyle(asteriscos);
    cmdAceptar = Boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"),
                       QRect(Px(2400), Px(1500), Px(1215), Px(375)));
    cmdCancelar = Boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"),
                        QRect(Px(3780), Px(1500), Px(1215), Px(375)));
    setTabOrder(txtusuario, txtclave);
    setTabOrder(txtclave, cmdAceptar);
    setTabOrder(cmdAceptar, cmdCancelar);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmLogin::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmLogin::cmdCancelar_Click);
    // Each box selects its whole text when it gets the focus.
    for (QLineEdit* t : {txtusuario, txtclave})
        t->installEventFilter(this);

    if (QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    Ventanas::Registra(this);
    // Runs during construction, so the edition and the decimal separator are settled before the
    // user can press a button.
    Form_Load();
}

void frmLogin::Form_Load() {
    // Narrowed to eight bits, so only editions from 0 to 255 come through unchanged.
    CodigoEdicion = static_cast<std::uint8_t>(edicionCompilada);
    LeeComaDecimal();
}

void frmLogin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Drawn over the whole dialog at each repaint, before the shadows, which it would otherwise
    // cover.
    p.drawPixmap(0, 0, Dibujos::FondoLogin(size()));
    // The boxes' dark shadows, 120 twips to the right and below.
    for (QLineEdit* t : {txtusuario, txtclave})
        p.fillRect(t->geometry().translated(Px(120), Px(120)), Dibujos::ColorVB(0x404040));
}

bool frmLogin::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (auto* t = qobject_cast<QLineEdit*>(o))
            QMetaObject::invokeMethod(t, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(o, e);
}

void frmLogin::keyPressEvent(QKeyEvent* e) {
    // Both Enter keys are handled here and not passed on, so the sign-in runs once; the remaining
    // keys keep QDialog's behaviour.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdAceptar_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frmLogin::cmdAceptar_Click() {
    // Set before the check, so it holds the typed name even when the attempt is refused.
    NombreUsuarioActual = txtusuario->text();
    const QString usuario = txtusuario->text();
    const QString clave = txtclave->text();
    // Edition 3 is checked by ChequeaMySQL and the others by Chequea. The two differ on an
    // exception: here the code continues to the verdict below and may count the attempt, while
    // edition 3 returns early.
    if (CodigoEdicion != 3) {
        try {
            Chequea(usuario, clave);
        } catch (const std::exception& e) {
            // The dialog goes on with IngresoValido as the check left it.
            MuestraError(e);
        }
    } else {
        try {
            ChequeaMySQL(usuario, clave);
        } catch (const std::exception& e) {
            // Not answered: no access-log row, not counted, the dialog stays.
            MuestraError(e);
            return;
        }
        // Reached once the check has returned normally, before the verdict is looked at, so the
        // call is made for accepted and refused names alike.
        RegistraAcceso(QStringLiteral("Entrada"), QString());
    }

    if (IngresoValido) {
        AbreVentanaPrincipal();
        return;
    }
    // Tested before the count goes up: the first three refusals show the message and raise it to
    // 3, and the fourth ends the program without that message.
    if (intentosFallidos >= 3) {
        SalePrograma();
        return;
    }
    Mensaje(QStringLiteral("Nombre de Usuario o Contraseña no válidos."), Msg::vbCritical,
            QStringLiteral("Inicio de Sesión"));
    // The user name gets the focus with its text selected, so typing replaces it; the password box
    // keeps its contents.
    txtusuario->setFocus();
    txtusuario->selectAll();
    ++intentosFallidos;
}

void frmLogin::AbreVentanaPrincipal() {
    // Unload the dialog and the splash window, then show the main window.
    hide();
    done(QDialog::Accepted);
    // Looked up by object name; when no splash window is registered the cast gives null and this
    // step is skipped.
    if (auto* splash = qobject_cast<frmSplash*>(Ventanas::Busca(QStringLiteral("frmSplash")))) {
        // deleteLater() only takes effect once control is back in the event loop, so the timer is
        // stopped first and cannot fire in between.
        splash->Timer1->stop();
        splash->hide();
        splash->deleteLater();
    }
    // Opened inside Protege, after the dialog has finished and the splash is hidden, so neither is
    // left over the main window.
    Protege([&] { Ventanas::Abre<frmPrincipal>(); });
}

void frmLogin::cmdCancelar_Click() {
    // Clears the verdict before leaving, so no code that runs during the exit finds an earlier
    // success still set.
    IngresoValido = false;
    SalePrograma();
}
