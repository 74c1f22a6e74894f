// The shipped database on a fresh install: fixed rows, column defaults and keys, on the
// engine the run asks for.
#include "core/base/error.h"
#include "core/database/conexion.h"
#include "core/database/historial.h"
#include "core/database/recordset.h"
#include "tests/common/prueba.h"
#include <QSet>
#include <QSqlQuery>
#include <QtTest>
#include <memory>
#include <optional>

using ModZelt::Ejecuta;
using ModZelt::ValorUnico;

namespace {
// True when the statement is refused by the database.
bool Rechaza(const QString& sql, const QVariantList& valores = {}) {
    // Any ErrorTavelo counts as a refusal, whatever its cause, so a statement passed here must be
    // correct in everything except the rule it is meant to break. Other exceptions pass through to
    // the caller.
    try {
        Ejecuta(sql, valores);
    } catch (const ErrorTavelo&) {
        return true;
    }
    return false;
}

// Returns the first column of each row as text, in the order of the query. The field's name is
// looked up from position 0, so the query may select an expression without giving it an alias.
QStringList Columna(const QString& sql, const QVariantList& valores = {}) {
    Recordset rs;
    rs.Abre(sql, valores);
    QStringList r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        r << rs.Texto(rs.NombreCampo(0));
    return r;
}
} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, and Qt runs init and
// cleanup around each of those rows. The environment is created once for the run, while the
// transaction lasts for a single row, so a case may insert fixed ids such as 1 or 40 without
// meeting what another case wrote.
class TestEsquema : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { entorno_ = std::make_unique<Prueba::Entorno>(); }
    // Every case runs in a transaction that is rolled back, so each one sees the
    // database exactly as shipped.
    void init() { transaccion_.emplace(); }
    // Destroying the transaction is what undoes the case. Qt calls cleanup after a failed check
    // too, so the next case does not inherit its rows.
    void cleanup() { transaccion_.reset(); }
    // The environment goes last, when no transaction is open any more.
    void cleanupTestCase() { entorno_.reset(); }

    void filasFijas_data();
    void filasFijas();
    void unaSolaFilaDeEmpresa();
    void tablaPorDefecto_data();
    void tablaPorDefecto();
    void historialLeeLasDoceTablas();
    void pacienteSinLocalidadNiObra();
    void duplicados_data();
    void duplicados();
    void componentesFijos_data();
    void componentesFijos();
    void componenteNuevoActivo();
    void alimentoReservadoTieneValores();
    void modulos_data();
    void modulos();
    void menuesDeModulosUnicos();
    void derechosDeAdministrativos_data();
    void derechosDeAdministrativos();
    void sinUsuarioQuePuedaEntrar();
    void claveAccesoAnchaParaElHash();
    void textoSinDistinguirMayusculas();
    void busquedasPorIndice_data();
    void busquedasPorIndice();

  private:
    std::unique_ptr<Prueba::Entorno> entorno_;
    // Optional so that init can build it and cleanup can destroy it at chosen moments. Declared
    // after entorno_, so it would also be destroyed before it.
    std::optional<ModZelt::Transaccion> transaccion_;
};

// Each row is a query that yields one value and the text expected for it. Counts are compared as
// text too, so a count of one is written "1".
void TestEsquema::filasFijas_data() {
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("esperado");
    // The flags of this table are kept as words, and the comparison is exact: "false" or "0" would
    // fail.
    QTest::newRow("empresa AgrandaFuente") << "SELECT AgrandaFuente FROM DatosEmpresa WHERE IdRegistro = 1"
                                           << "FALSE";
    QTest::newRow("empresa VerDif") << "SELECT VerDif FROM DatosEmpresa WHERE IdRegistro = 1"
                                    << "FALSE";
    QTest::newRow("empresa titulo") << "SELECT TituloInforme FROM DatosEmpresa WHERE IdRegistro = 1"
                                    << "";
    QTest::newRow("empresa pantalla") << "SELECT PantallaPrincipal FROM DatosEmpresa WHERE IdRegistro = 1"
                                      << "";
    QTest::newRow("empresa apellido") << "SELECT Apellido FROM DatosEmpresa WHERE IdRegistro = 1"
                                      << "";
    QTest::newRow("localidad 0") << "SELECT COUNT(*) FROM Localidades WHERE IdLocalidad = 0"
                                 << "1";
    QTest::newRow("obra social 0") << "SELECT COUNT(*) FROM ObraSocial WHERE IdObra = 0"
                                   << "1";
    QTest::newRow("padron 0") << "SELECT COUNT(*) FROM Padron WHERE IdPadron = 0"
                              << "1";
    // The expected value is one space, not an empty text, and the two are different to the
    // comparison.
    QTest::newRow("padron 0 sin foto") << "SELECT ImagenRuta FROM Padron WHERE IdPadron = 0"
                                       << " ";
    QTest::newRow("usuario 0") << "SELECT COUNT(*) FROM nUsuarios WHERE IdUsuario = 0"
                               << "1";
    QTest::newRow("categoria 1") << "SELECT Descripcion FROM Categorias WHERE IdCategoria = 1"
                                 << "TERCEROS";
    QTest::newRow("tipo doc 0") << "SELECT COUNT(*) FROM Tipo_Doc WHERE IdTipo = 0"
                                << "1";
    // The condition leaves out the reserved row tested just above, so the table ships with seven
    // rows in all: row 0 and six types.
    QTest::newRow("tipos doc") << "SELECT COUNT(*) FROM Tipo_Doc WHERE IdTipo <> 0"
                               << "6";
    QTest::newRow("tipos obra") << "SELECT COUNT(*) FROM ObraTipo"
                                << "4";
    QTest::newRow("grupo 0") << "SELECT COUNT(*) FROM nAlimentosGrupos WHERE IdGrupo = 0"
                             << "1";
    QTest::newRow("alimento 0") << "SELECT COUNT(*) FROM nAlimentos WHERE IdAlimento = 0"
                                << "1";
    QTest::newRow("comentario 0 vacio") << "SELECT Comentario FROM nComentarios WHERE IdRegistro = 0"
                                        << "";
    QTest::newRow("ingesta 0") << "SELECT COUNT(*) FROM nTablaDiariaDes WHERE IdRegistro = 0"
                               << "1";
    // With Activo at N this row stays out of the active nutrients that
    // alimentoReservadoTieneValores counts.
    QTest::newRow("componente 0 oculto") << "SELECT Activo FROM nComponentes WHERE IdComponente = 0"
                                         << "N";
    // The habits grids list every row: neither catalogue has a row 0.
    QTest::newRow("preguntas de hábitos") << "SELECT COUNT(*) FROM nHabitosPre WHERE IdRegistro <> 0"
                                          << "17";
    QTest::newRow("alimentos de hábitos") << "SELECT COUNT(*) FROM nHabitosTabla WHERE IdRegistro <> 0"
                                          << "29";
    // Counts cannot be negative, so a sum of 0 proves that both tables lack the row.
    QTest::newRow("hábitos sin fila 0")
        << "SELECT (SELECT COUNT(*) FROM nHabitosPre WHERE IdRegistro = 0) + (SELECT COUNT(*) FROM "
           "nHabitosTabla WHERE IdRegistro = 0)"
        << "0";
    // The replacement groups and recommendations ship starting rows and no row 0; the
    // memberships ship empty.
    QTest::newRow("grupos de reemplazo") << "SELECT COUNT(*) FROM nReemplazosGrupos WHERE IdGrupo <> 0"
                                         << "6";
    QTest::newRow("recomendaciones") << "SELECT COUNT(*) FROM nRecomendaciones WHERE IdRegistro <> 0"
                                     << "10";
    // The same device with three counts. The first two look only for row 0, while the third counts
    // the whole table and so requires it to be empty.
    QTest::newRow("reemplazos sin fila 0")
        << "SELECT (SELECT COUNT(*) FROM nReemplazosGrupos WHERE IdGrupo = 0) + (SELECT COUNT(*) FROM "
           "nRecomendaciones WHERE IdRegistro = 0) + (SELECT COUNT(*) FROM nReemplazosSeleccion)"
        << "0";
}

void TestEsquema::filasFijas() {
    QFETCH(QString, consulta);
    QFETCH(QString, esperado);
    const QVariant v = ValorUnico(consulta);
    // An invalid variant also converts to an empty text. Without this check the rows that expect
    // "" would pass even if no value had been obtained.
    QVERIFY2(v.isValid(), qPrintable(consulta));
    QCOMPARE(v.toString(), esperado);
}

// filasFijas reads this table by IdRegistro = 1, so a total of one row means that the only row is
// row 1.
void TestEsquema::unaSolaFilaDeEmpresa() {
    // The login reads the first row and the settings dialog row 1: they must be the same.
    QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM DatosEmpresa")).toInt(), 1);
}

// Each row pairs a table with the code its Tabla column takes by default. The codes cannot be
// worked out from the names: nHabitos gives nAlim and nTablaDiaria gives nDist. Ten tables have a
// default and two have none, which makes the twelve that historialLeeLasDoceTablas expects.
void TestEsquema::tablaPorDefecto_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("codigo");
    QTest::newRow("nObservaciones") << "nObservaciones"
                                    << "nObse";
    QTest::newRow("nHabitos") << "nHabitos"
                              << "nAlim";
    QTest::newRow("nHistoriaAntecedentes") << "nHistoriaAntecedentes"
                                           << "nAnte";
    QTest::newRow("nTurnos") << "nTurnos"
                             << "nTurn";
    QTest::newRow("nCalorias") << "nCalorias"
                               << "nCalo";
    QTest::newRow("nTablaCalorias") << "nTablaCalorias"
                                    << "nTabl";
    QTest::newRow("nTablaDiaria") << "nTablaDiaria"
                                  << "nDist";
    QTest::newRow("nMosaico") << "nMosaico"
                              << "nMosa";
    QTest::newRow("nPlatos") << "nPlatos"
                             << "nPlat";
    QTest::newRow("nAntropometria") << "nAntropometria"
                                    << "nAntr";
    // Their screens write the code themselves.
    QTest::newRow("nHistoria") << "nHistoria" << QString();
    // A null QString, unlike an empty one, tells tablaPorDefecto to expect NULL in the column.
    QTest::newRow("nHistoriaLaboratorio") << "nHistoriaLaboratorio" << QString();
}

// Inserts a row without naming Tabla and reads the column back, so the value can only come from
// the table's definition. The table name is put in with arg because SQL placeholders stand for
// values, not for identifiers.
void TestEsquema::tablaPorDefecto() {
    QFETCH(QString, tabla);
    QFETCH(QString, codigo);
    Ejecuta(QStringLiteral("INSERT INTO %1 (IdRegistro, IdPadron, Fecha) VALUES (?, ?, ?)").arg(tabla),
            {7, 40, QStringLiteral("2018-03-15")});
    const QVariant v = ValorUnico(QStringLiteral("SELECT Tabla FROM %1 WHERE IdRegistro = 7").arg(tabla));
    // The test is isNull and not isEmpty: a default of empty text would be a different result from
    // no default at all.
    if (codigo.isNull())
        QVERIFY(v.isNull());
    else
        QCOMPARE(v.toString(), codigo);
}

void TestEsquema::historialLeeLasDoceTablas() {
    // Every dated table answers the history union with its five columns, dates in order.
    const QStringList tablas = ModZelt::TablasHistorial();
    // The loop and the checks after it rely on this number. A new dated table needs its row in
    // tablaPorDefecto_data as well as a new count here.
    QCOMPARE(tablas.size(), 12);
    for (int i = 0; i < tablas.size(); ++i) {
        // Gives each table its own day, rising with its position: the first gets 2018-03-10 and
        // the twelfth 2018-03-21. The history must then return them in the opposite order to the
        // one they were written in.
        const QString fecha = QStringLiteral("2018-03-%1").arg(i + 10, 2, 10, QLatin1Char('0'));
        const QString t = tablas[i];
        // These two tables have no default code, so the insert has to supply it as their screens
        // do. In both branches Observaciones holds the table's own name, which lets the last check
        // tell where a row came from.
        if (t == QLatin1String("nHistoria") || t == QLatin1String("nHistoriaLaboratorio"))
            Ejecuta(QStringLiteral("INSERT INTO %1 (IdRegistro, IdPadron, Fecha, Observaciones, Tabla) "
                                   "VALUES (?, ?, ?, ?, ?)")
                        .arg(t),
                    {i + 1, 40, fecha, t, t == QLatin1String("nHistoria") ? "nHist" : "nLabo"});
        else
            Ejecuta(QStringLiteral(
                        "INSERT INTO %1 (IdRegistro, IdPadron, Fecha, Observaciones) VALUES (?, ?, ?, ?)")
                        .arg(t),
                    {i + 1, 40, fecha, t});
        // Another patient's rows stay out.
        Ejecuta(QStringLiteral("INSERT INTO %1 (IdRegistro, IdPadron, Fecha) VALUES (?, ?, ?)").arg(t),
                {i + 100, 41, fecha});
    }
    Recordset rs;
    rs.Abre(ModZelt::ArmaHistorial(40));
    // The loop wrote 24 rows, twelve for each patient. A total of 12 shows that the union filters
    // by patient in its parts; 13 or more would mean that some part let patient 41 through.
    QCOMPARE(rs.RecordCount(), 12);
    QSet<QString> codigos;
    // Later than the dates inserted, so the first row passes the comparison. Dates written as
    // year-month-day sort as text in calendar order, which is why comparing strings is enough.
    QString anterior = QStringLiteral("9999-12-31");
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QVERIFY(rs.Texto(QStringLiteral("Fecha")) <= anterior);
        anterior = rs.Texto(QStringLiteral("Fecha"));
        codigos << rs.Texto(QStringLiteral("Tabla"));
        // A code that TraeNombreTabla did not know would leave the history row without a table
        // name to show.
        QVERIFY(!ModZelt::TraeNombreTabla(rs.Texto(QStringLiteral("Tabla"))).isEmpty());
    }
    // The set drops repeats, so twelve different codes mean that each row carries its own and no
    // two tables share one.
    QCOMPARE(codigos.size(), 12);
    rs.MoveFirst();
    // The last table received the latest date, 2018-03-21, so its row must come first.
    QCOMPARE(rs.Texto(QStringLiteral("Observaciones")), tablas.last());
}

void TestEsquema::pacienteSinLocalidadNiObra() {
    // A patient saved without locality or insurer still reads with both joins.
    Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido) VALUES (?, ?)"),
            {30111222, QStringLiteral("PEREZ")});
    // The insert names neither column, so these zeros are the defaults of the table. They must be
    // 0 and not NULL, because NULL never equals anything in a join.
    QCOMPARE(ValorUnico(QStringLiteral("SELECT IdLocalidad FROM Padron WHERE IdPadron = 30111222")).toInt(),
             0);
    QCOMPARE(ValorUnico(QStringLiteral("SELECT IdObra FROM Padron WHERE IdPadron = 30111222")).toInt(), 0);
    // Both joins are inner ones: the patient appears only if Localidades and ObraSocial each hold
    // a row 0 to match the defaults. If either row were missing, the query would return nothing
    // for a patient who exists.
    const QVariant v = ValorUnico(
        QStringLiteral(
            "SELECT Padron.Apellido FROM Padron, Localidades, ObraSocial WHERE Padron.IdLocalidad = "
            "Localidades.IdLocalidad AND Padron.IdObra = ObraSocial.IdObra AND Padron.IdPadron = ?"),
        {30111222});
    QCOMPARE(v.toString(), QStringLiteral("PEREZ"));
}

// A row gives a statement that prepares the ground, the statement under test and whether the
// database must refuse it. The first is empty when a shipped row is already the one that clashes.
// Where both are given, the values that differ between them show which columns form the key.
void TestEsquema::duplicados_data() {
    QTest::addColumn<QString>("previa");
    QTest::addColumn<QString>("repetida");
    QTest::addColumn<bool>("rechazada");
    QTest::newRow("empresa 1") << ""
                               << "INSERT INTO DatosEmpresa (IdRegistro) VALUES (1)" << true;
    QTest::newRow("localidad 0") << ""
                                 << "INSERT INTO Localidades (IdLocalidad, Descripcion) VALUES (0, 'X')"
                                 << true;
    QTest::newRow("obra 0") << ""
                            << "INSERT INTO ObraSocial (IdObra, Descripcion) VALUES (0, 'X')" << true;
    QTest::newRow("padron 0") << ""
                              << "INSERT INTO Padron (IdPadron, Apellido) VALUES (0, 'X')" << true;
    QTest::newRow("categoria 1") << ""
                                 << "INSERT INTO Categorias (IdCategoria, Descripcion) VALUES (1, 'X')"
                                 << true;
    QTest::newRow("componente 1") << ""
                                  << "INSERT INTO nComponentes (IdComponente, Descripcion) VALUES (1, 'X')"
                                  << true;
    QTest::newRow("grupo 0") << ""
                             << "INSERT INTO nAlimentosGrupos (IdGrupo, Descripcion) VALUES (0, 'X')" << true;
    QTest::newRow("modulo 1") << ""
                              << "INSERT INTO nUsuariosModulos (IdModulo, Nombre) VALUES (1, 'X')" << true;
    QTest::newRow("usuario 0") << ""
                               << "INSERT INTO nUsuarios (IdUsuario, NombreUsuario) VALUES (0, 'x')" << true;
    // The ids 1 and 2 differ, so only the name can cause the refusal.
    QTest::newRow("nombre de usuario")
        << "INSERT INTO nUsuarios (IdUsuario, NombreUsuario) VALUES (1, 'ana')"
        << "INSERT INTO nUsuarios (IdUsuario, NombreUsuario) VALUES (2, 'ana')" << true;
    // The login matches names without regard to case, so the key does too.
    QTest::newRow("nombre de usuario en mayusculas")
        << "INSERT INTO nUsuarios (IdUsuario, NombreUsuario) VALUES (1, 'ana')"
        << "INSERT INTO nUsuarios (IdUsuario, NombreUsuario) VALUES (2, 'ANA')" << true;
    // Ver changes from 1 to 0 and the row is still refused: the key is the user and the module
    // together, whatever the rights say.
    QTest::newRow("permiso repetido")
        << "INSERT INTO nUsuariosPermisos (IdUsuario, IdModulo, Ver) VALUES (1, 1, 1)"
        << "INSERT INTO nUsuariosPermisos (IdUsuario, IdModulo, Ver) VALUES (1, 1, 0)" << true;
    // The date and the hour both differ, so the refusal rests on the repeated IdRegistro alone.
    QTest::newRow("turno con el mismo numero")
        << "INSERT INTO nTurnos (IdRegistro, Fecha, Hora, IdProfesional) VALUES (1, '2018-03-15', '10:00', 1)"
        << "INSERT INTO nTurnos (IdRegistro, Fecha, Hora, IdProfesional) VALUES (1, '2018-03-16', '11:00', 1)"
        << true;
    // Two workstations cannot book one slot of a professional.
    QTest::newRow("turno a la misma hora")
        << "INSERT INTO nTurnos (IdRegistro, Fecha, Hora, IdProfesional) VALUES (1, '2018-03-15', '10:00', 1)"
        << "INSERT INTO nTurnos (IdRegistro, Fecha, Hora, IdProfesional) VALUES (2, '2018-03-15', '10:00', 1)"
        << true;
    // What the system leaves to its screens, or allows, the database accepts.
    QTest::newRow("turno a la misma hora con otro profesional")
        << "INSERT INTO nTurnos (IdRegistro, Fecha, Hora, IdProfesional) VALUES (1, '2018-03-15', '10:00', 1)"
        << "INSERT INTO nTurnos (IdRegistro, Fecha, Hora, IdProfesional) VALUES (2, '2018-03-15', '10:00', 2)"
        << false;
    // The same pair is accepted twice, so code that reads these links must be ready to find one
    // repeated.
    QTest::newRow("enlace de equivalencia repetido")
        << "INSERT INTO nEquivalenciasyAlimentos (IdEquivalencia, IdAlimento) VALUES (3, 5)"
        << "INSERT INTO nEquivalenciasyAlimentos (IdEquivalencia, IdAlimento) VALUES (3, 5)" << false;
    // Also accepted twice: a query that adds up Valor over this table would count both rows.
    QTest::newRow("valor de componente repetido")
        << "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (5, 1, 10)"
        << "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (5, 1, 10)" << false;
    // The foods are 5 and 6, so the clash is on the record and the line number: a line holds one
    // food.
    QTest::newRow("linea repetida de una tabla")
        << "INSERT INTO nTablaCaloriasDetalles (IdRegistro, IdAlimento, Linea) VALUES (4, 5, 1)"
        << "INSERT INTO nTablaCaloriasDetalles (IdRegistro, IdAlimento, Linea) VALUES (4, 6, 1)" << true;
    QTest::newRow("misma linea en otra tabla")
        << "INSERT INTO nTablaCaloriasDetalles (IdRegistro, IdAlimento, Linea) VALUES (4, 5, 1)"
        << "INSERT INTO nTablaCaloriasDetalles (IdRegistro, IdAlimento, Linea) VALUES (5, 5, 1)" << false;
    // The totals 10 and 12 differ, but record 4 may hold only one total for nutrient 1.
    QTest::newRow("total repetido de una tabla")
        << "INSERT INTO nTablaCaloriasComponentes (IdRegistro, IdComponente, Total) VALUES (4, 1, 10)"
        << "INSERT INTO nTablaCaloriasComponentes (IdRegistro, IdComponente, Total) VALUES (4, 1, 12)"
        << true;
    // The two rows are equal in every column given, the IP included, and the second is still
    // accepted.
    QTest::newRow("historial de otra terminal")
        << "INSERT INTO nInfoPaciente (IdRegistro, IdPadron, Tabla, IP) VALUES (1, 40, 'nObse', '10.0.0.1')"
        << "INSERT INTO nInfoPaciente (IdRegistro, IdPadron, Tabla, IP) VALUES (1, 40, 'nObse', '10.0.0.1')"
        << false;
}

void TestEsquema::duplicados() {
    QFETCH(QString, previa);
    QFETCH(QString, repetida);
    QFETCH(bool, rechazada);
    // Runs outside Rechaza, so a mistake in the preparation fails the case instead of being taken
    // for the refusal it expects.
    if (!previa.isEmpty()) Ejecuta(previa);
    QCOMPARE(Rechaza(repetida), rechazada);
}

// The nutrients whose ids are fixed: each has a known group and unit, and N in Eliminar. The group
// is a number that componentesFijos also uses as a position in its list of names.
void TestEsquema::componentesFijos_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("grupo");
    QTest::addColumn<QString>("unidad");
    QTest::addColumn<QString>("eliminar");
    QTest::newRow("energia") << 1 << 1 << "Kcal"
                             << "N";
    QTest::newRow("proteinas") << 4 << 1 << "grs."
                               << "N";
    QTest::newRow("grasas") << 5 << 1 << "grs."
                            << "N";
    QTest::newRow("hidratos") << 11 << 1 << "grs."
                              << "N";
    // Upper-limit nutrients of the comparison with recommended intakes.
    QTest::newRow("limite 6") << 6 << 1 << "grs."
                              << "N";
    QTest::newRow("limite 7") << 7 << 1 << "mlgrs."
                              << "N";
    // The only one of these rows in group 2, so it is the one that checks the name "Minerales".
    QTest::newRow("limite 8") << 8 << 2 << "mlgrs."
                              << "N";
    QTest::newRow("limite 9") << 9 << 1 << "grs."
                              << "N";
    QTest::newRow("limite 14") << 14 << 1 << "grs."
                               << "N";
}

void TestEsquema::componentesFijos() {
    QFETCH(int, id);
    QFETCH(int, grupo);
    QFETCH(QString, unidad);
    QFETCH(QString, eliminar);
    Recordset rs;
    rs.Abre(QStringLiteral("SELECT * FROM nComponentes WHERE IdComponente = ?"), {id});
    // Checked before any field is read, so a missing nutrient is reported as a wrong count and not
    // as a wrong value.
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.Valor(QStringLiteral("IdGrupoIngesta")).toInt(), grupo);
    QCOMPARE(rs.Texto(QStringLiteral("Unidad")), unidad);
    QCOMPARE(rs.Texto(QStringLiteral("Eliminar")), eliminar);
    QCOMPARE(rs.Texto(QStringLiteral("Activo")), QStringLiteral("S"));
    QCOMPARE(rs.Texto(QStringLiteral("Ver")), QStringLiteral("S"));
    QVERIFY(!rs.Texto(QStringLiteral("Descripcion")).isEmpty());
    // Position 0 is empty because the groups are numbered from 1. Nutrient 8 has group 2, which
    // gives "Minerales".
    const QStringList nombres = {QString(), QStringLiteral("Macronutrientes"), QStringLiteral("Minerales"),
                                 QStringLiteral("Vitaminas")};
    // The table stores the group both as a number and as a name, so a change to one must be made
    // to the other.
    QCOMPARE(rs.Texto(QStringLiteral("GrupoIngesta")), nombres[grupo]);
}

void TestEsquema::componenteNuevoActivo() {
    // The catalogue screen never writes Activo; a new nutrient must show in the food grids.
    Ejecuta(
        QStringLiteral("INSERT INTO nComponentes (IdComponente, Descripcion, IdGrupoIngesta, Unidad, Ver) "
                       "VALUES (90, 'Nuevo', 2, 'mlgrs.', 'S')"));
    // The insert leaves Activo out, so the S read here is the default of the column.
    QCOMPARE(ValorUnico(QStringLiteral("SELECT Activo FROM nComponentes WHERE IdComponente = 90")).toString(),
             QStringLiteral("S"));
}

// Food 0 must hold as many values as there are active nutrients. A nutrient added to the schema as
// active therefore needs its value row for food 0 as well.
void TestEsquema::alimentoReservadoTieneValores() {
    const int activos =
        ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nComponentes WHERE Activo = 'S'")).toInt();
    // A floor for the comparison that follows: with both tables empty, 0 would equal 0 and the
    // check would prove nothing.
    QVERIFY(activos >= 20);
    QCOMPARE(
        ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nAlimentosComponentes WHERE IdAlimento = 0")).toInt(),
        activos);
    // Within a group every nutrient has its own place.
    QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(DISTINCT Descripcion) FROM nComponentes")).toInt(),
             ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nComponentes")).toInt());
    // Joins the table with itself to find two nutrients of one group with the same Orden. The
    // condition on the ids keeps a row from matching itself and counts each pair once: ids 4 and 5
    // in one place would give 1, not 2.
    QCOMPARE(ValorUnico(QStringLiteral(
                            "SELECT COUNT(*) FROM nComponentes a, nComponentes b WHERE a.IdGrupoIngesta = "
                            "b.IdGrupoIngesta AND a.Orden = b.Orden AND a.IdComponente < b.IdComponente"))
                 .toInt(),
             0);
}

void TestEsquema::modulos_data() {
    // Every screen that looks up its own permission row by name.
    QTest::addColumn<QString>("pantalla");
    // The 45 names become both the label and the value of a row, so a failure names its screen.
    // The mixed case, as in frmAnexo and frmobra, does no harm because modulos compares in
    // capitals.
    for (const char* p : {"frmAlimentos",
                          "frmAlimentosGrupo",
                          "frmAnalisis",
                          "frmAnalisisGrupo",
                          "frmAnexo",
                          "frmAntropometriaDatos",
                          "frmAntropometriaNuevo",
                          "frmCalorias",
                          "frmCarpetas",
                          "frmComentarios",
                          "frmComponentes",
                          "frmEquivalencias",
                          "frmExportarDatos",
                          "frmFeriados",
                          "frmGrafica",
                          "frmGraficarPlato",
                          "frmHabitos",
                          "frmHabitosAlimentos",
                          "frmHabitosPre",
                          "frmIDRabm",
                          "frmIngestasDiarias",
                          "frmMosaico",
                          "frmObservaciones",
                          "frmPatologias",
                          "frmPersonas",
                          "frmPersonasAP",
                          "frmPlatosComponentes",
                          "frmRecetas",
                          "frmRecetasGrupos",
                          "frmRecomendaciones",
                          "frmRecomendacionesSel",
                          "frmReemplazos",
                          "frmReemplazosyAlimentos",
                          "frmTabla",
                          "frmTablaDiaria",
                          "frmTablaEdicionEqui",
                          "frmTablaEdicionNueva",
                          "frmTurnosNuevo",
                          "frmUsuariosPermisosNuevo",
                          "frmVacaciones",
                          "frmhorarios",
                          "frminformes",
                          "frmlocalidades",
                          "frmobra",
                          "frmusuarios"})
        QTest::newRow(p) << QString::fromLatin1(p);
}

// Looks for the permission row of one screen and checks that it is complete. Both sides are put in
// capitals and the stored name is trimmed, so "frmobra" is searched as FRMOBRA.
void TestEsquema::modulos() {
    QFETCH(QString, pantalla);
    Recordset rs;
    rs.Abre(QStringLiteral("SELECT * FROM nUsuariosModulos WHERE UPPER(TRIM(Origen)) = ?"),
            {pantalla.toUpper()});
    // No row would leave the screen without permissions to look up, and two would make them depend
    // on which is read first.
    QCOMPARE(rs.RecordCount(), 1);
    // Saving a user copies these into statements as numbers: none may be missing.
    for (const char* c : {"IdModulo", "NroOrden", "MuestraGuardar", "MuestraEditar", "MuestraEliminar",
                          "MuestraImprimir", "MuestraVer", "CategoriaAdmin"}) {
        const QString campo = QString::fromLatin1(c);
        // A NULL turns into 0 with toInt and would pass the range check below, so it has to be
        // caught first.
        QVERIFY2(!rs.EsNulo(campo), c);
        const int v = rs.Valor(campo).toInt();
        // IdModulo and NroOrden may be any number; only the Muestra columns and CategoriaAdmin are
        // limited to 0 and 1.
        if (campo.startsWith(QLatin1String("Muestra")) || campo == QLatin1String("CategoriaAdmin"))
            QVERIFY2(v == 0 || v == 1, c);
    }
    // The comparison respects case, so the prefix must be exactly "Mnu". derechosDeAdministrativos
    // finds its modules by these names.
    QVERIFY(rs.Texto(QStringLiteral("Menues")).startsWith(QLatin1String("Mnu")));
    QVERIFY(!rs.Texto(QStringLiteral("Nombre")).isEmpty());
}

void TestEsquema::menuesDeModulosUnicos() {
    // Two rows naming one menu item would let the later one decide its state.
    const QStringList menues = Columna(QStringLiteral("SELECT Menues FROM nUsuariosModulos"));
    // There is at least one row for each of the 45 screens in modulos_data. Modules beyond those
    // are allowed.
    QVERIFY(menues.size() >= 45);
    // A set keeps one copy of each name, so it matches the list in size only when nothing repeats.
    QCOMPARE(QSet<QString>(menues.begin(), menues.end()).size(), menues.size());
    // Put in capitals because modulos searches without regard to case: two names that differ only
    // in case would both answer its query.
    const QStringList origenes = Columna(QStringLiteral("SELECT UPPER(Origen) FROM nUsuariosModulos"));
    QCOMPARE(QSet<QString>(origenes.begin(), origenes.end()).size(), origenes.size());
}

void TestEsquema::derechosDeAdministrativos_data() {
    // Staff who are not professionals keep the appointment book and its quick add of
    // patients; the clinical modules and the user maintenance stay closed to them.
    QTest::addColumn<QString>("menu");
    // The value CategoriaAdmin must have for the module, seen through the permission row made from
    // it: 1 opens the menu and 0 closes it.
    QTest::addColumn<int>("ver");
    QTest::newRow("turnos") << "MnuTurnos" << 1;
    QTest::newRow("pacientes") << "MnuPacientes" << 1;
    QTest::newRow("horarios") << "MnuHorarios" << 1;
    QTest::newRow("recordatorio") << "MnuRecordatorio" << 1;
    QTest::newRow("obras sociales") << "MnuObras" << 1;
    QTest::newRow("calorias") << "MnuCalorias" << 0;
    QTest::newRow("historia clinica") << "MnuHistoriaClinica" << 0;
    QTest::newRow("usuarios") << "MnuUsuarios" << 0;
    QTest::newRow("exportar") << "MnuExportar" << 0;
}

void TestEsquema::derechosDeAdministrativos() {
    QFETCH(QString, menu);
    QFETCH(int, ver);
    // The rows the users screen writes for an administrative user.
    Ejecuta(QStringLiteral(
        "INSERT INTO nUsuariosPermisos (IdUsuario, IdModulo, Guardar, Editar, Eliminar, Imprimir, "
        "Ver) SELECT 2, IdModulo, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, "
        "CategoriaAdmin FROM nUsuariosModulos"));
    // Reads the permission back through its module, by menu name. The id 2 belongs only to the
    // rows just written, since the schema ships without permissions, as sinUsuarioQuePuedaEntrar
    // checks.
    const QVariant v =
        ValorUnico(QStringLiteral("SELECT nUsuariosPermisos.Ver FROM nUsuariosPermisos, nUsuariosModulos "
                                  "WHERE nUsuariosPermisos.IdModulo = nUsuariosModulos.IdModulo AND "
                                  "nUsuariosPermisos.IdUsuario = 2 AND nUsuariosModulos.Menues = ?"),
                   {menu});
    // A menu name that is not in the table would give 0 with toInt and pass for a closed module.
    // This makes a missing row fail instead.
    QVERIFY(v.isValid());
    QCOMPARE(v.toInt(), ver);
}

void TestEsquema::sinUsuarioQuePuedaEntrar() {
    // No password ships in the schema: the set-up creates the first user.
    QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nUsuarios WHERE ClaveAcceso IS NOT NULL AND "
                                       "ClaveAcceso <> ''"))
                 .toInt(),
             0);
    // Permissions left for an id would pass to whoever later received it, so the table must start
    // empty.
    QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nUsuariosPermisos")).toInt(), 0);
}

// Stores 255 characters and reads them back whole. The length matters on MariaDB, where a narrower
// column would reject the text or cut it; SQLite does not enforce the declared length of a text
// column.
void TestEsquema::claveAccesoAnchaParaElHash() {
    const QString clave(255, QLatin1Char('7'));
    Ejecuta(
        QStringLiteral("INSERT INTO nUsuarios (IdUsuario, NombreUsuario, ClaveAcceso) VALUES (5, 'ana', ?)"),
        {clave});
    QCOMPARE(ValorUnico(QStringLiteral("SELECT ClaveAcceso FROM nUsuarios WHERE IdUsuario = 5")).toString(),
             clave);
}

// The queries use a plain = with no UPPER, so the columns themselves must ignore case. SQLite
// compares text byte by byte unless told otherwise, so there the schema has to ask for it. The
// first check reads a shipped row, TERCEROS, and the second a row written here in mixed case.
void TestEsquema::textoSinDistinguirMayusculas() {
    QCOMPARE(ValorUnico(QStringLiteral("SELECT IdCategoria FROM Categorias WHERE Descripcion = ?"),
                        {QStringLiteral("terceros")})
                 .toInt(),
             1);
    Ejecuta(
        QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES (1, ?, 300)"),
        {QStringLiteral("Villa Norte")});
    QCOMPARE(ValorUnico(QStringLiteral("SELECT IdLocalidad FROM Localidades WHERE Descripcion = ?"),
                        {QStringLiteral("VILLA NORTE")})
                 .toInt(),
             1);
}

// Each row gives a query, the table whose access is examined and the index that must serve it. The
// texts need to keep the shape of the queries the lookups send, because another order or filter
// could lead the engine to a different plan.
void TestEsquema::busquedasPorIndice_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("indice");
    // The common start of the two patient queries; each adds its own order and limit.
    const QString pacientes =
        QStringLiteral("SELECT IdPadron AS Codigo, Apellido AS Nombre FROM Padron WHERE IdPadron <> 0");
    QTest::newRow("pacientes por apellido")
        << pacientes + QStringLiteral(" ORDER BY Apellido, IdPadron LIMIT 128") << "Padron"
        << "Padron_Apellido";
    // A prefix written as a range, which an index can follow: from 'ga' up to but not including
    // 'gb' takes in 'garcia' and leaves out 'gb'. With stretches of 128, an offset of 256 skips
    // two and asks for the third.
    QTest::newRow("pacientes cuyo apellido empieza con")
        << pacientes +
               QStringLiteral(" AND (Apellido >= 'ga' AND Apellido < 'gb') ORDER BY Apellido, IdPadron "
                              "LIMIT 128 OFFSET 256")
        << "Padron"
        << "Padron_Apellido";
    // The only query here with a join, so on MariaDB it ends once the index is known to exist; on
    // SQLite its plan is examined like the others.
    QTest::newRow("recetas por nombre")
        << QStringLiteral(
               "SELECT nRecetas.Descripcion AS Nombre, nRecetasGrupos.Descripcion AS Grupo, "
               "nRecetas.IdReceta AS Codigo FROM nRecetas INNER JOIN nRecetasGrupos ON nRecetas.IdGrupo "
               "= nRecetasGrupos.IdGrupo ORDER BY nRecetas.Descripcion, nRecetas.IdReceta LIMIT 128")
        << "nRecetas"
        << "nRecetas_Descripcion";
}

// The lookups read their lists a stretch at a time in an index's order: the engine neither
// reads nor sorts the whole table for them.
void TestEsquema::busquedasPorIndice() {
    QFETCH(QString, sql);
    QFETCH(QString, tabla);
    QFETCH(QString, indice);
    // Uses the connection directly because the plan is read by the columns each engine gives it,
    // and the two engines answer in different forms.
    QSqlQuery q(ModZelt::Conexion());
    if (Prueba::EnMariaDB()) {
        QVERIFY(q.exec(QStringLiteral("SHOW INDEX FROM %1 WHERE Key_name = '%2'").arg(tabla, indice)));
        // No row means that the schema did not create an index with that name.
        QVERIFY2(q.next(), qPrintable(indice));
        // On the empty tables of a new database MariaDB plans a join as it likes.
        if (sql.contains(QLatin1String(" JOIN "))) return;
        QVERIFY(q.exec(QStringLiteral("EXPLAIN ") + sql));
        bool visto = false;
        // MariaDB gives a row of the plan for each table it reads. None may mention a filesort,
        // its word for a sort done apart from the index.
        while (q.next()) {
            const QString extra = q.value(QStringLiteral("Extra")).toString();
            QVERIFY2(!extra.contains(QLatin1String("filesort")), qPrintable(extra));
            // The key column holds the index actually chosen, not the ones that were possible.
            if (q.value(QStringLiteral("table")).toString() == tabla) {
                QCOMPARE(q.value(QStringLiteral("key")).toString(), indice);
                visto = true;
            }
        }
        // Without this, a plan that never named the table would go through the loop with no check
        // of its index.
        QVERIFY(visto);
    } else {
        // SQLite describes its plan in sentences, found in the fourth column. They are joined into
        // one text so that a failure shows the whole plan.
        QVERIFY(q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql));
        QStringList plan;
        while (q.next())
            plan << q.value(3).toString();
        const QString texto = plan.join(QLatin1Char('\n'));
        // The index must be named in the plan, and there must be no temporary B-tree, which is how
        // SQLite reports that it has to sort the rows itself.
        QVERIFY2(texto.contains(indice) && !texto.contains(QLatin1String("TEMP B-TREE")), qPrintable(texto));
    }
}

QTEST_MAIN(TestEsquema)
#include "tst_esquema.moc"
