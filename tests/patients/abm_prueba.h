#pragma once
// Helpers shared by the tests of the record-maintenance screens.
#include "core/database/modzelt.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace AbmPrueba {

inline QString Caja(QWidget* f, int i) {
    QWidget* w = f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i));
    if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    return QStringLiteral("<sin caja>");
}

inline void Escribe(QWidget* f, int i, const QString& texto) {
    QWidget* w = f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i));
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(texto);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        t->setPlainText(texto);
}

inline bool Habilitado(QWidget* f, const QString& nombre) {
    QWidget* w = f->findChild<QWidget*>(nombre);
    return w && w->isEnabled();
}

// Enabled as the user meets it: the widget and every container up to the window.
inline bool Usable(QWidget* f, const QString& nombre) {
    QWidget* w = f->findChild<QWidget*>(nombre);
    return w && w->isEnabledTo(f) && f->isEnabled();
}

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

// Types a key into the code box and presses Enter.
inline void CargaCodigo(QWidget* f, const QString& codigo) {
    auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"));
    c->setText(codigo);
    QTest::keyClick(c, Qt::Key_Return);
}

// Clicks a row of the list in its first visible column.
inline void ClicFila(QWidget* f, const QString& lista, int fila) {
    auto* g = f->findChild<QTableView*>(lista);
    QVERIFY(g);
    int columna = 0;
    while (g->isColumnHidden(columna))
        ++columna;
    const QRect r = g->visualRect(g->model()->index(fila, columna));
    QVERIFY(r.isValid());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

inline int FilasLista(QWidget* f, const QString& lista) {
    return f->findChild<QTableView*>(lista)->model()->rowCount();
}

// The rights of one screen: a permission row as the login reads them.
inline void Derechos(const QString& origen, const QVariant& guardar, const QVariant& editar,
                     const QVariant& eliminar, const QVariant& imprimir) {
    ModZelt::RsPermisos = std::make_shared<Recordset>();
    ModZelt::RsPermisos->AbreDesdeDatos({QStringLiteral("Origen"), QStringLiteral("Menues"),
                                         QStringLiteral("Guardar"), QStringLiteral("Editar"),
                                         QStringLiteral("Eliminar"), QStringLiteral("Imprimir"),
                                         QStringLiteral("Ver")},
                                        {{origen, QString(), guardar, editar, eliminar, imprimir, 1}});
}

} // namespace AbmPrueba
