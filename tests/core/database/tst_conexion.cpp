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

class TestConexion : public QObject {
    Q_OBJECT
  private slots:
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
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, ModZelt::AbreConexionLocal(archivo));
        ModZelt::LiberaConexion();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{});
        QCOMPARE(QDir(dir.filePath(carpeta)).entryList(QDir::Files), QStringList{});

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
            auto s = Configuracion();
            s->setValue(QStringLiteral("Central/Usuario"), QStringLiteral("y"));
        }
        const QFileInfo info(dir.filePath(QStringLiteral("Tavelo.conf")));
        QCOMPARE(info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(LeeConfiguracion(QStringLiteral("Central/Clave")), QStringLiteral("x"));
        EstableceCarpetaPrograma(QString());
    }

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
            QVERIFY(err.Descripcion().contains(QStringLiteral("TablaQueNoExiste"), Qt::CaseInsensitive));
        }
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
        QCOMPARE(ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM tx")).toInt(), 1);
        ModZelt::Ejecuta(QStringLiteral("DROP TABLE tx"));
    }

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

    void sentencias() {
        const QString t =
            QStringLiteral("-- comentario\nCREATE TABLE a (\n  x {ENTERO}\n);\n\nINSERT INTO a (x) "
                           "VALUES (1);\n");
        QCOMPARE(Esquema::Sentencias(t).size(), 2);
    }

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

QTEST_MAIN(TestConexion)
#include "tst_conexion.moc"
