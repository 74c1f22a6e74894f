#pragma once
#include "core/database/recordset.h"

#include <QDate>
#include <QWidget>
#include <memory>

class FlexGrid;
class ListaCodigos;
class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;
struct FuenteRecordatorios;

// The appointment book: one professional's weekly schedule and one day at a time, laid
// out in slots with its bookings, and the day's reminders; booking a patient into a slot or
// at a typed time, attendance, cancellation, the next free slot, the receipt and the day
// list.
class frmTurnosNuevo : public QWidget {
    Q_OBJECT
  public:
    explicit frmTurnosNuevo(QWidget* parent = nullptr);
    ~frmTurnosNuevo() override;

    // Runs the load once (showing the window does it too).
    void Carga();

    // The screen's procedures.
    void IniciaGrillaTurnos();
    void ArmaGrillaTurnos();
    void IniciaGrillaHorarios();
    void CargaRecordatorios();
    void ModoEdicion(bool modo);
    void BuscaTurnoLibre();
    void TraePaciente(qint64 numero);
    bool ValidaDatos();
    void GrabaRegistro();
    void LimpiaCajas();
    void Comprobante();

    // Events.
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void cboPro_Click(int indice);
    void MV1_DateClick(const QDate& fecha);
    void Lista_DblClick();
    void XpBs1_Click();
    void XpBs4_Click();
    void txtnro_KeyPress(int& KeyAscii);
    void txtnro_LostFocus();
    void cmdBuscar_Click();
    void cmdPacientes_Click();
    void cmdAgregar_Click();
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void grdTurnos_Click();
    void grdTurnos_DblClick();
    void Option1_Click();
    void cmdAsistencia_Click();
    void cmdEliminar_Click();
    void cmdComprobante_Click();
    void cmdImprimir_Click();
    void cmdHorarios_Click();
    void cmdSobreturno_Click();
    void cmdSalir_Click();

    // The professional the box names, by the key of its entry (0 for none).
    qlonglong IdProfesional() const;

    // Controls.
    QGroupBox* FrameProfesionales = nullptr;
    ListaCodigos* cboPro = nullptr;
    QPushButton* XpBs1 = nullptr;
    QPushButton* XpBs2 = nullptr; // never shown, no action
    QPushButton* XpBs3 = nullptr; // never shown, no action
    QLabel* lbldia = nullptr;
    QLabel* lblTurnoLibre = nullptr;
    QGroupBox* FramePaciente = nullptr;
    QLineEdit* txtnro = nullptr;
    QPushButton* cmdBuscar = nullptr;
    QPushButton* cmdPacientes = nullptr;
    QLabel* lblPersona = nullptr;
    QLineEdit* txtObservaciones = nullptr;
    QGroupBox* FrameHorarios = nullptr;
    FlexGrid* Flex = nullptr;
    QGroupBox* FrameAsistencia = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* cmdAsistencia = nullptr;
    QPushButton* cmdComprobante = nullptr;
    QGroupBox* FrameFecha = nullptr;
    QCalendarWidget* MV1 = nullptr;
    QTimeEdit* DTHora = nullptr;
    QPushButton* XpBs4 = nullptr;
    QListWidget* Lista = nullptr;
    FlexGrid* grdTurnos = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdHorarios = nullptr;
    QPushButton* cmdSalir = nullptr;
    QPushButton* cmdSobreturno = nullptr; // never shown

    // Never shown: they carry data between the procedures.
    QListWidget* List1 = nullptr;       // one entry per schedule block, in the panel's order
    QComboBox* cboNumero = nullptr;     // each block's weekday number, as List1
    QLabel* lblFeriado = nullptr;       // "S" when the day last shown cannot be booked
    QComboBox* cboHora = nullptr;       // the time after each block's last slot, its minutes as data
    QLineEdit* txtIdPaciente = nullptr; // the receipt's patient, from the grid's row

    // Screen state.
    RsPtr RsHorariosDia, RsTurnosDia;
    bool HayHorarios = false;
    QString CampoClave;
    // The delete right ModoEdicion last applied; the day layout enables "&Eliminar" by it
    // (never while a booking is being entered).
    bool DerechoEliminar = true;
    bool Editando = false;

    // The booking being entered: the patient last found (his document box's text, empty for
    // none), the key taken by "&Nuevo" and, at "&Aceptar", what the save writes.
    QString PacienteElegido;
    qint32 IdRegistroNuevo = 0;
    QString HoraTurno;
    qint32 NumeroPaciente = 0;
    qint16 NroTurnoNuevo = 0;
    QString TipoTurno;

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Arma();
    // After the lookup or the quick add: the patient CodigoElegido names, when one does.
    void TomaCodigoElegido();
    bool cargado_ = false;
    bool descargado_ = false;
    QWidget* diasCalendario_ = nullptr; // the calendar's grid of days
    QDate fechaAlPulsar_;               // the calendar's day when the mouse was pressed on it
    std::shared_ptr<FuenteRecordatorios> recordatorios_; // what Lista's entries read
};
