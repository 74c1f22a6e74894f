// The remote connections with a CA file named, against a private MariaDB server of this
// test that speaks TLS with a certificate signed by a CA of the test: the right CA gives an
// encrypted connection, another CA is refused.
#include "core/base/error.h"
#include "core/platform/programa.h"
#include "core/shell/remoto.h"
#include "tests/common/prueba.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// True only when the program starts, ends within 60 seconds, does not crash and returns 0. A
// program that cannot be started makes waitForFinished return false, so it needs no separate
// check. Standard input is the null device, so a tool that asks a question reads end of file and
// does not wait for an answer.
bool Corre(const QString& programa, const QStringList& argumentos, const QString& carpeta) {
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programa, argumentos);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A CA and a certificate it signs, made with openssl in the folder.
bool Certificados(const QString& d, const QString& ca, const QString& servidor) {
    const QString openssl = QStringLiteral("openssl");
    // Options common to both requests: a new 2048-bit RSA key, written without a passphrase so
    // that the server and the signing step can read it unattended.
    const auto req = [&](const QStringList& extra) {
        return Corre(openssl,
                     QStringList{QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                                 QStringLiteral("-nodes")} +
                         extra,
                     d);
    };
    // With -x509 the request becomes a self-signed certificate. For the name "ca" this writes
    // ca.key and ca.pem in the folder, with the subject CN=ca.
    bool ok = req({QStringLiteral("-x509"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-keyout"), ca + QStringLiteral(".key"), QStringLiteral("-out"),
                   ca + QStringLiteral(".pem"), QStringLiteral("-subj"), QStringLiteral("/CN=") + ca});
    // An empty server name asks for the CA alone.
    if (servidor.isEmpty()) return ok;
    // Without -x509 this writes a signing request. Its common name is the address the test
    // connects to, so a check of the host name can match.
    ok = ok &&
         req({QStringLiteral("-keyout"), servidor + QStringLiteral(".key"), QStringLiteral("-out"),
              servidor + QStringLiteral(".csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    // The CA's key signs the request into the server's .pem file. -CAcreateserial makes the serial
    // number file, which a new CA does not have yet.
    return ok && Corre(openssl,
                       {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-days"),
                        QStringLiteral("2"), QStringLiteral("-in"), servidor + QStringLiteral(".csr"),
                        QStringLiteral("-CA"), ca + QStringLiteral(".pem"), QStringLiteral("-CAkey"),
                        ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"),
                        QStringLiteral("-out"), servidor + QStringLiteral(".pem")},
                       d);
}

// Port 0 lets the system pick a free port. The socket closes on return, which leaves the number
// for mariadbd to bind.
int PuertoLibre() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

} // namespace

class TstTls : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Declared after dir_, so it is destroyed before the folder that holds the server's data and
    // log.
    QProcess servidor_;
    // Chosen in initTestCase; the server listens on it and the settings of the connection under
    // test name it.
    int puerto_ = 0;

    QString Ruta(const QString& f) const { return QDir(dir_.path()).filePath(f); }

  private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QFAIL("falta openssl (scripts/deps.sh --pruebas)");
        QVERIFY(Certificados(dir_.path(), QStringLiteral("ca"), QStringLiteral("servidor")));
        // A CA with a valid certificate of its own that signed nothing the server presents.
        QVERIFY(Certificados(dir_.path(), QStringLiteral("otra"), QString()));
        // The "normal" method creates root as an ordinary account without a password. The test
        // connects over TCP with an empty password, which authentication through the Unix socket
        // would not accept.
        QVERIFY(Corre(QStringLiteral("mariadb-install-db"),
                      {QStringLiteral("--no-defaults"),
                       QStringLiteral("--auth-root-authentication-method=normal"),
                       QStringLiteral("--datadir=") + Ruta(QStringLiteral("datos")),
                       QStringLiteral("--user=") + qEnvironmentVariable("USER", QStringLiteral("root"))},
                      dir_.path()));
        puerto_ = PuertoLibre();
        servidor_.setStandardInputFile(QProcess::nullDevice());
        servidor_.setStandardOutputFile(Ruta(QStringLiteral("servidor.log")));
        servidor_.setStandardErrorFile(Ruta(QStringLiteral("servidor.log")));
        // The socket, pid file and data all live in the temporary folder, and --no-defaults
        // ignores the machine's option files, so an installed MariaDB is left alone.
        servidor_.start(QStringLiteral("mariadbd"),
                        {QStringLiteral("--no-defaults"),
                         QStringLiteral("--user=") + qEnvironmentVariable("USER", QStringLiteral("root")),
                         QStringLiteral("--datadir=") + Ruta(QStringLiteral("datos")),
                         QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--port=%1").arg(puerto_),
                         QStringLiteral("--socket=") + Ruta(QStringLiteral("s.sock")),
                         QStringLiteral("--pid-file=") + Ruta(QStringLiteral("s.pid")),
                         QStringLiteral("--skip-log-bin"),
                         QStringLiteral("--ssl-ca=") + Ruta(QStringLiteral("ca.pem")),
                         QStringLiteral("--ssl-cert=") + Ruta(QStringLiteral("servidor.pem")),
                         QStringLiteral("--ssl-key=") + Ruta(QStringLiteral("servidor.key"))});
        QVERIFY(servidor_.waitForStarted());
        // Ready once a real query answers.
        bool listo = false;
        // Up to 120 tries with a 250 ms wait after each failure: about 30 seconds, plus the time
        // the tries themselves take.
        for (int i = 0; i < 120 && !listo; ++i) {
            {
                // The inner block destroys db and its query before removeDatabase, because Qt
                // warns about a connection still in use when it is removed.
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("espera"));
                db.setHostName(QStringLiteral("127.0.0.1"));
                db.setPort(puerto_);
                db.setUserName(QStringLiteral("root"));
                listo = db.open() && QSqlQuery(db).exec(QStringLiteral("SELECT 1"));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("espera"));
            if (!listo) QTest::qWait(250);
        }
        QVERIFY2(listo, "el servidor con TLS no arrancó");
    }
    void cleanupTestCase() {
        // Asks for an orderly shutdown first and kills the process only if it is still there after
        // 30 seconds.
        servidor_.terminate();
        if (!servidor_.waitForFinished(30000)) servidor_.kill();
    }

    // The central service's connection with the settings' CA: encrypted with the CA that
    // signed the server's certificate, refused with another.
    void conexionCentralConCertificado_data() {
        QTest::addColumn<QString>("ca");
        QTest::addColumn<bool>("abre");
        // Both files are well-formed CA certificates, so the rows differ only in whether that CA
        // signed the server's.
        QTest::newRow("la autoridad del servidor") << "ca.pem" << true;
        QTest::newRow("otra autoridad") << "otra.pem" << false;
    }
    void conexionCentralConCertificado() {
        QFETCH(QString, ca);
        QFETCH(bool, abre);
        EstableceCarpetaPrograma(dir_.path());
        {
            auto s = Configuracion();
            s->setValue(QLatin1String(ClaveServidorCentral), QStringLiteral("127.0.0.1"));
            s->setValue(QLatin1String(ClavePuertoCentral), puerto_);
            s->setValue(QLatin1String(ClaveUsuarioCentral), QStringLiteral("root"));
            s->setValue(QLatin1String(ClaveClaveCentral), QString());
            s->setValue(QLatin1String(ClaveCACentral), ca);
        }
        try {
            ConexionCentral c(QStringLiteral("mysql"), QStringLiteral("central-tls"));
            // Reaching this line means the constructor did not throw, which is a failure in the
            // row with the other CA.
            QVERIFY(abre);
            QSqlQuery q(c.Base());
            // The server reports an empty Ssl_cipher for an unencrypted session, so a value in the
            // second column proves that this one uses TLS.
            QVERIFY(q.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Ssl_cipher'")) && q.next());
            QVERIFY(!q.value(1).toString().isEmpty());
        } catch (const ErrorTavelo& e) {
            QVERIFY2(!abre, qPrintable(e.Descripcion()));
            // The text must mention the certificate; otherwise a wrong port or a refused login
            // would also pass as the expected rejection.
            QVERIFY2(e.Descripcion().contains(QStringLiteral("certificate")), qPrintable(e.Descripcion()));
        }
        // Both paths arrive here with c gone: destroyed at the end of the try block, or never
        // completed. Neither may leave the name registered in Qt.
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("central-tls")));
        EstableceCarpetaPrograma(QString());
    }
};

QTEST_MAIN(TstTls)
#include "tst_tls.moc"
