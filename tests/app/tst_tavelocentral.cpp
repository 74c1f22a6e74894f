// tavelo-central run as a practice's administrator runs it, on a MariaDB server as freshly
// installed (anonymous accounts included), then the first login of the remote build.
#include "tests/common/central.h"
#include "tests/common/prueba.h"
#include "tests/core/shell/contestador.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/platform/programa.h"
#include "core/shell/frmlogin.h"
#include "core/shell/frmprincipal.h"
#include "core/shell/remoto.h"
#include "core/shell/salida.h"

#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <memory>

using namespace ModZelt;

namespace {

const QString kAdmin = QStringLiteral("servidor-nuevo-admin");

void SalidaDePrueba(int) {}

int PuertoLibre() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

frmPrincipal* Principal() {
    return qobject_cast<frmPrincipal*>(Ventanas::Busca(QStringLiteral("frmPrincipal")));
}

} // namespace

class TstTaveloCentral : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    int puerto_ = 0;
    bool arrancado_ = false;

    // The test's private server, as the test command starts its own.
    bool Servidor(const QString& accion) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PUERTO"), QString::number(puerto_));
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral("bash"), {QStringLiteral(TAVELO_MARIADB_PRUEBAS), accion, dir_.path()});
        const bool ok =
            p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok) qWarning("%s", p.readAllStandardError().constData());
        return ok;
    }
    // A statement or a count as the server's root.
    QVariant Admin(const QString& sql, const QVariantList& valores = {}) {
        QSqlQuery q(QSqlDatabase::database(kAdmin));
        bool ok = q.prepare(sql);
        for (const QVariant& v : valores)
            q.addBindValue(v);
        ok = ok && q.exec();
        if (!ok)
            QTest::qFail(qPrintable(sql + QStringLiteral(": ") + q.lastError().text()), __FILE__, __LINE__);
        return ok && q.next() ? q.value(0) : QVariant();
    }
    // Runs tavelo-central; whatever it says on the terminal is added to 'salida'.
    static int Central(const QStringList& argumentos, const QString& clave, QString& salida) {
        return Prueba::CorreCentral(QStringLiteral(TAVELO_CENTRAL), argumentos, clave, &salida);
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
        EstableceSalidaPrograma(&SalidaDePrueba);
        puerto_ = PuertoLibre();
        QVERIFY(Servidor(QStringLiteral("start")));
        arrancado_ = true;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), kAdmin);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(puerto_);
        db.setUserName(QStringLiteral("root"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }
    void cleanupTestCase() {
        QSqlDatabase::removeDatabase(kAdmin);
        if (arrancado_) Servidor(QStringLiteral("stop"));
        EstableceSalidaPrograma(nullptr);
    }

    // The set-up with its defaults (accounts for any host) on a server that has the
    // anonymous ''@'localhost' account: the first login through 127.0.0.1 gets in, with the
    // service account and the practice's account both.
    void primerIngresoConCuentasAnonimas() {
        // A fresh install has them; made here should one ever come without.
        if (Admin(QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = '' AND Host = 'localhost'"))
                .toInt() == 0)
            Admin(QStringLiteral("CREATE USER ''@'localhost'"));
        QVERIFY(Admin(QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = ''")).toInt() > 0);

        Prueba::Entorno entorno;
        const QString claveServicio = QStringLiteral("Srv-") + QUuid::createUuid().toString(QUuid::Id128);
        {
            auto s = Configuracion();
            s->setValue(QLatin1String(ClaveServidorCentral), QStringLiteral("127.0.0.1"));
            s->setValue(QLatin1String(ClavePuertoCentral), puerto_);
            s->setValue(QLatin1String(ClaveUsuarioCentral), QStringLiteral("tavelo_central"));
            s->setValue(QLatin1String(ClaveClaveCentral), claveServicio);
        }
        const QString clave = QStringLiteral("Pr1mera-") + QUuid::createUuid().toString(QUuid::Id128);
        QString salida;
        QCOMPARE(Central({QStringLiteral("central")}, QString(), salida), 0);
        QCOMPARE(Central({QStringLiteral("cliente"), QStringLiteral("1"),
                          QStringLiteral("Consultorio Centro"), QStringLiteral("tavelo_centro")},
                         QString(), salida),
                 0);
        QCOMPARE(Central({QStringLiteral("cuenta"), QStringLiteral("1"), QStringLiteral("1"),
                          QStringLiteral("ADMINISTRADOR"), QStringLiteral("--primero")},
                         clave, salida),
                 0);
        // The remote build, as it starts.
        QPointer<frmLogin> login = Prueba::AbreIngresoRemoto();
        Prueba::GrabadorMensajes g;
        Contestador c;
        Prueba::IngresaRemoto(login, QStringLiteral("ADMINISTRADOR"), clave);
        QVERIFY2(g.vistos.isEmpty(), qPrintable(g.Textos().join(QLatin1Char('|'))));
        QTRY_VERIFY(Principal());
        QCOMPARE(Conexion().userName(), QStringLiteral("ADMINISTRADOR"));
        QCOMPARE(IdUsuarioActual, 1);

        Prueba::CierraIngresoRemoto(login);

        // It says what it did to the server, once; no password shows.
        QCOMPARE(salida.count(QStringLiteral("Cuentas anónimas quitadas del servidor:")), 1);
        QVERIFY2(salida.contains(QStringLiteral("''@'localhost'")), qPrintable(salida));
        QVERIFY(!salida.contains(clave) && !salida.contains(claveServicio));
        QCOMPARE(Admin(QStringLiteral("SELECT COUNT(*) FROM mysql.user WHERE User = ''")).toInt(), 0);
        // The accounts are the ones for any host the set-up makes by default.
        QCOMPARE(Admin(QStringLiteral("SELECT GROUP_CONCAT(Host) FROM mysql.user WHERE User IN "
                                      "('tavelo_central', 'ADMINISTRADOR')"))
                     .toString(),
                 QStringLiteral("%,%"));
    }
};

QTEST_MAIN(TstTaveloCentral)
#include "tst_tavelocentral.moc"
