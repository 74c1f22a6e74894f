/*
 * Keeps a pick-only combo box and its optional hidden twin aligned by index: Llena fills both from
 * the same row, and Numero reads the key from the twin.
 */
#include "reports/listaregistros.h"

#include <QKeyEvent>

ListaRegistros::ListaRegistros(const QString& nombre, const QString& nombreClaves, QWidget* padre)
    : QComboBox(padre) {
    setObjectName(nombre);
    if (!nombreClaves.isEmpty()) {
        claves_ = new QComboBox(padre);
        claves_->setObjectName(nombreClaves);
        claves_->hide();
        // activated reports user picks only; code that calls setCurrentIndex has to move the twin
        // itself.
        connect(this, &QComboBox::activated, this, [this](int i) { claves_->setCurrentIndex(i); });
    }
}

void ListaRegistros::Llena(const RsPtr& rs, const TextoFila& texto, const QString& columnaClave) {
    clear();
    if (claves_) claves_->clear();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        addItem(texto(*rs));
        if (claves_) claves_->addItem(rs->Texto(columnaClave));
    }
    // Adding the first entry to an empty combo box selects it, so the selection is cleared
    // afterwards.
    setCurrentIndex(-1);
    if (claves_) claves_->setCurrentIndex(-1);
}

qint64 ListaRegistros::Numero() const {
    if (!claves_ || claves_->currentIndex() < 0) return 0;
    return claves_->currentText().trimmed().toLongLong();
}

void ListaRegistros::showPopup() {
    if (alDesplegar) alDesplegar();
    QComboBox::showPopup();
}

void ListaRegistros::keyPressEvent(QKeyEvent* e) {
    // Arrows and Enter carry no printable text and still reach QComboBox.
    if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}
