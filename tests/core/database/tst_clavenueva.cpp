// New rows numbered MAX + 1 while another workstation numbers its own: the number taken
// again on a refused key, and transactions opened inside others.
#include "core/base/error.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "tests/common/prueba.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace ModZelt;

namespace {

// A header and its lines, as the screens save them.
void CreaTablas() {
    Ejecuta(QStringLiteral("CREATE TABLE pruebaCabecera (Id INTEGER NOT NULL, Nombre VARCHAR(20), "
                           "PRIMARY KEY (Id))"));
    Ejecuta(QStringLiteral("CREATE TABLE pruebaLinea (IdCabecera INTEGER, Linea INTEGER)"));
}

void BorraTablas() {
    QSqlQuery q(Conexion());
    q.exec(QStringLiteral("DROP TABLE IF EXISTS pruebaCabecera"));
    q.exec(QStringLiteral("DROP TABLE IF EXISTS pruebaLinea"));
}

// Lines first, then the header: a refused header must take its lines with it.
void Graba(qint64 id, const QString& nombre) {
    Ejecuta(QStringLiteral("INSERT INTO pruebaLinea (IdCabecera, Linea) VALUES (?, 1), (?, 2)"), {id, id});
    Ejecuta(QStringLiteral("INSERT INTO pruebaCabecera (Id, Nombre) VALUES (?, ?)"), {id, nombre});
}

QStringList Filas(const QString& sql) {
    QStringList r;
    QSqlQuery q = AbreConsulta(sql);
    while (q.next())
        r << q.value(0).toString();
    return r;
}
QStringList Cabeceras() {
    return Filas(QStringLiteral("SELECT Id FROM pruebaCabecera ORDER BY Id"));
}
QStringList Lineas() {
    return Filas(QStringLiteral("SELECT IdCabecera FROM pruebaLinea ORDER BY IdCabecera, Linea"));
}

qint64 Proximo() {
    return TraeProximoId(QStringLiteral("pruebaCabecera"), QStringLiteral("Id"));
}

} // namespace

class TestClaveNueva : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        BorraTablas();
        CreaTablas();
        Graba(1, QStringLiteral("de otro puesto"));
    }
    void cleanup() {
        Prueba::QuitaFalla();
        BorraTablas();
    }
    void cleanupTestCase() { entorno.reset(); }

    // The number read before the other workstation saved is refused; the next attempt takes
    // it again and saves, and nothing of the refused attempt stays (its lines neither). In
    // a transaction of its own or inside the caller's, whose earlier rows stay.
    void duplicadaYLuegoGraba_data() {
        QTest::addColumn<bool>("dentro");
        QTest::newRow("transacción propia") << false;
        QTest::newRow("dentro de otra") << true;
    }
    void duplicadaYLuegoGraba() {
        QFETCH(bool, dentro);
        std::unique_ptr<Transaccion> afuera;
        if (dentro) {
            afuera = std::make_unique<Transaccion>();
            Ejecuta(QStringLiteral("INSERT INTO pruebaLinea (IdCabecera, Linea) VALUES (99, 1)"));
        }
        QList<int> intentos;
        ReintentaClaveNueva([&](int intento) {
            intentos << intento;
            // The first attempt carries the number shown before the other workstation saved.
            Graba(intento == 0 ? 1 : Proximo(), QStringLiteral("mía"));
        });
        if (afuera) afuera->Confirma();
        QCOMPARE(intentos, (QList<int>{0, 1}));
        QCOMPARE(Cabeceras(), (QStringList{"1", "2"}));
        QCOMPARE(Filas(QStringLiteral("SELECT Nombre FROM pruebaCabecera WHERE Id = 2")), QStringList{"mía"});
        QStringList lineas{"1", "1", "2", "2"};
        if (dentro) lineas << "99";
        QCOMPARE(Lineas(), lineas);
        QCOMPARE(
            Prueba::CuentaDesdeOtraConexion(*entorno, QStringLiteral("SELECT COUNT(*) FROM pruebaLinea")),
            qlonglong(lineas.size()));
    }

    // Inside the caller's transaction the attempt's rows are the caller's: its roll-back
    // takes them all.
    void dentroDeOtraQueSeDeshace() {
        {
            Transaccion afuera;
            ReintentaClaveNueva(
                [&](int intento) { Graba(intento == 0 ? 1 : Proximo(), QStringLiteral("mía")); });
        }
        QCOMPARE(Cabeceras(), QStringList{"1"});
        QCOMPARE(Lineas(), (QStringList{"1", "1"}));
    }

    // Any other failure goes to the caller at once, after one attempt, with nothing of it
    // stored; the caller's transaction goes on.
    void otroErrorPasaDeInmediato_data() {
        QTest::addColumn<bool>("dentro");
        QTest::newRow("transacción propia") << false;
        QTest::newRow("dentro de otra") << true;
    }
    void otroErrorPasaDeInmediato() {
        QFETCH(bool, dentro);
        Prueba::Falla(QStringLiteral("pruebaCabecera"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.Id = 2"));
        std::unique_ptr<Transaccion> afuera;
        if (dentro) afuera = std::make_unique<Transaccion>();
        int intentos = 0;
        try {
            ReintentaClaveNueva([&](int) {
                ++intentos;
                Graba(Proximo(), QStringLiteral("mía"));
            });
            QFAIL("no error");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(e.Numero(), ErrorTavelo::BaseDeDatos);
            QVERIFY2(e.Descripcion().contains(QStringLiteral("fallo forzado")), qPrintable(e.Descripcion()));
        }
        QCOMPARE(intentos, 1);
        if (afuera) {
            Ejecuta(QStringLiteral("INSERT INTO pruebaCabecera (Id, Nombre) VALUES (5, 'después')"));
            afuera->Confirma();
        }
        QCOMPARE(Cabeceras(), dentro ? (QStringList{"1", "5"}) : QStringList{"1"});
        QCOMPARE(Lineas(), (QStringList{"1", "1"}));
    }

    // A number refused every time is tried as often as the bound says, then the refusal
    // reaches the caller; the caller's transaction goes on.
    void limiteDeIntentos_data() {
        QTest::addColumn<int>("limite");
        QTest::newRow("uno") << 1;
        QTest::newRow("tres") << 3;
        QTest::newRow("por defecto") << 0;
    }
    void limiteDeIntentos() {
        QFETCH(int, limite);
        Transaccion afuera;
        int intentos = 0;
        auto graba = [&](int) {
            ++intentos;
            Graba(1, QStringLiteral("mía"));
        };
        try {
            if (limite > 0)
                ReintentaClaveNueva(graba, limite);
            else
                ReintentaClaveNueva(graba);
            QFAIL("no error");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(e.Numero(), ErrorTavelo::ClaveDuplicada);
        }
        QCOMPARE(intentos, limite > 0 ? limite : IntentosClaveNueva);
        Graba(Proximo(), QStringLiteral("después"));
        afuera.Confirma();
        QCOMPARE(Cabeceras(), (QStringList{"1", "2"}));
        QCOMPARE(Lineas(), (QStringList{"1", "1", "2", "2"}));
    }

    // The other workstation saves between this one's reading of the number and its insert,
    // while this one's transaction is open: the number read again sees the other's row.
    // SQLite lets no other connection write while a transaction has read, so only MariaDB
    // meets this.
    void otroPuestoGrabaDuranteLaTransaccion() {
        if (!Prueba::EnMariaDB()) QSKIP("SQLite keeps other connections from writing meanwhile");
        QSqlDatabase otra = Prueba::AbreOtraConexion(*entorno, QStringLiteral("otro-puesto"));
        QVERIFY(otra.isOpen());
        QList<qint64> numeros;
        QString error;
        try {
            Transaccion afuera;
            // A read that would fix the snapshot of a repeatable-read transaction.
            QCOMPARE(Proximo(), 2);
            ReintentaClaveNueva([&](int intento) {
                const qint64 id = Proximo();
                numeros << id;
                if (intento == 0)
                    QVERIFY(QSqlQuery(otra).exec(QStringLiteral(
                        "INSERT INTO pruebaCabecera (Id, Nombre) VALUES (2, 'de otro puesto')")));
                Graba(id, QStringLiteral("mía"));
            });
            afuera.Confirma();
        } catch (const ErrorTavelo& e) {
            error = e.Descripcion();
        }
        otra.close();
        otra = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("otro-puesto"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(numeros, (QList<qint64>{2, 3}));
        QCOMPARE(Cabeceras(), (QStringList{"1", "2", "3"}));
        QCOMPARE(Filas(QStringLiteral("SELECT Nombre FROM pruebaCabecera WHERE Id = 3")), QStringList{"mía"});
        QCOMPARE(Lineas(), (QStringList{"1", "1", "3", "3"}));
    }

    // A transaction opened inside another: its roll-back undoes only its own rows, its
    // confirmation leaves them to the outer one's end.
    void transaccionDentroDeOtra_data() {
        QTest::addColumn<bool>("confirmaDentro");
        QTest::addColumn<bool>("confirmaAfuera");
        QTest::addColumn<QStringList>("quedan");
        QTest::newRow("ambas confirmadas") << true << true << QStringList{"1", "7", "8"};
        QTest::newRow("la de dentro deshecha") << false << true << QStringList{"1", "7"};
        QTest::newRow("la de afuera deshecha") << true << false << QStringList{"1"};
    }
    void transaccionDentroDeOtra() {
        QFETCH(bool, confirmaDentro);
        QFETCH(bool, confirmaAfuera);
        QFETCH(QStringList, quedan);
        {
            Transaccion afuera;
            Ejecuta(QStringLiteral("INSERT INTO pruebaCabecera (Id, Nombre) VALUES (7, 'afuera')"));
            {
                Transaccion dentro;
                Ejecuta(QStringLiteral("INSERT INTO pruebaCabecera (Id, Nombre) VALUES (8, 'dentro')"));
                if (confirmaDentro) dentro.Confirma();
            }
            // Still inside the outer transaction: nothing is seen from elsewhere yet.
            QCOMPARE(Prueba::CuentaDesdeOtraConexion(*entorno,
                                                     QStringLiteral("SELECT COUNT(*) FROM pruebaCabecera")),
                     1);
            if (confirmaAfuera) afuera.Confirma();
        }
        QCOMPARE(Cabeceras(), quedan);
        // The connection is left with no transaction open.
        Ejecuta(QStringLiteral("INSERT INTO pruebaCabecera (Id, Nombre) VALUES (20, 'sola')"));
        QCOMPARE(Prueba::CuentaDesdeOtraConexion(
                     *entorno, QStringLiteral("SELECT COUNT(*) FROM pruebaCabecera WHERE Id = 20")),
                 1);
    }
};

QTEST_MAIN(TestClaveNueva)
#include "tst_clavenueva.moc"
