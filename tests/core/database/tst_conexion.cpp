/*
 * Exercises the local database file, the settings file and the shared connection on real files and
 * engines, SQLite or MariaDB. The first tests work in temporary folders and check what opening or
 * creating a file leaves on disk, including its permissions. The later ones build a
 * Prueba::Entorno and run statements through Ejecuta, then look at the result from the same
 * connection or from a second one, which sees only committed rows. Engine failures are expected as
 * ErrorTavelo with a number and a Spanish message.
 */
#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/database/recordset.h"
#include "core/platform/programa.h"
#include "tests/common/prueba.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// The slots run in order within one process, so the program folder, the umask and the shared
// connection outlast a test. A test that changes one of them directly puts it back or releases it
// before it ends.
class TestConexion : public QObject {
    Q_OBJECT
  private slots:
    // The file has to hold something: SQLite takes an empty file for a valid empty database, and
    // it reads the header only on first access, so the opening must go as far as reading to notice
    // the 4096 'x' bytes.
    void archivoQueNoEsBase() {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("Tavelo.db")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, ModZelt::AbreConexionLocal(f.fileName()));
        ModZelt::LiberaConexion();
    }

    // The program folder may hold characters that mean something in a URI.
    void carpetaConCaracteresDeUri_data() {
        QTest::addColumn<QString>("carpeta");
        // In a URI '#' starts the fragment, '?' starts the query and '%' starts an escape, so an
        // unescaped path would be cut short or changed: "a%3fb" would be read as "a?b".
        QTest::newRow("numeral") << "Consultorio #2";
        QTest::newRow("pregunta") << "¿Tavelo?";
        QTest::newRow("por ciento") << "100% dietas";
        QTest::newRow("escape") << "a%3fb";
    }
    void carpetaConCaracteresDeUri() {
        QFETCH(QString, carpeta);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(carpeta));
        const QString archivo = QDir(dir.filePath(carpeta)).filePath(QStringLiteral("Tavelo.db"));
        ModZelt::LiberaConexion();
        // The database does not exist yet, and opening it must fail rather than create it, as
        // SQLite does by default.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, ModZelt::AbreConexionLocal(archivo));
        ModZelt::LiberaConexion();
        // A path cut at '#' or '?' would leave a stray file beside the folder, so the parent is
        // checked as well as the folder itself. The folder is not listed, because only files are
        // asked for.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
        QCOMPARE(QDir(dir.filePath(carpeta)).entryList(QDir::Files), QStringList{});

        // Creating and opening must both resolve to the same path; the single DatosEmpresa row
        // shows that the database opened is the one just created.
        Esquema::CreaBaseLocal(archivo, QStringLiteral("ADMIN"), QStringLiteral("x"));
        ModZelt::AbreConexionLocal(archivo);
        QCOMPARE(ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM DatosEmpresa")).toInt(), 1);
        ModZelt::LiberaConexion();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    }

    // Settings hold passwords: Tavelo.conf stays readable by its owner only.
    void configuracionSoloDelDuenio() {
        QTemporaryDir dir;
        EstableceCarpetaPrograma(dir.path());
        {
            auto s = Configuracion();
            s->setValue(QStringLiteral("Central/Clave"), QStringLiteral("x"));
        }
        {
            // The settings are opened a second time so that the mode is checked after a later save
            // too, and the value saved first must survive it.
            auto s = Configuracion();
            s->setValue(QStringLiteral("Central/Usuario"), QStringLiteral("y"));
        }
        const QFileInfo info(dir.filePath(QStringLiteral("Tavelo.conf")));
        // Qt reports the current user's own access in the User flags besides the owner's, so these
        // are masked out. The rest must be exactly owner read and write; a group, other or execute
        // bit fails the comparison.
        QCOMPARE(info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(LeeConfiguracion(QStringLiteral("Central/Clave")), QStringLiteral("x"));
        // The temporary folder is deleted at the end of the test, so the program must stop
        // pointing at it.
        EstableceCarpetaPrograma(QString());
    }

    // Whenever the program creates or opens them, Tavelo.db and Tavelo.conf end mode 0600,
    // whatever the umask or the mode they came with.
    void baseYConfiguracionSoloDelDuenio() {
        const QFileDevice::Permissions duenio = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const auto modo = [](const QString& r) {
            return QFileInfo(r).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser);
        };
        // Mode 0644, as a file copied from elsewhere might have.
        const QFileDevice::Permissions abierto = duenio | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QTemporaryDir dir;
        EstableceCarpetaPrograma(dir.path());
        const QString archivo = dir.filePath(QStringLiteral("Tavelo.db"));
        // With a umask of 0 the system removes no permission bits, so a 0600 file can only come
        // from the program's own doing. The umask belongs to the whole process and is restored
        // before the first check, since a failed QCOMPARE returns at once and would leave it at 0.
        const mode_t antes = umask(0);
        Esquema::CreaBaseLocal(archivo, QStringLiteral("ADMIN"), QStringLiteral("x"));
        auto s = Configuracion();
        umask(antes);
        QCOMPARE(modo(archivo), duenio);
        const QString conf = dir.filePath(QStringLiteral("Tavelo.conf"));
        QCOMPARE(modo(conf), duenio);
        s->setValue(QStringLiteral("Regional"), QStringLiteral("es_AR"));
        // The settings object is destroyed before the modes are loosened, so that no pending write
        // of its own touches the file afterwards.
        s.reset();
        QVERIFY(QFile::setPermissions(archivo, abierto));
        QVERIFY(QFile::setPermissions(conf, abierto));
        // The connection is released so that the next call really opens the file again, which is
        // when its mode must be corrected.
        ModZelt::LiberaConexion();
        ModZelt::AbreConexionLocal(archivo);
        QCOMPARE(modo(archivo), duenio);
        // This read has to come before the mode check: it is what opens Tavelo.conf again after it
        // was loosened.
        QCOMPARE(LeeConfiguracion(QStringLiteral("Regional")), QStringLiteral("es_AR"));
        QCOMPARE(modo(conf), duenio);
        ModZelt::LiberaConexion();
        EstableceCarpetaPrograma(QString());
    }

    // After a release, asking for the connection gives a new one with its driver loaded but no
    // database open; the caller still has to open it.
    void conexionLiberadaSeRecreaCerrada() {
        ModZelt::LiberaConexion();
        QSqlDatabase db = ModZelt::Conexion();
        QVERIFY(db.isValid());
        QVERIFY(!db.isOpen());
        ModZelt::LiberaConexion();
    }

    void erroresYTransacciones() {
        Prueba::Entorno e;
        try {
            ModZelt::Ejecuta(QStringLiteral("INSERT INTO TablaQueNoExiste VALUES (1)"));
            QFAIL("no error");
        } catch (const ErrorTavelo& err) {
            // Case is ignored because a server may fold table names to lower case.
            QVERIFY(err.Descripcion().contains(QStringLiteral("TablaQueNoExiste"), Qt::CaseInsensitive));
        }
        // Created before a transaction is opened, because MariaDB commits the open transaction on
        // CREATE TABLE and the roll-back below would then undo nothing.
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tx (Id INTEGER)"));
        {
            ModZelt::Transaccion t;
            ModZelt::Ejecuta(QStringLiteral("INSERT INTO tx VALUES (1)"));
        } // not confirmed: rolled back
        QCOMPARE(ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM tx")).toInt(), 0);
        {
            ModZelt::Transaccion t;
            ModZelt::Ejecuta(QStringLiteral("INSERT INTO tx VALUES (?)"), {2});
            t.Confirma();
        }
        // The count is 1 and not 2: only the confirmed row is there.
        QCOMPARE(ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM tx")).toInt(), 1);
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tx"));
    }

    // A transaction opened inside another joins it: its rollback undoes only its own rows,
    // its commit leaves them to the outer one, which alone makes them stand.
    void transaccionesAnidadas_data() {
        QTest::addColumn<bool>("confirmaDentro");
        QTest::addColumn<bool>("confirmaFuera");
        // The Ids expected at the end: 1 and 3 are inserted by the outer transaction, before and
        // after the inner one, and 2 by the inner one.
        QTest::addColumn<QString>("quedan");
        QTest::newRow("ambas confirmadas") << true << true << "1,2,3";
        QTest::newRow("la de dentro deshecha") << false << true << "1,3";
        QTest::newRow("la de fuera deshecha") << true << false << "";
        QTest::newRow("ambas deshechas") << false << false << "";
    }
    void transaccionesAnidadas() {
        QFETCH(bool, confirmaDentro);
        QFETCH(bool, confirmaFuera);
        QFETCH(QString, quedan);
        Prueba::Entorno e;
        ModZelt::Ejecuta(QStringLiteral("CREATE TABLE tx (Id INTEGER)"));
        {
            ModZelt::Transaccion fuera;
            ModZelt::Ejecuta(QStringLiteral("INSERT INTO tx VALUES (1)"));
            try {
                ModZelt::Transaccion dentro;
                ModZelt::Ejecuta(QStringLiteral("INSERT INTO tx VALUES (2)"));
                // The exception leaves the block without Confirma, so the inner destructor rolls
                // back during unwinding, before the catch below is entered.
                if (!confirmaDentro) throw ErrorTavelo(QStringLiteral("falla de dentro"));
                dentro.Confirma();
            } catch (const ErrorTavelo&) {
            }
            // Nothing is visible to another workstation before the outer commit.
            QCOMPARE(Prueba::CuentaDesdeOtraConexion(e, QStringLiteral("SELECT COUNT(*) FROM tx")), 0);
            // Inserted after the inner transaction has ended, to show that its roll-back leaves
            // the outer one open and usable.
            ModZelt::Ejecuta(QStringLiteral("INSERT INTO tx VALUES (3)"));
            if (confirmaFuera) fuera.Confirma();
        }
        // Reads through a second connection, so only committed rows count. Going through the Ids
        // in order gives a fixed text such as "1,3".
        auto guardados = [&e] {
            QStringList ids;
            for (int id = 1; id <= 4; ++id)
                if (Prueba::CuentaDesdeOtraConexion(
                        e, QStringLiteral("SELECT COUNT(*) FROM tx WHERE Id = %1").arg(id)) > 0)
                    ids << QString::number(id);
            return ids.join(QLatin1Char(','));
        };
        QCOMPARE(guardados(), quedan);
        // The connection is out of every transaction: the next one is an outer one again.
        {
            ModZelt::Transaccion otra;
            ModZelt::Ejecuta(QStringLiteral("INSERT INTO tx VALUES (4)"));
            otra.Confirma();
        }
        // If a transaction had been left open, otra would only have joined it, and row 4 would not
        // be visible from the second connection.
        QVERIFY(guardados().endsWith(QLatin1String("4")));
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tx"));
    }

    // Table definitions are written once with types in braces, and the second argument of Traduce
    // chooses the engine: true for MySQL types, false for SQLite ones. The SQLite text type drops
    // the length and ignores case when comparing, so a length limit there can't come from the
    // type.
    void traduccionDeTipos_data() {
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<QString>("sqlite");
        QTest::addColumn<QString>("mysql");
        QTest::newRow("texto") << "{TEXTO(40)}"
                               << "TEXT COLLATE NOCASE"
                               << "VARCHAR(40)";
        QTest::newRow("fecha") << "{FECHA}"
                               << "TEXT"
                               << "DATE";
        QTest::newRow("real") << "{REAL}"
                              << "REAL"
                              << "DOUBLE";
        QTest::newRow("blob") << "{BLOB}"
                              << "BLOB"
                              << "LONGBLOB";
    }
    void traduccionDeTipos() {
        QFETCH(QString, fuente);
        QFETCH(QString, sqlite);
        QFETCH(QString, mysql);
        QCOMPARE(Esquema::Traduce(fuente, false), sqlite);
        QCOMPARE(Esquema::Traduce(fuente, true), mysql);
    }

    // Two statements are expected: the comment line, the blank line and the final line break must
    // not count as statements, and the line breaks inside the parentheses must not split the first
    // one.
    void sentencias() {
        const QString t =
            QStringLiteral("-- comentario\nCREATE TABLE a (\n  x {ENTERO}\n);\n\nINSERT INTO a (x) "
                           "VALUES (1);\n");
        QCOMPARE(Esquema::Sentencias(t).size(), 2);
    }

    // The usual engine failures reach the user in Spanish, with the engine's own text after
    // it, alike on both engines.
    void erroresDelMotor_data() {
        QTest::addColumn<QString>("sentencia");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("aviso");
        const QString clave = QStringLiteral("Ya existe un registro con la misma clave.");
        // Relies on a new environment already holding a locality with Id 0.
        QTest::newRow("clave primaria")
            << "INSERT INTO Localidades (IdLocalidad, Descripcion) VALUES (0, 'Otra')"
            << ErrorTavelo::ClaveDuplicada << clave;
        // Collides with the 'Ana' that the test inserts first under another Id: user names are
        // unique regardless of case.
        QTest::newRow("columna única") << "INSERT INTO nUsuarios (IdUsuario, NombreUsuario) VALUES (8, 'ana')"
                                       << ErrorTavelo::ClaveDuplicada << clave;
        // One character over the 255 that the column takes.
        QTest::newRow("texto demasiado largo")
            << QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion) VALUES (5, '%1')")
                   .arg(QString(256, QLatin1Char('a')))
            << ErrorTavelo::ValorDemasiadoLargo
            << QStringLiteral("Un texto es más largo de lo que admite su campo.");
        // An empty aviso marks a failure with no Spanish text of its own; only the engine's
        // message is checked.
        QTest::newRow("otro error") << "INSERT INTO TablaQueNoExiste VALUES (1)" << ErrorTavelo::BaseDeDatos
                                    << QString();
    }
    void erroresDelMotor() {
        QFETCH(QString, sentencia);
        QFETCH(int, numero);
        QFETCH(QString, aviso);
        Prueba::Entorno e;
        ModZelt::Ejecuta(
            QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario) VALUES (7, 'Ana')"));
        // The longest text the column takes is kept.
        ModZelt::Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion) VALUES (4, ?)"),
                         {QString(255, QChar(0xF1))});
        try {
            ModZelt::Ejecuta(sentencia);
            QFAIL("no error");
        } catch (const ErrorTavelo& err) {
            QCOMPARE(err.Numero(), numero);
            if (aviso.isEmpty()) {
                QVERIFY(err.Descripcion().contains(QStringLiteral("TablaQueNoExiste"), Qt::CaseInsensitive));
            } else {
                QVERIFY2(err.Descripcion().startsWith(aviso + QStringLiteral("\n\n")),
                         qPrintable(err.Descripcion()));
                // Two of the extra characters are the line breaks, so at least three must come
                // from the engine's own text.
                QVERIFY(err.Descripcion().size() > aviso.size() + 4);
            }
        }
        // Matters for the overlong text, the one case that uses Id 5: it must be refused outright,
        // not cut to 255 and stored.
        QCOMPARE(ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM Localidades WHERE IdLocalidad = 5"))
                     .toInt(),
                 0);
    }

    // Another workstation holds the rows: the save says so, and succeeds once it lets go.
    void baseOcupadaPorOtroPuesto() {
        Prueba::Entorno e;
        {
            // The handle and its query live in this block because Qt requires them gone before
            // removeDatabase is called for their connection.
            QSqlDatabase otra = Prueba::AbreOtraConexion(e, QStringLiteral("otro-puesto"));
            QVERIFY(otra.isOpen());
            QSqlQuery o(otra);
            // On MariaDB an uncommitted UPDATE locks its row, so the other connection must touch
            // the same row that is saved below. On SQLite, BEGIN IMMEDIATE alone takes the write
            // lock on the whole database.
            if (Prueba::EnMariaDB()) {
                QVERIFY(o.exec(QStringLiteral("START TRANSACTION")));
                QVERIFY(o.exec(QStringLiteral("UPDATE Localidades SET CodPostal = 1 WHERE IdLocalidad = 0")));
                // Waits are shortened on the connection under test, the one that has to wait: 1
                // second here, 50 milliseconds on SQLite. With longer ones the test would pass
                // too, only slower.
                ModZelt::Ejecuta(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
            } else {
                QVERIFY(o.exec(QStringLiteral("BEGIN IMMEDIATE")));
                ModZelt::Ejecuta(QStringLiteral("PRAGMA busy_timeout = 50"));
            }
            try {
                ModZelt::Ejecuta(
                    QStringLiteral("UPDATE Localidades SET CodPostal = 2 WHERE IdLocalidad = 0"));
                QFAIL("no error");
            } catch (const ErrorTavelo& err) {
                QCOMPARE(err.Numero(), ErrorTavelo::BaseOcupada);
                QVERIFY2(err.Descripcion().startsWith(QStringLiteral(
                             "La base de datos está ocupada por otro puesto. Intente nuevamente.\n\n")),
                         qPrintable(err.Descripcion()));
            }
            // Ending the other transaction frees the lock and discards its CodPostal = 1, so the 2
            // read at the end comes from the repeated save.
            QVERIFY(o.exec(QStringLiteral("ROLLBACK")));
            otra.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("otro-puesto"));
        ModZelt::Ejecuta(QStringLiteral("UPDATE Localidades SET CodPostal = 2 WHERE IdLocalidad = 0"));
        QCOMPARE(
            ModZelt::ValorUnico(QStringLiteral("SELECT CodPostal FROM Localidades WHERE IdLocalidad = 0"))
                .toInt(),
            2);
    }

    // An existing file is refused whatever it holds, database or not, and its bytes stay as they
    // were. It is read back through a new QFile, so the contents come from disk.
    void creaBaseLocalNoReemplaza() {
        QTemporaryDir dir;
        const QString archivo = dir.filePath(QStringLiteral("Tavelo.db"));
        QFile f(archivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("algo");
        f.close();
        QVERIFY_THROWS_EXCEPTION(
            ErrorTavelo, Esquema::CreaBaseLocal(archivo, QStringLiteral("ADMIN"), QStringLiteral("x")));
        QFile g(archivo);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), QByteArray("algo"));
    }
};

// Slots with a matching _data function run once per row, and a failed check ends only the current
// row.
QTEST_MAIN(TestConexion)
#include "tst_conexion.moc"
