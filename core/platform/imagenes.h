#pragma once
#include <QByteArray>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>

class QImage;
class QLabel;
class QPainter;

// Stored pictures: a BLOB column holds the whole bytes of a picture file. They are decoded
// in memory (no temporary file) and drawn into a picture box as large as fits, keeping
// their proportions, centred.
namespace ADOBinary {

// Decodes the bytes and draws them into the box. Raises ErrorTavelo when the bytes are
// not a picture.
void CargaImagenBlob(const QByteArray& bytes, QLabel* caja);
void CargaImagenBlob(const QVariant& columna, QLabel* caja);
// Clears the box and draws the picture scaled to fit, centred (small pictures grow).
void AjustaImagen(const QImage& imagen, QLabel* caja);
// Where AjustaImagen draws a picture of size 'imagen' in a box of size 'caja'.
QRect RectanguloAjustado(const QSize& imagen, const QSize& caja);

} // namespace ADOBinary

// Printer text of the chart pages. Positions are centimetres from the page's origin; the
// painter works in the printer's device units.
namespace ModZelt {

// A transparent picture of that size, drawn smoothed by 'trazo': the pictures of buttons,
// marks and ticks drawn at run time. The painter has ended when it is returned.
QPixmap Lienzo(const QSize& tamano, const std::function<void(QPainter&)>& trazo);
inline QPixmap Lienzo(int lado, const std::function<void(QPainter&)>& trazo) {
    return Lienzo(QSize(lado, lado), trazo);
}

// Font name and size always apply; bold "B" on, "N" off, other letters keep it; italic
// "I" on, "N" off, others keep it; underline "S" on, any other letter off.
void FijaFuenteImpresora(QPainter& impresora, const QString& fuente, float tamano, const QString& negrita,
                         const QString& cursiva, const QString& subrayado);
// Prints the text with its top-left corner at (x, y) centimetres.
void ImprimeTexto(QPainter& impresora, float x, float y, const QString& texto);
// Error-recording hook of the chart printing screens: records nothing.
void RegistraError(const QString& error, const QString& modulo, const QString& pantalla,
                   const QString& procedimiento, const QString& equipo, const QString& ip, short idUsuario,
                   const QString& fecha, const QString& fechaHora);

} // namespace ModZelt
