#include "tests/common/prueba.h"
#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/claves.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "core/database/recordset.h"
#include "core/platform/fuentes.h"
#include "core/platform/programa.h"
#include "core/reports/composicion.h"
#include "core/reports/corrida.h"
#include "core/reports/dibujo.h"
#include "core/reports/informes.h"
#include "core/screens/desplegables.h"
#include "core/shell/chequea.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <utility>

namespace Prueba {

namespace {
// Name of the connection that PreparaMariaDB leaves registered with Qt after its local handle is
// gone, so that BorraBaseMaria can find it again at exit.
const char* kAdmin = "prueba-admin";

// Builds the database file on the first call and returns the same path afterwards. Both statics
// last as long as the process, so the directory outlives the Entorno objects that copy from it.
// Nobody opens the template again after it is built; tests work on copies.
QString PlantillaSqlite() {
    static QTemporaryDir dir;
    static QString ruta;
    if (!ruta.isEmpty()) return ruta;
    ruta = dir.filePath(QStringLiteral("plantilla.db"));
    {
        // The handle lives in a block of its own because removeDatabase warns about a connection
        // still in use while any QSqlDatabase copy of it exists.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prueba-plantilla"));
        db.setDatabaseName(ruta);
        if (!db.open()) qFatal("plantilla sqlite: %s", qPrintable(db.lastError().text()));
        // One transaction around the whole schema, so SQLite syncs the file once and not after
        // each statement.
        db.transaction();
        Esquema::Aplica(db, Esquema::Archivos());
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prueba-plantilla"));
    return ruta;
}

// An unset or non-numeric variable reads as 0, and the ?: operator then gives 33306. A port of 0
// therefore cannot be asked for.
int PuertoMariaDB() {
    return qEnvironmentVariableIntValue("TAVELO_PRUEBA_PUERTO") ?: 33306;
}

// Holds the name of the process's database, handed out by reference so that callers can set it.
// Empty means that nothing is prepared yet; PreparaMariaDB fills it and BorraBaseMaria empties it.
QString& BaseMaria() {
    static QString nombre;
    return nombre;
}

// Has to run before open(), which is when the driver reads these settings. An empty base leaves
// the connection without a default database, which the administrative connection needs because the
// database does not exist yet at that point.
void ConfiguraMysql(QSqlDatabase& db, const QString& base) {
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(PuertoMariaDB());
    db.setUserName(QStringLiteral("root"));
    db.setPassword(QString());
    if (!base.isEmpty()) db.setDatabaseName(base);
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5"));
}

// For set-up statements, where going on after an error would make the later results meaningless:
// it ends the process with the statement and the engine's message. Directo is the variant that
// fails just the test.
void Exec(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

// Runs when the application object is destroyed, registered by PreparaMariaDB for a database this
// process created. It does nothing when the name is empty, and a failed DROP is ignored because
// the run is already over.
void BorraBaseMaria() {
    if (BaseMaria().isEmpty()) return;
    {
        // The false keeps database() from opening the connection by itself; the next line opens it
        // again if it was closed in the meantime.
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(kAdmin), false);
        if (db.isValid() && (db.isOpen() || db.open()))
            QSqlQuery(db).exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(BaseMaria()));
    }
    QSqlDatabase::removeDatabase(QLatin1String(kAdmin));
    BaseMaria().clear();
}

// Creates the process's database once; later calls return at the first line. The steps run from
// the administrative connection to the empty database, then the schema, then the name.
void PreparaMariaDB() {
    if (!BaseMaria().isEmpty()) return;
    // Another workstation, started by a test as a process of its own, works on that test's
    // database, which outlives it.
    const QString ajena = qEnvironmentVariable("TAVELO_PRUEBA_BASE");
    // Returning here skips both the creation and qAddPostRoutine, so a process that borrows a
    // database does not drop it at exit.
    if (!ajena.isEmpty()) {
        BaseMaria() = ajena;
        return;
    }
    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kAdmin));
    ConfiguraMysql(admin, QString());
    if (!admin.open())
        qFatal("MariaDB de pruebas no disponible en 127.0.0.1:%d: %s", PuertoMariaDB(),
               qPrintable(admin.lastError().text()));
    // The process id keeps test programs that run in parallel apart: process 4321 works on
    // tavelo_p4321. Ids are reused by the system, so a database left by a run that ended abruptly
    // may carry the same name, and it is dropped first.
    const QString nombre = QStringLiteral("tavelo_p%1").arg(QCoreApplication::applicationPid());
    Exec(admin, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nombre));
    Exec(admin,
         QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(nombre));
    {
        // A second, short-lived connection whose default database is the new one, because the
        // administrative connection has none. It is closed and unregistered once the schema is in.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("prueba-esquema"));
        ConfiguraMysql(db, nombre);
        if (!db.open()) qFatal("%s", qPrintable(db.lastError().text()));
        Esquema::Aplica(db, Esquema::Archivos());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("prueba-esquema"));
    // Set after the schema has been applied, so a non-empty name means a database ready for use.
    BaseMaria() = nombre;
    qAddPostRoutine(&BorraBaseMaria);
}

// QFile::copy does not overwrite, so a file already in the destination would stay as it is. The
// constructor calls this on a fresh temporary folder, where that cannot happen.
void CopiaPlantillas(const QString& destino) {
    QDir().mkpath(destino);
    // Every template the build installs, from core and from each subsystem.
    QDir fuente(QStringLiteral(TAVELO_INFORMES_DIR));
    for (const QString& f : fuente.entryList({QStringLiteral("*.rpt")}, QDir::Files))
        QFile::copy(fuente.filePath(f), QDir(destino).filePath(f));
}
} // namespace

// Read from the environment on each call. Any value other than exactly "mariadb", including none,
// selects SQLite.
bool EnMariaDB() {
    return qEnvironmentVariable("TAVELO_MOTOR") == QLatin1String("mariadb");
}

// Clears what an earlier test left before building anything: windows first, then the connection,
// then the shared state. Then come the program folder with its templates and finally the database.
// The order matters because the state reset would wipe TipoBase and ConectadoA if it came after
// the connection was set up.
Entorno::Entorno() : dir_(std::make_unique<QTemporaryDir>()) {
    // The screens are drawn with the program's fonts and pick lists and follow its window rules.
    ModZelt::AplicaFuentes();
    ModZelt::PreparaDesplegables();
    Ventanas::AplicaReglas();
    Ventanas::DescargaTodas();
    ModZelt::LiberaConexion();
    ModZelt::ReiniciaEstado();
    EstableceCarpetaPrograma(dir_->path());
    QDir d(dir_->path());
    d.mkpath(QStringLiteral("Imagenes"));
    d.mkpath(QStringLiteral("Copias"));
    CopiaPlantillas(d.filePath(QStringLiteral("Informes")));
    if (EnMariaDB()) {
        // Taken before PreparaMariaDB, which fills in the name. A database created just now
        // already has its fixed rows, so Reinicia is skipped; from the second Entorno on, the rows
        // of the previous test are cleared. With a borrowed database, the first Entorno of the
        // process likewise leaves the rows as they stand.
        const bool nueva = BaseMaria().isEmpty();
        PreparaMariaDB();
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(ModZelt::NombreConexion));
        ConfiguraMysql(db, BaseMaria());
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5"));
        if (!db.open()) qFatal("%s", qPrintable(db.lastError().text()));
        QSqlQuery(db).exec(QStringLiteral("SET NAMES utf8mb4"));
        // Set directly, since this branch opens the connection itself and does not go through
        // AbreConexionLocal.
        ModZelt::TipoBase = QStringLiteral("TaveloWeb");
        ModZelt::ConectadoA = QStringLiteral("Tavelo - Web");
        if (!nueva) Reinicia();
    } else {
        const QString archivo = d.filePath(QStringLiteral("Tavelo.db"));
        QFile::copy(PlantillaSqlite(), archivo);
        // The copy takes over the permissions of its source, so write access for the owner is
        // stated outright: the tests change this file.
        QFile::setPermissions(archivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ModZelt::AbreConexionLocal(archivo);
    }
    // Kept because Ingresa resets the shared state, which holds both values, and has to put them
    // back without reconnecting.
    tipoBase_ = ModZelt::TipoBase;
    conectadoA_ = ModZelt::ConectadoA;
}

// The connection is released in the body, while dir_ is destroyed after it, so the database file
// is closed before its folder is deleted.
Entorno::~Entorno() {
    Ventanas::DescargaTodas();
    ModZelt::LiberaConexion();
    ModZelt::ReiniciaEstado();
    EstableceCarpetaPrograma(QString());
}

QString Entorno::Carpeta() const {
    return dir_->path();
}
QString Entorno::BaseMariaDB() const {
    return EnMariaDB() ? BaseMaria() : QString();
}

// Keeps the tables and replaces their rows, working on the shared connection. A statement that
// fails ends the process through Exec, so a test does not start from half-emptied tables.
void Entorno::Reinicia() {
    QSqlDatabase db = ModZelt::Conexion();
    // One transaction: SQLite would otherwise write every statement through to the disk.
    db.transaction();
    for (const QString& t : Esquema::Tablas(Esquema::Archivos()))
        Exec(db, QStringLiteral("DELETE FROM %1").arg(t));
    Esquema::AplicaFilasFijas(db, Esquema::Archivos());
    if (!db.commit()) qFatal("%s", qPrintable(db.lastError().text()));
}

// The reset comes first because it would undo the rest; the engine's two values are then restored
// from the members. The user and the practice title are stored before IngresoCorrecto, so the
// login works on rows that are already in place.
void Entorno::Ingresa() {
    ModZelt::ReiniciaEstado();
    ModZelt::TipoBase = tipoBase_;
    ModZelt::ConectadoA = conectadoA_;
    ModZelt::LeeComaDecimal();
    ModZelt::LeeEstacion();
    // The count makes a second call harmless: after Reinicia the user is missing and gets added,
    // otherwise the insert would repeat id 1. The null password is stored as NULL.
    if (ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nUsuarios WHERE IdUsuario = 1")).toInt() ==
        0)
        AgregaUsuario(1, QStringLiteral("ADMINISTRADOR"), QString());
    ModZelt::Ejecuta(QStringLiteral("UPDATE DatosEmpresa SET TituloInforme = ?"),
                     {QStringLiteral("Consultorio Central")});
    const RsPtr usuario = AbreRecordset(
        QStringLiteral("SELECT IdUsuario, NombreUsuario, Categoria FROM nUsuarios WHERE IdUsuario = 1"));
    ModZelt::IngresoCorrecto(*usuario);
}

// A null clave stores NULL, while an empty but non-null one still goes through ClaveGuardada,
// which also takes the user's name. NivelUsuario follows from the category: 1 for "Profesionales",
// 2 for any other text.
void Entorno::AgregaUsuario(int id, const QString& nombre, const QString& clave, const QString& categoria) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, Categoria, NivelUsuario, "
                       "ClaveAcceso) VALUES (?, ?, ?, ?, ?)"),
        {id, nombre, categoria, categoria == QLatin1String("Profesionales") ? 1 : 2,
         clave.isNull() ? QVariant() : QVariant(ModZelt::ClaveGuardada(clave, nombre))});
}

// A failed open is a warning and not an error, so the caller gets a closed connection to check.
// The connection stays registered under nombre until removeDatabase, and the caller's handles must
// be gone by then.
QSqlDatabase AbreOtraConexion(const Entorno& e, const QString& nombre) {
    QSqlDatabase db;
    if (EnMariaDB()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(PuertoMariaDB());
        db.setUserName(QStringLiteral("root"));
        db.setDatabaseName(e.BaseMariaDB());
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(QDir(e.Carpeta()).filePath(QStringLiteral("Tavelo.db")));
        // While the program's connection holds a lock on the file, a statement here waits up to
        // two seconds before it fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    }
    if (!db.open()) qWarning("otra conexión: %s", qPrintable(db.lastError().text()));
    return db;
}

// Uses the fixed connection name "otra-estacion", so a test must not have one of its own open
// under that name. A NULL in the first column comes back as 0; -1 stands for a failed open, a
// refused query or an empty result.
qlonglong CuentaDesdeOtraConexion(const Entorno& e, const QString& sql) {
    const QString nombre = QStringLiteral("otra-estacion");
    qlonglong n = -1;
    {
        // The query ends with the inner block and the handle with the outer one, which leaves
        // removeDatabase nothing still in use.
        QSqlDatabase db = AbreOtraConexion(e, nombre);
        if (db.isOpen()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                n = q.value(0).toLongLong();
            else
                qWarning("otra conexión: %s", qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return n;
}

// qFail records the failure but does not leave the calling test function, which goes on with its
// next line. The position reported is the one in this helper, so the message carries the statement
// itself.
void Directo(const QString& sql) {
    QSqlQuery q(ModZelt::Conexion());
    if (!q.exec(sql))
        QTest::qFail(qPrintable(sql + QStringLiteral(": ") + q.lastError().text()), __FILE__, __LINE__);
}

// The engines differ in syntax: SQLite takes the condition in a WHEN clause, MariaDB needs an IF
// inside the body. For "INSERT", "nUsuarios" and "NEW.IdUsuario = 9", both refuse that one user
// and let others in. The trigger name is fixed, so one can exist at a time and QuitaFalla has to
// run before the next. The three-string arg() substitutes in one pass, leaving a "%1" inside the
// condition untouched.
void Falla(const QString& tabla, const QString& evento, const QString& condicion) {
    if (EnMariaDB())
        Directo(
            QStringLiteral("CREATE TRIGGER falla_prueba BEFORE %1 ON %2 FOR EACH ROW BEGIN IF %3 THEN SIGNAL "
                           "SQLSTATE '45000' SET MESSAGE_TEXT = 'fallo forzado'; END IF; END")
                .arg(evento, tabla, condicion));
    else
        Directo(
            QStringLiteral("CREATE TRIGGER falla_prueba BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, "
                           "'fallo forzado'); END")
                .arg(evento, tabla, condicion));
}

// IF EXISTS lets a test's clean-up call this whether or not the trigger was made.
void QuitaFalla() {
    QSqlQuery q(ModZelt::Conexion());
    q.exec(QStringLiteral("DROP TRIGGER IF EXISTS falla_prueba"));
}

// Qt's own formatting and the program's ComaDecimal are separate settings, so both change
// together. Nothing puts the earlier locale back: a test that depends on one sets it itself.
void EstableceLocale(const QString& nombre) {
    const QLocale l(nombre);
    QLocale::setDefault(l);
    ModZelt::ComaDecimal = l.decimalPoint() == QLatin1String(",");
}

// The handler captures this, so the recorder must stay where it is until its destructor removes
// the handler. For each box it records first, then runs alVer, then picks the answer; alVer can
// therefore look at vistos and even queue the answer for the very box being shown.
GrabadorMensajes::GrabadorMensajes() {
    EstableceManejadorMensajes([this](const QString& texto, int estilo, const QString& titulo) {
        vistos.append({texto, estilo, titulo});
        if (alVer) alVer(texto);
        if (!respuestas_.isEmpty()) return respuestas_.takeFirst();
        // The mask keeps the low three bits, which tell the button set, so an icon in the higher
        // bits does not disturb the comparison: 0x14 is compared as 4.
        return (estilo & 0x7) == Msg::vbYesNo ? Msg::vbYes : Msg::vbOK;
    });
}

// Removes the handler without restoring an earlier one, so two recorders are not to be alive at
// the same time.
GrabadorMensajes::~GrabadorMensajes() {
    EstableceManejadorMensajes(nullptr);
}
// Answers are used in order, one per box, whatever the box asks. Limpia empties vistos but leaves
// unused answers in the queue.
void GrabadorMensajes::Responde(int respuesta) {
    respuestas_.append(respuesta);
}

// The static empty message gives a valid reference when nothing was shown. Otherwise the reference
// points into vistos and holds until that list changes.
const MensajeVisto& GrabadorMensajes::Ultimo() const {
    static const MensajeVisto vacio;
    return vistos.isEmpty() ? vacio : vistos.last();
}

QStringList GrabadorMensajes::Textos() const {
    QStringList r;
    for (const auto& m : vistos)
        r << m.texto;
    return r;
}

// Must be called before exec(), which blocks the caller; the timer then fires inside the dialog's
// own event loop. A modal widget already open is taken at the first tick. If none appears, the
// polling ends silently, so the test has to check that its action ran.
void ContestaModal(std::function<void(QWidget*)> accion, int espera) {
    auto* t = new QTimer(qApp);
    // Shared because the lambda's own captures are constant. It counts ticks of 10 ms, so 5000
    // means 500 polls, which take longer on a busy machine.
    auto restante = std::make_shared<int>(espera);
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, t, [t, accion, restante]() {
        *restante -= 10;
        if (QWidget* m = QApplication::activeModalWidget()) {
            // Stopped before the action runs, since the action may open another modal widget and
            // its event loop would otherwise fire this timer again. deleteLater is used because
            // the timer is in the middle of its own signal.
            t->stop();
            t->deleteLater();
            accion(m);
        } else if (*restante <= 0) {
            t->stop();
            t->deleteLater();
        }
    });
    t->start();
}

// The path hangs from the program folder, so an Entorno must be alive. The file is closed when f
// goes out of scope, before the caller gets the path.
QString EscribePlantilla(const QString& nombre, const QString& texto) {
    const QString ruta = RutaPrograma(QStringLiteral("Informes/") + nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("no se escribe %s", qPrintable(ruta));
    f.write(texto.toUtf8());
    return ruta;
}

// The heading band of 12 holds two lines of 6, the second starting at y=6. The extern declaration
// in the header is what makes this constant visible to the tests, as a const at namespace level is
// otherwise local to its file.
const char* const PlantillaNombres = "[encabezado-pagina alto=12]\n"
                                     "parametro ancho=180 alto=6 nombre=EncabezadoInforme\n"
                                     "parametro y=6 ancho=180 alto=6 nombre=TituloInforme\n"
                                     "[detalle alto=6]\n"
                                     "campo ancho=100 alto=5 columna=Nombre\n"
                                     "[pie-pagina alto=6]\n"
                                     "pagina ancho=180 alto=5\n";

// Filled from memory, without touching the database. With 0 rows the set still has its column,
// which serves to try an empty report.
std::shared_ptr<Recordset> Nombres(int filas) {
    auto rs = std::make_shared<Recordset>();
    QVector<QVector<QVariant>> datos;
    for (int i = 0; i < filas; ++i)
        datos.append({QStringLiteral("Fila %1").arg(i)});
    rs->AbreDesdeDatos({QStringLiteral("Nombre")}, datos);
    return rs;
}

// Deleting destroys each window at once, without waiting for the event loop as a deferred deletion
// would.
void CierraVistasPrevias() {
    for (QWidget* w : ModCrystal::VistasPrevias())
        delete w;
    ModCrystal::EstableceSinImpresoraPruebas(false);
}

// The page is counted from zero. An A4 sheet of 210 by 297 mm comes out as 794 by 1123 pixels.
QImage ImagenInforme(const Informes::Documento& d, int pagina) {
    const double pxPorMm = 96 / 25.4;
    QImage img(qRound(d.AnchoPagina() * pxPorMm), qRound(d.AltoPagina() * pxPorMm), QImage::Format_RGB32);
    // A new QImage holds arbitrary pixels until it is filled.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Informes::DibujaPagina(p, d, pagina, pxPorMm);
    return img;
}

// A failed check returns from this helper and not from the test that called it. The style is
// compared whole, so a critical box with other buttons does not match. A null title skips the last
// check, whereas an empty one is compared.
void MuestraFalla(const GrabadorMensajes& msg, const QString& parte, const QString& titulo) {
    QVERIFY(!msg.vistos.isEmpty());
    QVERIFY2(msg.Ultimo().texto.contains(parte), qPrintable(msg.Ultimo().texto));
    QCOMPARE(msg.Ultimo().estilo, int(Msg::vbCritical));
    if (!titulo.isNull()) QCOMPARE(msg.Ultimo().titulo, titulo);
}

// setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so it is
// sent by hand. It goes out even when the entry was already current, as with a real click.
void Elige(QComboBox* c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// An exact, case-sensitive match; the first of several equal entries wins. When none matches, the
// check returns before anything is picked.
void Elige(QComboBox* c, const QString& texto) {
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    Elige(c, i);
}

QStringList TextosLista(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

QStringList Elementos(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

// Being active also requires the window to have the focus, which some platforms do not grant;
// being exposed does not.
void EsperaVentana(QWidget* w, bool activa) {
    const bool lista = activa ? QTest::qWaitForWindowActive(w) : QTest::qWaitForWindowExposed(w);
    if (!lista)
        QTest::qFail(activa ? "la ventana no se activó" : "la ventana no se mostró", __FILE__, __LINE__);
}

void Teclea(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
        // Qt's key codes for letters are the capitals, so "a" is sent as Key_A with the text "a".
        // Characters without a case here, such as "ñ" or a comma, go with key 0 and reach the
        // widget through their text alone.
        int tecla = 0;
        if (c.isDigit() || (c.unicode() >= 'A' && c.unicode() <= 'Z'))
            tecla = c.unicode();
        else if (c.unicode() >= 'a' && c.unicode() <= 'z')
            tecla = c.toUpper().unicode();
        else if (c == QLatin1Char(' '))
            tecla = Qt::Key_Space;
        QTest::sendKeyEvent(QTest::KeyAction::Click, w, Qt::Key(tecla), QString(c), Qt::NoModifier);
    }
}

void PulsaTecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod) {
    QTest::keyClick(w, Qt::Key(tecla), mod);
}

void ClicEnFecha(QDateTimeEdit* fecha, int posicion) {
    // Looks at direct children, so a line edit nested deeper in the date box is not taken by
    // mistake.
    auto* caja = fecha->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(caja);
    // The box's text starts after its margin of two pixels.
    const int x = 2 + caja->fontMetrics().horizontalAdvance(caja->text().left(posicion));
    // For position 3 in "05/03/2024" the click falls right after "05/". The two checks that follow
    // show whether the computed pixel really hit that place.
    QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(x, caja->height() / 2));
    QCOMPARE(caja->cursorPosition(), posicion);
    QVERIFY(!caja->hasSelectedText());
}

// The steps {"=12", "D", "E"} type 12, press Down and press Enter. To type the letter U the step
// is "=U", as a bare "U" is the Up key. An unknown step is skipped when no otro is given.
void PasosEditor(QWidget* caja, const QStringList& pasos, const std::function<void(const QString&)>& otro) {
    for (const QString& p : pasos) {
        if (p.startsWith(QLatin1Char('='))) {
            // Widgets other than a line edit are not emptied, so there the text is added to what
            // they hold.
            if (auto* l = qobject_cast<QLineEdit*>(caja)) l->clear();
            Teclea(caja, p.mid(1));
        } else if (p == QLatin1String("U") || p == QLatin1String("D") || p == QLatin1String("E")) {
            QTest::keyClick(caja, p == QLatin1String("U")   ? Qt::Key_Up
                                  : p == QLatin1String("D") ? Qt::Key_Down
                                                            : Qt::Key_Return);
        } else if (otro) {
            otro(p);
        }
    }
}

// click() has no effect on a disabled button, so the test should check the outcome and not rely on
// this call alone.
void Pulsa(QWidget* ventana, const QString& nombre) {
    auto* b = ventana->findChild<QAbstractButton*>(nombre);
    if (!b) {
        QTest::qFail(qPrintable(QStringLiteral("no existe el botón %1").arg(nombre)), __FILE__, __LINE__);
        return;
    }
    b->click();
}

// Needs the pdftotext program on the path. If it cannot start, the result is an empty text and no
// error, and the comparison in the calling test is what fails.
QString TextoPdf(const QString& archivo) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    // The fonts' ligatures come back as one character ("ﬂ" for "fl"): the text as typed.
    QString texto = QString::fromUtf8(p.readAllStandardOutput());
    // Each ligature is a single character of its own, so the order of the replacements does not
    // matter.
    static const std::pair<char16_t, const char*> ligaduras[] = {
        {u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}, {u'\uFB04', "ffl"}};
    for (const auto& [ligadura, letras] : ligaduras)
        texto.replace(QChar(ligadura), QLatin1String(letras));
    return texto;
}

// Calls QTest::qCompare directly because the QCOMPARE macro returns without a value, which a
// function returning QString cannot do. The number of outputs is checked first, as the later
// checks read element 0.
QString TextoInformeUnico(const QString& plantilla, const QString& titulo) {
    const auto salidas = ModCrystal::SalidasPruebas();
    if (!QTest::qCompare(int(salidas.size()), 1, "informes impresos", "1", __FILE__, __LINE__)) return {};
    if (!QTest::qCompare(QFileInfo(salidas[0].plantilla).fileName(), plantilla, "plantilla", "esperada",
                         __FILE__, __LINE__))
        return {};
    if (!QTest::qCompare(salidas[0].titulo, titulo, "título", "esperado", __FILE__, __LINE__)) return {};
    return TextoPdf(salidas[0].pdf);
}

QString FallaTextosInforme(const Informes::Documento& d) {
    // Measured as the layout measures: at the reference resolution, in millimetres.
    QImage referencia(1, 1, QImage::Format_ARGB32);
    // QImage takes its resolution in dots per metre: 300 dots per inch would be 11811. The font
    // metrics below depend on it to turn point sizes into dots.
    const int dpm = qRound(Informes::ResolucionReferencia / 0.0254);
    referencia.setDotsPerMeterX(dpm);
    referencia.setDotsPerMeterY(dpm);
    const double mmPorPunto = 25.4 / Informes::ResolucionReferencia;
    // The area a line of text really covers, which is usually narrower than the rectangle of its
    // item.
    struct Tinta {
        QRectF rect;
        QString texto;
    };
    for (int n = 0; n < d.paginas.size(); ++n) {
        const QString pagina = QStringLiteral(" (página %1)").arg(n + 1);
        // Started anew on each page, since texts on different pages cannot collide.
        QVector<Tinta> tintas;
        for (const Informes::Trazo& t : d.paginas[n].trazos) {
            if (t.tipo != Informes::Trazo::Tipo::Texto) continue;
            const QFontMetricsF fm(Informes::FuenteQt(t.fuente), &referencia);
            for (int i = 0; i < t.lineas.size(); ++i) {
                // The page number and the total are put in before measuring, because the width
                // depends on their digits.
                const QString linea =
                    t.numeroPagina ? Informes::TextoNumeroPagina(t.lineas[i], n + 1, int(d.paginas.size()))
                                   : t.lineas[i];
                // A blank line leaves no ink, but i still counts it, so the lines below keep their
                // height.
                if (linea.trimmed().isEmpty()) continue;
                const double ancho = fm.horizontalAdvance(linea) * mmPorPunto;
                // The hundredth of a millimetre absorbs rounding in the conversion from dots.
                if (ancho > t.rect.width() + 0.01) return QStringLiteral("cortado: ") + linea + pagina;
                // In an item from 100 to 180 mm, a text 20 mm wide covers 160 to 180 when aligned
                // right, 130 to 150 when centred and 100 to 120 otherwise.
                const double x = t.alinea == Informes::Alineacion::Derecha  ? t.rect.right() - ancho
                                 : t.alinea == Informes::Alineacion::Centro ? t.rect.center().x() - ancho / 2
                                                                            : t.rect.left();
                const double y = t.rect.top() + t.desplazamiento + i * t.altoLinea;
                const QRectF tinta(x, y, ancho, t.altoLinea);
                if (tinta.left() < 0 || tinta.right() > d.AnchoPagina() || tinta.bottom() > d.AltoPagina())
                    return QStringLiteral("fuera de la hoja: ") + linea + pagina;
                // Side by side on one line: a millimetre apart at least.
                for (const Tinta& o : tintas) {
                    const double v =
                        std::min(o.rect.bottom(), tinta.bottom()) - std::max(o.rect.top(), tinta.top());
                    // Widening the new text by a millimetre on both sides makes a gap of 0.8 mm an
                    // overlap, while 1.2 mm passes.
                    if (v > t.altoLinea / 2 && tinta.adjusted(-1, 0, 1, 0).intersects(o.rect))
                        return QStringLiteral("encima: ") + linea + QStringLiteral(" / ") + o.texto + pagina;
                }
                // Added after the comparison, so a line is not measured against itself.
                tintas.append({tinta, linea});
            }
        }
    }
    return {};
}

} // namespace Prueba
