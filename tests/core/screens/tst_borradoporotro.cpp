// A record that another workstation deletes while this one shows it, on every screen that
// saves a header with its rows: the save of the edit and the delete touch no row, roll back
// and answer "Seleccione registro", and the screen keeps what was typed, still editing. An
// edit saved without a change still saves (MariaDB counts no changed row for it).
#include "tests/anthropometry/antropometria_prueba.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/clinical/clinica_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/distribution/distribucion_prueba.h"
#include "tests/distribution/reemplazos_prueba.h"
#include "tests/plates/platos_prueba.h"
#include "tests/recipes/mosaico_prueba.h"
#include "tests/recipes/recetas_prueba.h"
#include "tests/users/usuarios_prueba.h"

#include "anthropometry/frmantropometrianuevo.h"
#include "appointments/frmhorarios.h"
#include "clinical/frmhabitos.h"
#include "clinical/frmpersonasap.h"
#include "core/base/ventanas.h"
#include "core/screens/permisos.h"
#include "distribution/frmreemedita.h"
#include "distribution/frmtabladiaria.h"
#include "energy/frmtabla.h"
#include "foods/frmalimentos.h"
#include "plates/frmgraficarplato.h"
#include "recipes/frmmosaico.h"
#include "recipes/frmrecetas.h"
#include "users/frmusuarios.h"
#include "users/frmusuariosmodulos.h"

#include <QCheckBox>
#include <QMap>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

using namespace ModZelt;

namespace {

// The patient of the fixtures under a short name. The stored records below belong to this patient,
// and init makes it the current one.
constexpr qlonglong Paciente = DistribucionPrueba::Paciente;

// Rows of one record: a table and the condition that picks them.
struct Filas {
    // The condition is SQL text placed after WHERE as it stands, both in the counts and in the
    // deletes.
    QString tabla, condicion;
};

// A screen showing a stored record: what it stores besides the patient's composition table,
// how it is opened showing that record, what the user changes after "&Editar" besides the
// box typed into, and the record's rows, header first.
struct Caso {
    // May be empty when the record is already among the fixtures stored by init, as for the food.
    std::function<void()> guarda;
    // Must leave the screen showing the record but not yet editing: the tests press the buttons
    // themselves.
    std::function<FormularioABM*()> abre;
    // Empty when typing in the box is change enough.
    std::function<void(FormularioABM*)> edita;
    // Object name of a QLineEdit or a QPlainTextEdit, the two kinds that Texto and Escribe know.
    QString caja;
    // The first entry must pick exactly one row, because the tests count it before they begin. The
    // others must cover the tables the save writes, since a row left in one not listed here would
    // go unnoticed.
    QVector<Filas> filas;
    bool borra = true; // the screen deletes records
};

// Shows a screen and waits for it to become active. The wait running out gives just a warning, so
// a slow window manager does not fail a test by itself. The screen deletes itself when closed, and
// the test class follows it through a QPointer.
template <class T> T* Abre() {
    auto* f = new T;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f)) qWarning("la pantalla no quedó activa");
    return f;
}

// Clicks a row as a user would. A hidden column has no rectangle to click, so the first visible
// one is used; the rectangle is in coordinates of the viewport, which is why the click goes there
// and not to the table.
void Clic(QTableView* g, int fila) {
    int columna = 0;
    while (g->isColumnHidden(columna))
        ++columna;
    const QRect r = g->visualRect(g->model()->index(fila, columna));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// The list must exist under this object name, for the pointer is used without a check.
void Clic(QWidget* f, const char* lista, int fila) {
    Clic(f->findChild<QTableView*>(QString::fromLatin1(lista)), fila);
}

// Builds the table of cases. Nothing is stored or opened here: the functions run later, from
// Prepara, so the _data functions can call this before a test has its database ready. The key is
// both the name of the data row and the way to find the case again.
QMap<QString, Caso> Casos() {
    using namespace DistribucionPrueba;
    QMap<QString, Caso> c;
    // Makes the rows of one number in one table: ("nRecetas", "IdReceta", 1) gives the condition
    // IdReceta = 1.
    auto id = [](const char* tabla, const char* columna, int valor) {
        return Filas{QString::fromLatin1(tabla),
                     QStringLiteral("%1 = %2").arg(QLatin1String(columna)).arg(valor)};
    };

    // The header and lines of table 10 are already stored by init; this adds just a total, so that
    // the third table has a row to lose too.
    c[QStringLiteral("tabla de composición")] = {[] { TablasPrueba::TotalGuardado(10, 1, 800); },
                                                 [] { return Abre<frmTabla>(); },
                                                 {},
                                                 QStringLiteral("txtFields_1"),
                                                 {id("nTablaCalorias", "IdRegistro", 10),
                                                  id("nTablaCaloriasDetalles", "IdRegistro", 10),
                                                  id("nTablaCaloriasComponentes", "IdRegistro", 10)}};

    c[QStringLiteral("receta")] = {[] {
                                       RecetasPrueba::Receta(1, QStringLiteral("Budín de pan"), 4,
                                                             QStringLiteral("4"));
                                       RecetasPrueba::Linea(1, 7, 200, 1, QStringLiteral("1 taza"));
                                       RecetasPrueba::Linea(1, 8, 50, 2);
                                       RecetasPrueba::Total(1, 1, 257);
                                   },
                                   [] {
                                       auto* f = Abre<frmRecetas>();
                                       // The recipe is shown by clicking it in the list, so the
                                       // screen holds a copy of the record before the other
                                       // workstation touches it.
                                       Clic(f, "DG1", 0);
                                       return f;
                                   },
                                   {},
                                   QStringLiteral("txtFields_1"),
                                   {id("nRecetas", "IdReceta", 1), id("nRecetasDetalles", "IdReceta", 1),
                                    id("nRecetasComponentes", "IdReceta", 1)}};

    // This screen shows the stored evaluation as soon as it opens, with no row to click.
    c[QStringLiteral("evaluación antropométrica")] = {
        [] {
            AntropometriaPrueba::Evaluacion(1, Paciente, "2024-03-01", 70, QStringLiteral("marzo"),
                                            {"1=175", "2=80"});
        },
        [] { return Abre<frmAntropometriaNuevo>(); },
        {},
        QStringLiteral("txtFields_5"),
        {id("nAntropometria", "IdRegistro", 1), id("nAntropometriaDetallesDatos", "IdRegistro", 1),
         id("nAntropometriaDetallesFormulas", "IdRegistro", 1)}};

    // The header, details and comments are counted separately after the save, so comments written
    // back without their header would be found.
    c[QStringLiteral("registro de platos")] = {
        [] {
            PlatosPrueba::Imagen(4, PlatosPrueba::Bmp(Qt::red));
            PlatosPrueba::Plato(1, Paciente, "2024-03-01", QStringLiteral("marzo"), {{1, 4}},
                                {QStringLiteral("Desayuno liviano"), QString(), QString(), QString()});
        },
        [] {
            auto* f = Abre<frmGraficarPlato>();
            Clic(f, "DG1", 0);
            return f;
        },
        {},
        QStringLiteral("txtFields_1"),
        {id("nPlatos", "IdRegistro", 1), id("nPlatosDetalles", "IdRegistro", 1),
         id("nPlatosComentarios", "IdRegistro", 1)}};

    // The composition table 10 that the distribution refers to is not in the list of rows: it
    // stays, and just the distribution disappears.
    c[QStringLiteral("distribución diaria")] = {
        [] {
            DistribucionGuardada(1, Paciente, QStringLiteral("2024-04-01"), 10,
                                 QStringLiteral("Plan guardado"));
            LineaDiaria(1, 7, 3, 200, 2, QStringLiteral("1 taza"));
            LineaDiaria(1, 8, 1, 50, 3);
        },
        [] { return Abre<frmTablaDiaria>(); },
        {},
        QStringLiteral("txtFields_1"),
        {id("nTablaDiaria", "IdRegistro", 1), id("nTablaDiariaDetalles", "IdRegistro", 1)}};

    // The list hangs from the composition table the other workstation deletes with it.
    c[QStringLiteral("lista de reemplazos")] = {
        [] {
            // Food 20 is the replacement named in the detail below, so it is stored before that
            // line.
            ReemplazosPrueba::AlimentoConEnergia(20, QStringLiteral("Galletitas de agua"), 350);
            // The list has the same number as its composition table, 10, which is why one number
            // picks the rows of all four tables in this case.
            Ejecuta(QStringLiteral("INSERT INTO nReemplazos (IdRegistro, IdPadron, Fecha, Observaciones, "
                                   "IdUsuario) VALUES (10, ?, '2024-03-20', 'Otoño', 1)"),
                    {Paciente});
            Ejecuta(QStringLiteral("INSERT INTO nReemplazosDetalles (IdRegistro, IdAlimento, Cantidad1, "
                                   "IdAlimentoReem, Cantidad2, Equivalencia) VALUES (10, 8, 150, 20, 120, "
                                   "'1 paquete')"));
        },
        [] {
            auto* f = Abre<frmReemEdita>();
            Clic(f, "DG1", 0);
            return f;
        },
        {},
        QStringLiteral("txtFields_1"),
        {id("nTablaCalorias", "IdRegistro", 10), id("nTablaCaloriasDetalles", "IdRegistro", 10),
         id("nReemplazos", "IdRegistro", 10), id("nReemplazosDetalles", "IdRegistro", 10)},
        false};

    c[QStringLiteral("menú semanal")] = {
        [] {
            MosaicoPrueba::Menu(1, Paciente, QStringLiteral("2024-04-01"), QStringLiteral("Semana 2"));
            MosaicoPrueba::Fila(1, 1, {"Té con leche", "Mate cocido"});
            MosaicoPrueba::Fila(1, 3, {"Milanesa"});
        },
        [] { return Abre<frmMosaico>(); },
        {},
        QStringLiteral("txtFields_1"),
        {id("nMosaico", "IdRegistro", 1), id("nMosaicoDetalles", "IdRegistro", 1)}};

    // A record with a single table: there are no lines, so the header alone has to reveal that the
    // record is gone.
    c[QStringLiteral("consulta de la historia clínica")] = {
        [] {
            Ejecuta(
                QStringLiteral("INSERT INTO nHistoria (IdRegistro, IdProfesional, IdUsuario, Fecha, "
                               "Descripcion, IdPadron, Tabla) VALUES (1, 1, 1, '2024-03-01', 'control', ?, "
                               "'nHist')"),
                {Paciente});
        },
        [] {
            auto* f = Abre<frmPersonasAP>();
            Clic(f, "DG1", 0);
            return f;
        },
        {},
        QStringLiteral("txtMotivo"),
        {id("nHistoria", "IdRegistro", 1)}};

    c[QStringLiteral("hoja de laboratorio")] = {
        [] {
            ClinicaPrueba::CatalogoLaboratorio();
            ClinicaPrueba::HojaLaboratorio(1, Paciente, "2024-03-01", QStringLiteral("marzo"), QString(),
                                           {"10:90", "20:13"}, 1);
        },
        [] {
            auto* f = Abre<frmPersonasAP>();
            // The same screen as the case above. The option is pressed first, and the sheet is
            // then picked from DG2 and not from DG1.
            f->findChild<QRadioButton*>(QStringLiteral("Opt3"))->click();
            Clic(f, "DG2", 0);
            return f;
        },
        {},
        QStringLiteral("txtObservaciones"),
        {id("nHistoriaLaboratorio", "IdRegistro", 1), id("nHistoriaLaboratorioDetalle", "IdRegistro", 1)}};

    c[QStringLiteral("hábitos alimentarios")] = {
        [] {
            ClinicaPrueba::CatalogosDeHabitos();
            ClinicaPrueba::RegistroHabitos(7, Paciente, "2024-03-05", QStringLiteral("Come apurada"),
                                           {"1:Cuatro"}, {"2:1:7"}, 1);
        },
        [] { return Abre<frmHabitos>(); },
        {},
        QStringLiteral("txtFields_1"),
        {id("nHabitos", "IdRegistro", 7), id("nHabitosRes", "IdRegistro", 7),
         id("nHabitosDetalle", "IdRegistro", 7)},
        false};

    // A second day ticked makes the save add a block of its own.
    c[QStringLiteral("horarios")] = {
        [] {
            TurnosPrueba::Usuario(2, "alfa", QStringLiteral("Lic. Bruno Sosa"));
            // Professional 2 has this one block. The case picks its rows by IdProfesional and not
            // by the block's number, so a block added for the second day would be counted as well
            // and fail the check for zero rows.
            TurnosPrueba::Horario(3, 2, 2, "09:00", "13:00", 30);
        },
        [] {
            auto* f = Abre<frmhorarios>();
            auto* profesional = f->findChild<QComboBox*>(QStringLiteral("cboprof"));
            profesional->showPopup();
            profesional->hidePopup();
            Prueba::Elige(profesional, QStringLiteral("Lic. Bruno Sosa"));
            Clic(f, "dgHorarios", 0);
            return f;
        },
        [](FormularioABM* f) { f->findChild<QCheckBox*>(QStringLiteral("chkDia_3"))->setChecked(true); },
        QStringLiteral("txtFields_4"),
        {Filas{QStringLiteral("nHorarios"), QStringLiteral("IdProfesional = 2")}}};

    c[QStringLiteral("usuario con sus derechos")] = {
        [] {
            UsuariosPrueba::Catalogo();
            // The user's header; the next line gives it a row of permissions, which has to
            // disappear with it.
            UsuariosPrueba::Usuario(2, QStringLiteral("ANA"), QStringLiteral("Ana Pérez"));
            UsuariosPrueba::Derecho(2, 10, 1, 1, 1, 1, 1);
        },
        [] {
            auto* f = Abre<frmusuarios>();
            AbmPrueba::CargaCodigo(f, QStringLiteral("2"));
            return f;
        },
        {},
        QStringLiteral("txtFields_3"),
        {id("nUsuarios", "IdUsuario", 2), id("nUsuariosPermisos", "IdUsuario", 2)}};

    // Saving a module gives every user with pairs one for it.
    c[QStringLiteral("módulo con sus pares")] = {
        [] {
            Ejecuta(QStringLiteral(
                "INSERT INTO UsuariosModulos (IdModulo, Nombre, Origen, Menues, MuestraGuardar, "
                "MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer) VALUES (5, "
                "'Pacientes', 'frmX', 'MnuPacientes', 0, 0, 0, 0, 0)"));
            // User 1 has a pair for module 5 and user 3 just for module 6. Saving module 5 would
            // give user 3 a pair too, and the rows are picked by IdModulo = 5, so one written
            // after the module was deleted would be found.
            Ejecuta(
                QStringLiteral("INSERT INTO UsuariosPermisos (IdUsuario, IdModulo) VALUES (1, 5), (3, 6)"));
        },
        [] {
            auto* f = Abre<frmUsuariosModulos>();
            AbmPrueba::CargaCodigo(f, QStringLiteral("5"));
            return f;
        },
        {},
        QStringLiteral("txtFields_1"),
        {id("UsuariosModulos", "IdModulo", 5), id("UsuariosPermisos", "IdModulo", 5)}};

    // Nothing to store: food 11 has to be among the foods that init puts in.
    c[QStringLiteral("alimento con sus valores")] = {
        {},
        [] {
            auto* f = Abre<frmAlimentos>();
            AbmPrueba::CargaCodigo(f, QStringLiteral("11"));
            return f;
        },
        {},
        QStringLiteral("txtFields_6"),
        {id("nAlimentos", "IdAlimento", 11), id("nAlimentosComponentes", "IdAlimento", 11)}};
    return c;
}

// Reads a box by its object name. A missing box or one of another kind gives a text that starts
// with "<sin caja", which guardaEdicion looks for before it relies on the box. The cast of a null
// pointer gives null, so a missing box needs no separate check.
QString Texto(QWidget* f, const QString& caja) {
    QWidget* w = f->findChild<QWidget*>(caja);
    if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    return QStringLiteral("<sin caja %1>").arg(caja);
}

// The counterpart of Texto. setText sends textChanged but not textEdited, unlike real typing.
// QFAIL marks the test as failed and returns from this function alone.
void Escribe(QWidget* f, const QString& caja, const QString& texto) {
    QWidget* w = f->findChild<QWidget*>(caja);
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(texto);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        t->setPlainText(texto);
    else
        QFAIL(qPrintable(QStringLiteral("no hay caja %1").arg(caja)));
}

} // namespace

// Plays two workstations against each other: the screen works on the program's connection while
// BorraDesdeOtroPuesto deletes and Cuenta counts through another one. Prepara stores a case's
// record and opens its screen, and the recorder msg collects what the program tells the user. One
// test database serves the whole class and is reset before each row.
class TestBorradoPorOtro : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    // Made anew in init, so each data row starts without messages.
    std::unique_ptr<Prueba::GrabadorMensajes> msg;
    // Turns null by itself when the screen is closed and deleted, so cleanup does not delete it
    // twice.
    QPointer<FormularioABM> f;

    // The record's rows as another workstation counts them (committed rows only).
    qlonglong Cuenta(const Filas& filas) {
        // Both texts go into one call to arg, which replaces them in a single pass; a percent sign
        // in the condition is not taken for another marker.
        return Prueba::CuentaDesdeOtraConexion(
            *entorno, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(filas.tabla, filas.condicion));
    }
    // Another workstation deletes the record: every row of it, in its own connection.
    void BorraDesdeOtroPuesto(const QVector<Filas>& filas) {
        const QString nombre = QStringLiteral("otro-puesto");
        {
            // The inner block makes the connection and its queries go out of scope before
            // removeDatabase, which Qt requires to be called with none of them alive.
            QSqlDatabase db = Prueba::AbreOtraConexion(*entorno, nombre);
            QVERIFY(db.isOpen());
            // No transaction is opened, so each delete is committed at once and the screen's save
            // meets it as a finished fact.
            for (const Filas& r : filas) {
                QSqlQuery q(db);
                QVERIFY2(q.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(r.tabla, r.condicion)),
                         qPrintable(q.lastError().text()));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(nombre);
    }
    // The case's record stored and shown, its screen editing it.
    Caso Prepara(const QString& pantalla) {
        // The key must come from Casos: an unknown one would give an empty case, with no function
        // to open a screen.
        const Caso caso = Casos().value(pantalla);
        // Before the screen opens, because some screens show the stored record straight away.
        if (caso.guarda) caso.guarda();
        f = caso.abre();
        return caso;
    }
    // Compares whole messages, not parts: a text with something before or after it does not count
    // as seen.
    bool Vio(const char* texto) const { return msg->Textos().contains(QString::fromUtf8(texto)); }
    QString Vistos() const { return msg->Textos().join(QStringLiteral(" / ")); }

  private slots:
    void initTestCase() {
        entorno = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
    void init() {
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        // The order matters: the database is reset, the user enters, and then the fixtures are
        // stored, since a reset after them would wipe them out.
        entorno->Reinicia();
        entorno->Ingresa();
        msg = std::make_unique<Prueba::GrabadorMensajes>();
        // The patient, his energy record and composition table 10 with three lines.
        DistribucionPrueba::Alimentos();
        DistribucionPrueba::TablaDelPaciente();
        // Set before a screen opens, since several cases open theirs without choosing a patient.
        IdPadronActual = QString::number(Paciente);
    }
    void cleanup() {
        // The screen goes first, then whatever windows remain. The recorder is dropped last, so it
        // is still there if something shows a message while closing.
        if (f) delete f.data();
        Ventanas::DescargaTodas();
        Permisos::LimpiaFlags();
        msg.reset();
    }

    // An edit saved after another workstation deleted the record writes nothing: no header,
    // no rows without it. Saved unchanged while the record stands, it is saved.
    void guardaEdicion_data() {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<bool>("borrado");
        // Kept in a variable because the iterators point into it; two calls to Casos() would give
        // two different maps.
        const auto casos = Casos();
        for (auto i = casos.cbegin(); i != casos.cend(); ++i) {
            // Two rows for each case: one where the record is deleted during the edit and one
            // saved without touching anything.
            QTest::addRow("%s, borrado", qPrintable(i.key())) << i.key() << true;
            QTest::addRow("%s, sin cambios", qPrintable(i.key())) << i.key() << false;
        }
    }
    void guardaEdicion() {
        QFETCH(QString, pantalla);
        QFETCH(bool, borrado);
        const Caso caso = Prepara(pantalla);
        QVERIFY(f);
        QVERIFY2(!Texto(f, caso.caja).startsWith(QLatin1String("<sin caja")), qPrintable(caso.caja));
        Prueba::Pulsa(f, QStringLiteral("cmdModificar"));
        QVERIFY2(f->EstaModificando(), qPrintable(Vistos()));
        // No message may come before the save, or the count of one below would no longer speak of
        // the save alone.
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(Vistos()));
        // Proves that the record was really there, so the zero counts at the end are the work of
        // the delete.
        QCOMPARE(Cuenta(caso.filas.first()), 1);
        const QString tecleado = QStringLiteral("escrito en este puesto");
        if (borrado) {
            // Before the typing, so that the box still holds the typed text when the save is
            // pressed.
            if (caso.edita) caso.edita(f);
            Escribe(f, caso.caja, tecleado);
            // The delete comes after the edit has begun, so the screen believes that it is saving
            // a record that exists.
            BorraDesdeOtroPuesto(caso.filas);
        }
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        // Holds for both rows: the transaction must be closed, whether by a commit or by a
        // rollback.
        QVERIFY(!f->EnTransaccion());
        if (!borrado) {
            QVERIFY2(Vio("Operación realizada") && !Vio("Seleccione registro"), qPrintable(Vistos()));
            QCOMPARE(Cuenta(caso.filas.first()), 1);
            return;
        }
        // The module catalogue puts its own words before a failure's.
        QVERIFY2(msg->vistos.size() == 1 &&
                     msg->Ultimo().texto.endsWith(QLatin1String("Seleccione registro")),
                 qPrintable(Vistos()));
        // All the tables are looked at, not just the header: lines or permissions inserted before
        // the failure must have been rolled back too.
        for (const Filas& r : caso.filas)
            QVERIFY2(Cuenta(r) == 0, qPrintable(r.tabla));
        // A refused save leaves the user where he was: still editing, with the save button enabled
        // and the typed text in its box.
        QVERIFY(f->EstaModificando());
        QVERIFY(AbmPrueba::Habilitado(f, QStringLiteral("cmdAceptar")));
        QCOMPARE(Texto(f, caso.caja), tecleado);
    }

    // A delete of a record another workstation deleted first reports no success.
    void borra_data() {
        QTest::addColumn<QString>("pantalla");
        const auto casos = Casos();
        // Cases with borra = false are left out, so their screens appear in guardaEdicion alone.
        for (auto i = casos.cbegin(); i != casos.cend(); ++i)
            if (i->borra) QTest::newRow(qPrintable(i.key())) << i.key();
    }
    void borra() {
        QFETCH(QString, pantalla);
        const Caso caso = Prepara(pantalla);
        QVERIFY(f);
        // The record must exist first, otherwise "Seleccione registro" would prove nothing about
        // the other workstation.
        QCOMPARE(Cuenta(caso.filas.first()), 1);
        BorraDesdeOtroPuesto(caso.filas);
        // Forgets whatever was said while opening, so the messages checked below come from the
        // delete button.
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdEliminar"));
        QVERIFY(!f->EnTransaccion());
        // Unlike the save, this allows other messages besides; what matters is that the refusal
        // was shown and success was not.
        QVERIFY2(Vio("Seleccione registro") && !Vio("Operación realizada"), qPrintable(Vistos()));
        for (const Filas& r : caso.filas)
            QVERIFY2(Cuenta(r) == 0, qPrintable(r.tabla));
    }
};

QTEST_MAIN(TestBorradoPorOtro)
#include "tst_borradoporotro.moc"
