// The export's file writer: values as the workstation writes them, the quoting of values
// that would split fields or lines, the file itself (UTF-8 without mark, CR LF, fields
// of raw bytes left out, overwritten whole) and the file names.
#include "reports/archivoexportacion.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/platform/programa.h"
#include "tests/common/prueba.h"

#include <QDir>
#include <QFile>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace ModZelt;
using namespace ArchivoExportacion;

namespace {

// Reads the bytes as they are on disk, without text mode, so that CR LF and a possible UTF-8 mark
// reach the comparison. A file that cannot be opened gives an empty array, which does not match
// the expected text either.
QByteArray Lee(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace

// The environment is built once and shared by the tests; init restores it before each function and
// each data row, so no case depends on the one before.
class TestArchivoExportacion : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        // Set again each time because textoValor changes the locale, and archivo expects a decimal
        // comma (2,25).
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }

    // Each row gives a locale, a value, the column's type and the text expected in the file.
    void textoValor_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("texto");
        // Stands for a column without a known type: the text then has to follow from the type of
        // the value itself.
        const int ninguno = QMetaType::UnknownType;
        // Three kinds of Null, one without a type and two with one, all give an empty text. The
        // Null number must not turn into "0", which is what a real zero gives further down.
        QTest::newRow("nulo") << "es_AR" << QVariant() << ninguno << "";
        QTest::newRow("texto nulo") << "es_AR" << QVariant(QMetaType(QMetaType::QString)) << ninguno << "";
        QTest::newRow("número nulo") << "es_AR" << QVariant(QMetaType(QMetaType::Double)) << ninguno << "";
        QTest::newRow("entero") << "es_AR" << QVariant(42) << ninguno << "42";
        // Larger than a 32-bit integer can hold (2147483647), so a conversion through int would
        // spoil it.
        QTest::newRow("entero largo")
            << "es_AR" << QVariant(qlonglong(30111222333)) << ninguno << "30111222333";
        QTest::newRow("decimal coma") << "es_AR" << QVariant(2.5) << ninguno << "2,5";
        QTest::newRow("decimal punto") << "es_MX" << QVariant(2.5) << ninguno << "2.5";
        // The locale decides the decimal sign only; thousands are not grouped, neither here nor
        // with en_US.
        QTest::newRow("sin agrupar coma") << "es_AR" << QVariant(1234567.25) << ninguno << "1234567,25";
        QTest::newRow("sin agrupar punto") << "en_US" << QVariant(1234567.25) << ninguno << "1234567.25";
        QTest::newRow("negativo") << "es_AR" << QVariant(-0.75) << ninguno << "-0,75";
        QTest::newRow("cero") << "es_AR" << QVariant(0.0) << ninguno << "0";
        // A decimal may arrive as text from the database. With a Double column it is treated as a
        // number: "12.50" loses its final zero and takes the comma, "12,5". The next row has a
        // text column, and "0.5" stays untouched.
        QTest::newRow("decimal exacto como texto")
            << "es_AR" << QVariant(QStringLiteral("12.50")) << int(QMetaType::Double) << "12,5";
        QTest::newRow("texto que parece número")
            << "es_AR" << QVariant(QStringLiteral("0.5")) << int(QMetaType::QString) << "0.5";
        QTest::newRow("texto") << "es_AR" << QVariant(QStringLiteral("Ñandú 1,5")) << ninguno << "Ñandú 1,5";
        QTest::newRow("texto con blancos") << "es_AR" << QVariant(QStringLiteral(" a ")) << ninguno << " a ";
        QTest::newRow("fecha") << "es_AR" << QVariant(QDate(2024, 3, 5)) << ninguno << "05/03/2024";
        // Day first even under en_US: the date format is fixed and does not follow the locale.
        QTest::newRow("fecha, punto") << "en_US" << QVariant(QDate(2024, 3, 5)) << ninguno << "05/03/2024";
        // A time of exactly midnight is left out, so the text is the same as that of a plain date;
        // one second past midnight is enough to bring the time back.
        QTest::newRow("fecha y medianoche")
            << "es_AR" << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << ninguno << "05/03/2024";
        QTest::newRow("fecha y hora") << "es_AR" << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 5)))
                                      << ninguno << "05/03/2024 14:30:05";
        QTest::newRow("un segundo") << "es_AR" << QVariant(QDateTime(QDate(2024, 12, 31), QTime(0, 0, 1)))
                                    << ninguno << "31/12/2024 00:00:01";
    }
    void textoValor() {
        QFETCH(QString, locale);
        QFETCH(QVariant, valor);
        QFETCH(int, tipo);
        QFETCH(QString, texto);
        // Replaces the es_AR that init has just set, so it must come before the call to
        // TextoValor.
        Prueba::EstableceLocale(locale);
        QCOMPARE(TextoValor(valor, QMetaType(tipo)), texto);
    }

    // Tabs, line breaks, returns and double quotes put a field within quotes; other texts pass
    // unchanged.
    void campo_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("campo");
        QTest::newRow("simple") << "Leche"
                                << "Leche";
        QTest::newRow("vacío") << ""
                               << "";
        QTest::newRow("tabulación") << "a\tb"
                                    << "\"a\tb\"";
        QTest::newRow("salto de línea") << "línea 1\nlínea 2"
                                        << "\"línea 1\nlínea 2\"";
        QTest::newRow("retorno") << "a\r\nb"
                                 << "\"a\r\nb\"";
        // The inner quotes are doubled and the whole is then wrapped, so the two at the end of the
        // text become three.
        QTest::newRow("comillas") << "Con \"copago\""
                                  << "\"Con \"\"copago\"\"\"";
        // One quote is doubled to two and wrapped in two more, four in all.
        QTest::newRow("solo comillas") << "\""
                                       << "\"\"\"\"";
        // The comma does not separate fields in these files, so it needs no quoting, and neither
        // does the apostrophe.
        QTest::newRow("apóstrofo y coma") << "d'Ángelo, 2"
                                          << "d'Ángelo, 2";
    }
    void campo() {
        QFETCH(QString, texto);
        QFETCH(QString, campo);
        QCOMPARE(Campo(texto), campo);
    }

    void linea_data() {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("linea");
        QTest::newRow("tres") << QStringList{"a", "b", "c"} << "a\tb\tc\r\n";
        // An empty last field still leaves its separator, so each line keeps the same number of
        // fields.
        QTest::newRow("vacío al final") << QStringList{"a", ""} << "a\t\r\n";
        QTest::newRow("vacíos") << QStringList{"", "", ""} << "\t\t\r\n";
        QTest::newRow("uno") << QStringList{"x"} << "x\r\n";
        // Fields are quoted one by one before joining: the tab within the quotes is data, the one
        // after them separates.
        QTest::newRow("entre comillas") << QStringList{"a\tb", "c"} << "\"a\tb\"\tc\r\n";
    }
    void linea() {
        QFETCH(QStringList, campos);
        QFETCH(QString, linea);
        QCOMPARE(Linea(campos, QLatin1Char('\t')), linea);
    }

    void archivo() {
        // A result with a field of raw bytes, a quoted text, accents and a Null last.
        Ejecuta(QStringLiteral("DROP TABLE IF EXISTS pruebaArchivo"));
        // The type of the bytes column depends on the engine in use, MySQL or another, so the test
        // can run on either.
        Ejecuta(QStringLiteral("CREATE TABLE pruebaArchivo (Id INTEGER, Foto %1, Texto VARCHAR(100), Valor "
                               "DOUBLE, Nota VARCHAR(20))")
                    .arg(EsMySQL() ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB")));
        // The length 2 is given because the first byte is zero; without it the array would end
        // there and be empty.
        Ejecuta(
            QStringLiteral("INSERT INTO pruebaArchivo VALUES (?, ?, ?, ?, ?)"),
            {1, QByteArray("\x00\x01", 2), QStringLiteral("Ñoquis\tcaseros"), 2.25, QStringLiteral("ok")});
        Ejecuta(QStringLiteral("INSERT INTO pruebaArchivo VALUES (?, ?, ?, ?, ?)"),
                {2, QVariant(QMetaType(QMetaType::QByteArray)), QStringLiteral("Té"), 10.0,
                 QVariant(QMetaType(QMetaType::QString))});
        const QString ruta = QDir(entorno->Carpeta()).filePath(QStringLiteral("salida.txt"));
        // A longer file there before is replaced whole.
        {
            // The inner block closes the file before the export opens it. With 5000 bytes it is
            // longer than the result, so a file not truncated would show the rest.
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(5000, 'x'));
        }
        // Foto is missing from the heading and from both rows; 10.0 is written as 10, and the Null
        // note leaves row 2 ending in a tab.
        const QByteArray esperado = QStringLiteral("Id\tTexto\tValor\tNota\r\n"
                                                   "1\t\"Ñoquis\tcaseros\"\t2,25\tok\r\n"
                                                   "2\tTé\t10\t\r\n")
                                        .toUtf8();
        // The first pass hands over a query that stands before its first row, the second one
        // already on it; both must give the same file, without losing or repeating row 1.
        for (int vez = 0; vez < 2; ++vez) {
            QSqlQuery q(Conexion());
            // Must be set before exec. A forward-only query cannot go back, so the writer has to
            // start from the row where it finds it.
            q.setForwardOnly(true);
            QVERIFY(
                q.exec(QStringLiteral("SELECT Id, Foto, Texto, Valor, Nota FROM pruebaArchivo ORDER BY Id")));
            QVERIFY(!CampoExportable(q.record().field(1)));
            QVERIFY(CampoExportable(q.record().field(2)));
            // The run stands on the first row when it writes.
            if (vez == 1) QVERIFY(q.next());
            Exportar_Recordset(q, ruta, QLatin1Char('\t'));
            QCOMPARE(Lee(ruta), esperado);
        }
        Ejecuta(QStringLiteral("DROP TABLE pruebaArchivo"));
    }

    void archivoImposible() {
        // A file that cannot be made is an error with its name.
        QSqlQuery q(Conexion());
        QVERIFY(q.exec(QStringLiteral("SELECT IdLocalidad FROM Localidades")));
        // The folders do not exist, so opening the file for writing fails.
        const QString ruta = QDir(entorno->Carpeta()).filePath(QStringLiteral("no/existe/x.txt"));
        try {
            Exportar_Recordset(q, ruta, QLatin1Char('\t'));
            // QFAIL returns from the function and throws nothing, so the catch below cannot hide
            // it.
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            // The path in the message uses the platform's separators, hence the conversion before
            // searching for it.
            QVERIFY2(e.Descripcion().contains(QDir::toNativeSeparators(ruta)), qPrintable(e.Descripcion()));
        }
        QVERIFY(!QFile::exists(ruta));
    }

    void ruta_data() {
        QTest::addColumn<QString>("leyenda");
        QTest::addColumn<bool>("valida");
        QTest::newRow("simple") << "Pacientes" << true;
        QTest::newRow("acentos y blancos") << "Análisis de Pacientes" << true;
        // Dots are accepted inside a name; only a caption that is just "." or ".." is refused for
        // them.
        QTest::newRow("puntos dentro") << "v1.2 datos" << true;
        QTest::newRow("barra") << "a/b" << false;
        // Refused for its slashes, which would take the path out of the folder of the copies.
        QTest::newRow("subida") << "../../etc" << false;
        QTest::newRow("barra invertida") << "a\\b" << false;
        QTest::newRow("punto") << "." << false;
        QTest::newRow("dos puntos") << ".." << false;
        QTest::newRow("tabulación") << "a\tb" << false;
        QTest::newRow("control") << QStringLiteral("a") + QChar(1) << false;
        QTest::newRow("salto") << "a\nb" << false;
    }
    void ruta() {
        QFETCH(QString, leyenda);
        QFETCH(bool, valida);
        QCOMPARE(NombreValido(leyenda), valida);
        if (valida) {
            // The date goes in front as year, month and day without separators: 5 March 2024 and
            // "Pacientes" give Copias/20240305-Pacientes.txt under the program's folder.
            QCOMPARE(RutaArchivo(QDate(2024, 3, 5), leyenda, QStringLiteral("Padron")),
                     RutaPrograma(QStringLiteral("Copias/20240305-") + leyenda + QStringLiteral(".txt")));
            return;
        }
        try {
            RutaArchivo(QDate(2024, 3, 5), leyenda, QStringLiteral("Padron"));
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            // The message must name the third argument, "Padron", so that the data set can be
            // found even when its caption is unusable.
            QVERIFY2(e.Descripcion().contains(QStringLiteral("Padron")), qPrintable(e.Descripcion()));
        }
    }
};

QTEST_MAIN(TestArchivoExportacion)
#include "tst_archivoexportacion.moc"
