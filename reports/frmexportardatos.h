#pragma once
#include <QPixmap>
#include <QWidget>

#include <memory>

class ConexionCentral;
class FlexGrid;
class QFrame;
class QLabel;
class QPushButton;
class QSqlField;
class QSqlQuery;

// The data export of the remote mode: the data sets the central service offers, each with
// the date this practice database last exported it; the ticked sets are written to one
// text file each in Copias, and each export is recorded with the central service. Only
// professionals may export; for anyone else the screen opens no connection.
class frmExportarDatos : public QWidget {
    Q_OBJECT
  public:
    explicit frmExportarDatos(QWidget* parent = nullptr);
    ~frmExportarDatos() override;

    // Columns of the list.
    static constexpr int ColTilde = 1, ColDatos = 2, ColFecha = 3, ColClave = 4, ColId = 5;

    FlexGrid* Flex = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* XpBs2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdSalir = nullptr;

    // Whether a list row carries the tick.
    bool Marcada(int fila) const;
    // The tick picture (the hidden Image1's).
    static const QPixmap& Tilde();

    void Form_Load();
    void Flex_Click();
    void cmdAdd_Click();
    void XpBs2_Click();
    void cmdAgregar_Click();
    void cmdSalir_Click();

    void CargaGrillaBackup();
    void ModoEdicion(bool modo);
    static void Exportar_Recordset(QSqlQuery& rs, const QString& ruta, QChar separador);
    static bool CampoExportable(const QSqlField& campo);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    // The list's header, widths and alignments, with one blank row.
    void IniciaGrilla();
    void Marca(int fila, bool marcada);
    void MarcaTodas(bool marcada);
    // Runs one ticked row's set; a row whose key is none of the data sets runs nothing.
    void ExportaFila(int fila);
    void Estado(const QString& texto, bool ocupado);

    std::unique_ptr<ConexionCentral> ConexionIngresos;
    bool cargado_ = false;
};
