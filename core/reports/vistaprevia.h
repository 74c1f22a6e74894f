#pragma once
#include "core/reports/composicion.h"
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QSpinBox;
class QAction;
class QToolBar;

// The preview of one report: a modeless top-level window with page navigation, zoom,
// print, print setup and save as PDF. It owns the laid-out pages, so the data it came
// from may go at once.
class VistaPrevia : public QMainWindow {
    Q_OBJECT
  public:
    VistaPrevia(Informes::Documento documento, const QString& titulo, QWidget* parent = nullptr);
    ~VistaPrevia() override;

    int PaginaActual() const { return pagina_; }
    int CantidadPaginas() const { return documento_.paginas.size(); }
    const Informes::Documento& Documento() const { return documento_; }
    void IrAPagina(int pagina); // 0-based
    // Zoom as a factor of the real size; 0 fits the page width, -1 the whole page.
    void EstableceZoom(double zoom);

    void cmdImprimir_Click();
    void cmdConfigurar_Click();
    void cmdGuardarPdf_Click();

    // Shows the window in front with its corner at 'esquina', over the screen that printed.
    // Opened from a modal dialog of that screen, it stands over the dialog and can be used
    // while the dialog stays open; when the dialog goes, it comes to the front again, over
    // the screen.
    void MuestraAlFrente(QPoint esquina = {});

    // The previews of one print run cascade, each this far right of and below the last.
    // A window leaves room for a cascade of seven (the diet folder) on the screen.
    static constexpr int PasoCascada = 24;
    static constexpr int PasosCascada = 6;

    // The file name "Guardar como PDF" proposes for a caption: characters a file name
    // cannot hold become blanks, trailing dots go, and ".pdf" follows ("Informe" when
    // nothing is left).
    static QString NombrePdf(const QString& titulo);
    // The path chosen in the dialog, ending in exactly one ".pdf".
    static QString RutaPdf(const QString& elegida);

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void AjustaBarra();
    void cboZoom_Change(int indice);
    void txtPagina_Change(int valor);
    void Dibuja();
    QPrinter& Impresora();

    Informes::Documento documento_;
    QString titulo_;
    int pagina_ = 0;
    double zoom_ = 0;
    std::unique_ptr<QPrinter> impresora_;
    QScrollArea* area_ = nullptr;
    QLabel* hoja_ = nullptr;
    QSpinBox* txtPagina_ = nullptr;
    QLabel* lblPaginas_ = nullptr;
    QComboBox* cboZoom_ = nullptr;
    QAction *primera_ = nullptr, *anterior_ = nullptr, *siguiente_ = nullptr, *ultima_ = nullptr;
    QToolBar* barra_ = nullptr;
    QPointer<QWidget> modal_;
};

// The PDF file to write a report into: the "Guardar como PDF" save dialog, proposing
// NombrePdf(titulo) in the home folder. The path ends in ".pdf"; empty when cancelled.
QString EligeArchivoPdf(const QString& titulo, QWidget* padre = nullptr);
// Tests replace the dialog with a function given the proposed file name; it returns the
// path chosen, or the empty text to cancel. An empty function restores the dialog.
using ElectorArchivoPdf = std::function<QString(const QString& propuesto)>;
void EstableceElectorArchivoPdf(ElectorArchivoPdf elector);
