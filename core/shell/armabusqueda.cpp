/*
 * Lays out a lookup dialog from top to bottom: title band, grid, filter frame, total line and
 * button band. Each part takes its position from the pixel geometry of the one above, so the order
 * of the blocks matters. The function connects no signals and leaves the title and the filter
 * caption empty; the caller does both through the returned pointers. The widgets belong to the
 * dialog, so those pointers last only as long as it does.
 */
#include "armabusqueda.h"

#include "../screens/escala.h"
#include "dibujos.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>

using namespace ModZelt;

ControlesBusqueda ArmaBusqueda(QDialog* d, int anchoTwips, int altoTwips, int anchoGrillaTwips) {
    ControlesBusqueda c;
    // The size must be fixed first, because the margin, the title band and the button band are all
    // computed from the dialog's width and height.
    d->setFixedSize(Px(anchoTwips), Px(altoTwips));
    d->setModal(true);
    d->setAutoFillBackground(true);
    QPalette pal = d->palette();
    pal.setColor(QPalette::Window, Dibujos::ColorVB(0xC0C0C0));
    d->setPalette(pal);
    // Centres the grid: a dialog 600 pixels wide with a grid of 560 leaves 20 on each side. The
    // frame, the total line and the buttons keep to the same margin.
    const int margen = (d->width() - Px(anchoGrillaTwips)) / 2;

    c.lbl = new QLabel(d);
    c.lbl->setObjectName(QStringLiteral("lbl"));
    c.lbl->setTextFormat(Qt::PlainText);
    c.lbl->setGeometry(0, 0, d->width(), Px(400));
    c.lbl->setAlignment(Qt::AlignCenter);
    QFont verdana(QStringLiteral("Verdana"), 9);
    verdana.setBold(true);
    c.lbl->setFont(verdana);
    c.lbl->setAutoFillBackground(true);
    QPalette pl = c.lbl->palette();
    pl.setColor(QPalette::Window, Dibujos::ColorVB(0xA68753));
    pl.setColor(QPalette::WindowText, Qt::white);
    c.lbl->setPalette(pl);

    c.DG2 = new QTableView(d);
    c.DG2->setObjectName(QStringLiteral("DG2"));
    c.DG2->setGeometry(margen, Px(480), Px(anchoGrillaTwips), Px(3135));
    c.DG2->verticalHeader()->setDefaultSectionSize(Px(255));

    c.Frame1 = new QGroupBox(QStringLiteral("Filtro"), d);
    c.Frame1->setObjectName(QStringLiteral("Frame1"));
    // QRect::bottom() is top + height - 1, so a grid at 32 with height 209 reports 240, and the
    // gap is one pixel less than Px(60).
    c.Frame1->setGeometry(margen, c.DG2->geometry().bottom() + Px(60), Px(anchoGrillaTwips), Px(1000));
    c.Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1 { color: blue; font-weight: bold; }"));
    c.lblLabels_1 = new QLabel(c.Frame1);
    c.lblLabels_1->setObjectName(QStringLiteral("lblLabels_1"));
    c.lblLabels_1->setTextFormat(Qt::PlainText);
    c.lblLabels_1->setGeometry(Px(120), Px(280), Px(1300), Px(300));
    c.txtFields_1 = new QLineEdit(c.Frame1);
    c.txtFields_1->setObjectName(QStringLiteral("txtFields_1"));
    // Starts at 1440 and gives up 1560 of the frame's width, which leaves 120 free at the right,
    // the same inset as the caption has at the left.
    c.txtFields_1->setGeometry(Px(1440), Px(260), c.Frame1->width() - Px(1560), Px(315));
    c.txtFields_1->setAlignment(Qt::AlignCenter);
    QFont arial(QStringLiteral("Arial"), 9);
    arial.setBold(true);
    c.txtFields_1->setFont(arial);
    c.Option1 = new QRadioButton(QStringLiteral("Buscar al principio"), c.Frame1);
    c.Option1->setObjectName(QStringLiteral("Option1"));
    c.Option1->setGeometry(Px(120), Px(640), Px(2200), Px(300));
    c.Option2 = new QRadioButton(QStringLiteral("Buscar en cualquier parte"), c.Frame1);
    c.Option2->setObjectName(QStringLiteral("Option2"));
    c.Option2->setGeometry(Px(2400), Px(640), Px(2700), Px(300));
    // Radio buttons with the same parent exclude each other, so checking this one is enough to
    // define the starting mode.
    c.Option1->setChecked(true);

    QFont negrita = d->font();
    negrita.setBold(true);
    const int yTotal = c.Frame1->geometry().bottom() + Px(60);
    c.Label1 = new QLabel(QStringLiteral("Total de Registros:"), d);
    c.Label1->setObjectName(QStringLiteral("Label1"));
    c.Label1->setFont(negrita);
    c.Label1->setGeometry(margen, yTotal, Px(1800), Px(300));
    c.lbltotal = new QLabel(QStringLiteral("0"), d);
    c.lbltotal->setObjectName(QStringLiteral("lbltotal"));
    c.lbltotal->setFont(negrita);
    c.lbltotal->setGeometry(margen + Px(1850), yTotal, Px(1200), Px(300));

    auto* banda = new QWidget(d);
    banda->setObjectName(QStringLiteral("Picture1"));
    const int yBanda = yTotal + Px(360);
    banda->setGeometry(0, yBanda, d->width(), d->height() - yBanda);
    banda->setAutoFillBackground(true);
    QPalette pb = banda->palette();
    pb.setColor(QPalette::Window, Dibujos::ColorVB(0x808080));
    banda->setPalette(pb);
    c.cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), banda);
    c.cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    c.cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), banda);
    c.cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    // Centres the buttons in the band but at most Px(120) below its top. With 8 for that limit and
    // buttons 25 high, a band of 45 gives min(8, 10) = 8 and one of 35 gives 5; a band lower than
    // the buttons gives 0.
    const int yBoton = qMin(Px(120), qMax(0, banda->height() - Px(375)) / 2);
    c.cmdCancelar->setGeometry(banda->width() - margen - Px(1215), yBoton, Px(1215), Px(375));
    // 2500 is two button widths of 1215 plus a gap of 70, so this button stands just left of
    // cmdCancelar.
    c.cmdAceptar->setGeometry(banda->width() - margen - Px(2500), yBoton, Px(1215), Px(375));
    // In the dialog's coordinates, the lower edge of the buttons, not of the band, which runs on
    // to the bottom of the dialog.
    c.abajo = yBanda + yBoton + Px(375);

    if (QScreen* s = QApplication::primaryScreen())
        d->move(s->availableGeometry().center() - d->rect().center());
    return c;
}
