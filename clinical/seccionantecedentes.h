#pragma once
#include "clinical/antecedentes.h"

#include <QGroupBox>

class FlexGrid;
class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The "Antecedentes" section of the clinical history (frame Frame1): the tree of groups,
// the checklist of the opened group and the opened group's text. It has no edit mode:
// everything can be used whenever it is shown, and the screen's "&Aceptar" saves it whole.
class SeccionAntecedentes : public QGroupBox {
    Q_OBJECT
  public:
    explicit SeccionAntecedentes(QWidget* parent = nullptr);

    // The load steps, in order: the tree, an empty checklist, the patient's background,
    // the marks. Errors reach the caller.
    void Carga(qint64 paciente);
    // Keeps the text box's text in its slot, then writes the background (one
    // transaction). Errors reach the caller with the state kept.
    void Graba(qint64 paciente);

    const EstadoAntecedentes& Estado() const { return estado_; }

  protected:
    QTreeWidget* tvTreeView = nullptr;
    FlexGrid* Flex = nullptr;
    QLabel* lblObse = nullptr;
    QPlainTextEdit* txtObse = nullptr;

    void CargaArbolAntecedentes();
    void PreparaGrillaPatologias();
    void CargaPatologias(qint64 grupo);
    void SeleccionaHistoria(qint64 paciente);
    void MarcaPatologias();

    void tvTreeView_NodeClick(QTreeWidgetItem* nodo);
    void Flex_Click();
    void txtObse_LostFocus();

    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    EstadoAntecedentes estado_;
};
