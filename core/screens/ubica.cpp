/*
 * Makes and places the small widgets that screens are built from: captions, frames, date pickers,
 * buttons and coloured bands. Positions and sizes come in as twips and Px turns them into pixels,
 * while Ubica answers in twips again so that its result can be the x of the next call. Colours go
 * through each widget's palette, except the blue frame's, which uses a style sheet. The builders
 * return plain pointers, and a parent, when one is given, owns the new widget.
 */
#include "core/screens/ubica.h"

#include "core/screens/escala.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace ModZelt {

namespace {
constexpr int kAltoLinea = 21; // pixels of one line of text (caption, line box)
} // namespace

void LegibleDeshabilitado(QWidget* w) {
    if (!w) return;
    QPalette p = w->palette();
    // Only the three text roles are copied from the active to the disabled group, so backgrounds
    // keep their usual disabled look.
    for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, p.color(QPalette::Active, rol));
    w->setPalette(p);
}

int Ubica(QLabel* etiqueta, QWidget* control, int x, int y, int anchoEtiqueta, int ancho, int alto) {
    const int px = Px(x), py = Px(y);
    int a = Px(anchoEtiqueta);
    // The width is measured with the caption's current text and font, plus 6 spare pixels, so both
    // must be set before this call.
    if (anchoEtiqueta <= 0)
        a = etiqueta ? etiqueta->fontMetrics().horizontalAdvance(etiqueta->text()) + 6 : 0;
    if (etiqueta) {
        etiqueta->setGeometry(px, py, a, kAltoLinea);
        LegibleDeshabilitado(etiqueta);
    }
    if (control) {
        control->setGeometry(px + a, py, Px(ancho), alto > 0 ? Px(alto) : kAltoLinea);
        LegibleDeshabilitado(control);
    }
    // Added up in pixels and converted once: px 10, a caption of 80 and a control of 100 give
    // pixel 190. Without a control the result is the caption's right edge.
    return static_cast<int>(Twips(px + a + (control ? Px(ancho) : 0)));
}

void PintaFondo(QWidget* w, const QColor& color) {
    if (!w) return;
    // A child widget does not paint its window colour unless it fills its background; without this
    // the parent would show through.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

QLabel* BandaTitulo(const QString& texto, const QString& nombre, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    // Keeps a title that contains markup characters from being shown as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0x53, 0x87, 0xA6)); // &HA68753
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    LegibleDeshabilitado(l);
    return l;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

QGroupBox* MarcoAzul(QWidget* padre, const char* nombre, const QString& titulo) {
    auto* g = new QGroupBox(titulo, padre);
    g->setObjectName(QString::fromLatin1(nombre));
    // Only the frame's own caption: the captions inside keep their colour.
    g->setStyleSheet(QStringLiteral("QGroupBox#%1 { color: #0000FF; }").arg(g->objectName()));
    return g;
}

QDateEdit* SelectorFecha(const char* nombre, QWidget* padre) {
    auto* d = new QDateEdit(QDate::currentDate(), padre);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    return b;
}

QPushButton* BotonImagen(QWidget* padre, const QString& nombre, const QIcon& icono, const QString& ayuda) {
    auto* b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setIcon(icono);
    b->setToolTip(ayuda);
    return b;
}

} // namespace ModZelt
