// tavelo-base, the set-up of a new practice database, run as a program: the files it makes
// are its owner's only, an empty first password is refused, and the first user has a full
// name.
#include "core/database/claves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QFileDevice::Permissions Duenio = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions Modo(const QString& ruta) {
    return QFileInfo(ruta).permissions() &
           ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// Runs tavelo-base on the file; 'clave' goes in the environment when not null.
int Corre(const QString& archivo, const QString& clave, QString* errores) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TAVELO_CLAVE_INICIAL"));
    if (!clave.isNull()) env.insert(QStringLiteral("TAVELO_CLAVE_INICIAL"), clave);
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral(TAVELO_BASE), {archivo});
    p.waitForFinished(60000);
    if (errores) *errores = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

// Runs tavelo-base on the file with its input from a terminal that has 'entrada' typed in
// (no terminal when 'entrada' is null); 'nombre' and 'clave' go in the environment when
// not null. Returns the exit code, -1 when it did not end.
int CorreConEntrada(const QString& archivo, const QString& nombre, const QString& clave,
                    const QString& entrada, QString* errores) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TAVELO_CLAVE_INICIAL"));
    env.remove(QStringLiteral("TAVELO_NOMBRE_INICIAL"));
    if (!clave.isNull()) env.insert(QStringLiteral("TAVELO_CLAVE_INICIAL"), clave);
    if (!nombre.isNull()) env.insert(QStringLiteral("TAVELO_NOMBRE_INICIAL"), nombre);
    p.setProcessEnvironment(env);
    int maestro = -1;
    if (entrada.isNull()) {
        p.setStandardInputFile(QProcess::nullDevice());
    } else {
        maestro = posix_openpt(O_RDWR | O_NOCTTY);
        if (maestro < 0 || grantpt(maestro) != 0 || unlockpt(maestro) != 0) return -1;
        p.setStandardInputFile(QString::fromLocal8Bit(ptsname(maestro)));
    }
    p.start(QStringLiteral(TAVELO_BASE), {archivo});
    bool ok = p.waitForStarted();
    if (ok && maestro >= 0) {
        const QByteArray b = entrada.toUtf8();
        ok = ::write(maestro, b.constData(), size_t(b.size())) == b.size();
    }
    ok = ok && p.waitForFinished(30000);
    if (maestro >= 0) ::close(maestro);
    if (errores) *errores = QString::fromUtf8(p.readAllStandardError());
    return ok ? p.exitCode() : -1;
}

} // namespace

class TstTaveloBase : public QObject {
    Q_OBJECT
  private slots:
    // The new database and the settings file beside it are mode 0600, whatever the umask;
    // a settings file already there keeps its contents and is tightened.
    void archivosSoloDelDuenio() {
        QTemporaryDir dir;
        const QString archivo = dir.filePath(QStringLiteral("Tavelo.db"));
        const QString conf = dir.filePath(QStringLiteral("Tavelo.conf"));
        QFile c(conf);
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.write("[Central]\nServidor=db\n");
        c.close();
        QVERIFY(QFile::setPermissions(conf, Duenio | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const mode_t antes = umask(0);
        QString errores;
        const int salida = Corre(archivo, QStringLiteral("Secreta"), &errores);
        umask(antes);
        QCOMPARE(salida, 0);
        QCOMPARE(Modo(archivo), Duenio);
        QCOMPARE(Modo(conf), Duenio);
        QVERIFY(c.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll(), QByteArray("[Central]\nServidor=db\n"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("creada"));
            db.setDatabaseName(archivo);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral(
                        "SELECT NombreUsuario, ClaveAcceso FROM nUsuarios WHERE IdUsuario = 1")) &&
                    q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ADMINISTRADOR"));
            QVERIFY(ModZelt::ClaveCorrecta(q.value(1).toString(), QStringLiteral("secreta"),
                                           QStringLiteral("ADMINISTRADOR")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("creada"));
        // Without a settings file one is made, empty.
        QTemporaryDir otra;
        QCOMPARE(Corre(otra.filePath(QStringLiteral("Tavelo.db")), QStringLiteral("Secreta"), nullptr), 0);
        QCOMPARE(Modo(otra.filePath(QStringLiteral("Tavelo.conf"))), Duenio);
    }

    // An empty first password typed at the terminal is refused and nothing is created.
    void claveVaciaEnLaTerminal() {
        QTemporaryDir dir;
        const int maestro = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(maestro >= 0);
        QVERIFY(grantpt(maestro) == 0 && unlockpt(maestro) == 0);
        const QString esclavo = QString::fromLocal8Bit(ptsname(maestro));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TAVELO_CLAVE_INICIAL"));
        p.setProcessEnvironment(env);
        p.setStandardInputFile(esclavo);
        p.start(QStringLiteral(TAVELO_BASE), {dir.filePath(QStringLiteral("Tavelo.db"))});
        QVERIFY(p.waitForStarted());
        QVERIFY(::write(maestro, "\n\n", 2) == 2);
        QVERIFY(p.waitForFinished(30000));
        ::close(maestro);
        QCOMPARE(p.exitCode(), 1);
        const QString errores = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(errores.contains(QStringLiteral("La contraseña del primer usuario no puede estar vacía.")),
                 qPrintable(errores));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // The first user's full name, which every "Profesional" column shows: from the
    // environment, or asked on the terminal before the password; without either, or left
    // empty, the login name.
    void nombreCompleto_data() {
        QTest::addColumn<QString>("nombre");  // TAVELO_NOMBRE_INICIAL; null: unset
        QTest::addColumn<QString>("clave");   // TAVELO_CLAVE_INICIAL; null: unset
        QTest::addColumn<QString>("entrada"); // typed on the terminal; null: no terminal
        QTest::addColumn<QString>("guardado");
        QTest::newRow("del entorno") << "Pérez María"
                                     << "Secreta" << QString() << "Pérez María";
        QTest::newRow("sin entorno ni terminal") << QString() << "Secreta" << QString() << "ADMINISTRADOR";
        QTest::newRow("en la terminal") << QString() << QString() << "García Ana\nSecreta\nSecreta\n"
                                        << "García Ana";
        QTest::newRow("en la terminal, con la clave del entorno") << QString() << "Secreta"
                                                                  << "  García Ana  \n"
                                                                  << "García Ana";
        QTest::newRow("vacío en la terminal") << QString() << QString() << "\nSecreta\nSecreta\n"
                                              << "ADMINISTRADOR";
        QTest::newRow("del entorno, la clave en la terminal")
            << "Pérez María" << QString() << "Secreta\nSecreta\n"
            << "Pérez María";
    }
    void nombreCompleto() {
        QFETCH(QString, nombre);
        QFETCH(QString, clave);
        QFETCH(QString, entrada);
        QFETCH(QString, guardado);
        QTemporaryDir dir;
        const QString archivo = dir.filePath(QStringLiteral("Tavelo.db"));
        QString errores;
        QCOMPARE(CorreConEntrada(archivo, nombre, clave, entrada, &errores), 0);
        QVERIFY2(!errores.contains(QStringLiteral("Secreta")), "la contraseña no se muestra");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nombre"));
            db.setDatabaseName(archivo);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT Nombre, NombreUsuario, ClaveAcceso FROM nUsuarios WHERE "
                                          "IdUsuario = 1")) &&
                    q.next());
            QCOMPARE(q.value(0).toString(), guardado);
            QCOMPARE(q.value(1).toString(), QStringLiteral("ADMINISTRADOR"));
            QVERIFY(ModZelt::ClaveCorrecta(q.value(2).toString(), QStringLiteral("secreta"),
                                           QStringLiteral("ADMINISTRADOR")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("nombre"));
    }

    // Nor is one given in the environment made only of blanks.
    void claveEnBlanco() {
        QTemporaryDir dir;
        QString errores;
        QCOMPARE(Corre(dir.filePath(QStringLiteral("Tavelo.db")), QStringLiteral("   "), &errores), 1);
        QVERIFY2(errores.contains(QStringLiteral("no pueden ser textos vacíos")), qPrintable(errores));
        QVERIFY(!errores.contains(QStringLiteral("still in use")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TstTaveloBase)
#include "tst_tavelobase.moc"
