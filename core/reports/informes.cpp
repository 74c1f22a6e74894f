/*
 * Turns result sets and templates into laid-out reports and passes them on for output. The
 * ImprimeInforme functions share one path: take an engine made on first use, open the template,
 * bind rows and formula texts, then call Presenta. That composes the pages and gives them to
 * Corrida::Entrega or, while a capture folder is set, writes a PDF there and records the result in
 * a list the tests can read.
 */
#include "core/reports/informes.h"
#include "core/base/error.h"
#include "core/platform/programa.h"
#include "core/reports/dibujo.h"
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

namespace ModCrystal {

namespace {

QString carpetaPdf;
QList<SalidaPrueba> salidas;

const QString Titulo = QStringLiteral("TituloInforme");
const QString Encabezado = QStringLiteral("EncabezadoInforme");

// Hands the report to the print run: modo -1 previews, any other prints. The pages are
// laid out first, so any failure comes before a window opens.
void Presenta(const Informes::Informe& informe, const QString& titulo, int modo) {
    Informes::Documento doc = informe.Compone();
    const bool imprime = modo != -1;
    if (!carpetaPdf.isEmpty()) {
        SalidaPrueba s;
        // The number is one more than the captures held, padded to three digits: the first
        // capture, from a template with base name lista, becomes 001-lista.pdf.
        s.pdf = QDir(carpetaPdf)
                    .filePath(QStringLiteral("%1-%2.pdf")
                                  .arg(salidas.size() + 1, 3, 10, QLatin1Char('0'))
                                  .arg(QFileInfo(informe.Ruta()).completeBaseName()));
        // Must come before doc is moved into the record below.
        Informes::GuardaPdf(doc, s.pdf, titulo);
        s.plantilla = informe.Ruta();
        s.titulo = titulo;
        s.impresora = imprime;
        s.documento = std::move(doc);
        salidas.append(std::move(s));
        return;
    }
    Corrida::Entrega(std::move(doc), titulo, imprime);
}

Informes::Motor& Motor(std::unique_ptr<Informes::Motor>& m) {
    if (!m) m = std::make_unique<Informes::Motor>();
    return *m;
}

} // namespace

QPrinterInfo ImpresoraPredeterminada() {
    // Raised here so that a caller never receives a null printer.
    if (!HayImpresora())
        throw ErrorTavelo(
            QStringLiteral("No hay una impresora predeterminada instalada. Instale una impresora "
                           "para imprimir el informe."));
    return QPrinterInfo::defaultPrinter();
}

bool ImprimeEnArchivo() {
    // The tests' capture stands for the printer.
    return carpetaPdf.isEmpty() && !HayImpresora();
}

void ImprimeInforme(RsPtr rs, const QString& plantilla, const QString& titulo, const QString& tituloInforme,
                    const QString& encabezado, int modo) {
    auto informe = Motor(MotorInformes).AbreInforme(plantilla);
    // The report is given a bare pointer; rs, held by value, keeps the rows alive until Presenta
    // has composed the pages.
    informe->AsignaDatos(rs.get());
    informe->AsignaFormula(Titulo, tituloInforme);
    informe->AsignaFormula(Encabezado, encabezado);
    // Only the low 16 bits of modo count: 65535 narrows to -1 and so opens a preview, while 0 or 1
    // prints.
    Presenta(*informe, titulo, static_cast<std::int16_t>(modo));
}

void ImprimeInformePaciente(RsPtr rs, const QString& plantilla, int modo, const QString& titulo,
                            const QString& tituloInforme, const QString& fecha, const QString& paciente) {
    auto informe = Motor(MotorInformes).AbreInforme(plantilla);
    informe->AsignaDatos(rs.get());
    informe->AsignaFormula(Titulo, tituloInforme);
    informe->AsignaFormula(QStringLiteral("vFecha"), fecha);
    informe->AsignaFormula(QStringLiteral("vPaciente"), paciente);
    Presenta(*informe, titulo, static_cast<std::int16_t>(modo));
}

void ImprimeInformeProfesional(RsPtr rs, const QString& plantilla, int modo, const QString& titulo,
                               const QString& tituloInforme, const QString& encabezado,
                               const QString& profesional, const QString& paciente) {
    auto informe = Motor(MotorInformes).AbreInforme(plantilla);
    informe->AsignaDatos(rs.get());
    informe->AsignaFormula(Titulo, tituloInforme);
    informe->AsignaFormula(QStringLiteral("Profesional"), profesional);
    informe->AsignaFormula(QStringLiteral("Paciente"), paciente);
    informe->AsignaFormula(Encabezado, encabezado);
    Presenta(*informe, titulo, static_cast<std::int16_t>(modo));
}

void ImprimeInformeSubinformes(const QString& consulta1, const QString& consulta2, const QString& consulta3,
                               const QString& plantilla, const QString& titulo, const QString& tituloInforme,
                               const QString& encabezado) {
    const QString consultas[3] = {consulta1, consulta2, consulta3};
    // All three slots are replaced before any query runs, so an empty query text or a failing one
    // leaves no rows of an earlier call behind, and the pointers taken below are not null.
    for (int i = 0; i < 3; ++i)
        RsSubinformes[i] = std::make_shared<Recordset>();
    for (int i = 0; i < 3; ++i)
        if (!consultas[i].isEmpty()) RsSubinformes[i] = AbreRecordset(consultas[i]);

    auto informe = Motor(MotorSubinformes).AbreInforme(plantilla);
    informe->AsignaDatos(RsSubinformes[0].get());
    // Subreports take the next result set in section and object order.
    std::size_t siguiente = 1;
    // Set 0 feeds the main report, so counting starts at 1: the first subreport found takes set 1,
    // the second takes set 2.
    for (const Informes::Seccion& s : informe->plantilla().secciones)
        for (const Informes::Objeto& o : s.objetos) {
            if (o.tipo != Informes::Objeto::Tipo::Subinforme) continue;
            // A template with more subreports than sets left for them stops here, before Presenta
            // can open a window.
            if (siguiente >= RsSubinformes.size())
                throw ErrorTavelo(QStringLiteral("El subíndice está fuera del intervalo"),
                                  ErrorTavelo::IndiceFueraDeRango);
            informe->AsignaDatosSubinforme(o.nombre, RsSubinformes[siguiente++].get());
        }
    informe->AsignaFormula(Titulo, tituloInforme);
    informe->AsignaFormula(Encabezado, encabezado);
    // The mode is fixed at -1, so outside a capture these reports open as previews.
    Presenta(*informe, titulo, -1);
}

QString RutaInforme(const QString& archivo) {
    return RutaPrograma(QStringLiteral("Informes/") + archivo);
}

void EstableceCarpetaPdfPruebas(const QString& carpeta) {
    // An empty folder name turns the capture off, and reports go to the print run again.
    carpetaPdf = carpeta;
}

QList<SalidaPrueba> SalidasPruebas() {
    return salidas;
}
void LimpiaSalidasPruebas() {
    // Numbering follows the list's size, so it restarts at 001, and a later capture in the same
    // folder replaces a file of the same name.
    salidas.clear();
}

} // namespace ModCrystal
