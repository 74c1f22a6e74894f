#pragma once
#include "core/reports/composicion.h"
#include <QList>
#include <QString>
#include <memory>

class QWidget;

namespace ModCrystal {

// A print run: the reports handed over while it lives go out together. Its previews
// cascade, each offset from the previous one. In print mode each report goes to the default
// printer without a dialog; with no printer installed the run asks once, at its first
// report in print mode, for a PDF file and writes all its reports in print mode into it,
// in the order they came, when it ends. A cancelled choice prints nothing of the run and
// says nothing. A report handed over outside any run is a run of its own; a run opened
// inside another joins it.
class Corrida {
  public:
    // 'nombre' is the caption the file dialog proposes a name from (empty: the caption of
    // the run's first report in print mode).
    explicit Corrida(const QString& nombre = QString());
    // Ends the run if Termina has not: what was gathered is still written, and a failure
    // to write is shown (an error on its way must not be lost).
    ~Corrida();
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

    // Ends the run: writes what it gathered into the chosen file; raises ErrorTavelo when
    // the file cannot be written. Only the outermost run writes.
    void Termina();
    // The file choice was cancelled: the run hands nothing more over.
    bool Cancelada() const;

    // Hands a laid-out report to the current run: a preview titled with the caption, or
    // in print mode the printer or the run's file.
    static void Entrega(Informes::Documento documento, const QString& titulo, bool imprime);

  private:
    struct Estado;
    static std::shared_ptr<Estado> actual_;
    std::shared_ptr<Estado> estado_;
    bool propia_ = true;
};

// The preview windows open now.
QList<QWidget*> VistasPrevias();

// Whether a default printer is installed.
bool HayImpresora();
// Tests: act as if no printer were installed (false restores what the system says).
void EstableceSinImpresoraPruebas(bool sin);

} // namespace ModCrystal
