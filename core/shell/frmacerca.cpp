/*
 * Builds the About dialog in one pass: the constructor places every control at positions given in
 * twips and converted by Px, then Form_Load writes the version into lblVersion. Later positions
 * are worked out from the sizes of the dialog and the band, so those sizes must be set before the
 * controls that depend on them. The controls are children of the dialog or of its band and are
 * freed with it. The Aceptar button ends the dialog through accept().
 */
#include "core/shell/frmacerca.h"
#include "core/screens/ubica.h"

#include "core/screens/escala.h"
#include "core/shell/dibujos.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QVersionNumber>

using namespace ModZelt;

namespace {
// y is taken in pixels, already converted, while the side margins are converted here. The width is
// read from padre at the time of the call, so padre must have its final size by then.
QFrame* LineaGrabada(QWidget* padre, int y) {
    auto* l = new QFrame(padre);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    l->setGeometry(Px(120), y, padre->width() - Px(240), 2);
    return l;
}
} // namespace

QString frmacerca::TextoVersion(int mayor, int menor, int revision) {
    // Each arg() fills the lowest-numbered marker still left, so the order of the calls fixes the
    // order of the numbers.
    return QStringLiteral(" %1.%2.%3").arg(mayor).arg(menor).arg(revision);
}

QString frmacerca::TextoVersionPrograma() {
    // Parsing stops at the first part that is not a number, and absent parts count as zero: "2.4"
    // gives " 2.4.0" and an empty application version gives " 0.0.0".
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return TextoVersion(v.majorVersion(), v.minorVersion(), v.microVersion());
}

frmacerca::frmacerca(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmacerca"));
    setWindowTitle(QStringLiteral(" Acerca de Tavelo"));
    // Set before any control is made, because the text box, the engraved lines and the band all
    // take their measures from width() and height().
    setFixedSize(Px(3975), Px(4950));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Dibujos::ColorVB(0xE0E0E0));
    setPalette(pal);

    txttexto = new QPlainTextEdit(this);
    txttexto->setObjectName(QStringLiteral("txttexto"));
    txttexto->setGeometry(Px(120), Px(120), width() - Px(240), Px(1900));
    txttexto->setReadOnly(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    txttexto->setFont(f);
    txttexto->setStyleSheet(QStringLiteral("QPlainTextEdit { color: blue; background: white; }"));
    txttexto->setPlainText(
        QStringLiteral("Ordavia\n\nSistema de gestión para consultorios de nutrición clínica.\n\n"
                       "Pacientes, dietas, antropometría, historia clínica y turnos.\n\n"
                       "Desarrollado por el equipo de Tavelo."));
    QTextCursor c(txttexto->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignCenter);
    c.mergeBlockFormat(centro);

    LineaGrabada(this, Px(2140));

    auto* Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Px(360), Px(2300), Px(720), Px(720));
    // The icon holds a single 64 x 64 picture; asking for the label's size lets QIcon scale it
    // down when the label is smaller.
    Picture1->setPixmap(Dibujos::IconoPrograma().pixmap(Picture1->size()));
    auto* ucImage1 = new QLabel(this);
    ucImage1->setObjectName(QStringLiteral("ucImage1"));
    ucImage1->setGeometry(Px(1500), Px(2200), Px(1900), Px(1000));
    ucImage1->setAlignment(Qt::AlignCenter);
    // The logo is asked for as a square with the label's height as its side; the label is wider
    // than that and centres it.
    ucImage1->setPixmap(Dibujos::Logo(QSize(ucImage1->height(), ucImage1->height())));

    QFont negrita(QStringLiteral("Tahoma"));
    negrita.setPointSizeF(8.25);
    negrita.setBold(true);
    const QString gris = QStringLiteral("background: #C0C0C0;");
    auto* Label1 = new QLabel(QStringLiteral("Versión:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Px(360), Px(3380), Px(1500), Px(300));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(negrita);
    Label1->setStyleSheet(gris);
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(Px(1900), Px(3380), Px(1700), Px(300));
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setFont(negrita);
    lblVersion->setStyleSheet(gris);

    LineaGrabada(this, Px(3840));

    auto* banda = new QWidget(this);
    banda->setObjectName(QStringLiteral("Picture2"));
    // The band takes everything from 4000 twips down to the lower edge, so it follows a change of
    // the dialog's height.
    banda->setGeometry(0, Px(4000), width(), height() - Px(4000));
    banda->setAutoFillBackground(true);
    QPalette pb = banda->palette();
    pb.setColor(QPalette::Window, Dibujos::ColorVB(0x808080));
    banda->setPalette(pb);
    Command1 = Boton(banda, QStringLiteral("Command1"), QStringLiteral("&Aceptar"));
    // Half of the space left over goes on each side. In twips the left margin is (3975 - 1215) / 2
    // = 1380. The band's geometry has to be set first, or its width and height would not be the
    // final ones.
    Command1->setGeometry((banda->width() - Px(1215)) / 2, (banda->height() - Px(375)) / 2, Px(1215),
                          Px(375));
    connect(Command1, &QPushButton::clicked, this, &frmacerca::Command1_Click);

    // With a parent the placing is left to Qt. Without one the dialog is centred on the primary
    // screen's available area, which leaves out task bars; if there is no screen it is not moved.
    if (!parent)
        if (QScreen* s = QApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
    // Comes last because Form_Load writes to lblVersion, which is null until the constructor has
    // created it.
    Form_Load();
}

void frmacerca::Form_Load() {
    lblVersion->setText(TextoVersionPrograma());
}

void frmacerca::Command1_Click() {
    accept();
}
