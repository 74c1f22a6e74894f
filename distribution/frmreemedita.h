#pragma once
#include "core/screens/formularioabmpaciente.h"
#include "distribution/reemplazos.h"
#include "distribution/reemplazospaciente.h"

#include <optional>

class FlexGrid;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The patient's replacement lists: for one of the patient's composition tables (the list
// DG1, newest first), the table's foods (FlexAli); a click on a food lists the other foods
// of its replacement group in amounts of equal energy (FlexReem), and while editing a click
// on one ticks or unticks it. The ticks live in a working list (distribution/
// reemplazospaciente.h) that "&Aceptar" stores as the table's list (nReemplazos,
// nReemplazosDetalles) and "&Imprimir" prints. "&Equivalencias" opens the line
// household-measure editor of the stored list; the texts it stores come back here at the
// next activation.
class frmReemEdita : public FormularioABMPaciente {
    Q_OBJECT
  public:
    explicit frmReemEdita(QWidget* parent = nullptr);

    const ReemplazosPaciente::ListaTrabajo& Trabajo() const { return lista_; }

    void PreparaGrillaAlimentos();
    void PreparaGrillaReemplazos();
    void MarcaElegidos();
    void FlexAli_Click();
    void FlexReem_Click();
    void cmdEqui_Click();
    // Each activation after the editor was opened for the shown table: the texts it stored
    // go to the stored entries of the same food and replacement.
    void Form_Activate();

    FlexGrid* FlexAli = nullptr;
    FlexGrid* FlexReem = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;        // the tick
    QPlainTextEdit* Text2 = nullptr; // measures the food names' wrapped lines
    QPlainTextEdit* Text3 = nullptr; // measures the candidates'
    QPushButton* cmdEqui = nullptr;

  protected:
    void SeleccionaCodigo() override;
    void M1_HabilitaMarcos(bool modo) override;
    // No rights: the buttons follow the mode.
    void M2_AplicaPermisos(bool modo) override;
    void C2_VaciaCodigo() override {}
    bool E1_HayRegistro() override;
    void A0_CompletaCajas() override {}
    bool A1_Valida() override { return true; }
    // Header and rows replaced in one transaction, while the table shown is stored.
    void A2_Graba() override;
    void GE_Existe() override;
    bool P0_HayQueImprimir() override;
    void P1_AbreInforme() override;

  private:
    void Arma();
    // The table shown (Text1); none when it holds no number.
    std::optional<qint64> Tabla() const;
    // A row of either grid: the food, its amount and its name, sized to the name's wrapped
    // lines in the measuring box, and coloured.
    void EscribeFila(FlexGrid* g, int fila, qint64 idAlimento, const QString& cantidad,
                     const QString& descripcion, const QPlainTextEdit* medida);

    ReemplazosPaciente::ListaTrabajo lista_;
    // The food line whose candidates FlexReem lists, and the candidates.
    struct LineaElegida {
        qint64 idAlimento = 0;
        Decimal4 cantidad;
    };
    std::optional<LineaElegida> linea_;
    QVector<Reemplazos::Candidato> candidatos_;
    // The table the line editor was opened for.
    std::optional<qint64> editorTabla_;
};
