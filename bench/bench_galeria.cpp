// The plate gallery of the plate record with 200 pictures of about 300 KB: opening it (the
// numbers read and the first picture shown), one step of the navigator (the picture read,
// decoded and drawn into the preview) and the import of a 10 MiB bitmap file (stored,
// the gallery read again and the new picture shown). TAVELO_MOTOR=mariadb runs it on the
// test server (TAVELO_PRUEBA_PUERTO).
#include "bench/entorno.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/platform/programa.h"
#include "plates/frmgraficarplato.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int Imagenes = 200;
qint64 tamanoImagen = 0;

// A bitmap file of that size in pixels, of 24-bit colour: a pie over a gradient, different
// for each number.
QByteArray Bitmap(int ancho, int alto, int n) {
    QImage img(ancho, alto, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient fondo(0, 0, ancho, alto);
    fondo.setColorAt(0, QColor::fromHsv(n * 37 % 360, 60, 255));
    fondo.setColorAt(1, Qt::white);
    p.fillRect(img.rect(), fondo);
    p.setBrush(QColor::fromHsv(n * 71 % 360, 200, 220));
    p.drawPie(QRect(ancho / 8, alto / 8, ancho * 3 / 4, alto * 3 / 4), 0, 16 * (30 + n % 300));
    p.end();
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "BMP");
    return bytes;
}

QString Archivo10MiB() {
    return QDir(RutaPrograma(QStringLiteral("Imagenes"))).filePath(QStringLiteral("grande.bmp"));
}

void Llena() {
    ModZelt::Transaccion t;
    for (int i = 1; i <= Imagenes; ++i) {
        const QByteArray bytes = Bitmap(354, 288, i);
        tamanoImagen = bytes.size();
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO nPlatosImagenes (IdRegistro, Imagen) VALUES (?, ?)"),
                         {i, bytes});
    }
    t.Confirma();
    QFile f(Archivo10MiB());
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    f.write(Bitmap(1870, 1870, 7)); // 10.5 MB
}

// The screen's own steps, as its buttons run them; the open-file dialog answers the file.
class Pantalla : public frmGraficarPlato {
  public:
    void Nuevo() { cmdAgregar_Click(); }
    void Paso(int k) { cmdReg_Click(k); }
    void Importa() { cmdIMGSeleccionar_Click(); }
    QString Actual() const { return txtId->text(); }

  protected:
    QString EligeArchivo() override { return Archivo10MiB(); }
};

void BM_AbreGaleria(benchmark::State& state) {
    auto* f = new Pantalla;
    f->show();
    for (auto _ : state)
        f->Nuevo();
    if (f->Actual() != QLatin1String("1")) state.SkipWithError("no muestra la primera imagen");
    state.counters["imagenes"] = Imagenes;
    delete f;
}
BENCHMARK(BM_AbreGaleria)->Unit(benchmark::kMillisecond);

// "Next", and "first" again after the last picture.
void BM_PasoGaleria(benchmark::State& state) {
    auto* f = new Pantalla;
    f->show();
    f->Nuevo();
    for (auto _ : state)
        f->Paso(f->Actual() == QString::number(Imagenes) ? 0 : 2);
    if (f->Actual() == QLatin1String("0")) state.SkipWithError("no muestra imágenes");
    state.counters["bytes"] = double(tamanoImagen);
    delete f;
}
BENCHMARK(BM_PasoGaleria)->Unit(benchmark::kMillisecond);

// Each import adds picture 201, taken away again outside the timing.
void BM_ImportaImagen(benchmark::State& state) {
    auto* f = new Pantalla;
    f->show();
    f->Nuevo();
    for (auto _ : state) {
        f->Importa();
        state.PauseTiming();
        if (f->Actual() != QString::number(Imagenes + 1)) state.SkipWithError("no importó");
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM nPlatosImagenes WHERE IdRegistro > ?"), {Imagenes});
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFile(Archivo10MiB()).size());
    delete f;
}
BENCHMARK(BM_ImportaImagen)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    return Banco::CorreEnEntorno(argc, argv, Llena);
}
