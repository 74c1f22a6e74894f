#pragma once
#include "core/database/recordset.h"
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The settings dialog: the practice's data, the main window's background text and the
// report heading (DatosEmpresa row 1).
class frmOpciones : public QWidget {
    Q_OBJECT
  public:
    explicit frmOpciones(QWidget* parent = nullptr);
    ~frmOpciones() override;

    QTabWidget* SSTab1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // Box i's text (boxes 14 and 15 are multi-line).
    QString TextoCaja(int i) const;
    void EstableceTextoCaja(int i, const QString& texto);
    QWidget* Caja(int i) const { return cajas_[i]; }

    void cmdAceptar_Click();
    void cmdCancelar_Click();

    static constexpr int UltimoCampo = 17;

  private:
    void Form_Load();
    QWidget* cajas_[UltimoCampo + 1] = {};
    QString NombreTabla;
    QString CampoClave;
    RsPtr rs_;
};
