#pragma once
// Shared test helpers: a temporary program folder with a fresh database on the engine
// the run asks for, a message recorder, a modal answerer and typing helpers.
#include <QImage>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QDateTimeEdit;
class QListWidget;

class Recordset;

namespace Informes {
struct Documento;
}

namespace Prueba {

// TAVELO_MOTOR=mariadb runs the database tests on the private MariaDB server
// (127.0.0.1, port TAVELO_PRUEBA_PUERTO or 33306, user root without password).
bool EnMariaDB();

// A temporary program folder (with the templates in Informes) and a fresh database with
// the shipped tables and fixed rows, open as the shared connection. The shared state is
// reset; TipoBase is "Tavelo" on SQLite and "TaveloWeb" on MariaDB. On MariaDB, with
// TAVELO_PRUEBA_BASE naming the database of another test process (its BaseMariaDB()), that
// database as it stands instead: a second workstation in a process of its own.
class Entorno {
  public:
    Entorno();
    ~Entorno();
    QString Carpeta() const;
    // Empties every table and puts the fixed rows back (faster than a new Entorno).
    void Reinicia();
    // The state a started program has after a login, as the login sets it: the shared
    // state reset, TipoBase of the engine, ComaDecimal of the default locale, the user
    // ADMINISTRADOR (id 1, a professional, added when absent) logged in with the rights
    // and the practice data of the database (TituloInforme "Consultorio Central").
    void Ingresa();
    // Adds a user with a password (stored form) and, optionally, permission rows.
    void AgregaUsuario(int id, const QString& nombre, const QString& clave,
                       const QString& categoria = QStringLiteral("Profesionales"));
    // Name of the MariaDB database in use (empty on SQLite).
    QString BaseMariaDB() const;

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString tipoBase_, conectadoA_;
};

// Another workstation: a second connection, named 'nombre', to the environment's
// database, opened (check isOpen()); the caller removes it.
QSqlDatabase AbreOtraConexion(const Entorno& e, const QString& nombre);
// What another workstation sees: only committed rows count. The first column of the first
// row, -1 on failure.
qlonglong CuentaDesdeOtraConexion(const Entorno& e, const QString& sql);

// A statement run as it is, outside the builders (trigger bodies hold semicolons); the test
// fails when the database refuses it.
void Directo(const QString& sql);
// A trigger that refuses the event ("INSERT", "UPDATE", "DELETE") on the table when the
// condition (on NEW or OLD) holds, with the error text "fallo forzado"; QuitaFalla drops it.
void Falla(const QString& tabla, const QString& evento, const QString& condicion);
void QuitaFalla();

// Sets Qt's default locale and ComaDecimal ("es_AR" is a comma workstation, "es_MX" and
// "en_US" point ones).
void EstableceLocale(const QString& nombre);

struct MensajeVisto {
    QString texto;
    int estilo = 0;
    QString titulo;
};

// Replaces the message boxes while it lives. Answers come from the queue (Responde),
// otherwise vbYes for Yes/No questions and vbOK for the rest.
class GrabadorMensajes {
  public:
    GrabadorMensajes();
    ~GrabadorMensajes();
    void Responde(int respuesta);
    QList<MensajeVisto> vistos;
    const MensajeVisto& Ultimo() const;
    QStringList Textos() const;
    void Limpia() { vistos.clear(); }
    // Runs at the moment a box appears, with its text (a check of the screen's state then).
    std::function<void(const QString&)> alVer;

  private:
    QList<int> respuestas_;
};

// The last message shows a failure: its text holds 'parte' (the forced fault's words, the
// engine's), the critical icon, and the title when one is given.
void MuestraFalla(const GrabadorMensajes& msg, const QString& parte, const QString& titulo = QString());

// Runs the action on the next modal widget that appears (polling, up to 'espera' ms);
// for a dialog opened with exec() after this call.
void ContestaModal(std::function<void(QWidget*)> accion, int espera = 5000);

// Types text into a widget one character at a time (non-ASCII safe).
// Waits until the window is shown (or active); a window that never is fails the test
// instead of letting it go on against a window nobody sees.
void EsperaVentana(QWidget* w, bool activa = false);

void Teclea(QWidget* w, const QString& texto);
void PulsaTecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier);
// Clicks into a date box's text just before the character at 'posicion' (a click never
// selects a part); fails the test when the cursor lands elsewhere.
void ClicEnFecha(QDateTimeEdit* fecha, int posicion);
// Runs the steps of an in-cell editor session on its box: "=x" empties the box and types x,
// "U", "D" and "E" press Up, Down and Enter; any other step goes to 'otro'.
void PasosEditor(QWidget* caja, const QStringList& pasos,
                 const std::function<void(const QString& paso)>& otro = {});
// Clicks a button found by object name under a window; fails the test if absent.
void Pulsa(QWidget* ventana, const QString& nombre);
// A child widget by object name, of the given type.
template <class T> T* Hijo(QWidget* ventana, const QString& nombre) {
    return ventana->findChild<T*>(nombre);
}

// Picks the entry of a list with that text as a click does (fails when none has it).
void Elige(QComboBox* c, int i);
void Elige(QComboBox* c, const QString& texto);
// The entries of a combo and the items of a list, in order.
QStringList TextosLista(const QComboBox* c);
QStringList Elementos(const QListWidget* l);

// Writes a template file into the program folder's Informes, over one of that name; its path.
QString EscribePlantilla(const QString& nombre, const QString& texto);
// A template of the practice heading and the title atop each page, one Nombre a row and
// the page number at the foot.
extern const char* const PlantillaNombres;
// A set of the one column Nombre: "Fila 0", "Fila 1" and so on.
std::shared_ptr<Recordset> Nombres(int filas);
// Closes every preview window still open and installs a printer again.
void CierraVistasPrevias();

// A page of a laid-out report as a picture at 96 dots per inch.
QImage ImagenInforme(const Informes::Documento& d, int pagina = 0);

// Text of a PDF (pdftotext -layout).
QString TextoPdf(const QString& archivo);
// The one report the screen printed since the outputs were cleared: checks its template
// file name and caption and returns its text (the empty text after a failed check).
QString TextoInformeUnico(const QString& plantilla, const QString& titulo);
// Whether every text of a laid-out report fits: each line within its item's width and on
// the page, and no two texts of one line closer than a millimetre. Empty when all is well,
// else the first text that does not fit and its page.
QString FallaTextosInforme(const Informes::Documento& d);

} // namespace Prueba
