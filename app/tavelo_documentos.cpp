// Renders the documents the main window opens (the user manual and the diet model) from
// their HTML sources into PDF files of the program folder. Run by the build.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Uso: tavelo-documentos FUENTE.html DESTINO.pdf\n");
        return 2;
    }
    QFile fuente(QString::fromLocal8Bit(argv[1]));
    if (!fuente.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No se puede leer %s\n", argv[1]);
        return 1;
    }
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(fuente.readAll()));
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setResolution(96); // the HTML is laid out at screen resolution
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
    doc.setPageSize(QSizeF(pdf.width(), pdf.height()));
    doc.print(&pdf);
    return 0;
}
