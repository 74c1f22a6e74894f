/*
 * Builds a small fixed-size window that shows the text held in ModZelt::MensajeServidor and closes
 * with one button. The constructor places the controls by hand, converting its measures with Px,
 * and calls Form_Load last, because that fills and centres the text box made before it. The text
 * is read at construction, so MensajeServidor must be set before the dialog is created.
 */
#include "core/shell/frmmensaje.h"
#include "core/screens/ubica.h"

#include "core/base/modzelt.h"
#include "core/platform/imagenes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

namespace {
// Converts twips to pixels at 15 to the pixel, rounding to the nearest: 22 gives 29 / 15 = 1 and
// 23 gives 30 / 15 = 2.
constexpr int Px(int twips) {
    return (twips + 7) / 15;
}

// The note picture of the window's top right corner.
QPixmap PictureObservaciones() {
    return ModZelt::Lienzo(32, [&](QPainter& g) {
        g.setPen(QPen(QColor(0x80, 0x60, 0x00), 1.5));
        g.setBrush(QColor(0xFF, 0xF2, 0xA8));
        g.drawRect(QRectF(5.5, 3.5, 21, 25));
        g.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.2));
        // Four ruled lines, at y = 10, 14, 18 and 22, inside the sheet.
        for (int y = 10; y <= 23; y += 4)
            g.drawLine(QPointF(9, y), QPointF(23, y));
    });
}
} // namespace

frmMensaje::frmMensaje(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmMensaje"));
    setWindowTitle(QStringLiteral(" Tavelo."));
    setFixedSize(Px(6885), Px(4545));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    Label1 = new QLabel(QStringLiteral("Mensaje del Sistema"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    QFont titulo(QStringLiteral("Arial"), 12);
    Label1->setFont(titulo);
    QPalette rojo = Label1->palette();
    rojo.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    Label1->setPalette(rojo);
    Label1->setGeometry(0, Px(120), width(), Px(360));

    ucImage1 = new QLabel(this);
    ucImage1->setObjectName(QStringLiteral("ucImage1"));
    ucImage1->setPixmap(PictureObservaciones());
    // Kept 8 pixels from the right edge: 459 - 8 - 32 puts the picture at x = 419.
    ucImage1->setGeometry(width() - Px(120) - 32, Px(60), 32, 32);

    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAcceptRichText(false);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFont(QFont(QStringLiteral("Arial"), 12));
    Text1->setGeometry(Px(120), Px(600), Px(6615), Px(3135));

    cmdImprimir = ModZelt::Boton(this, QStringLiteral("cmdImprimir"), QStringLiteral("&Aceptar"));
    cmdImprimir->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdImprimir->setGeometry((width() - Px(1215)) / 2, Px(3840), Px(1215), Px(375));
    cmdImprimir->setDefault(true);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmMensaje::cmdImprimir_Click);

    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());

    Form_Load();
}

void frmMensaje::Form_Load() {
    Text1->setPlainText(ModZelt::MensajeServidor);
    // The text is centred line by line, as the box showed it.
    QTextCursor c(Text1->document());
    // This has to follow setPlainText, which replaces the document's blocks. The alignment is
    // merged into each block, so its other settings are kept.
    c.select(QTextCursor::Document);
    QTextBlockFormat centrado;
    centrado.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(centrado);
    Text1->moveCursor(QTextCursor::Start);
}

// Ends the dialog with the Accepted result; closing it by its frame gives Rejected.
void frmMensaje::cmdImprimir_Click() {
    accept();
}
