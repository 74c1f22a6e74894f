#pragma once
#include "appointments/diaturnos.h"

#include <QDialog>
#include <QString>
#include <QVector>
#include <array>

class ListaCodigos;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The booking detail: the booking's own note and insurer and its patient's phone, birth
// date and insurer, from one row of the book's day grid. Opened modally; the save writes
// the booking and the patient together and hands back the row as the grid should show it.
class frmTurnosObservaciones : public QDialog {
    Q_OBJECT
  public:
    using Fila = std::array<QString, Turnos::ColumnasTurno>;

    explicit frmTurnosObservaciones(QWidget* parent = nullptr);

    // The load, from the book's row; errors reach the caller.
    void Carga(const Fila& fila);
    // After an accepted save: the row with its phone, insurer, age and note as saved.
    bool Grabado() const { return grabado_; }
    const Fila& FilaGrabada() const { return fila_; }

    void CargaObras();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void txtDoc_KeyPress(int& KeyAscii);

    QLabel* lblPaciente_2 = nullptr;
    QLineEdit* txtDoc = nullptr;
    QLineEdit* txtTelefono = nullptr;
    ListaCodigos* cboObra = nullptr; // the insurers' names, each carrying its IdObra
    QDateEdit* DT1 = nullptr;        // blank while the patient has no birth date
    QLineEdit* txtObservaciones = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    Fila fila_;
    bool grabado_ = false;
};
