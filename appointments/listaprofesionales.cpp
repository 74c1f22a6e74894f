/*
 * Keeps a hidden combo box of keys in step with the visible list of names. Changes of choice, text
 * or rows all lead to Sigue, which compares the keys, refills them if needed and then sets the
 * current one.
 */
#include "appointments/listaprofesionales.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

ListaProfesionales::ListaProfesionales(const QString& nombre, const QString& nombreClaves, QWidget* pantalla)
    : ListaCodigos(nombre, pantalla) {
    claves_ = new QComboBox(pantalla);
    claves_->setObjectName(nombreClaves);
    claves_->setEditable(true);
    claves_->setInsertPolicy(QComboBox::NoInsert);
    claves_->hide();
    connect(this, &QComboBox::activated, this, &ListaProfesionales::Sigue);
    connect(this, &QComboBox::currentIndexChanged, this, &ListaProfesionales::Sigue);
    connect(this, &QComboBox::editTextChanged, this, &ListaProfesionales::Sigue);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ListaProfesionales::Sigue);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ListaProfesionales::Sigue);
    connect(model(), &QAbstractItemModel::modelReset, this, &ListaProfesionales::Sigue);
}

void ListaProfesionales::Sigue() {
    // Silences the twin while it is refilled, so its listeners don't see half-built contents.
    const QSignalBlocker quieta(claves_);
    bool iguales = claves_->count() == count();
    for (int i = 0; iguales && i < count(); ++i)
        iguales = claves_->itemText(i) == itemData(i).toString();
    if (!iguales) {
        claves_->clear();
        for (int i = 0; i < count(); ++i)
            claves_->addItem(itemData(i).toString());
    }
    const QString clave = Clave();
    // A key without an entry gives index -1, yet the next line still writes it as text, so a
    // stored key isn't lost.
    claves_->setCurrentIndex(clave.isEmpty() ? -1 : claves_->findText(clave));
    claves_->setEditText(clave);
}
