#pragma once
#include "clinical/laboratorio.h"

#include <QWidget>
#include <functional>

class EditorCelda;
class FlexGrid;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The "Laboratorio" section of the clinical history: the sheet's frame Frame3 (date and
// observations, enabled in edit mode only), the results grid FlexAnalisis beside it with
// its in-cell editor txt, the legend of the two marks and the marked results txtAnormales.
// The screen around it keeps the sheet's number, patient and users, the list of sheets
// and the save.
class SeccionLaboratorio : public QWidget {
    Q_OBJECT
  public:
    explicit SeccionLaboratorio(QWidget* parent = nullptr);

    // Whether the sheet is being edited: the editor opens and commits only then.
    void EstableceEdicion(std::function<bool()> editando);
    void HabilitaMarco(bool habilitado);

    // Builds the grid from the catalogue: every active analysis under its group's header,
    // result "0", no mark. Errors reach the caller.
    void CargaAnalisis();
    // Fills the freshly built grid and the section's boxes with a stored sheet, the marks
    // by the catalogue's bounds of now, and returns the sheet's header row. A sheet no
    // longer stored raises.
    RsPtr SeleccionaCodigoLaboratorio(qint64 id);
    // Classifies one analysis row: its value cell coloured and its flag set.
    void EvaluaValor(int fila);
    // Commits the editor where it stands (the screen's "&Aceptar"): false when its text is
    // refused, so nothing is to be saved.
    bool ConfirmaEditor();
    void OcultaEditor();
    // Empty boxes, the date of today, the grid built again and the editor hidden.
    void Limpia();
    // The section's part of a save: the marked results' text built again into
    // txtAnormales, the date, the observations and the grid's results.
    void CompletaHoja(Laboratorio::Hoja& hoja);

    // The grid's rows below the column header, each as its column texts.
    QVector<QStringList> Filas() const;
    FlexGrid* Grilla() const { return FlexAnalisis; }
    EditorCelda* Editor() const { return editor_; }

  protected:
    QGroupBox* Frame3 = nullptr;
    QLabel* lblFecha = nullptr;
    QDateEdit* DT2 = nullptr;
    QLabel* lblObservaciones = nullptr;
    QPlainTextEdit* txtObservaciones = nullptr;
    QLabel* lblResultados = nullptr;
    FlexGrid* FlexAnalisis = nullptr;
    QLineEdit* txt = nullptr;
    QLabel* shpFuera = nullptr;
    QLabel* lblFuera = nullptr;
    QLabel* shpLimite = nullptr;
    QLabel* lblLimite = nullptr;
    QLabel* lblAnormales = nullptr;
    QPlainTextEdit* txtAnormales = nullptr;

    void AgregaFilaGrupo(int fila, const QString& grupo);
    void resizeEvent(QResizeEvent* e) override;

  private:
    void Dispone();
    // The bare grid: its columns and one empty row.
    void CargaVacia();
    bool EsCabecera(int fila) const;

    EditorCelda* editor_ = nullptr;
    std::function<bool()> editando_;
};
