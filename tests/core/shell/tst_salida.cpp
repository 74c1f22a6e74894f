/*
 * Runs the program's start and shutdown paths inside a test process by replacing the final exit
 * with a function that counts its calls. The counter and the exit hook are shared by the cases, so
 * both are set before each one and the hook is cleared after it. Since the replaced exit returns,
 * a case can go on to check what the shutdown left behind: messages, files, result sets and the
 * connection.
 */
#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/database/recordset.h"
#include "core/platform/programa.h"
#include "core/shell/salida.h"
#include "tests/common/prueba.h"
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

namespace {
int salidas = 0;
void RegistraSalida(int) {
    ++salidas;
}
} // namespace

// The program's way in to its local database and its way out.
class TestSalida : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        salidas = 0;
        ModZelt::EstableceSalidaPrograma(&RegistraSalida);
    }
    void cleanup() { ModZelt::EstableceSalidaPrograma(nullptr); }

    void faltaLaBaseMuestraElErrorYTermina() {
        QTemporaryDir dir;
        ModZelt::ReiniciaEstado();
        // No connection may be left from an earlier case, so that AbreConexion has to look in the
        // empty folder set next.
        ModZelt::LiberaConexion();
        EstableceCarpetaPrograma(dir.path());
        Prueba::GrabadorMensajes m;
        ModZelt::AbreConexion();
        QCOMPARE(salidas, 1);
        QCOMPARE(m.vistos.size(), 1);
        QCOMPARE(m.Ultimo().estilo, 16);
        QCOMPARE(m.Ultimo().titulo, QString()); // TituloMensajes is still empty
        QVERIFY(!m.Ultimo().texto.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Tavelo.db")))); // never created
        EstableceCarpetaPrograma(QString());
    }

    void cierraProgramaSinVentanasNiConexion() {
        ModZelt::LiberaConexion();
        ModZelt::CierraPrograma();
        QCOMPARE(salidas, 1);
    }

    // The shared result sets and the connection are closed and released.
    void cierraProgramaCierraTodo() {
        QTemporaryDir dir;
        const QString archivo = dir.filePath(QStringLiteral("Tavelo.db"));
        Esquema::CreaBaseLocal(archivo, QStringLiteral("ADMIN"), QStringLiteral("x"));
        ModZelt::LiberaConexion();
        ModZelt::AbreConexionLocal(archivo);
        ModZelt::RsGeneral = AbreRecordset(QStringLiteral("SELECT * FROM nUsuarios"));
        ModZelt::RsEmpresa = AbreRecordset(QStringLiteral("SELECT * FROM DatosEmpresa"));
        // One shared result set stays empty while the other two are open, so the shutdown meets
        // both states in one call.
        ModZelt::RsPermisos.reset();
        ModZelt::CierraPrograma();
        QCOMPARE(salidas, 1);
        QVERIFY(!ModZelt::RsGeneral && !ModZelt::RsEmpresa && !ModZelt::RsPermisos);
        // Qt's registry is asked for the name: a connection closed but not removed would still be
        // found.
        QVERIFY(!QSqlDatabase::contains(QLatin1String(ModZelt::NombreConexion)));
    }
};

QTEST_MAIN(TestSalida)
#include "tst_salida.moc"
