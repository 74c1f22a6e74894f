#pragma once
#include "appointments/sobreturno.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The overbooking: the patient and the hour after one of the day's blocks. Opened modally
// by the book; it answers in SobreturnoAceptado, DocumentoSobreturno and HoraSobreturno.
class frmTurnosSobre : public QDialog {
    Q_OBJECT
  public:
    explicit frmTurnosSobre(QWidget* parent = nullptr);

    // The load: the book's day and, block by block in the book's order, the last slot and
    // its minutes; each gives one proposal, the first one chosen.
    void Carga(const QDate& dia, const QVector<Turnos::UltimoTurno>& ultimos);
    // The position of the accepted proposal, -1 before one was accepted.
    int Elegida() const { return elegida_; }

    void TraePaciente(qint64 numero, int tipo);
    void txtnro_KeyPress(int& KeyAscii);
    void txtnro_LostFocus();
    void txtHC_LostFocus();
    void cmdBuscar_Click();
    void cmdPacientes_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void Combo1_Click();
    // The patient the lookup or the quick add left in CodigoElegido, when there is one.
    void TomaCodigoElegido();

    QLabel* lbldia = nullptr;
    QLabel* lblHora = nullptr;
    QComboBox* Combo1 = nullptr; // the proposals; shown only when the day has several blocks
    QLineEdit* txtnro = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QPushButton* cmdPacientes = nullptr;
    QLabel* lblPersona = nullptr;
    QLineEdit* txtHC = nullptr; // never shown
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // The patient found last (his document, eight digits); empty while none is chosen.
    QString PacienteElegido;

  protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    int elegida_ = -1;
};
