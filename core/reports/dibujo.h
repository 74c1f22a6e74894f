#pragma once
#include "core/reports/composicion.h"
#include <QFont>
#include <QString>

class QPainter;
class QPrinter;

// Drawing of laid-out pages on any device: a PDF file, a printer or a preview image.
namespace Informes {

// Text is measured and broken into lines at this resolution (dots per inch).
inline constexpr double ResolucionReferencia = 1200;

QFont FuenteQt(const Fuente& f);

// Draws page 'n' (0-based) of the document with 'pxPorMm' device pixels per millimetre,
// the paper's top left corner at the painter's origin.
void DibujaPagina(QPainter& p, const Documento& d, int n, double pxPorMm);

// Writes the whole document to a PDF file; raises ErrorTavelo when it cannot.
void GuardaPdf(const Documento& d, const QString& ruta, const QString& titulo);
// Writes the documents one after another into one PDF file, each page in its own
// document's orientation and numbered within it; raises ErrorTavelo when it cannot.
void GuardaPdf(const QList<const Documento*>& documentos, const QString& ruta, const QString& titulo);

// Sends the document to a set-up printer, scaled down when its paper is smaller.
void ImprimeDocumento(const Documento& d, QPrinter& impresora);
// Sets a printer to the document's paper and orientation, whole page.
void PreparaImpresora(QPrinter& impresora, const Documento& d, const QString& titulo);

} // namespace Informes
