#pragma once
#include "core/database/recordset.h"

#include <QComboBox>
#include <functional>

// A list whose entries are only picked (typed characters are discarded), with a hidden
// twin holding each entry's record number at the same position: picking an entry selects
// the twin's entry there, and the twin's selected text is the number a print reads.
class ListaRegistros : public QComboBox {
    Q_OBJECT
  public:
    // Without a twin's name the list has none.
    ListaRegistros(const QString& nombre, const QString& nombreClaves, QWidget* padre);
    QComboBox* Claves() const { return claves_; }

    // Empties both lists and fills them from the rows: each entry's text and the key column.
    // Nothing is selected afterwards.
    using TextoFila = std::function<QString(const Recordset& fila)>;
    void Llena(const RsPtr& rs, const TextoFila& texto, const QString& columnaClave);
    // The twin's selected entry as a number; 0 when none is selected.
    qint64 Numero() const;

    // Runs just before the list drops down (a list read again at every drop-down).
    std::function<void()> alDesplegar;
    void showPopup() override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QComboBox* claves_ = nullptr;
};
