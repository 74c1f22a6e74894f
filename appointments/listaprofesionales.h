#pragma once
#include "core/screens/listacodigos.h"

class QComboBox;

// A professional picked by name, with its hidden twin: a list of the same entries' keys in
// the same order, whose text follows the name shown, so that it is the key a save writes
// ("" for none; a stored key no entry holds any more stays shown).
class ListaProfesionales : public ListaCodigos {
    Q_OBJECT
  public:
    // The twin, named 'nombreClaves', belongs to 'pantalla' and is never shown.
    ListaProfesionales(const QString& nombre, const QString& nombreClaves, QWidget* pantalla);
    QComboBox* Claves() const { return claves_; }

  private:
    void Sigue();
    QComboBox* claves_ = nullptr;
};
