/*
 * Asks for the paper orientation and prints the chart of another screen. That screen is looked up
 * by name at each use, through def_.abridor, so no pointer to it is kept between prints. Accepting
 * builds a page from the title and the drawing found at that moment, prints it, and closes the
 * dialog only if nothing failed.
 */
#include "core/screens/dialogograficaimp.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/escala.h"
#include "core/screens/grafico.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace ModZelt;

namespace {

// A place given in twips.
QRect Twips(int x, int y, int ancho, int alto) {
    return {Px(x), Px(y), Px(ancho), Px(alto)};
}

} // namespace

// The definition is moved into def_ before the body runs, so the names below must be read from
// def_, not from the parameter.
DialogoGraficaImp::DialogoGraficaImp(Definicion definicion, QWidget* parent)
    : QDialog(parent), def_(std::move(definicion)) {
    setObjectName(def_.nombre);
    setWindowTitle(QStringLiteral(" Imprimir Gráfica"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(fondo);
    setFixedSize(Px(5670), Px(1260));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips(120, 120, 4095, 975));
    Label1 = new QLabel(QStringLiteral(" Orientación de papel:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    Label1->setGeometry(Twips(240, 360, 2055, 255));
    Opt1 = new QRadioButton(QStringLiteral("Vertical"), Frame1);
    Opt1->setObjectName(QStringLiteral("Opt1"));
    Opt1->setGeometry(Twips(2520, 240, 1335, 255));
    // The two options share Frame1 as parent, which makes them exclusive: choosing one clears the
    // other, and Imprime need only ask Option1.
    Opt1->setChecked(true);
    Option1 = new QRadioButton(QStringLiteral("Horizontal"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(Twips(2520, 600, 1335, 255));

    botonAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    botonAceptar->setObjectName(def_.aceptar);
    botonAceptar->setGeometry(Twips(4320, 240, 1215, 375));
    botonCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    botonCancelar->setObjectName(def_.cancelar);
    botonCancelar->setGeometry(Twips(4320, 720, 1215, 375));
    // Buttons in a dialog are auto-default unless told otherwise; without this, Enter could press
    // one of them and start a print.
    for (QPushButton* b : {botonAceptar, botonCancelar})
        b->setAutoDefault(false);

    connect(botonAceptar, &QPushButton::clicked, this, [this] { Imprime(); });
    connect(botonCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

QString DialogoGraficaImp::TituloGrafico() const {
    QWidget* w = Ventanas::Busca(def_.abridor);
    // A screen that is closed or has no such box gives an empty title, and the print goes on.
    auto* titulo = w ? w->findChild<QLineEdit*>(QStringLiteral("txtTitulo")) : nullptr;
    return titulo ? titulo->text() : QString();
}

Informes::PaginaGrafica::Dibujo DialogoGraficaImp::DibujoGrafico() const {
    QWidget* w = Ventanas::Busca(def_.abridor);
    QPointer<Graficos::Grafico> grafico =
        w ? w->findChild<Graficos::Grafico*>(QStringLiteral("MSC1")) : nullptr;
    if (!grafico) return {};
    // The function holds a guarded pointer and tests it again when called, so a chart destroyed in
    // the meantime draws nothing instead of being reached through a dangling pointer.
    return [grafico](QPainter& p, const QRectF& caja) {
        if (grafico) grafico->Dibuja(p, caja);
    };
}

void DialogoGraficaImp::Imprime() {
    bool impreso = false;
    Protege([&] {
        Informes::PaginaGrafica pagina(def_.pagina);
        pagina.encabezado = TituloInformes;
        pagina.titulo = TituloGrafico();
        pagina.grafico = DibujoGrafico();
        pagina.ImprimeEnPredeterminada(Option1->isChecked() ? Informes::PaginaGrafica::Orientacion::Horizontal
                                                            : Informes::PaginaGrafica::Orientacion::Vertical);
        // Reached only when the print threw nothing; after an exception it stays false and the
        // dialog is not accepted.
        impreso = true;
    });
    if (impreso) accept();
}

void DialogoGraficaImp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred on the window that opened it, or on the screen.
    QRect sobre;
    if (QWidget* w = Ventanas::Busca(def_.abridor); w && w->isVisible())
        sobre = w->frameGeometry();
    else if (QScreen* s = screen())
        sobre = s->availableGeometry();
    // Done at each show, so a dialog moved by the user is centred again when reopened. Over a
    // frame of 800 by 600 at (100, 100), with centre (499, 399), a dialog of 378 by 84 goes to
    // (311, 358).
    if (!sobre.isEmpty()) move(sobre.center() - rect().center());
}
