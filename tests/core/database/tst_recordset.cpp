/*
 * Exercises a set of rows held in memory (navigation, sorting, filtering, bookmarks and reading
 * again) and the table model laid over it. The first tests fill the set from literal rows and need
 * no database; the later ones make an Entorno, create tprueba, query it and drop it at the end.
 * Expected rows come either from literal ids or from an independent reckoning: a plain loop over
 * the source rows, Qt's own QSqlQuery, or a second set opened afresh. Most checks compare lists of
 * ids in order, so a wrong sort fails as surely as a wrong filter.
 */
#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include "tests/common/prueba.h"
#include <QSqlQuery>
#include <QtTest>

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies the
// rows for the slot of the same name. The helpers above them stay outside the slots section so
// that they are not run as tests.
class TestRecordset : public QObject {
    Q_OBJECT
    RsPtr Alimentos() {
        // The ids are out of order on purpose: 3, 1, 10, 2, 4 differs both from a numeric sort and
        // from a text sort, so a test can tell the loaded order from a sorted one. Id 2 has a Null
        // description, which no filter on that column should match. Each call builds a new set, so
        // a test may sort or filter it freely.
        auto rs = std::make_shared<Recordset>();
        rs->AbreDesdeDatos({QStringLiteral("Id"), QStringLiteral("Descripcion")},
                           {{3, QStringLiteral("Panceta")},
                            {1, QStringLiteral("Empanada")},
                            {10, QStringLiteral("pan*")},
                            {2, QVariant()},
                            {4, QStringLiteral("D'Este ñandú")}});
        return rs;
    }

    // Names with accents, capitals, an ñ, numbers and Nulls, in a known order.
    static QVector<QVector<QVariant>> Nombres() {
        // The ids run from 0 to 299 in step with the position. There are 14 roots and the number
        // added repeats every 37 rows, so row 50 takes root 50 % 14 = 8 and number 50 % 37 = 13,
        // giving "San 13". Every 23rd row, starting with 0, is Null instead.
        const QStringList raices{"Pan",        "panceta",     "Empanada",   "ÑANDÚ", "ñoquis",
                                 "Paso",       "Río",         "río Grande", "San",   "Santa Rosa",
                                 "SAN MARTÍN", "Sanavirones", "Á",          "a"};
        QVector<QVector<QVariant>> filas;
        for (int i = 0; i < 300; ++i) {
            const QVariant nombre =
                i % 23 == 0 ? QVariant()
                            : QVariant(raices[i % raices.size()] + QStringLiteral(" %1").arg(i % 37));
            filas.append({i, nombre});
        }
        return filas;
    }
    // The ids a filter must leave, worked out row by row as the screens always did.
    static QList<int> Esperados(const QVector<QVector<QVariant>>& filas, const QString& texto, bool contiene,
                                bool descendente = false) {
        QList<int> r;
        for (const auto& f : filas) {
            // A Null turned to text is empty, and an empty text contains and starts with an empty
            // filter; leaving Nulls out first keeps them from ever counting as a match.
            if (f[1].isNull()) continue;
            const QString s = f[1].toString();
            if (contiene ? s.contains(texto, Qt::CaseInsensitive) : s.startsWith(texto, Qt::CaseInsensitive))
                r << f[0].toInt();
        }
        // Reversing gives descending ids only because the rows come in ascending id order, as
        // Nombres builds them.
        if (descendente) std::reverse(r.begin(), r.end());
        return r;
    }
    static QList<int> Ids(Recordset& rs) {
        // Reads by position among the rows now showing, not through the current row, so a test can
        // still check Posicion afterwards. Column 0 must be the id.
        QList<int> r;
        for (int i = 0; i < rs.RecordCount(); ++i)
            r << rs.ValorEn(i, 0).toInt();
        return r;
    }

  private slots:
    void navegacion() {
        auto rs = Alimentos();
        QCOMPARE(rs->RecordCount(), 5);
        QVERIFY(!rs->Eof());
        QCOMPARE(rs->Valor(QStringLiteral("id")).toInt(), 3); // field names ignore case
        // The last row is still a row; it takes one more MoveNext to reach Eof, where there is no
        // current row and reading a value throws.
        rs->MoveLast();
        rs->MoveNext();
        QVERIFY(rs->Eof());
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, rs->Valor(0));
        // Back on a real row first, so that the next exception can only come from the unknown
        // field name and not from standing past the end.
        rs->MoveFirst();
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, rs->Valor(QStringLiteral("NoExiste")));
        QVERIFY(rs->Texto(QStringLiteral("Descripcion")) == QStringLiteral("Panceta"));
    }

    void filtro_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("contiene");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("empieza, sin mayúsculas") << "pan" << false << QList<int>{3, 10};
        // "PAN" is found inside "Empanada" too, and the ids are expected as loaded, 3, 1, 10, not
        // sorted.
        QTest::newRow("contiene") << "PAN" << true << QList<int>{3, 1, 10};
        // Were the asterisk a wildcard, "Panceta" (3) would match as well; only the row that
        // really holds "pan*" may stay.
        QTest::newRow("asterisco literal") << "pan*" << false << QList<int>{10};
        QTest::newRow("apóstrofo literal") << "d'e" << false << QList<int>{4};
        QTest::newRow("eñe y acento") << "ÑANDÚ" << true << QList<int>{4};
        QTest::newRow("nada") << "zz" << false << QList<int>{};
    }
    void filtro() {
        QFETCH(QString, texto);
        QFETCH(bool, contiene);
        QFETCH(QList<int>, ids);
        auto rs = Alimentos();
        rs->Filtra(QStringLiteral("Descripcion"), texto,
                   contiene ? Recordset::Coincidencia::Contiene : Recordset::Coincidencia::Empieza);
        QList<int> vistos;
        // With no matching rows MoveFirst must leave the set at Eof, so the loop does not run and
        // the "nada" case compares two empty lists.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            vistos << rs->Valor(0).toInt();
        QCOMPARE(vistos, ids);
        // Taking the filter off must bring back the hidden rows, the one with the Null included.
        rs->QuitaFiltro();
        QCOMPARE(rs->RecordCount(), 5);
    }

    void ordenYMarcadores() {
        auto rs = Alimentos();
        rs->Ordena(QStringLiteral("Id"));
        QList<int> ids;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            ids << rs->Valor(0).toInt();
        QCOMPARE(ids, (QList<int>{1, 2, 3, 4, 10})); // numbers as numbers, not "10" < "2"
        // Positions count from 0, so in the sorted set 1, 2, 3, 4, 10 this stands on Id 3.
        rs->MueveA(2);
        const auto m = rs->Bookmark();
        // A bookmark names a row, not a position: with only 3 and 10 left, Id 3 has moved from
        // position 2 to position 0 and must still be found.
        rs->Filtra(QStringLiteral("Descripcion"), QStringLiteral("pan"));
        QVERIFY(rs->IrAMarcador(m));
        QCOMPARE(rs->Valor(0).toInt(), 3);
        // Only "Empanada" is left, so the marked row is hidden and going to it reports false
        // instead of landing on some other row.
        rs->Filtra(QStringLiteral("Descripcion"), QStringLiteral("emp"));
        QVERIFY(!rs->IrAMarcador(m));
    }

    // A filter keeps the sort of the set, and numbers filter by their text.
    void filtroConOrdenYNumeros() {
        auto rs = Alimentos();
        // Descending gives 10, 4, 3, 2, 1; the filters that follow must pick from that order, not
        // from the order loaded.
        rs->Ordena(QStringLiteral("Id"), false);
        rs->Filtra(QStringLiteral("Descripcion"), QStringLiteral("PAN"), Recordset::Coincidencia::Contiene);
        QList<int> ids;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            ids << rs->Valor(0).toInt();
        QCOMPARE(ids, (QList<int>{10, 3, 1}));
        // The number is matched as text from its start, so "1" keeps both 10 and 1; a comparison
        // of numbers would keep only 1.
        rs->Filtra(QStringLiteral("Id"), QStringLiteral("1"));
        ids.clear();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            ids << rs->Valor(0).toInt();
        QCOMPARE(ids, (QList<int>{10, 1}));
        rs->QuitaFiltro();
        QCOMPARE(rs->RecordCount(), 5);
        // Removing the filter leaves the sort in place and the first row current, which in
        // descending order is Id 10.
        QCOMPARE(rs->Valor(0).toInt(), 10);
    }

    // Keystrokes as the user types and erases them: every state leaves the rows a filter of
    // that text alone leaves, in the set's order, however the set got there.
    void filtroTeclaATecla_data() {
        QTest::addColumn<QStringList>("teclas");
        QTest::addColumn<bool>("contiene");
        QTest::newRow("escribir y borrar")
            << QStringList{"s", "sa", "san", "sant", "san", "sa", "s", "sa"} << false;
        // From "pa" to "pe" neither text extends the other, so the rows already narrowed are of no
        // use. No name starts with "pe", and the "p" after it has to recover rows from an empty
        // result.
        QTest::newRow("cambiar de letra") << QStringList{"pa", "pan", "pa", "pe", "p", "pas"} << false;
        // Case is ignored but accents are not: "ri" finds nothing, while "RÍ" finds the names
        // beginning "Río" and "río Grande".
        QTest::newRow("mayúsculas") << QStringList{"ri", "RÍ", "río", "RÍO G"} << false;
        QTest::newRow("eñe") << QStringList{"ñ", "Ña", "ñan", "ñ", "ño"} << false;
        // In a contains search a text can also grow at its front: whatever holds "ban" also holds
        // "an", though "ban" does not begin with "an".
        QTest::newRow("contiene, al principio") << QStringList{"an", "ban", "an", "a", "n"} << true;
        QTest::newRow("contiene, sin nada") << QStringList{"ta", "tax", "ta", "a"} << true;
        QTest::newRow("números en el texto") << QStringList{"san 1", "san 12", "san 1", "san 3"} << false;
    }
    void filtroTeclaATecla() {
        QFETCH(QStringList, teclas);
        QFETCH(bool, contiene);
        const auto filas = Nombres();
        // One set goes through the whole sequence, so each filter starts from whatever state the
        // texts before it left behind.
        Recordset rs;
        rs.AbreDesdeDatos({QStringLiteral("Id"), QStringLiteral("Nombre")}, filas);
        for (const QString& t : teclas) {
            rs.Filtra(QStringLiteral("Nombre"), t,
                      contiene ? Recordset::Coincidencia::Contiene : Recordset::Coincidencia::Empieza);
            QCOMPARE(Ids(rs), Esperados(filas, t, contiene));
            // After every filter the first row is current, or -1 when no row is left.
            QCOMPARE(rs.Posicion(), rs.RecordCount() ? 0 : -1);
        }
    }

    // The rows a filter kept for going back never outlive what made them: a sort, another
    // column or a fresh set of rows start from every row again.
    void filtroTrasOrdenarOCambiarDeFilas() {
        const auto filas = Nombres();
        Recordset rs;
        rs.AbreDesdeDatos({QStringLiteral("Id"), QStringLiteral("Nombre")}, filas);
        rs.Filtra(QStringLiteral("Nombre"), QStringLiteral("s"));
        rs.Filtra(QStringLiteral("Nombre"), QStringLiteral("sa"));
        // The sort comes while "sa" is in force and the next text is the shorter "s", so rows set
        // aside before the sort would show up here in ascending order.
        rs.Ordena(QStringLiteral("Id"), false);
        rs.Filtra(QStringLiteral("Nombre"), QStringLiteral("s"));
        QCOMPARE(Ids(rs), Esperados(filas, QStringLiteral("s"), false, true));
        rs.Filtra(QStringLiteral("Nombre"), QStringLiteral("san"));
        QCOMPARE(Ids(rs), Esperados(filas, QStringLiteral("san"), false, true));
        // A filter on another column replaces the one on Nombre. Ids such as 23, whose name is
        // Null, must therefore appear among those starting with 2.
        rs.Filtra(QStringLiteral("Id"), QStringLiteral("2"));
        QList<int> dos;
        // Counts down because the set is still sorted by descending Id.
        for (int i = 299; i >= 0; --i)
            if (QString::number(i).startsWith(QLatin1Char('2'))) dos << i;
        QCOMPARE(Ids(rs), dos);
        // Other rows under the same filter text.
        auto otras = filas;
        // Drops ids 0 to 149, so any of them in the result would be left over from the former
        // rows.
        otras.remove(0, 150);
        rs.AbreDesdeDatos({QStringLiteral("Id"), QStringLiteral("Nombre")}, otras);
        rs.Filtra(QStringLiteral("Nombre"), QStringLiteral("sa"));
        // Descending is expected although the new rows were given in ascending order and Ordena
        // was not called again: the sort outlives opening the same set with other rows.
        QCOMPARE(Ids(rs), Esperados(otras, QStringLiteral("sa"), false, true));
    }

    // After the rows are read again, the same text finds the rows saved meanwhile.
    void filtroTrasReleer() {
        Prueba::Entorno e;
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tprueba (Id INTEGER, Nombre VARCHAR(20))"));
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (1, 'uno'), (2, 'dos'), (3, 'unos')"));
        auto rs = AbreRecordset(QStringLiteral("SELECT Id, Nombre FROM tprueba ORDER BY Id"));
        // Two filters, the second narrowing the first, give the set earlier results to go back to
        // before the table changes underneath it.
        rs->Filtra(QStringLiteral("Nombre"), QStringLiteral("u"));
        rs->Filtra(QStringLiteral("Nombre"), QStringLiteral("un"));
        QCOMPARE(Ids(*rs), (QList<int>{1, 3}));
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (4, 'UNO MÁS')"));
        ModZelt::Ejecuta(QStringLiteral("DELETE FROM tprueba WHERE Id = 3"));
        rs->Requery();
        // Three rows, 1, 2 and 4, also show that Requery drops the filter: under "un" there would
        // be only two.
        QCOMPARE(rs->RecordCount(), 3);
        rs->Filtra(QStringLiteral("Nombre"), QStringLiteral("un"));
        QCOMPARE(Ids(*rs), (QList<int>{1, 4}));
        rs->Filtra(QStringLiteral("Nombre"), QStringLiteral("u"));
        QCOMPARE(Ids(*rs), (QList<int>{1, 4}));
        // The blank at the end counts: "uno" no longer matches and only "UNO MÁS" does.
        rs->Filtra(QStringLiteral("Nombre"), QStringLiteral("uno "));
        QCOMPARE(Ids(*rs), (QList<int>{4}));
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tprueba"));
    }

    void requeryLeeLoNuevo() {
        Prueba::Entorno e;
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tprueba (Id INTEGER, Nombre VARCHAR(20))"));
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (?, ?)"), {1, QStringLiteral("uno")});
        // The query carries a bound value, and Requery takes no arguments, so the set has to keep
        // both the text and its values to run it again.
        auto rs =
            AbreRecordset(QStringLiteral("SELECT Id, Nombre FROM tprueba WHERE Id > ? ORDER BY Id"), {0});
        RecordsetModel modelo;
        modelo.EstableceRecordset(rs);
        QCOMPARE(modelo.rowCount(), 1);
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (?, ?)"), {2, QStringLiteral("dos")});
        // Row 2 is already in the table, but filtering works on the rows read before, so the model
        // drops to 0 rows until Requery.
        rs->Filtra(QStringLiteral("Nombre"), QStringLiteral("x"));
        QCOMPARE(modelo.rowCount(), 0);
        rs->Requery();
        QCOMPARE(rs->RecordCount(), 2);
        // The model follows the set through the filter and the new read without being given the
        // set again.
        QCOMPARE(modelo.rowCount(), 2);
        QCOMPARE(modelo.data(modelo.index(1, 1)).toString(), QStringLiteral("dos"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, AbreRecordset(QStringLiteral("SELECT * FROM noexiste")));
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tprueba"));
    }

    // The rows and values a set holds are the ones Qt's own query gives, kind by kind,
    // with every kind of value bound.
    void leeComoLaConsultaDeQt() {
        Prueba::Entorno e;
        const bool mysql = ModZelt::EsMySQL();
        // The markers are filled by number, not by where they stand: %4, the type of Id, comes
        // first in the text but takes the last argument.
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tprueba (Id %4, Nombre VARCHAR(40), Monto %1, "
                                        "Foto %2, Fecha %3)")
                             .arg(mysql ? QStringLiteral("DOUBLE") : QStringLiteral("REAL"),
                                  mysql ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB"),
                                  mysql ? QStringLiteral("DATE") : QStringLiteral("TEXT"),
                                  mysql ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER")));
        // The length is given because the first byte is zero, and without it the array would end
        // there. Three escaped bytes and the seven characters of " imagen" make 10.
        const QByteArray foto("\x00\x01\xff imagen", 10);
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (?, ?, ?, ?, ?)"),
                         {1, QStringLiteral("Ñandú «ü»"), 2.5, foto, QStringLiteral("2024-03-01")});
        // Empty text and empty bytes sit beside a real Null, since the set must keep empty and
        // Null apart just as Qt does.
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (?, ?, ?, ?, ?)"),
                         {2, QStringLiteral(""), -1e-3, QByteArray(""), QVariant()});
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba (Id) VALUES (3)"));
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO tprueba VALUES (?, ?, ?, ?, ?)"),
            {qlonglong(1) << 40, QStringLiteral("grande"), 1e300, QVariant(), QStringLiteral("1999-12-31")});
        const QString sql =
            QStringLiteral("SELECT Id, Nombre, Monto, Foto, Fecha, Id * 2 AS \"Doble\" FROM tprueba WHERE Id "
                           "= ? OR Id = ? OR "
                           "Nombre = ? OR Monto > ? OR Nombre = ? OR Fecha = ? OR Foto = ? ORDER BY Id");
        // Each kind of value Qt binds: a flag, a long number, a null text, a real, a text,
        // a date, bytes.
        const QVariantList valores{QVariant(true),
                                   QVariant(qlonglong(1) << 40),
                                   QVariant(QMetaType::fromType<QString>()),
                                   1e299,
                                   QStringLiteral(""),
                                   QDate(2024, 3, 1),
                                   foto};
        // Values go to the markers by position. The flag finds Id 1, the long number the last row,
        // and the empty text Id 2; the null text matches nothing, because in SQL a comparison with
        // Null is never true. Id 3, Null in the columns other than its Id, is therefore left out
        // and three rows remain.
        auto rs = std::make_shared<Recordset>();
        rs->Abre(sql, valores);
        QSqlQuery q(ModZelt::Conexion());
        QVERIFY(q.prepare(sql));
        for (const QVariant& v : valores)
            q.addBindValue(v);
        QVERIFY(q.exec());
        QCOMPARE(rs->Campos(), (QStringList{"Id", "Nombre", "Monto", "Foto", "Fecha", "Doble"}));
        int fila = 0;
        while (q.next()) {
            for (int c = 0; c < rs->CantidadCampos(); ++c) {
                const QVariant esperado = q.value(c), visto = rs->ValorEn(fila, c);
                // Type and nullness are compared apart from the value because QVariant's ==
                // converts between number types, so an int could pass for a long number.
                QCOMPARE(visto.typeId(), esperado.typeId());
                QCOMPARE(visto.isNull(), esperado.isNull());
                QCOMPARE(visto, esperado);
            }
            ++fila;
        }
        // The loop only visits rows that Qt returned; this catches extra ones in the set.
        QCOMPARE(rs->RecordCount(), fila);
        QCOMPARE(fila, 3);
        QCOMPARE(rs->ValorEn(1, 0).toInt(), 2);
        // 1 << 40 does not fit in 32 bits, so an id cut to an int on the way would fail here.
        QCOMPARE(rs->ValorEn(2, 0).toLongLong(), qlonglong(1) << 40);
        // What the engine refuses is reported in its words, on either path.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 rs->Abre(QStringLiteral("SELECT Id FROM tprueba WHERE Id = ?")));
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tprueba"));
    }

    // Emptying a filter box reads the rows again only when the database may have changed: on
    // SQLite the same values stay when nothing did; a commit of another workstation, a write
    // of this one and a rolled-back write read them again, on both engines.
    void releeSoloSiCambio() {
        Prueba::Entorno e;
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tprueba (Id INTEGER, Nombre VARCHAR(20))"));
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (1, 'uno'), (2, 'dos')"));
        // A random number in every row tells a row kept from one read anew.
        auto rs = AbreRecordset(
            QStringLiteral("SELECT Id, Nombre, %1 AS Azar FROM tprueba ORDER BY Id")
                .arg(Prueba::EnMariaDB() ? QStringLiteral("RAND()") : QStringLiteral("random()")));
        RecordsetModel modelo;
        modelo.EstableceRecordset(rs);
        // Compares the random number of the first row now showing, so it tells whether that row
        // was read anew only while the same row stays first.
        auto mismo = [&](const QVariant& azar) { return rs->ValorEn(0, 2) == azar; };
        QVariant antes = rs->ValorEn(0, 2);
        rs->Filtra(QStringLiteral("Nombre"), QStringLiteral("d"));
        QCOMPARE(modelo.rowCount(), 1);
        rs->ReleeSiCambio();
        QCOMPARE(Ids(*rs), (QList<int>{1, 2}));
        QCOMPARE(modelo.rowCount(), 2);
        QVERIFY(!rs->Filtrado());
        // Checked on SQLite alone; on MariaDB the test does not require the old values to stay.
        if (!Prueba::EnMariaDB()) QVERIFY(mismo(antes));

        {
            QSqlDatabase otra = Prueba::AbreOtraConexion(e, QStringLiteral("otra"));
            QVERIFY(otra.isOpen());
            QSqlQuery q(otra);
            QVERIFY(q.exec(QStringLiteral("INSERT INTO tprueba VALUES (3, 'tres')")));
            otra.close();
        }
        // Qt wants no QSqlDatabase or QSqlQuery still using a connection when it is removed, which
        // is why both live in the block above and are gone by now.
        QSqlDatabase::removeDatabase(QStringLiteral("otra"));
        rs->ReleeSiCambio();
        QCOMPARE(Ids(*rs), (QList<int>{1, 2, 3}));
        QCOMPARE(modelo.rowCount(), 3);

        ModZelt::Ejecuta(QStringLiteral("DELETE FROM tprueba WHERE Id = 1"));
        rs->ReleeSiCambio();
        QCOMPARE(Ids(*rs), (QList<int>{2, 3}));

        // Read inside a transaction that is then rolled back: read again.
        {
            ModZelt::Transaccion t;
            ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (4, 'cuatro')"));
            // This read sees row 4 although it was never committed. Leaving the block without
            // Confirma undoes the insert, so the set then holds a row the table does not.
            rs->Requery();
            QCOMPARE(Ids(*rs), (QList<int>{2, 3, 4}));
        }
        rs->ReleeSiCambio();
        QCOMPARE(Ids(*rs), (QList<int>{2, 3}));

        // A write undone before the list is emptied still reads it again.
        {
            ModZelt::Transaccion t;
            ModZelt::Ejecuta(QStringLiteral("UPDATE tprueba SET Nombre = 'otro' WHERE Id = 2"));
        }
        // Taken after the rollback but before the list is emptied. The name is "dos" either way,
        // so only a different random number proves that the rows were read again.
        antes = rs->ValorEn(0, 2);
        rs->ReleeSiCambio();
        QCOMPARE(rs->ValorEn(0, 1).toString(), QStringLiteral("dos"));
        QVERIFY(!mismo(antes));

        // A changed table is read again, whatever changed it.
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tprueba"));
        // The new table has the same name and columns but no rows, so keeping the old ones would
        // show as a count other than 0.
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tprueba (Id INTEGER, Nombre VARCHAR(20))"));
        rs->ReleeSiCambio();
        QCOMPARE(rs->RecordCount(), 0);
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tprueba"));
    }

    // Read again after another workstation changed, added and removed rows, the set holds
    // what a new read gives; a text that did not change is the one read before (SQLite),
    // and one that changed in a single letter, accent or sign is not.
    void releerComparteSoloLoIgual() {
        Prueba::Entorno e;
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tprueba (Id INTEGER, Nombre VARCHAR(40))"));
        const QStringList nombres{"Ñandú", "sopa", "😀 feliz", "Zoé", "", "a", "Río", "ab", "Ω", "x y"};
        // Names combine i % 10 and i % 7, and rows with i % 37 == 5 are Null. Row 5 is one of
        // those, so the later update that sets it to 'a' turns a Null into a text.
        for (int i = 0; i < 400; ++i)
            ModZelt::Ejecuta(QStringLiteral("INSERT INTO tprueba VALUES (?, ?)"),
                             {i, i % 37 == 5
                                     ? QVariant()
                                     : QVariant(nombres[i % nombres.size()] + QString::number(i % 7))});
        const QString sql = QStringLiteral("SELECT Id, Nombre, Nombre AS Copia FROM tprueba ORDER BY Id");
        auto rs = AbreRecordset(sql);
        // Row 399 holds "x y0" and is not touched below. Keeping this copy also keeps its buffer
        // alive, so its address cannot be given to a new text before the comparison at the end.
        const QString intacto = rs->ValorEn(399, 1).toString();
        {
            // Three rows are deleted and three added, so the count stays at 400 and cannot give
            // the change away. Rows in between do shift: Id 102 moves up two places and Id 153
            // down one. Table Id is not unique, so 150, 151 and 152 each end up twice.
            QSqlDatabase otra = Prueba::AbreOtraConexion(e, QStringLiteral("otra"));
            QVERIFY(otra.isOpen());
            for (const char* cambio :
                 {"UPDATE tprueba SET Nombre = 'Ñandu0' WHERE Id = 0",
                  "UPDATE tprueba SET Nombre = '😁 feliz2' WHERE Id = 2",
                  "UPDATE tprueba SET Nombre = 'zoé3' WHERE Id = 3",
                  "UPDATE tprueba SET Nombre = 'a' WHERE Id = 5",
                  "UPDATE tprueba SET Nombre = 'ab7 ' WHERE Id = 7",
                  "UPDATE tprueba SET Nombre = 'Ω' WHERE Id = 8",
                  "DELETE FROM tprueba WHERE Id IN (100, 101, 250)",
                  "INSERT INTO tprueba VALUES (150, 'Río0')", "INSERT INTO tprueba VALUES (151, 'nuevo')",
                  "INSERT INTO tprueba VALUES (152, 'sopa1')"})
                QVERIFY(QSqlQuery(otra).exec(QString::fromUtf8(cambio)));
            otra.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("otra"));
        rs->ReleeSiCambio();
        auto nueva = AbreRecordset(sql);
        QCOMPARE(rs->RecordCount(), nueva->RecordCount());
        for (int f = 0; f < nueva->RecordCount(); ++f)
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(rs->ValorEn(f, c), nueva->ValorEn(f, c));
                QCOMPARE(rs->ValorEn(f, c).isNull(), nueva->ValorEn(f, c).isNull());
            }
        const int ultima = rs->RecordCount() - 1;
        QCOMPARE(rs->ValorEn(ultima, 1).toString(), intacto);
        // Equal addresses mean that both strings share one buffer, which QString does when copied;
        // a text read anew would be equal but stored elsewhere.
        if (!Prueba::EnMariaDB())
            QVERIFY(rs->ValorEn(ultima, 1).toString().constData() == intacto.constData());
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tprueba"));
    }

    void fechasSeMuestranDiaMesAnio() {
        auto rs = std::make_shared<Recordset>();
        // One date comes as text and the other as a QDate, and the model must show both in the
        // same form.
        rs->AbreDesdeDatos({QStringLiteral("Fecha")}, {{QStringLiteral("2018-03-15")}, {QDate(2019, 1, 2)}});
        RecordsetModel m;
        m.EstableceRecordset(rs);
        QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("15/03/2018"));
        QCOMPARE(m.data(m.index(1, 0)).toString(), QStringLiteral("02/01/2019"));
        // The day/month/year form belongs to the model; the set's own Texto gives the same QDate
        // as year-month-day.
        rs->MueveA(1);
        QCOMPARE(rs->Texto(QStringLiteral("Fecha")), QStringLiteral("2019-01-02"));
    }
};

// Supplies main with a Qt application around the tests. The .moc file is included after it because
// the Q_OBJECT class is declared in a .cpp file, not in a header.
QTEST_MAIN(TestRecordset)
#include "tst_recordset.moc"
