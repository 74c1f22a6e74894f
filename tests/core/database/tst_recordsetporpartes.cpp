// A set opened in parts against the same query read whole: the same rows, order, count and
// filter, whatever the letters, blocks and stretches.
#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include "tests/common/prueba.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Letters that fold alike but that SQLite's NOCASE tells apart (ñ and Ñ, the long s, the
// Kelvin sign, the micro sign, Greek sigmas), accents MariaDB ignores, LIKE's wildcards,
// blanks, the empty text, and names repeated under many numbers.
const QStringList Nombres{"García",      "garcia", "GARCÍA",  "Garcilaso", "gar cia",   "garcia ", "Ñandú",
                          "ñoño",        "Nuñez",  "núñez",   "ſanchez",   "Sánchez",   "sanchez", "SANCHEZ",
                          "\u212Aelvin", "kelvin", "µa",      "μa",        "100% puro", "a_b",     "a!b",
                          "D'Angelo",    "",       "ÁLVAREZ", "álvarez",   "Alvarez",   "Zapata",  "Öz",
                          "öz",          "[x",     "@home",   "ΣΟΦΊΑ",     "σοφία",     "ς fin",   "ß",
                          "SS",          "Straße", "sſ"};
constexpr int Copias = 20;

ConsultaPorPartes Definicion(const QString& orden) {
    return {QStringLiteral("Id AS Codigo, Nombre"),
            QStringLiteral("tpartes"),
            QStringLiteral("Id <> 0"),
            orden,
            {{QStringLiteral("Nombre"), QStringLiteral("Nombre")}},
            QStringLiteral("Id = 0")};
}

void Llena(int copias, const QStringList& nombres, bool conNulos) {
    ModZelt::Transaccion t;
    QSqlQuery q(ModZelt::Conexion());
    q.prepare(QStringLiteral("INSERT INTO tpartes (Id, Nombre) VALUES (?, ?)"));
    const int n = nombres.size();
    for (int k = 0; k < copias; ++k)
        for (int i = 0; i <= n; ++i) {
            if (i == n && !conNulos) continue;
            // Numbers out of step with the names, so equal names tie in no particular way.
            q.addBindValue(1 + qlonglong(k * (n + 1) + i) * 7919 % 100003);
            q.addBindValue(i == n ? QVariant(QMetaType::fromType<QString>()) : QVariant(nombres[i]));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    t.Confirma();
}

void CreaTabla() {
    ModZelt::Ejecuta(Esquema::Traduce(
        QStringLiteral("CREATE TABLE tpartes (Id {LARGO} NOT NULL, Nombre {TEXTO(60)}, PRIMARY KEY (Id))"),
        ModZelt::EsMySQL()));
    ModZelt::Ejecuta(QStringLiteral("CREATE INDEX tpartes_Nombre ON tpartes (Nombre, Id)"));
    // The reserved row the list leaves out.
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO tpartes (Id, Nombre) VALUES (0, 'García')"));
}

// Every row's code and name, through ValorEn as a grid reads them.
QStringList Filas(const Recordset& rs) {
    QStringList r;
    for (int i = 0; i < rs.RecordCount(); ++i)
        r << rs.ValorEn(i, 0).toString() + QLatin1Char('|') + rs.ValorEn(i, 1).toString();
    return r;
}

RsPtr Entera(const QString& orden) {
    return AbreRecordset(Definicion(orden).Texto());
}
RsPtr EnPartes(const QString& orden) {
    auto rs = std::make_shared<Recordset>();
    rs->AbrePorPartes(Definicion(orden));
    return rs;
}

} // namespace

class TestRecordsetPorPartes : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno_;

  private slots:
    void initTestCase() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        CreaTabla();
        Llena(Copias, Nombres, true);
    }
    void cleanupTestCase() {
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tpartes"));
        entorno_.reset();
    }

    void comoLaLecturaEntera_data() {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("contiene");
        const QStringList textos{"g",   "GAR", "garcia ", "gar c", "ñ",      "Ñ", "n",  "nú",   "s",
                                 "S",   "ſ",   "ss",      "k",     "\u212A", "µ", "μA", "100%", "a_",
                                 "a!",  "d'",  "[",       "@",     "á",      "Á", "a",  "σ",    "ς",
                                 "σοφ", "ö",   "ß",       "straß", "zz",     "%", "_",  "arc",  " "};
        for (const QString orden : {QStringLiteral("Nombre, Id"), QStringLiteral("Id")})
            for (const QString& t : textos)
                for (const bool contiene : {false, true})
                    QTest::addRow("%s, %s «%s»", orden == QLatin1String("Id") ? "por número" : "por nombre",
                                  contiene ? "contiene" : "empieza", qPrintable(t))
                        << orden << t << contiene;
    }
    // The filter typed in the set read whole is what a lookup always showed.
    void comoLaLecturaEntera() {
        QFETCH(QString, orden);
        QFETCH(QString, texto);
        QFETCH(bool, contiene);
        const auto modo = contiene ? Recordset::Coincidencia::Contiene : Recordset::Coincidencia::Empieza;
        RsPtr entera = Entera(orden);
        RsPtr partes = EnPartes(orden);
        QVERIFY(partes->PorPartes());
        QCOMPARE(partes->RecordCount(), entera->RecordCount());
        QCOMPARE(partes->Campos(), entera->Campos());
        entera->Filtra(QStringLiteral("Nombre"), texto, modo);
        partes->Filtra(QStringLiteral("nombre"), texto, modo);
        QCOMPARE(partes->RecordCount(), entera->RecordCount());
        QCOMPARE(Filas(*partes), Filas(*entera));
        QCOMPARE(partes->Filtrado(), true);
        if (entera->RecordCount() > 0) QCOMPARE(partes->Valor(QStringLiteral("Codigo")), entera->Valor(0));
        QCOMPARE(partes->Eof(), entera->Eof());
        // Erasing the text shows the whole list again.
        partes->QuitaFiltro();
        entera->QuitaFiltro();
        QCOMPARE(Filas(*partes), Filas(*entera));
    }

    // More blocks than are kept: walked to the end and back, and jumped about, every row is
    // the whole read's.
    void recorridoLargo() {
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM tpartes WHERE Id <> 0"));
        QStringList muchos;
        for (int i = 0; i < 250; ++i)
            muchos << QStringLiteral("%1 %2").arg(Nombres[i % Nombres.size()]).arg(i % 17);
        Llena(20, muchos, false);
        RsPtr entera = Entera(QStringLiteral("Nombre, Id"));
        RsPtr partes = EnPartes(QStringLiteral("Nombre, Id"));
        QCOMPARE(partes->RecordCount(), 5000);
        const QStringList todas = Filas(*entera);
        QCOMPARE(Filas(*partes), todas);
        for (int i = partes->RecordCount() - 1; i >= 0; i -= 7)
            QCOMPARE(partes->ValorEn(i, 1).toString() + QLatin1Char('|'),
                     todas[i].section(QLatin1Char('|'), 1) + QLatin1Char('|'));
        for (int i : {4999, 0, 2500, 128, 127, 4096, 4095})
            QCOMPARE(partes->ValorEn(i, 0).toString(), todas[i].section(QLatin1Char('|'), 0, 0));
        partes->MoveLast();
        QCOMPARE(partes->Valor(0).toString(), todas.last().section(QLatin1Char('|'), 0, 0));
        partes->MoveNext();
        QVERIFY(partes->Eof());
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, partes->Valor(0));
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM tpartes WHERE Id <> 0"));
        Llena(Copias, Nombres, true);
    }

    // A sort, a bookmark or a filter the database is not asked for read every row first:
    // from then on the set is the whole one, filter and current row kept.
    void leeTodoParaOrdenarOMarcar() {
        RsPtr entera = Entera(QStringLiteral("Nombre, Id"));
        RsPtr partes = EnPartes(QStringLiteral("Nombre, Id"));
        RecordsetModel modelo;
        modelo.EstableceRecordset(partes);
        entera->Filtra(QStringLiteral("Nombre"), QStringLiteral("g"));
        partes->Filtra(QStringLiteral("Nombre"), QStringLiteral("g"));
        entera->MueveA(3);
        partes->MueveA(3);
        partes->Ordena(QStringLiteral("Codigo"), false);
        entera->Ordena(QStringLiteral("Codigo"), false);
        QVERIFY(!partes->PorPartes());
        QCOMPARE(Filas(*partes), Filas(*entera));
        QCOMPARE(partes->Valor(0), entera->Valor(0));
        QCOMPARE(modelo.rowCount(), entera->RecordCount());
        partes->Filtra(QStringLiteral("Nombre"), QStringLiteral("ga"));
        entera->Filtra(QStringLiteral("Nombre"), QStringLiteral("ga"));
        QCOMPARE(Filas(*partes), Filas(*entera)); // the sort stays

        partes = EnPartes(QStringLiteral("Nombre, Id"));
        partes->MueveA(40);
        const Recordset::Marcador m = partes->Bookmark();
        QVERIFY(!partes->PorPartes());
        entera = Entera(QStringLiteral("Nombre, Id"));
        entera->MueveA(40);
        QCOMPARE(partes->Valor(0), entera->Valor(0));
        partes->MoveFirst();
        QVERIFY(partes->IrAMarcador(m));
        QCOMPARE(partes->Posicion(), 40);

        // The code is no column the database is asked to filter.
        partes = EnPartes(QStringLiteral("Nombre, Id"));
        entera = Entera(QStringLiteral("Nombre, Id"));
        partes->Filtra(QStringLiteral("Codigo"), QStringLiteral("1"));
        entera->Filtra(QStringLiteral("Codigo"), QStringLiteral("1"));
        QVERIFY(!partes->PorPartes());
        QCOMPARE(Filas(*partes), Filas(*entera));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 partes->Filtra(QStringLiteral("NoExiste"), QStringLiteral("a")));
    }

    // Rows saved by another workstation show when the filter is cleared or the list read
    // again, as a whole read shows them.
    void otraEstacionAlVaciar() {
        RsPtr partes = EnPartes(QStringLiteral("Nombre, Id"));
        RecordsetModel modelo;
        modelo.EstableceRecordset(partes);
        const int antes = partes->RecordCount();
        QCOMPARE(modelo.rowCount(), antes);
        partes->Filtra(QStringLiteral("Nombre"), QStringLiteral("zap"));
        QCOMPARE(partes->RecordCount(), Copias);
        {
            QSqlDatabase otra = Prueba::AbreOtraConexion(*entorno_, QStringLiteral("otra"));
            QVERIFY(otra.isOpen());
            QSqlQuery q(otra);
            QVERIFY(q.exec(QStringLiteral("INSERT INTO tpartes (Id, Nombre) VALUES (200001, 'Aaron')")));
            otra.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("otra"));
        partes->ReleeSiCambio();
        QVERIFY(!partes->Filtrado());
        QCOMPARE(partes->RecordCount(), antes + 1);
        QCOMPARE(modelo.rowCount(), antes + 1);
        QCOMPARE(Filas(*partes), Filas(*Entera(QStringLiteral("Nombre, Id"))));
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM tpartes WHERE Id = 200001"));
        partes->Requery();
        QCOMPARE(partes->RecordCount(), antes);
    }

    // The lookup finds a registered query by its text; any other text reads whole.
    void registro() {
        const ConsultaPorPartes d = Definicion(QStringLiteral("Nombre, Id"));
        const QString texto = RegistraPorPartes(d);
        QCOMPARE(texto, QStringLiteral(
                            "SELECT Id AS Codigo, Nombre FROM tpartes WHERE Id <> 0 ORDER BY Nombre, Id"));
        const auto hallada = ConsultaRegistrada(texto);
        QVERIFY(hallada);
        QCOMPARE(hallada->orden, d.orden);
        QVERIFY(!ConsultaRegistrada(texto + QLatin1Char(' ')));
        // An empty list has its fields and no current row.
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tvacia (Id INTEGER, Nombre VARCHAR(10))"));
        Recordset rs;
        rs.AbrePorPartes({QStringLiteral("Id, Nombre"),
                          QStringLiteral("tvacia"),
                          QString(),
                          QStringLiteral("Id"),
                          {{QStringLiteral("Nombre"), QStringLiteral("Nombre")}}});
        QCOMPARE(rs.RecordCount(), 0);
        QCOMPARE(rs.CantidadCampos(), 2);
        QVERIFY(rs.Eof() && rs.Bof());
        rs.Filtra(QStringLiteral("Nombre"), QStringLiteral("a"));
        QCOMPARE(rs.RecordCount(), 0);
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tvacia"));
        QVERIFY_THROWS_EXCEPTION(
            ErrorTavelo,
            rs.AbrePorPartes(
                {QStringLiteral("Id"), QStringLiteral("tvacia"), QString(), QStringLiteral("Id"), {}}));
    }
};

QTEST_MAIN(TestRecordsetPorPartes)
#include "tst_recordsetporpartes.moc"
