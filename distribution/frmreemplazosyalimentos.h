#pragma once
#include "core/database/recordset.h"

#include <QHash>
#include <QWidget>
#include <memory>

class FlexGrid;
class ListaCodigos;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidgetItem;
struct FuenteFilasAlimentos;

// The foods of the replacement groups: every food on the left with a tick column, the
// picked group's foods on the right with a removal mark. Ticked foods are added to the
// picked group, marked rows taken out, and "&Aceptar" stores the right-hand grid whole.
class frmReemplazosyAlimentos : public QWidget {
    Q_OBJECT
  public:
    explicit frmReemplazosyAlimentos(QWidget* parent = nullptr);
    ~frmReemplazosyAlimentos() override;

    void Form_Load();
    void CargaGruposReemplazo();
    void CargaGrillas();

    void cboReem_Click();
    void FlexAli_Click();
    void FlexEqui_Click();
    void XpBs1_Click(); // the group catalogue
    void XpBs2_Click(); // adds the ticked foods to the group
    void XpBs3_Click(); // removes the marked rows
    void XpBs4_Click(); // clears the ticks
    void XpBs5_Click(); // the verification dialog
    void txtfiltro_Change();
    void cmdAceptar_Click();
    void cmdImprimir_Click();
    void cmdSalir_Click();

    // The memberships of the grid, shown or hidden, in its order.
    QVector<std::pair<qint64, qint64>> Membresias() const;

    QLabel* Label2 = nullptr;
    FlexGrid* FlexAli = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cboFiltro = nullptr;
    QLineEdit* txtfiltro = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lbltotal = nullptr;
    QLabel* Label5 = nullptr;
    ListaCodigos* cboReem = nullptr;
    QPushButton* XpBs1 = nullptr;
    QLabel* Label1 = nullptr;
    FlexGrid* FlexEqui = nullptr;
    QPushButton* XpBs2 = nullptr;
    QPushButton* XpBs3 = nullptr;
    QPushButton* XpBs4 = nullptr;
    QPushButton* XpBs5 = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;
    QPlainTextEdit* Text1 = nullptr; // measures the descriptions' wrapped lines
    QLineEdit* txt = nullptr;        // the food code of the food row clicked last
    QLabel* Image1 = nullptr;        // the green tick
    QLabel* Image2 = nullptr;        // the red cross

  private:
    void Arma();
    void PreparaGrilla(FlexGrid* g, const QString& formato);
    // FlexAli from the foods data set, as it stands after the filter; 'releidos' when the
    // set was just read from the database (its rows may be other foods).
    void LlenaAlimentos(bool releidos);
    // FlexAli's rows to the foods of the set's first n rows: cells added or taken at its
    // end, and the heights of the rows whose food changed ('todas': every row's).
    void AjustaFilas(int n, const QVector<int>& filas, bool todas);
    // A description's row height: its wrapped lines in Text1, 255 twips each.
    int Alto(const QString& descripcion);
    // The group number at the start of the picked entry; none without one.
    std::optional<qint64> GrupoElegido() const;

    RsPtr rsAlimentos_;                            // the foods data set, narrowed by the filter
    std::shared_ptr<FuenteFilasAlimentos> fuente_; // what FlexAli's cells read their texts from
    QVector<Recordset::Marcador> mostradas_;       // its rows FlexAli shows, in their order
    int conCeldas_ = 0;                            // FlexAli's rows holding a food's cells
    QVector<QVector<QTableWidgetItem*>> reserva_;  // by column, cells taken off rows no food holds now
    QHash<QString, int> altos_;
};
