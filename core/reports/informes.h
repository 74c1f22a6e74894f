#pragma once
#include "core/database/recordset.h"
#include "core/reports/corrida.h"
#include "core/reports/motorinformes.h"
#include <QPrinterInfo>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QWidget;

// Report runners: a template of Informes, a result set, a caption and text parameters.
// They catch nothing: a missing template or parameter raises ErrorTavelo. Each hands its
// report to the current print run (see Corrida): mode -1 previews (a modeless window titled
// with the caption, at 0, 0 unless it follows another preview of the run), any other mode
// prints to the default printer without a dialog, or with none into the run's PDF file.
namespace ModCrystal {

// Previews unless told a mode.
void ImprimeInforme(RsPtr rs, const QString& plantilla, const QString& titulo, const QString& tituloInforme,
                    const QString& encabezado, int modo = -1);
void ImprimeInformePaciente(RsPtr rs, const QString& plantilla, int modo, const QString& titulo,
                            const QString& tituloInforme, const QString& fecha, const QString& paciente);
void ImprimeInformeProfesional(RsPtr rs, const QString& plantilla, int modo, const QString& titulo,
                               const QString& tituloInforme, const QString& encabezado,
                               const QString& profesional, const QString& paciente);
// Query 1 feeds the report, 2 and 3 its subreports in order; an empty text means none.
void ImprimeInformeSubinformes(const QString& consulta1, const QString& consulta2, const QString& consulta3,
                               const QString& plantilla, const QString& titulo, const QString& tituloInforme,
                               const QString& encabezado);

// The module's state: the engines, each created at its first use and kept to the end,
// and the three result sets of the last ImprimeInformeSubinformes (kept open until the
// next call replaces them).
inline std::unique_ptr<Informes::Motor> MotorInformes;
inline std::unique_ptr<Informes::Motor> MotorSubinformes;
inline std::array<RsPtr, 3> RsSubinformes;

// The default printer; raises ErrorTavelo when none is installed.
QPrinterInfo ImpresoraPredeterminada();
// True when print mode writes into the run's PDF file (no printer installed).
bool ImprimeEnArchivo();

// Path of a template in the program folder's Informes.
QString RutaInforme(const QString& archivo);

// Tests: instead of the preview window or the printer, write each report to a PDF in
// this folder (empty restores the windows).
void EstableceCarpetaPdfPruebas(const QString& carpeta);

// Tests: what each runner sent to the PDF folder, in call order.
struct SalidaPrueba {
    QString pdf;            // the file written
    QString plantilla;      // the template's path
    QString titulo;         // the window caption
    bool impresora = false; // print mode rather than preview
    Informes::Documento documento;
};
QList<SalidaPrueba> SalidasPruebas();
void LimpiaSalidasPruebas();

} // namespace ModCrystal
