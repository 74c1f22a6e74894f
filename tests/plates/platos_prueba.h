#pragma once
// Helpers of the plate tests: catalogue rows, the colour dialog, pictures and files.
#include "core/database/conexion.h"
#include "tests/common/prueba.h"

#include <QBuffer>
#include <QByteArray>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QVariant>

namespace PlatosPrueba {

// A row of the slice catalogue (a Null for an empty text or order).
inline void Componente(int id, const QString& descripcion, const QVariant& color, const QVariant& orden,
                       const QVariant& sistema = QVariant()) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nPlatoComponentes (Id, Descripcion, Color, Orden, Sistema) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {id, descripcion, color, orden, sistema});
}

// Answers the colour dialog about to open: records the colour it starts on, then picks
// 'color' and accepts, or cancels when 'color' is invalid.
inline void ContestaColor(const QColor& color, QColor* inicial = nullptr) {
    Prueba::ContestaModal([color, inicial](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        if (!d) {
            w->close();
            return;
        }
        if (inicial) *inicial = d->currentColor();
        if (!color.isValid()) {
            d->reject();
            return;
        }
        d->setCurrentColor(color);
        d->accept();
    });
}

// The bytes of a picture as a bitmap file.
inline QByteArray BytesBmp(const QImage& img) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "BMP");
    return bytes;
}

// The bytes of a bitmap file of one colour.
inline QByteArray Bmp(const QColor& color, const QSize& tamano = QSize(60, 40)) {
    QImage img(tamano, QImage::Format_RGB32);
    img.fill(color);
    return BytesBmp(img);
}

// 'n' bytes that hold every byte value (apostrophes, backslashes and zeros among them),
// the same for the same seed.
inline QByteArray Bytes(qint64 n, quint32 semilla = 7) {
    QRandomGenerator g(semilla);
    QByteArray b(n, Qt::Uninitialized);
    for (qint64 i = 0; i < n; ++i)
        b[i] = static_cast<char>(i < 256 ? i : g.bounded(256));
    return b;
}

// A picture of the gallery, stored directly.
inline void Imagen(int id, const QByteArray& bytes) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nPlatosImagenes (IdRegistro, Imagen) VALUES (?, ?)"),
                     {id, bytes});
}

// A plate record saved by user 1: a picture of the gallery per meal (meal, picture) and the
// comments of meals 1, 2 ...
inline void Plato(int id, qlonglong paciente, const char* fecha, const QString& observaciones,
                  const QList<QPair<int, int>>& imagenes, const QStringList& comentarios) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nPlatos (IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario) "
                       "VALUES (?, ?, ?, ?, 1)"),
        {id, paciente, QString::fromLatin1(fecha), observaciones});
    for (const auto& i : imagenes)
        ModZelt::Ejecuta(
            QStringLiteral(
                "INSERT INTO nPlatosDetalles (IdRegistro, IdPlatoIngesta, IdImagen) VALUES (?, ?, ?)"),
            {id, i.first, i.second});
    for (int k = 0; k < comentarios.size(); ++k)
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nPlatosComentarios (IdRegistro, IdPlatoIngesta, Observaciones) "
                           "VALUES (?, ?, ?)"),
            {id, k + 1, comentarios[k]});
}

// Writes a file; its path.
inline QString Archivo(const QString& carpeta, const QString& nombre, const QByteArray& bytes) {
    const QString ruta = QDir(carpeta).filePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("no se escribe %s", qPrintable(ruta));
    return ruta;
}

// The stored length of a picture, as the database counts it.
inline qlonglong Largo(int id) {
    return ModZelt::ValorUnico(
               QStringLiteral("SELECT LENGTH(Imagen) FROM nPlatosImagenes WHERE IdRegistro = ?"), {id})
        .toLongLong();
}

} // namespace PlatosPrueba
