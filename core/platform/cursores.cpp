/*
 * Writes and reads Windows cursor files and supplies the hand cursor for links. EscribeCursor
 * stores a picture as PNG behind a header and a single entry; LeeImagenCursor takes the first
 * entry of a file, PNG or bitmap, and LeeCursor makes a QCursor of it. CursorMano uses the file in
 * the program folder and falls back to the system's hand. DibujoMano and PuntoMano give the
 * built-in picture and hot spot in the form EscribeCursor accepts.
 */
#include "core/platform/cursores.h"

#include "core/platform/programa.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QtEndian>

namespace Cursores {

namespace {

// Bytes in the file header and in one entry. The offsets used below count from the start of the
// file, so the first entry begins at 6 and a written picture at 22.
constexpr int Cabecera = 6, Entrada = 16;

// Like the three helpers after it, this checks no bounds: the caller must know that the bytes at i
// exist.
quint16 Palabra(const QByteArray& b, int i) {
    return qFromLittleEndian<quint16>(b.constData() + i);
}
quint32 DobleP(const QByteArray& b, int i) {
    return qFromLittleEndian<quint32>(b.constData() + i);
}
void PonPalabra(QByteArray& b, int i, quint16 v) {
    qToLittleEndian<quint16>(v, b.data() + i);
}
void PonDobleP(QByteArray& b, int i, quint32 v) {
    qToLittleEndian<quint32>(v, b.data() + i);
}

// Outline (X), fill (.) and transparent (blank) of the hand, its finger tip at the top.
const char* const Mano[] = {
    "      XX          ", "     X..X         ", "     X..X         ", "     X..X         ",
    "     X..X         ", "     X..XXX       ", "     X..X..XXX    ", "     X..X..X..XX  ",
    "     X..X..X..X.X ", "  XX X........X..X", " X..XX...........X", " X...X...........X",
    "  X..............X", "   X.............X", "   X............X ", "    X...........X ",
    "    X..........X  ", "     X.........X  ", "     X........X   ", "      X.......X   ",
    "      X.......X   ", "      XXXXXXXXX   ",
};

} // namespace

QImage DibujoMano() {
    QImage im(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop below skips the blanks, so they depend on
    // this fill.
    im.fill(Qt::transparent);
    int y = 0;
    for (const char* fila : Mano) {
        for (int x = 0; fila[x] != '\0'; ++x) {
            if (fila[x] == 'X') im.setPixelColor(x, y, Qt::black);
            if (fila[x] == '.') im.setPixelColor(x, y, Qt::white);
        }
        ++y;
    }
    return im;
}

// Column 6 of row 0 is the first outline pixel of the finger tip; it must move if the drawing
// does.
QPoint PuntoMano() {
    return {6, 0};
}

bool EscribeCursor(const QImage& imagen, QPoint punto, const QString& ruta) {
    // Each side is stored in one byte, where 0 stands for 256, so nothing larger fits.
    if (imagen.isNull() || imagen.width() > 256 || imagen.height() > 256) return false;
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        if (!imagen.convertToFormat(QImage::Format_ARGB32).save(&b, "PNG")) return false;
    }
    QByteArray datos(Cabecera + Entrada, '\0');
    PonPalabra(datos, 2, 2); // a cursor
    PonPalabra(datos, 4, 1);
    datos[6] = static_cast<char>(imagen.width() & 0xFF); // 256 is written 0
    datos[7] = static_cast<char>(imagen.height() & 0xFF);
    PonPalabra(datos, 10, static_cast<quint16>(punto.x()));
    PonPalabra(datos, 12, static_cast<quint16>(punto.y()));
    PonDobleP(datos, 14, static_cast<quint32>(png.size()));
    PonDobleP(datos, 18, Cabecera + Entrada);
    datos += png;
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(datos) == datos.size();
}

std::optional<Imagen> LeeImagenCursor(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray datos = f.readAll();
    // The size test comes first: it guarantees the 22 bytes that the fixed offsets here and below
    // read.
    if (datos.size() < Cabecera + Entrada || Palabra(datos, 0) != 0 || Palabra(datos, 2) != 2 ||
        Palabra(datos, 4) < 1)
        return std::nullopt;
    const QPoint punto(Palabra(datos, 10), Palabra(datos, 12));
    const quint32 largo = DobleP(datos, 14), desde = DobleP(datos, 18);
    // Subtracting after the first test avoids the overflow that desde + largo could have in 32
    // bits. In a 100-byte file with desde 22, largo may reach 78.
    if (desde > static_cast<quint32>(datos.size()) || largo > static_cast<quint32>(datos.size()) - desde)
        return std::nullopt;
    const QByteArray cuerpo = datos.mid(static_cast<int>(desde), static_cast<int>(largo));
    QImage im;
    if (cuerpo.startsWith("\x89PNG")) {
        im = QImage::fromData(cuerpo, "PNG");
    } else if (cuerpo.size() >= 40) {
        // A bitmap entry: the same bytes as an icon file with one entry decode as an icon.
        QByteArray icono = datos.left(Cabecera + Entrada);
        PonPalabra(icono, 2, 1);
        // Only the first picture is carried over, whatever number of entries the cursor file has.
        PonPalabra(icono, 4, 1);
        // An icon keeps planes and bit depth in the two words where a cursor keeps its hot spot,
        // which was already read into punto.
        PonPalabra(icono, 10, 1);                   // planes
        PonPalabra(icono, 12, Palabra(cuerpo, 14)); // bits per pixel of the bitmap
        // The picture now follows the single entry directly, wherever it stood in the cursor file.
        PonDobleP(icono, 18, Cabecera + Entrada);
        im = QImage::fromData(icono + cuerpo, "ICO");
    }
    if (im.isNull()) return std::nullopt;
    return Imagen{im, punto};
}

std::optional<QCursor> LeeCursor(const QString& ruta) {
    const auto im = LeeImagenCursor(ruta);
    if (!im) return std::nullopt;
    return QCursor(QPixmap::fromImage(im->imagen), im->punto.x(), im->punto.y());
}

// The file is read again on each call, so a caller that needs the cursor often should keep it.
QCursor CursorMano() {
    if (auto c = LeeCursor(RutaPrograma(QString::fromLatin1(ArchivoMano)))) return *c;
    return QCursor(Qt::PointingHandCursor);
}

} // namespace Cursores
