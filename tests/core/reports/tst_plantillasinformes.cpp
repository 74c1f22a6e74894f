// The templates of the patient register and the foods catalogue, rendered to PDF from
// fixture rows and read back.
#include "core/base/error.h"
#include "core/database/recordset.h"
#include "core/reports/informes.h"
#include "tests/common/prueba.h"
#include <QtTest>

namespace {

using Fila = QVector<QVariant>;
using Renglon = QStringList; // texts that must stand on one line of the page, in order

// One report's fixture. The rows go into a Recordset under the names in campos, and renglones says
// what must be found on the printed pages. Both are built side by side, so a change to a row's
// values needs the same change in its expected line.
struct Caso {
    // The values of a row follow these names by position. A name may stand twice, as Descripcion
    // does in PacientesInfo.
    QStringList campos;
    QVector<Fila> filas;
    // Headings, totals and pieces of a long text are listed here as well as rows. The texts inside
    // an entry must keep their order; the entries themselves may appear in any order on the pages.
    QVector<Renglon> renglones;
};

// Pads the number to three digits: 7 gives Nombre007. With a fixed width no name is the beginning
// of another, as Nombre1 would be of Nombre10, so a search for one row cannot be met by a
// different one.
QString Nombre(int i) {
    return QStringLiteral("Nombre%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Sixty rows, enough to fill more than one page, with postal codes 5001 to 5060. Odd rows carry a
// remark and even ones a null, so an empty cell is printed next to full ones.
Caso Localidades() {
    Caso c{{"IdLocalidad", "Descripcion", "CodPostal", "Observaciones"}, {}, {}};
    for (int i = 1; i <= 60; ++i) {
        c.filas.append({i, QStringLiteral("Villa %1").arg(Nombre(i)), 5000 + i,
                        i % 2 ? QStringLiteral("Zona norte") : QVariant()});
        c.renglones.append(
            {QString::number(i), QStringLiteral("Villa %1").arg(Nombre(i)), QString::number(5000 + i)});
        // Just the odd rows expect the remark. For an even row the line is checked up to the
        // postal code.
        if (i % 2) c.renglones.last().append(QStringLiteral("Zona norte"));
    }
    return c;
}

// A report that prints each row on two lines, so each row adds two expected entries: the first
// with the name, phones and contact, the second with the address and remarks.
Caso ObrasSociales() {
    Caso c{{"IdObra", "Descripcion", "IdTipo", "Telefono", "Fax", "Calle", "Numero", "Piso", "Depto",
            "IdLocalidad", "EMail", "Contacto", "Observaciones", "Localidad"},
           {},
           {}};
    for (int i = 1; i <= 25; ++i) {
        const QString obra = QStringLiteral("Obra %1"), tel = QStringLiteral("0351-4%1"),
                      mail = QStringLiteral("o%1@salud.ar");
        c.filas.append({i, obra.arg(Nombre(i)), 2, tel.arg(i, 5, 10, QLatin1Char('0')),
                        QStringLiteral("Fax%1").arg(i), QStringLiteral("San Martín"),
                        QString::number(100 + i), QStringLiteral("3"), QStringLiteral("B"), 7, mail.arg(i),
                        QStringLiteral("Contacto%1").arg(i), QStringLiteral("Obs%1").arg(i),
                        QStringLiteral("Córdoba")});
        c.renglones.append({QString::number(i), obra.arg(Nombre(i)), QStringLiteral("2"),
                            tel.arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Fax%1").arg(i), mail.arg(i),
                            QStringLiteral("Contacto%1").arg(i)});
        // The second line does not follow the order of the columns: the town's name, last in the
        // row, is printed right after its number and before the remarks.
        c.renglones.append({QStringLiteral("San Martín"), QString::number(100 + i), QStringLiteral("3"),
                            QStringLiteral("B"), QStringLiteral("7"), QStringLiteral("Córdoba"),
                            QStringLiteral("Obs%1").arg(i)});
    }
    return c;
}

// Seventy rows with a different value in almost every column, so that a value printed on a
// neighbour's line is noticed. The numbers run from 20000000 to 20076659 in steps of 1111.
Caso Pacientes() {
    Caso c{{"IdPadron", "Apellido", "Telefono", "Celular", "Domicilio", "Descripcion"}, {}, {}};
    for (int i = 0; i < 70; ++i) {
        const int dni = 20000000 + i * 1111;
        // The phones are built by adding to a base, which keeps their length fixed: 4100000 to
        // 4100069 and 15500000 to 15500069.
        c.filas.append({dni, QStringLiteral("Pérez, %1").arg(Nombre(i)),
                        QStringLiteral("4%1").arg(i + 100000), QStringLiteral("15%1").arg(i + 500000),
                        QStringLiteral("Colón %1").arg(i + 10), QStringLiteral("Alta Gracia")});
        c.renglones.append({QString::number(dni), QStringLiteral("Pérez, %1").arg(Nombre(i)),
                            QStringLiteral("4%1").arg(i + 100000), QStringLiteral("15%1").arg(i + 500000),
                            QStringLiteral("Colón %1").arg(i + 10), QStringLiteral("Alta Gracia")});
    }
    return c;
}

// One patient with 45 events. The personal data is the same in all the rows and is expected as
// heading lines; what changes from row to row is the date and the remark.
Caso PacientesInfo() {
    Caso c{{"IdPadron", "Apellido", "Telefono", "Domicilio", "CodPostal", "Fecha_nacimiento", "Email",
            "EstadoCivil", "Sexo", "Ocupacion", "Fecha", "Observaciones", "Evento", "Descripcion",
            "Descripcion"},
           {},
           {}};
    for (int i = 0; i < 45; ++i) {
        // One week back per row, from 31/12/2024 to 27/02/2024 for i = 44. The dates go in as ISO
        // text and must come out as dd/MM/yyyy.
        const QDate f = QDate(2024, 12, 31).addDays(-7 * i);
        c.filas.append({28333444, QStringLiteral("Gómez, Lucía"), QStringLiteral("351-5550000"),
                        QStringLiteral("Belgrano 55"), 5186, QStringLiteral("1985-04-23"),
                        QStringLiteral("lucia@correo.ar"), QStringLiteral("Casada"),
                        QStringLiteral("Femenino"), QStringLiteral("Docente"), f.toString(Qt::ISODate),
                        QStringLiteral("Control %1").arg(i), QStringLiteral("Observaciones"),
                        QStringLiteral("OSDE"), QStringLiteral("Alta Gracia")});
        // The event is printed before the remark, the reverse of the columns. The text
        // "Observaciones" here is the value of Evento, not a heading.
        c.renglones.append({f.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("Observaciones"),
                            QStringLiteral("Control %1").arg(i)});
    }
    c.renglones.append({QStringLiteral("Gómez, Lucía"), QStringLiteral("28333444")});
    c.renglones.append({QStringLiteral("Belgrano 55"), QStringLiteral("5186")});
    // The town comes from the second column called Descripcion and the cover in the next entry
    // from the first, so a template that mixed up the two would fail here.
    c.renglones.append({QStringLiteral("Alta Gracia"), QStringLiteral("351-5550000")});
    c.renglones.append({QStringLiteral("OSDE"), QStringLiteral("23/04/1985")});
    c.renglones.append(
        {QStringLiteral("lucia@correo.ar"), QStringLiteral("Femenino"), QStringLiteral("Casada")});
    c.renglones.append({QStringLiteral("Docente")});
    // The total the report itself prints, one for each row of the set.
    c.renglones.append({QStringLiteral("Cantidad de registros:"), QStringLiteral("45")});
    return c;
}

// A single row with a very long text. It checks that wrapping loses no words and that a line break
// and quotation marks inside the data reach the page.
Caso Observaciones() {
    Caso c{{"Fecha", "Observaciones", "IdPadron", "Apellido"}, {}, {}};
    QStringList texto;
    for (int i = 0; i < 60; ++i)
        texto << QStringLiteral("Indicación%1 de la dieta.").arg(i);
    c.filas.append({QStringLiteral("2025-06-02"),
                    texto.join(u' ') + QStringLiteral("\r\nÚltimo renglón \"citado\"."), 31222333,
                    QStringLiteral("Díaz, Marta")});
    c.renglones.append({QStringLiteral("Díaz, Marta")});
    c.renglones.append({QStringLiteral("31222333"), QStringLiteral("02/06/2025")});
    // Where the text wraps depends on the page, so each numbered word is looked for by itself and
    // not the whole sentence, which may be split over two lines.
    for (int i = 0; i < 60; ++i)
        c.renglones.append({QStringLiteral("Indicación%1").arg(i)});
    c.renglones.append({QStringLiteral("Último renglón \"citado\".")});
    return c;
}

// Three groups of twelve foods, with a heading and a count for each group and a grand total of 36.
// The rows come already ordered by group, and the report has to break where IdGrupo changes.
Caso Alimentos() {
    Caso c{{"IdAlimento", "Orden", "Protector", "Descripcion", "Unidad", "FactorCorreccion", "PorcionDesde",
            "PorcionHasta", "Cantidad", "Equivalencia", "IdGrupo", "Grupo"},
           {},
           {}};
    const QStringList grupos{"Lácteos", "Carnes", "Frutas"};
    int id = 100;
    for (int g = 0; g < 3; ++g) {
        c.renglones.append({QStringLiteral("Grupo:"), QString::number(g + 1), grupos[g]});
        // The order number starts again in each group while id goes on: 100 to 111, 112 to 123 and
        // 124 to 135.
        for (int o = 1; o <= 12; ++o, ++id) {
            c.filas.append({id, o, o % 2 ? QStringLiteral("SI") : QStringLiteral("NO"),
                            QStringLiteral("Alimento %1").arg(id), QStringLiteral("gr"), 1.5, 100, 250.5, 2,
                            QStringLiteral("taza"), g + 1, grupos[g]});
            // SI or NO is the third value of the row but is printed after the unit. The numbers
            // 1.5 and 250.5 are expected with a decimal comma, while 100 and 2 show no decimals.
            c.renglones.append({QString::number(id), QString::number(o),
                                QStringLiteral("Alimento %1").arg(id), QStringLiteral("gr"),
                                o % 2 ? QStringLiteral("SI") : QStringLiteral("NO"), QStringLiteral("1,5"),
                                QStringLiteral("100"), QStringLiteral("250,5"), QStringLiteral("2"),
                                QStringLiteral("taza")});
        }
        c.renglones.append({QStringLiteral("Alimentos del grupo:"), QStringLiteral("12")});
    }
    c.renglones.append({QStringLiteral("Cantidad de alimentos:"), QStringLiteral("36")});
    return c;
}

Caso Grupos() {
    Caso c{{"IdGrupo", "Descripcion"}, {}, {}};
    for (int i = 1; i <= 14; ++i) {
        c.filas.append({i, QStringLiteral("Grupo %1").arg(Nombre(i))});
        c.renglones.append({QString::number(i), QStringLiteral("Grupo %1").arg(Nombre(i))});
    }
    c.renglones.append({QStringLiteral("Cantidad de grupos:"), QStringLiteral("14")});
    return c;
}

// The quantity goes up by quarters, so the cases run from two decimals to none: 0,25 for the first
// row, 0,5 for the second and 1 for the fourth.
Caso Equivalencias() {
    Caso c{{"IdEquivalencia", "Equivalencia", "ValorReal", "Desde", "Hasta", "Cantidad"}, {}, {}};
    for (int i = 1; i <= 20; ++i) {
        c.filas.append({i, QStringLiteral("Cucharada %1").arg(Nombre(i)), 15, i, i * 2, 0.25 * i});
        // The quantity is written with the default locale, so this function must run after init
        // has set es_AR.
        c.renglones.append({QString::number(i), QStringLiteral("Cucharada %1").arg(Nombre(i)),
                            QStringLiteral("15"), QString::number(i), QString::number(i * 2),
                            QLocale().toString(0.25 * i)});
    }
    return c;
}

// The text lines of a PDF, blanks collapsed, one list per page.
QVector<QStringList> Paginas(const QString& texto) {
    // pdftotext closes each page with a form feed, so the split leaves an empty piece at the end:
    // "a\f" gives two pieces, and the loop below removes the second. An empty page in the middle
    // is kept, so that it still counts in the number of pages.
    QVector<QStringList> r;
    for (const QString& p : texto.split(u'\f')) {
        QStringList lineas;
        for (const QString& l : p.split(u'\n'))
            if (!l.trimmed().isEmpty()) lineas.append(l.simplified());
        r.append(lineas);
    }
    while (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// Each search starts where the last match ended, so texts must appear in order and without
// overlapping. In "1 Villa Nombre001 5001" the 1 is found at 0, the name from 2 to 16 and the code
// at 18. An empty list gives true.
bool EnOrden(const QString& linea, const QStringList& textos) {
    qsizetype desde = 0;
    for (const QString& t : textos) {
        const qsizetype i = linea.indexOf(t, desde);
        if (i < 0) return false;
        desde = i + t.size();
    }
    return true;
}

} // namespace

// Each test builds a Caso, opens it as a Recordset, prints it with ImprimeInforme and reads the
// output that ModCrystal collected. That collection and the PDF folder are shared state, which
// init prepares and cleanup clears around each data row.
class TstPlantillasInformes : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        // Without the tool the pages cannot be read; a failure here keeps the tests from running
        // at all.
        QVERIFY(QFile::exists(QStringLiteral("/usr/bin/pdftotext")));
    }
    void init() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        QVERIFY(pdf_.isValid());
        ModCrystal::LimpiaSalidasPruebas();
        // TAVELO_INFORMES_PDF keeps the files (to look at the pages).
        const QString guarda = qEnvironmentVariable("TAVELO_INFORMES_PDF");
        // The temporary folder is deleted with the test object, so the files last only when the
        // variable names another one.
        ModCrystal::EstableceCarpetaPdfPruebas(guarda.isEmpty() ? pdf_.path() : guarda);
    }
    void cleanup() {
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
        ModCrystal::LimpiaSalidasPruebas();
        entorno_.reset();
    }

    // paginas is the exact number of pages expected, and caso is an index into the casos arrays of
    // plantilla and columnasExigidas. A new case has to go at the same position in both arrays.
    void plantilla_data() {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<int>("caso");
        QTest::newRow("Localidades") << "Localidades.rpt"
                                     << "Listado de Localidades." << 2 << 0;
        // The same rows as the one above; what is tested is that quotation marks in a title reach
        // the page unchanged.
        QTest::newRow("título con comillas") << "Localidades.rpt"
                                             << "Listado \"especial\" de Localidades." << 2 << 0;
        QTest::newRow("ObraSocial") << "ObraSocial.rpt"
                                    << "Listado de Obras Sociales." << 2 << 1;
        QTest::newRow("Pacientes") << "Pacientes.rpt"
                                   << "Listado de Pacientes." << 2 << 2;
        QTest::newRow("PacientesInfo") << "PacientesInfo.rpt"
                                       << "Informe del Paciente." << 2 << 3;
        QTest::newRow("Observaciones") << "Observaciones.rpt"
                                       << "Observaciones." << 1 << 4;
        QTest::newRow("Alimentos") << "Alimentos.rpt"
                                   << "Listado de Alimentos" << 2 << 5;
        QTest::newRow("AlimentosGrupos") << "AlimentosGrupos.rpt"
                                         << "Grupos de Alimentos" << 1 << 6;
        QTest::newRow("Equivalencias") << "Equivalencias.rpt"
                                       << "Listado de Equivalencias." << 1 << 7;
    }
    // Every page carries the practice heading (several lines), the title and its number;
    // every row's values stand on one line, in the order of the columns.
    void plantilla() {
        QFETCH(QString, archivo);
        QFETCH(QString, titulo);
        QFETCH(int, paginas);
        QFETCH(int, caso);
        static const std::function<Caso()> casos[] = {Localidades,   ObrasSociales, Pacientes, PacientesInfo,
                                                      Observaciones, Alimentos,     Grupos,    Equivalencias};
        const Caso c = casos[caso]();
        auto rs = std::make_shared<Recordset>();
        rs->AbreDesdeDatos(c.campos, c.filas);
        // The break inside the heading takes up two lines at the top of the page, which puts the
        // title on the third, p[2].
        const QString encabezado =
            QStringLiteral("Consultorio de Nutrición «Del Valle»\r\nLic. Ana Ñáñez - Mat. 1234");
        ModCrystal::ImprimeInforme(rs, ModCrystal::RutaInforme(archivo), titulo, titulo, encabezado);

        const auto salidas = ModCrystal::SalidasPruebas();
        // init emptied the collection, so this one output belongs to the call above.
        QCOMPARE(salidas.size(), 1);
        QCOMPARE(salidas[0].titulo, titulo);
        QVERIFY(!salidas[0].impresora);
        QVERIFY(ModCrystal::VistasPrevias().isEmpty());
        const QVector<QStringList> pdf = Paginas(Prueba::TextoPdf(salidas[0].pdf));
        QCOMPARE(pdf.size(), paginas);
        // The count is checked twice: in the PDF and in the document kept in memory from which the
        // text dump below is taken.
        QCOMPARE(salidas[0].documento.paginas.size(), paginas);
        for (int k = 0; k < paginas; ++k) {
            const QStringList& p = pdf[k];
            // The two heading lines, the title and the page number make four, the least a page can
            // have. The check also protects the indexes used next.
            QVERIFY2(p.size() > 3, qPrintable(p.join(u'\n')));
            QCOMPARE(p[0], QStringLiteral("Consultorio de Nutrición «Del Valle»"));
            QCOMPARE(p[1], QStringLiteral("Lic. Ana Ñáñez - Mat. 1234"));
            QCOMPARE(p[2], titulo);
            QCOMPARE(p.last(), QStringLiteral("Página %1 de %2").arg(k + 1).arg(paginas));
        }
        // The pages are joined because where a row falls depends on the page break, and no entry
        // says which page it belongs to.
        QStringList todas;
        for (const QStringList& p : pdf)
            todas += p;
        // A second, looser check on the document in memory: each text has to be there, on whatever
        // line.
        const QString volcado = QStringLiteral("\n") + salidas[0].documento.Texto().replace(u'\f', u'\n');
        for (const Renglon& r : c.renglones) {
            const bool hay =
                std::any_of(todas.cbegin(), todas.cend(), [&](const QString& l) { return EnOrden(l, r); });
            QVERIFY2(hay, qPrintable(QStringLiteral("falta el renglón: ") + r.join(QStringLiteral(" | "))));
            for (const QString& t : r)
                QVERIFY2(volcado.contains(t), qPrintable(QStringLiteral("falta en las páginas: ") + t));
        }
    }

    // The columns each template reads are the ones its screen hands over: a set
    // lacking any of them is refused.
    void columnasExigidas_data() {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<int>("caso");
        QTest::newRow("Localidades") << "Localidades.rpt" << 0;
        QTest::newRow("ObraSocial") << "ObraSocial.rpt" << 1;
        QTest::newRow("Pacientes") << "Pacientes.rpt" << 2;
        QTest::newRow("PacientesInfo") << "PacientesInfo.rpt" << 3;
        QTest::newRow("Observaciones") << "Observaciones.rpt" << 4;
        QTest::newRow("Alimentos") << "Alimentos.rpt" << 5;
        QTest::newRow("AlimentosGrupos") << "AlimentosGrupos.rpt" << 6;
        QTest::newRow("Equivalencias") << "Equivalencias.rpt" << 7;
    }
    void columnasExigidas() {
        QFETCH(QString, archivo);
        QFETCH(int, caso);
        static const std::function<Caso()> casos[] = {Localidades,   ObrasSociales, Pacientes, PacientesInfo,
                                                      Observaciones, Alimentos,     Grupos,    Equivalencias};
        const Caso c = casos[caso]();
        // The template prints every column: a set lacking any one of them is refused.
        auto rs = std::make_shared<Recordset>();
        // Opened without rows, so a refusal can come just from the columns and not from a value
        // that could not be printed.
        for (int falta = 0; falta < c.campos.size(); ++falta) {
            QStringList campos = c.campos;
            // Removed by position, not by name: in PacientesInfo taking out one Descripcion must
            // leave the other, and the set must still be refused.
            campos.removeAt(falta);
            rs->AbreDesdeDatos(campos, {});
            bool rechazado = false;
            try {
                ModCrystal::ImprimeInforme(rs, ModCrystal::RutaInforme(archivo), QStringLiteral("T"),
                                           QStringLiteral("T"), QStringLiteral("E"));
            } catch (const ErrorTavelo&) {
                rechazado = true;
            }
            QVERIFY2(
                rechazado,
                qPrintable(QStringLiteral("sin la columna %1 (%2)").arg(falta + 1).arg(c.campos[falta])));
        }
        // Leaves the collection empty, so that the count of one below is that of the report
        // without rows.
        ModCrystal::LimpiaSalidasPruebas();
        // With no rows the report still shows its headings.
        rs->AbreDesdeDatos(c.campos, {});
        // The third and fourth texts differ here on purpose: "Título", the fourth, is the one that
        // must be printed under the heading.
        ModCrystal::ImprimeInforme(rs, ModCrystal::RutaInforme(archivo), QStringLiteral("T"),
                                   QStringLiteral("Título"), QStringLiteral("Encabezado"));
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        const QVector<QStringList> pdf = Paginas(Prueba::TextoPdf(ModCrystal::SalidasPruebas()[0].pdf));
        QCOMPARE(pdf.size(), 1);
        QCOMPARE(pdf[0].mid(0, 2), (QStringList{"Encabezado", "Título"}));
        QCOMPARE(pdf[0].last(), QStringLiteral("Página 1 de 1"));
    }

  private:
    std::unique_ptr<Prueba::Entorno> entorno_;
    QTemporaryDir pdf_;
};

QTEST_MAIN(TstPlantillasInformes)
#include "tst_plantillasinformes.moc"
