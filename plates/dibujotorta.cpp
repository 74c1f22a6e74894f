/*
 * Paints the plate pie and its legend into images in memory and writes an image to disk as a
 * bitmap. DibujaLeyenda takes its places from DisposicionLeyenda, while DibujaTorta turns
 * percentages into angles and paints layer over layer. Nothing is kept between calls: the
 * functions work on the image and lists they are given. A path for GuardaImagen comes from
 * RutaImagen, which refuses a bad name first.
 */
#include "plates/dibujotorta.h"

#include "core/base/error.h"
#include "core/screens/lineastexto.h"
#include "core/shell/dibujos.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>
#include <QTextOption>
#include <algorithm>

namespace Torta {

QImage ImagenEnBlanco(const QSize& tamano) {
    QImage img(tamano, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QVector<EntradaLeyenda> DisposicionLeyenda(const QStringList& descripciones, const QFont& fuente, int ancho) {
    const int linea = ModZelt::AltoLineaTexto(fuente);
    QVector<EntradaLeyenda> r;
    r.reserve(descripciones.size());
    int bajada = 0;
    for (int i = 0; i < descripciones.size(); ++i) {
        const QPoint origen = TextoLeyenda(i) + QPoint(0, bajada);
        // At least one pixel, so a legend narrower than the text's start still yields a usable
        // width to wrap in.
        const int sitio = std::max(1, ancho - origen.x());
        const int lineas = ModZelt::LineasTexto(descripciones[i], fuente, sitio);
        r.append({CajaLeyenda(i).translated(0, bajada), QRect(origen, QSize(sitio, lineas * linea))});
        bajada += (lineas - 1) * linea;
    }
    return r;
}

void DibujaLeyenda(QImage& leyenda, const QVector<SectorTorta>& sectores, const QFont& fuente) {
    leyenda.fill(Qt::white);
    QStringList descripciones;
    for (const SectorTorta& s : sectores)
        descripciones << s.Descripcion;
    const QVector<EntradaLeyenda> entradas = DisposicionLeyenda(descripciones, fuente, leyenda.width());
    QPainter p(&leyenda);
    p.setFont(fuente);
    p.setPen(Qt::black);
    // Wrapped as LineasTexto counts the lines.
    QTextOption opcion(Qt::AlignLeft | Qt::AlignTop);
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (int i = 0; i < sectores.size(); ++i) {
        p.fillRect(entradas[i].caja, Dibujos::ColorVB(sectores[i].Color));
        p.drawText(QRectF(entradas[i].texto), descripciones[i], opcion);
    }
}

void DibujaTorta(QImage& area, QVector<SectorTorta> sectores) {
    // Normaliza changes the copy taken by value, so the caller's percentages stay as they were.
    // The return must come before the fill, or an empty pie would wipe the last drawing.
    if (!Normaliza(sectores)) return;
    area.fill(Qt::white);
    QPainter p(&area);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double r = Radio(area.width(), area.height());
    const QVector<Angulo> angulos = Angulos(sectores);
    auto sector = [&](int k, int i, const QColor& color) {
        // Outline and fill in the one colour; both radius edges belong to the pie.
        p.setPen(QPen(color, 0));
        p.setBrush(color);
        // The sweep is the difference of two converted ends, not a converted width: a slice that
        // starts where the one before ends then meets it exactly, with no gap from rounding.
        const int desde = Dieciseisavos(angulos[i].inicio);
        p.drawPie(Elipse(r, k), desde, Dieciseisavos(angulos[i].fin) - desde);
    };
    // The layer is the outer loop: a whole layer is painted before the next one covers it, leaving
    // only its rim in sight.
    for (int k : Capas())
        for (int i = 0; i < sectores.size(); ++i)
            sector(k, i, Dibujos::ColorVB(OscureceColor(sectores[i].Color)));
    for (int i = 0; i < sectores.size(); ++i)
        sector(kCapaSuperior, i, Dibujos::ColorVB(sectores[i].Color));
}

bool NombreImagenValido(const QString& nombre) {
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String("..")) return false;
    for (QChar c : nombre) {
        // Slashes would lead into another folder, and a colon can name a drive on Windows.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')) return false;
        if (c.category() == QChar::Other_Control) return false;
    }
    return true;
}

QString RutaImagen(const QString& carpetaPrograma, const QString& nombre) {
    if (!NombreImagenValido(nombre))
        throw ErrorTavelo(QStringLiteral("Nombre de archivo no válido: \"%1\"").arg(nombre),
                          ErrorTavelo::ValorInvalido);
    return QDir(carpetaPrograma).filePath(QStringLiteral("Imagenes/") + nombre + QStringLiteral(".bmp"));
}

void GuardaImagen(const QImage& imagen, const QString& ruta) {
    // QSaveFile writes to a temporary file and puts it under the real name only in commit();
    // leaving by an exception before that keeps an older picture intact.
    QSaveFile archivo(ruta);
    auto falla = [&] {
        throw ErrorTavelo(QStringLiteral("No se pudo guardar la imagen \"%1\": %2")
                              .arg(QDir::toNativeSeparators(ruta), archivo.errorString()));
    };
    if (!archivo.open(QIODevice::WriteOnly)) falla();
    if (!imagen.save(&archivo, "BMP")) {
        archivo.cancelWriting();
        falla();
    }
    if (!archivo.commit()) falla();
}

} // namespace Torta
