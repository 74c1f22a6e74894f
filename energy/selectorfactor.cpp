/*
 * Builds a modal dialog around a grid of boxed labels and clickable factors, and hands the chosen
 * factor back through a pointer. The constructor makes the empty grid, the link group and the
 * button; a derived class then fills the grid through Celda, Encabezado and Enlace and calls
 * Termina last. A click on a link writes the value and accepts, while the button rejects and
 * writes nothing.
 */
#include "energy/selectorfactor.h"

#include "core/screens/enlaces.h"
#include "core/screens/escala.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ModZelt;

SelectorFactor::SelectorFactor(const QString& nombre, const QString& titulo, QWidget* parent)
    : QDialog(parent) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    tabla_ = new QGridLayout;
    // The gaps between the cells are the window's background, which puts the links back.
    tabla_->setSpacing(3);
    v->addLayout(tabla_);
    grupo_ = new GrupoEnlaces(this);
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    // Keeps the dialog from taking this button as its default, which Enter would press.
    cmdAceptar->setAutoDefault(false);
    cmdAceptar->setFixedSize(Px(1095), Px(375));
    connect(cmdAceptar, &QPushButton::clicked, this, &SelectorFactor::cmdAceptar_Click);
}

QLabel* SelectorFactor::Celda(const QString& texto, int fila, int columna, int filas, int columnas,
                              int ancho) {
    auto* l = new QLabel(texto, this);
    // Plain text keeps characters such as < in a cell from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::Box);
    l->setMargin(3);
    l->setAlignment(Qt::AlignCenter);
    // A positive width gives a wrapped, left-aligned cell of exactly that width; 0 leaves the text
    // centred and the width to the grid.
    if (ancho > 0) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFixedWidth(ancho);
    }
    tabla_->addWidget(l, fila, columna, filas, columnas);
    return l;
}

QLabel* SelectorFactor::Encabezado(const QString& texto, int columna, int columnas) {
    QLabel* l = Celda(texto, 0, columna, 1, columnas);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

EtiquetaEnlace* SelectorFactor::Enlace(const QString& nombre, const QString& texto, Decimal4 valor,
                                       Decimal4* destino, int fila, int columna) {
    auto* e = new EtiquetaEnlace(texto, this);
    e->setObjectName(nombre);
    e->setFrameShape(QFrame::Box);
    e->setMargin(3);
    e->setAlignment(Qt::AlignCenter);
    // A text 50 pixels wide gets 50 * 6 / 5 + 16 = 76.
    e->setMinimumWidth(fontMetrics().horizontalAdvance(texto) * 6 / 5 + 16); // room for the bold form
    tabla_->addWidget(e, fila, columna);
    grupo_->Agrega(e);
    enlaces_.append(e);
    // The value is copied into the handler but destino is kept as a pointer, so its target must
    // outlive the dialog's clicks. It is written before accept(), so the caller finds it set when
    // exec() returns.
    connect(e, &EtiquetaEnlace::Click, this, [this, valor, destino] {
        *destino = valor;
        accept();
    });
    return e;
}

void SelectorFactor::Termina() {
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(cmdAceptar);
    // The cast relies on the constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(fila);
    // Freezes the size from the present contents, so cells added afterwards would not enlarge the
    // window.
    setFixedSize(sizeHint());
}

void SelectorFactor::cmdAceptar_Click() {
    reject();
}
