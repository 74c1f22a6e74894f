#pragma once
// Layout checks of a screen as drawn: dark text, elements inside their frame, Tab order.
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace Prueba {

// Whether a widget, as drawn (its children included), shows dark text: a caption or
// a box text that a disabled frame greyed into the grey window would show none.
inline bool TextoOscuro(QWidget* w, const QRect& zona = QRect()) {
    if (!w) return false;
    const QImage img = w->grab(zona.isNull() ? QRect(QPoint(0, 0), w->size()) : zona).toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 110) return true;
    return false;
}

// The visible elements directly inside 'marco' lie within it and do not overlap, and each
// caption is shown whole. Empty when all is well, else what is wrong.
inline QString FallaDisposicion(QWidget* marco) {
    QList<QWidget*> visibles;
    for (QWidget* w : marco->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(marco) && !w->isWindow()) visibles << w;
    for (QWidget* w : visibles) {
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty() && l->pixmap().isNull()) {
            // A wrapped caption needs the height of its lines, any other its width.
            const bool cortado =
                l->wordWrap() ? l->heightForWidth(l->width()) > l->height()
                              : l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width();
            if (cortado) return QStringLiteral("cortado: ") + l->text();
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            if (b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 8 >
                b->width())
                return QStringLiteral("cortado: ") + b->text();
        if (!marco->rect().contains(w->geometry()))
            return QStringLiteral("fuera: %1 (%2,%3 %4x%5 en %6x%7)")
                .arg(w->objectName())
                .arg(w->x())
                .arg(w->y())
                .arg(w->width())
                .arg(w->height())
                .arg(marco->width())
                .arg(marco->height());
        for (QWidget* o : visibles)
            if (o != w && !(o->geometry() & w->geometry()).isEmpty())
                return QStringLiteral("encima: ") + w->objectName() + QStringLiteral(" / ") + o->objectName();
    }
    return {};
}

// The names of the elements that Tab visits from 'desde', in order (a list or a date picker
// once, by its own name), up to 'cuantos'.
inline QStringList OrdenTab(QWidget* desde, int cuantos) {
    QStringList r;
    QWidget* ventana = desde->window();
    ventana->activateWindow();
    if (!QTest::qWaitForWindowActive(ventana)) return {QStringLiteral("<ventana inactiva>")};
    desde->setFocus(Qt::OtherFocusReason);
    for (int i = 0; r.size() < cuantos && i < 4 * cuantos; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w) return r << QStringLiteral("<sin foco>");
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            w = w->parentWidget();
        if (r.isEmpty() || r.last() != w->objectName()) r << w->objectName(); // a date's sections
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return r;
}

} // namespace Prueba
