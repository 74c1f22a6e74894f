#pragma once
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>

class FlexGrid;
class QPlainTextEdit;

// The patient's event list of the register (its grid Flex): one row per dated record of
// the patient, newest first, with the icon and the caption of its kind.
namespace GrillaEventos {

// A small round picture with a letter (the event icons and the launcher's).
QPixmap Dibujo(int lado, const QColor& color, const QString& letra);
// The eleven event icons, Image2(0) to (10).
QVector<QPixmap> Iconos();
// The icon index of a table code ("nObse" ...); -1 for any other text.
int IndiceIcono(const QString& tabla);

// Height in twips of an event row whose description takes that many lines: 215 per
// line, held to what a row can take (a signed 16-bit number of twips).
int AltoFila(int lineas);

// The empty layout: header and one empty row (PreparaGrillaEventos).
void Prepara(FlexGrid* flex);
// Fills the grid for the patient (CargaEventos): each description's lines are counted as
// the hidden multi-line box 'medida' wraps them; 'iconos' are those of Iconos().
void Carga(FlexGrid* flex, qint64 idPadron, const QPlainTextEdit* medida, const QVector<QPixmap>& iconos);

} // namespace GrillaEventos
