// The documents that come with the sources: every picture and link that README.md and the
// pages under docs/ name is there, and the user guide (docs/guia/) names every screen the
// program registers by the caption its window shows.
#include "app/pantallas.h"
#include "core/base/ventanas.h"
#include "tests/common/prueba.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

const QString kFuentes = QStringLiteral(TAVELO_FUENTES);

struct Enlace {
    int linea = 0;
    QString destino; // as written, anchor and query removed, %-escapes decoded
};

QString Lee(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The text outside code: fenced blocks become empty lines and code spans blanks, so the
// line numbers stay and a sample path inside code is no link.
QString SinCodigo(const QString& texto) {
    QStringList lineas = texto.split(QLatin1Char('\n'));
    static const QRegularExpression valla(QStringLiteral("^\\s{0,3}(```|~~~)"));
    static const QRegularExpression tramo(QStringLiteral("(`+)(?:(?!\\1).)+?\\1"));
    bool enBloque = false;
    QString marca;
    for (QString& l : lineas) {
        const auto m = valla.match(l);
        if (m.hasMatch() && (!enBloque || m.captured(1) == marca)) {
            enBloque = !enBloque;
            marca = m.captured(1);
            l.clear();
            continue;
        }
        if (enBloque) {
            l.clear();
            continue;
        }
        QString sin = l;
        auto it = tramo.globalMatch(l);
        while (it.hasNext()) {
            const auto t = it.next();
            sin.replace(t.capturedStart(), t.capturedLength(), QString(t.capturedLength(), QLatin1Char(' ')));
        }
        l = sin;
    }
    return lineas.join(QLatin1Char('\n'));
}

// Targets of the links and pictures of a Markdown text that point into the sources:
// inline links and pictures, reference definitions and the src/href of HTML tags. Web
// addresses (any scheme) and links to an anchor of the same page are left out.
QList<Enlace> Enlaces(const QString& texto) {
    static const QRegularExpression enLinea(
        QStringLiteral("!?\\[(?:[^\\[\\]]|\\[[^\\]]*\\])*\\]\\(\\s*(<[^>\\n]*>|[^)\\s]+)(?:\\s+(?:\"[^\"]*\"|"
                       "'[^']*'))?\\s*\\)"));
    static const QRegularExpression referencia(QStringLiteral("^\\s{0,3}\\[[^\\]]+\\]:\\s*(<[^>]*>|\\S+)"),
                                               QRegularExpression::MultilineOption);
    static const QRegularExpression html(
        QStringLiteral("<(?:img|a)\\b[^>]*?\\b(?:src|href)\\s*=\\s*\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    const QString limpio = SinCodigo(texto);
    QList<std::pair<qsizetype, QString>> hallados;
    for (const QRegularExpression* re : {&enLinea, &referencia, &html}) {
        auto it = re->globalMatch(limpio);
        while (it.hasNext()) {
            const auto m = it.next();
            hallados.append({m.capturedStart(1), m.captured(1)});
        }
    }
    std::sort(hallados.begin(), hallados.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Enlace> r;
    for (auto [pos, d] : hallados) {
        if (d.startsWith(QLatin1Char('<')) && d.endsWith(QLatin1Char('>'))) d = d.mid(1, d.size() - 2);
        if (esquema.match(d).hasMatch()) continue;
        const qsizetype corte = d.indexOf(QRegularExpression(QStringLiteral("[#?]")));
        if (corte >= 0) d.truncate(corte);
        if (d.isEmpty()) continue;
        r.append({int(limpio.left(pos).count(QLatin1Char('\n'))) + 1, QUrl::fromPercentEncoding(d.toUtf8())});
    }
    return r;
}

// QtTest cuts a long failure text: each missing entry goes on its own line first.
void ListaFaltantes(const QStringList& faltan) {
    for (const QString& f : faltan)
        qWarning().noquote() << f;
}

// README.md and every Markdown page under docs/, relative to the sources.
QStringList Paginas() {
    QStringList r{QStringLiteral("README.md")};
    QDirIterator it(kFuentes + QStringLiteral("/docs"), {QStringLiteral("*.md")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList docs;
    while (it.hasNext())
        docs << QDir(kFuentes).relativeFilePath(it.next());
    docs.sort();
    return r + docs;
}

// Every run of blanks and line breaks one blank, the leading blank of a caption kept.
QString UnBlanco(const QString& texto) {
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    return QString(texto).replace(blancos, QStringLiteral(" "));
}

// The guide's pages as one text, so a caption broken over two lines is still found.
QString TextoGuia() {
    QString todo;
    QDirIterator it(kFuentes + QStringLiteral("/docs/guia"), {QStringLiteral("*.md")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        todo += Lee(it.next()) + QLatin1Char('\n');
    return UnBlanco(todo);
}

} // namespace

class TstGuia : public QObject {
    Q_OBJECT
  private slots:
    // The reader of links itself: what it must find and what it must pass over.
    void lectorDeEnlaces_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("destinos");
        QTest::newRow("picture") << "![Pacientes](../captura-personas.png)"
                                 << QStringList{"../captura-personas.png"};
        QTest::newRow("link with anchor") << "ver [turnos](turnos.md#reserva)." << QStringList{"turnos.md"};
        QTest::newRow("title") << "[a](b.md \"título\")" << QStringList{"b.md"};
        QTest::newRow("angle brackets") << "[m](<../documentos/Modelo de Dieta.html>)"
                                        << QStringList{"../documentos/Modelo de Dieta.html"};
        QTest::newRow("escaped blank")
            << "[m](Modelo%20de%20Dieta.html)" << QStringList{"Modelo de Dieta.html"};
        QTest::newRow("bracket in text") << "[lista [1]](lista.md)" << QStringList{"lista.md"};
        QTest::newRow("two on a line") << "[a](a.md) y ![b](b.png)" << QStringList{"a.md", "b.png"};
        QTest::newRow("web and mail") << "[w](https://example.org/x.png) [m](mailto:a@b.c)" << QStringList{};
        QTest::newRow("same page") << "[arriba](#indice)" << QStringList{};
        QTest::newRow("reference") << "[guía]: guia/README.md\n" << QStringList{"guia/README.md"};
        QTest::newRow("html picture")
            << "<img src=\"docs/captura-login.png\" width=\"300\">" << QStringList{"docs/captura-login.png"};
        QTest::newRow("code span") << "`[x](no.md)` y [y](si.md)" << QStringList{"si.md"};
        QTest::newRow("fenced code") << "```\n[x](no.md)\n```\n[y](si.md)" << QStringList{"si.md"};
        QTest::newRow("plain brackets") << "el botón [+] (abajo)" << QStringList{};
    }
    void lectorDeEnlaces() {
        QFETCH(QString, texto);
        QFETCH(QStringList, destinos);
        QStringList vistos;
        for (const Enlace& e : Enlaces(texto))
            vistos << e.destino;
        QCOMPARE(vistos, destinos);
    }

    void lineaDelEnlace() {
        const QList<Enlace> e = Enlaces(QStringLiteral("uno\n```\n[x](x.md)\n```\n\n[y](y.md)"));
        QCOMPARE(e.size(), 1);
        QCOMPARE(e[0].linea, 6);
    }

    // Every relative target of every page exists, beside the page that names it.
    void enlacesExisten_data() {
        QTest::addColumn<QString>("pagina");
        for (const QString& p : Paginas())
            QTest::newRow(qPrintable(p)) << p;
    }
    void enlacesExisten() {
        QFETCH(QString, pagina);
        const QString ruta = QDir(kFuentes).filePath(pagina);
        QVERIFY2(QFile::exists(ruta), qPrintable(pagina + QStringLiteral(" no existe")));
        const QDir carpeta = QFileInfo(ruta).dir();
        QStringList faltan;
        for (const Enlace& e : Enlaces(Lee(ruta)))
            if (!QFileInfo::exists(carpeta.filePath(e.destino)))
                faltan << QStringLiteral("%1:%2: %3").arg(pagina).arg(e.linea).arg(e.destino);
        ListaFaltantes(faltan);
        QVERIFY2(faltan.isEmpty(), qPrintable(QStringLiteral("%1 enlaces de %2 no llevan a ningún archivo")
                                                  .arg(faltan.size())
                                                  .arg(pagina)));
    }

    // Every screen of the program is in the guide under the caption of its window, quoted
    // exactly as the title bar shows it (its leading blank too).
    void pantallasEnLaGuia() {
        Prueba::Entorno entorno;
        entorno.Ingresa();
        Prueba::GrabadorMensajes mensajes;
        RegistraTodasLasPantallas();
        const QStringList nombres = Ventanas::PantallasDefinidas();
        QVERIFY(!nombres.isEmpty());
        const QString guia = TextoGuia();
        QVERIFY2(!guia.isEmpty(), "docs/guia/ no tiene páginas");
        QStringList faltan;
        for (const QString& nombre : nombres) {
            std::unique_ptr<QWidget> w(Ventanas::CreaPantalla(nombre));
            const QString titulo = w ? UnBlanco(w->windowTitle()) : QString();
            if (titulo.trimmed().isEmpty())
                faltan << nombre + QStringLiteral(": la ventana no tiene título");
            else if (!guia.contains(QLatin1Char('"') + titulo + QLatin1Char('"')))
                faltan << QStringLiteral("%1: \"%2\"").arg(nombre, titulo);
        }
        ListaFaltantes(faltan);
        QVERIFY2(
            faltan.isEmpty(),
            qPrintable(QStringLiteral("la guía no nombra %1 de las %2 pantallas por el título de su ventana")
                           .arg(faltan.size())
                           .arg(nombres.size())));
    }
};

QTEST_MAIN(TstGuia)
#include "tst_guia.moc"
