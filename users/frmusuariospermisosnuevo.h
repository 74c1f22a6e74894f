#pragma once
#include "core/database/recordset.h"
#include "users/permisosgrilla.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

class FlexGrid;
class ListaCodigos;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The rights of one user on every module as a grid of pictures: a click swaps an applicable
// right between allowed and denied, "&Aceptar" stores the user's rights as shown, "&Imprimir"
// prints the rights of the chosen user or of every user. Each cell's state is a value of
// the screen; its picture is only drawn from it.
class frmUsuariosPermisosNuevo : public QWidget {
    Q_OBJECT
  public:
    explicit frmUsuariosPermisosNuevo(QWidget* parent = nullptr);
    ~frmUsuariosPermisosNuevo() override;

    // The state of a right cell (grid row from 1, right 0 to 4 for columns 2 to 6).
    PermisosGrilla::Estado EstadoCelda(int fila, int derecho) const;
    // The picture drawn for a state (the hidden pictures Image1, Image2 and Image3).
    static QPixmap Imagen(PermisosGrilla::Estado e);

    QGroupBox* Frame1 = nullptr;
    ListaCodigos* cboUsuario = nullptr;
    QComboBox* cboid = nullptr;
    QComboBox* cboPersona = nullptr;
    QLineEdit* txtnombre = nullptr;
    FlexGrid* Flex = nullptr;
    QPushButton* cmdGuardar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;

    void Form_Load();
    void cboUsuario_DropDown();
    void cboUsuario_Click();
    bool cboUsuario_Validate();
    void Flex_Click();
    void cmdGuardar_Click();
    void cmdImprimir_Click();
    void cmdSalir_Click();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void CargaUsuario();
    void IniciaGrillaPermisos();
    void CargaPermisos();
    // Draws the picture of the state into the grid's cell.
    void PintaCeldaPermiso(int fila, int derecho);
    void Elige(int indice);
    // The entry whose login name the list's text is, exactly; -1 for none.
    int EntradaEscrita() const;
    // A typed login name that is an entry loads that user, as a pick does.
    void EligeEscrito();
    void Graba();

    RsPtr RsUsuarios;
    RsPtr RsPermisosUsuario;
    QVector<PermisosGrilla::Fila> filas_; // one per grid row from 1
    int elegido_ = -1;                    // the list entry whose rights the grid shows
    bool cargado_ = false;
};
