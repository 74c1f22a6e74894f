#pragma once
#include <QDialog>
#include <QVector>

class ListaCodigos;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Quick add of a patient, with what an appointment needs. Opened modally; leaves the new
// patient's document number (as typed) in CodigoElegido, or "0" when nothing was added.
class frmPersonasRapido : public QDialog {
    Q_OBJECT
  public:
    explicit frmPersonasRapido(QWidget* parent = nullptr);

    // The largest value of the column plus 1, or 1 when the table has none.
    static int TraeNumeroHistoria(const QString& tabla, const QString& campo);

    QVector<QLineEdit*> txtFields; // 0 to 12; 0, 2, 4 and 7 are shown
    ListaCodigos* cboTipo = nullptr;
    QComboBox* cboSexo = nullptr;
    // The localities and insurers carry their ids as their keys.
    ListaCodigos* DcboLocalidad = nullptr;
    ListaCodigos* DcObra = nullptr;
    QDateEdit* DT1 = nullptr;
    QLabel* lblEdad = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void Form_Load();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void DT1_Change();

  protected:
    void CargaTiposDoc();
    void CargaLocalidades();
    void CargaObras();
    bool ValidaDatos();
    void GrabaRegistro();
    // The next document number into box 0, as the dialog's proposal.
    void ProponeNumero();
    // Whether box 0 still holds the proposal (a typed number is the user's).
    bool NumeroPropuesto() const;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QString NombreTabla, CampoClave, CampoHistoria;
    int UltimoCampo = 12;
    bool Agregando = false;
    bool TransaccionAbierta = false;
    bool guardado_ = false;
    QString propuesta_;
};
