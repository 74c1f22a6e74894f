#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog: holds the user until a name and password are accepted, the user gives
// up, or four attempts have failed.
class frmLogin : public QDialog {
    Q_OBJECT
  public:
    explicit frmLogin(QWidget* parent = nullptr);

    QLineEdit* txtusuario = nullptr;
    QLineEdit* txtclave = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void cmdAceptar_Click();
    void cmdCancelar_Click();

    // The storage mode the build fixes (3 = remote); the login's load copies it into
    // CodigoEdicion.
    static void EstableceEdicion(int edicion);
    static int Edicion();
    // Failed attempts of the run (closing the dialog does not reset them).
    static int Intentos();
    // Tests: a new run.
    static void ReiniciaIntentos();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void Form_Load();
    void AbreVentanaPrincipal();
    QLabel* Image1 = nullptr;
};
