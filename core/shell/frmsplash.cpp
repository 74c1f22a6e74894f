/*
 * Shows the start window and lets a timer lead the user from it into the login. The constructor
 * builds the picture and its caption, centres the window, registers it with Ventanas and ends in
 * Form_Load, which copies the primary screen's size into the shared ModZelt values and starts the
 * timer. The first tick refuses a second copy or opens the modal login, and enLogin_ keeps further
 * ticks out meanwhile.
 */
#include "core/shell/frmsplash.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/screens/escala.h"
#include "core/shell/dibujos.h"
#include "core/shell/frmlogin.h"
#include "core/shell/instancia.h"
#include "core/shell/salida.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

using namespace ModZelt;

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Px(6750), Px(4500));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(width() - Px(5880) - 5, 5, Px(5880), Px(3600));
    Image1->setPixmap(Dibujos::FondoSplash(Image1->size()));
    Image1->setScaledContents(true);

    Label3 = new QLabel(QStringLiteral("Ordavia"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(Image1->geometry().x(), Image1->geometry().y() + Image1->height() / 2 - 30,
                        Image1->width(), 60);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAttribute(Qt::WA_TranslucentBackground);
    QFont f(QStringLiteral("Tahoma"), 18);
    f.setBold(true);
    Label3->setFont(f);
    Label3->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(700);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - rect().center());
    }
    Ventanas::Registra(this);
    Form_Load();
}

void frmSplash::Form_Load() {
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        AnchoPantallaPx = float(s->size().width());
        AltoPantallaPx = float(s->size().height());
    }
    Timer1->start();
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor azul = Dibujos::ColorVB(0xA96634);
    const QRect img = Image1->geometry();
    p.fillRect(QRect(0, 0, img.x(), height()), azul);
    p.fillRect(QRect(0, img.bottom() + 1, width(), height() - img.bottom() - 1), azul);
    p.setPen(QPen(Dibujos::ColorVB(0x808080), 5));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the inset of 2.5 keeps all 5 pixels of the border inside
    // the window.
    p.drawRect(QRectF(2.5, 2.5, width() - 5, height() - 5));
}

// The timer keeps repeating, so a login that closes while the splash still exists is offered again
// on the next tick.
void frmSplash::Timer1_Timer() {
    // A tick while the login of an earlier tick is open does nothing.
    if (enLogin_) return;
    // Set before anything is shown, and left set when a second copy is refused, so later ticks do
    // not repeat the message.
    enLogin_ = true;
    if (OtraCopiaCorriendo()) {
        // TituloMensajes is still empty here.
        Mensaje(QStringLiteral("Ordavia se encuentra corriendo "), Msg::vbCritical, TituloMensajes);
        SalePrograma();
        return;
    }
    // The dialog runs its own event loop, in which both windows can be destroyed. QPointer turns
    // null then, so the delete does nothing and no member of a dead splash is written.
    QPointer<frmSplash> yo(this);
    QPointer<frmLogin> login = new frmLogin();
    login->exec();
    // A successful login or the exit may have unloaded both windows already.
    delete login.data();
    if (yo) enLogin_ = false;
}
