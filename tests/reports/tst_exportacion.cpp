// The export's data sets on both engines: every key's file, line by line, over a small
// practice; keys compared exactly; the three pivot tables; the history copy of every
// patient.
#include "reports/archivoexportacion.h"
#include "reports/exportacion.h"
#include "tests/reports/datosexportacion.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "tests/common/prueba.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace ModZelt;
using namespace DatosExportacion;

namespace {

// A stored date as the file writes it: dd/mm/yyyy on MariaDB, where dates are dates; the
// ISO text as SQLite stores it.
QString D(const char* iso) {
    // D("2024-12-25") gives 25/12/2024 on MariaDB and stays 2024-12-25 on SQLite, so one expected
    // row serves both engines.
    const QString t = QString::fromLatin1(iso);
    if (!Prueba::EnMariaDB()) return t;
    return QDate::fromString(t, QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy"));
}

// Fields joined by TAB, as one line of the file without its CR LF.
QString L(const QStringList& campos) {
    // Nothing is quoted here: a field that the export writes in quotes must be passed with its
    // quotes already in place.
    return campos.join(QLatin1Char('\t'));
}

// Document and surname already joined by their TAB, so P or Z at the head of a row fills two
// columns.
const QString P = QStringLiteral("30111222\tPérez");
const QString Z = QStringLiteral("30999888\tZapata");

// What one export produced: the column names, and the data lines without the header.
struct Resultado {
    QStringList nombres;
    QStringList lineas;
};

// The key's statement run, its rows written as the export writes them.
Resultado Corre(const QString& clave) {
    // Asking for the statement is also what rebuilds the pivot tables and the history copy, so it
    // has to come before the query is run. An unknown key gives no statement, which is turned into
    // an error here to stop the test.
    const auto s = Exportacion::SentenciaConjunto(clave);
    if (!s) throw ErrorTavelo(QStringLiteral("sin sentencia: ") + clave);
    QSqlQuery q(Conexion());
    q.setForwardOnly(true);
    q.prepare(s->sql);
    // Values are bound by position, so their order must be that of the placeholders in the
    // statement.
    for (const QVariant& v : s->valores)
        q.addBindValue(v);
    if (!q.exec()) throw ErrorTavelo(q.lastError().text());
    Resultado r;
    // This step puts the query on its first row. Being forward-only it cannot go back, so the
    // export has to begin with the row the query already stands on.
    if (!q.next()) {
        // With no rows no file is written, and the names come from the record, which a SELECT has
        // even when it returns nothing.
        for (int i = 0; i < q.record().count(); ++i)
            r.nombres << q.record().fieldName(i);
        return r;
    }
    // Declared before the QFile, so on leaving the function the file is closed first and the
    // directory is removed after it.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("x.txt"));
    ArchivoExportacion::Exportar_Recordset(q, ruta, QLatin1Char('\t'));
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    // The split is on CR LF and not on a bare line feed, so a quoted field with a line feed
    // inside, such as the recipe's preparation, stays within its line.
    QStringList lineas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    // A file that ends in CR LF leaves one empty piece after the last split. Just that one is
    // dropped, so a further blank line would still show up in the comparison.
    if (lineas.last().isEmpty()) lineas.removeLast();
    r.nombres = lineas.takeFirst().split(QLatin1Char('\t'));
    r.lineas = lineas;
    return r;
}

// Two tests lean on this order: conjuntos() compares it with the central list, and claves_data()
// with the rows it has built. A new key needs its place here and a row at the same place there.
const QStringList& Claves() {
    static const QStringList c{"nAlimentos",
                               "nAlimentosGrupos",
                               "AlimentosComponentes",
                               "nComponentes",
                               "nTablaDiariaDes",
                               "nReemplazosSeleccion",
                               "nComentarios",
                               "nRecomendaciones",
                               "nIngestasRecomendadas",
                               "nPlatoComponentes",
                               "nAntropometriaDatos",
                               "nAnalisisLaboratorio",
                               "nPatologias",
                               "nLocalidades",
                               "ObraSocial",
                               "nHorarios",
                               "Feriados",
                               "Vacaciones",
                               "nTurnos",
                               "nRecetas",
                               "Padron",
                               "PacientesDetalles",
                               "nHistoria",
                               "nAntecedentes",
                               "nAnalisis",
                               "Anamnesis",
                               "Consumo",
                               "Observaciones",
                               "AntropometriaDatos",
                               "AntropometriaFormulas",
                               "nCalorias",
                               "TablaAlimentos",
                               "TablaCalculos",
                               "DistribucionDiaria",
                               "Sugerencias",
                               "Reemplazos",
                               "Mosaico",
                               "Platos"};
    return c;
}

// Counting fails when the table is missing and succeeds when it is empty, and the same statement
// works on both engines. The name is joined into the text because a table name cannot be a bound
// value.
bool ExisteTabla(const QString& tabla) {
    QSqlQuery q(Conexion());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + tabla);
}

} // namespace

// The environment is made once and kept for the whole run, while the practice's data is loaded
// afresh for each test, so a test may alter or drop tables without putting them back.
class TestExportacion : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() {
        entorno = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
    // Runs before each test function and again before each data row. The reset has to come first,
    // since Carga fills the tables it leaves.
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        // This address marks the history rows as belonging to this workstation. The history tests
        // insert and count rows under the same text, so it must be changed in both places.
        IpLocal = QStringLiteral("10.0.0.1");
        Carga();
    }

    void conjuntos() {
        // The 38 keys in the central list's order.
        QStringList claves;
        for (const auto& c : Exportacion::Conjuntos())
            claves << c.clave;
        QCOMPARE(claves, Claves());
    }

    void claves_data() {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QStringList>("nombres");
        QTest::addColumn<QStringList>("lineas");
        QStringList probadas;
        // The names are given as one text split at the commas, so a column name with a comma in it
        // cannot be tested through this helper. Recording the key lets the end of the function
        // check that none is missing or out of order.
        const auto fila = [&](const char* clave, const char* nombres, const QStringList& lineas) {
            probadas << QString::fromLatin1(clave);
            QTest::newRow(clave) << QString::fromLatin1(clave)
                                 << QString::fromUtf8(nombres).split(QLatin1Char(',')) << lineas;
        };
        // Food 0 is expected with an empty group, so a food without a group name is not dropped.
        // The correction factor shows the es_AR decimal comma: 1,25.
        fila("nAlimentos",
             "Codigo,Grupo,Orden,Descripcion,Unidad,FactorCorreccion,Protector,Equivalencia,Cantidad,Porcion,"
             "PorcionDesde,PorcionHasta,Pais",
             {L({"0", "", "0", "Ninguno", "g", "1", "N", "", "0", "", "0", "0", ""}),
              L({"5", "Lácteos", "1", "Leche", "ml", "1", "S", "1 taza", "250", "1 taza", "100", "200",
                 "Argentina"}),
              L({"7", "Carnes", "1", "Carne vacuna", "g", "1,25", "N", "Un bife", "150", "chico", "80", "150",
                 "Argentina"})});
        // Code 2 comes before code 1, so the rows do not follow the code.
        fila("nAlimentosGrupos", "Codigo,Descripcion", {L({"2", "Carnes"}), L({"1", "Lácteos"})});
        // First pivot. After the food's code and name there is a column for each nutrient in
        // nComponentes, in code order, and Reservado is simply nutrient 0. A nutrient without a
        // value for the food is written 0, as sodium is for Leche.
        fila("AlimentosComponentes", "Codigo,Descripcion,Reservado,Energía,Proteínas,Sodio `Na`",
             {L({"0", "Ninguno", "0", "0", "0", "0"}), L({"5", "Leche", "0", "61", "3,2", "0"}),
              L({"7", "Carne vacuna", "0", "143", "0", "0,5"})});
        fila("nComponentes", "Codigo,Descripcion,DescripcionCorta,GrupoIngesta,Orden,Unidad",
             {L({"0", "Reservado", "", "", "0", ""}), L({"1", "Energía", "Kcal", "Energía", "1", "kcal"}),
              L({"2", "Proteínas", "Prot", "Macronutrientes", "2", "g"}),
              L({"3", "Sodio `Na`", "Na", "Minerales", "3", "mg"})});
        fila("nTablaDiariaDes", "Codigo,Descripcion,Orden,Kcal",
             {L({"1", "Desayuno", "1", "25"}), L({"2", "Almuerzo", "2", "35,5"})});
        // Carne vacuna stands here under "Lácteos y derivados", although nAlimentos puts it under
        // Carnes: this group is that of the replacement selection, not the food's own.
        fila("nReemplazosSeleccion", "Grupo,Codigo,Descripcion",
             {L({"Lácteos y derivados", "5", "Leche"}), L({"Lácteos y derivados", "7", "Carne vacuna"})});
        fila("nComentarios", "Grupo,Comentario", {L({"Lácteos", "Descremada"}), L({"Carnes", "Sin grasa"})});
        fila("nRecomendaciones", "Codigo,Descripcion", {L({"0", ""}), L({"1", "Beber agua"})});
        // Second pivot, with a row for each category and the same nutrient columns. The intakes
        // are stored as text and written as numbers, so "1.5" comes out as 1,5.
        fila("nIngestasRecomendadas",
             "Orden,Categoria,EdadDesde,EdadHasta,Sexo,Reservado,Energía,Proteínas,Sodio `Na`",
             {L({"1", "Adultos", "19", "30", "F", "0", "0", "46", "1,5"}),
              L({"2", "Niños", "4", "8", "M", "0", "0", "19", "0"})});
        // Carnes precedes Verduras although its code is higher, in keeping with the Orden column.
        fila("nPlatoComponentes", "Codigo,Descripcion,Orden",
             {L({"2", "Carnes", "1"}), L({"1", "Verduras", "2"})});
        fila("nAntropometriaDatos", "Codigo,Descripcion,Grupo,Orden",
             {L({"1", "Peso", "Básicos", "1"}), L({"2", "Talla", "Básicos", "2"})});
        fila("nAnalisisLaboratorio",
             "Codigo,Grupo,Unidad,Descripcion,ValoresNormales,ValorMinimo,ValorMaximo",
             {L({"1", "Hematología", "mg/dl", "Glucemia", "70-110", "70", "110"})});
        // Hipertensión is expected before Arritmia, so the names are not sorted alphabetically
        // within a group.
        fila("nPatologias", "Descripcion,Grupo",
             {L({"Hipertensión", "Cardiovasculares"}), L({"Arritmia", "Cardiovasculares"}),
              L({"Gastritis", "Digestivas"})});
        fila("nLocalidades", "Codigo,CodPostal,Descripcion,Observaciones",
             {L({"2", "2132", "Funes", ""}), L({"1", "2000", "Rosario", "Centro"})});
        // A field that contains quotes is wrapped in quotes and its inner ones are doubled: Con
        // "copago" is written "Con ""copago""".
        fila("ObraSocial",
             "Codigo,Descripcion,Tipo,Telefono,Fax,Calle,Numero,Piso,Depto,Localidad,Email,Contacto,"
             "Observaciones",
             {L({"1", "OSDE", "Prepaga", "4000", "4001", "Mitre", "10", "1", "A", "Rosario", "info@osde",
                 "Ana", "\"Con \"\"copago\"\"\""})});
        fila("nHorarios",
             "Profesional,Dia,Consultorio,HoraInicio,HoraFin,Duracion,Periodicidad,Observaciones",
             {L({"Ana Gómez", "Lunes", "Consultorio 1", "08:00", "12:00", "20", "Semanal", "Mañana"})});
        // The later holiday comes first.
        fila("Feriados", "Dia,Descripcion,Observaciones",
             {L({D("2024-12-25"), "Navidad", ""}), L({D("2024-05-01"), "Día del Trabajador", ""})});
        fila("Vacaciones", "Nombre,Motivo,Desde,Hasta,Observaciones",
             {L({"Ana Gómez", "Congreso", D("2024-07-01"), D("2024-07-15"), "Córdoba"})});
        fila("nTurnos", "Profesional,Fecha,Hora,Documento,Apellido,Telefono,ObraSocial,Asistio,TipoTurno",
             {L({"Ana Gómez", D("2024-03-05"), "09:00", "30111222", "Pérez", "4111", "OSDE", "S",
                 "Primera vez"})});
        // The preparation holds a line feed, so it is written in quotes, and the recipe is still a
        // single line for Corre.
        fila("nRecetas",
             "Descripcion,RecetaGrupo,Porciones,Elaboracion,Coccion,Preparacion,Codigo,Alimento,Cantidad,"
             "Unidad,"
             "Hidratos,Proteinas,Grasas,Calorias,OtroComentario,Equivalencia",
             {L({"Flan", "Postres", "4", "30 min", "1 hora", "\"Batir\ny hornear\"", "5", "Leche", "500",
                 "ml", "25", "16", "17", "310", "", "2 tazas"})});
        // Patient 0 has nothing but its number: 17 columns make one value followed by 16 TABs.
        fila("Padron",
             "Documento,TipoDoc,Apellido,Fecha_Nacimiento,Fecha_Ingreso,Sexo,GrupoSanguineo,EstadoCivil,"
             "Telefono,"
             "Celular,Domicilio,CodPostal,Localidad,ObraSocial,Email,Ocupacion,Observaciones",
             {QStringLiteral("0") + QString(16, QLatin1Char('\t')),
              L({"30111222", "DNI", "Pérez", D("1980-05-17"), D("2024-01-10"), "M", "0+", "Casado", "4111",
                 "15222", "Mitre 10", "2000", "Rosario", "OSDE", "jp@x.com", "Docente", "Alérgico"})});
        // All kinds of event in one list, by patient and then newest first: 15 rows for Pérez and
        // 2 for Zapata, the 17 that the history tests count. The replacement list of 2024-02-18,
        // which Reemplazos exports, has no event here.
        fila("PacientesDetalles", "Documento,Apellido,Fecha,Observaciones,Evento",
             {L({P, D("2024-04-01"), "Seguimiento", "Historia Clínica"}),
              L({P, D("2024-03-06"), "Consulta", "Historia Clínica"}),
              L({P, D("2024-03-05"), "", "Turno Otorgado"}),
              L({P, D("2024-02-21"), "Almuerzos", "Graficar platos"}),
              L({P, D("2024-02-20"), "Ayunas", "Analisis de Laboratorio"}),
              L({P, D("2024-02-19"), "Semana 1", "Mosaico de Menúes"}),
              L({P, D("2024-02-17"), "Distribución", "Distribución de Alimentos"}),
              L({P, D("2024-02-16"), "Dieta hipocalórica", "Tabla Calórica"}),
              L({P, D("2024-02-15"), "Plan", "Distribución Calórica"}),
              L({P, D("2024-02-14"), "Sin totales", "Tabla Calórica"}),
              L({P, D("2024-02-10"), "Inicial", "Datos Antropometricos"}),
              L({P, D("2024-02-01"), "Control", "Observaciones Generales"}),
              L({P, D("2024-01-20"), "", "Hábitos Alimentarios"}),
              L({P, D("2024-01-15"), "Antecedentes", "Historia Clínica"}),
              L({P, D("2024-01-05"), "Primera", "Observaciones Generales"}),
              L({Z, D("2024-03-07"), "Zapata", "Historia Clínica"}),
              L({Z, D("2024-02-22"), "Zapata", "Analisis de Laboratorio"})});
        // Newest first. The event of Zapata dated 2024-03-07 is also called "Historia Clínica" in
        // PacientesDetalles, yet it gives no row in this set.
        fila("nHistoria", "Documento,Apellido,Fecha,Descripcion",
             {L({P, D("2024-04-01"), "Mejoría"}), L({P, D("2024-03-06"), "Dolor abdominal"})});
        // One note that names two pathologies becomes two rows, with its description repeated in
        // both.
        fila("nAntecedentes", "Documento,Apellido,NombreSubMenu,Patologia,Descripcion",
             {L({P, "Cardiovasculares", "Hipertensión", "Padre hipertenso"}),
              L({P, "Cardiovasculares", "Arritmia", "Padre hipertenso"})});
        fila("nAnalisis", "Documento,Apellido,Fecha,Descripcion,ValoresAnormales",
             {L({P, D("2024-02-20"), "Rutina", "Glucemia alta"})});
        fila("Anamnesis", "Documento,Apellido,Descripcion,Respuesta",
             {L({P, "¿Come verduras?", "Poco"}), L({P, "¿Desayuna?", "Sí"})});
        fila("Consumo", "Documento,Apellido,Descripcion,Dia,Semana",
             {L({P, "Frutas", "2", "10"}), L({P, "Gaseosas", "0", "1"})});
        // Oldest first, the opposite of nHistoria.
        fila("Observaciones", "Documento,Apellido,Fecha,Observaciones",
             {L({P, D("2024-01-05"), "Primera"}), L({P, D("2024-02-01"), "Control"})});
        fila("AntropometriaDatos", "Documento,Apellido,Fecha,Observaciones,Descripcion,Valor",
             {L({P, D("2024-02-10"), "Inicial", "Peso", "72,5"}),
              L({P, D("2024-02-10"), "Inicial", "Talla", "175"})});
        // The value agrees with the weight and height of the same date: 72.5 / (1.75 × 1.75) =
        // 23.67.
        fila("AntropometriaFormulas", "Documento,Apellido,Fecha,Observaciones,Descripcion,Valor",
             {L({P, D("2024-02-10"), "Inicial", "IMC", "23,67"})});
        // Calorias appears twice among the names, so these columns can be told apart by position
        // alone. The figures fit together: 55, 15 and 30 percent of 2000 are 1100, 300 and 600
        // kcal, and at 4, 4 and 9 kcal per gram these make 275, 75 and 66,7 g.
        fila(
            "nCalorias",
            "Documento,Apellido,Fecha,Peso,FactorActividad,FactorInjuria,Calorias,MetodoPractico,"
            "EcuacionMiffin,"
            "EcuacionHarris,EcuacionFao,InstitutoMedicina,MetabolicoReposo,MetabolicoTotal,Calorias,Hidratos,"
            "Proteinas,Grasas,CaloriasHidratos,CaloriasProteinas,CaloriasGrasas,GramosHidratos,"
            "GramosProteinas,"
            "GramosGrasas",
            {L({P,      D("2024-02-15"), "70",   "1,5",  "1",    "2000", "2100", "1650,5",
                "1700", "1680",          "2050", "1600", "2400", "2000", "55",   "15",
                "30",   "1100",          "300",  "600",  "275",  "75",   "66,7"})});
        // The surname column is called Paciente in this set, so P still fills the first two
        // fields.
        fila("TablaAlimentos",
             "Documento,Paciente,Fecha,Calorias,Observaciones,CategoriaIDR,Codigo,DescripcionLarga,Cantidad,"
             "Unidad,"
             "Equivalencia,Comentario,Profesional",
             {L({P, D("2024-02-16"), "2000", "Dieta hipocalórica", "Adultos", "5", "Leche entera", "250",
                 "ml", "1 taza", "Descremada", "Ana Gómez"}),
              L({P, D("2024-02-16"), "2000", "Dieta hipocalórica", "Adultos", "7", "Carne vacuna magra",
                 "150", "g", "Un bife", "", "Ana Gómez"})});
        // Third pivot, with a row for a calorie table and its total of each nutrient. The table of
        // 2024-02-14, "Sin totales" in the history, gives no row.
        fila("TablaCalculos", "Documento,Apellido,Fecha,CategoriaIDR,Reservado,Energía,Proteínas,Sodio `Na`",
             {L({P, D("2024-02-16"), "Adultos", "0", "1800,5", "90", "0"})});
        // Desayuno comes before Almuerzo, which is their order in nTablaDiariaDes and not the
        // alphabetical one.
        fila("DistribucionDiaria",
             "Documento,Apellido,Fecha,IngestaDiaria,Codigo,Descripcion,Cantidad,Unidad,Equivalencia,"
             "Profesional",
             {L({P, D("2024-02-17"), "Desayuno", "5", "Leche", "200", "ml", "1 vaso", "Ana Gómez"}),
              L({P, D("2024-02-17"), "Almuerzo", "7", "Carne vacuna", "150", "g", "Un bife", "Ana Gómez"})});
        fila("Sugerencias", "Documento,Apellido,Descripcion,Profesional",
             {L({P, "Beber agua", "Ana Gómez"})});
        // Descripcion appears twice: the first names the food of Codigo1 and the second that of
        // Codigo2.
        fila(
            "Reemplazos",
            "Documento,Apellido,Fecha,Observaciones,Codigo1,Cantidad1,Unidad,Descripcion,Codigo2,Descripcion,"
            "Cantidad2,Equivalencia,Nombre",
            {L({P, D("2024-02-18"), "Lista 1", "5", "250", "ml", "Leche", "7", "Carne vacuna", "100",
                "1 porción", "Ana Gómez"})});
        // All seven day columns are written, and the days without a meal stay as empty fields.
        fila("Mosaico", "Documento,Apellido,Fecha,Ingesta,Dia1,Dia2,Dia3,Dia4,Dia5,Dia6,Dia7,Nombre",
             {L({P, D("2024-02-19"), "Desayuno", "Té", "Café", "", "", "", "", "", "Ana Gómez"})});
        fila("Platos", "Documento,Apellido,Fecha,Observaciones,Descripcion,Comentarios,Profesional",
             {L({P, D("2024-02-21"), "Almuerzos", "Almuerzo", "Poca verdura", "Ana Gómez"})});
        // Every key has its row.
        QCOMPARE(probadas, Claves());
    }
    // The header is asked for before Corre has had the key's statement made, and it must already
    // give the full names, nutrient columns included. The same names are then compared with those
    // the query really returns.
    void claves() {
        QFETCH(QString, clave);
        QFETCH(QStringList, nombres);
        QFETCH(QStringList, lineas);
        QCOMPARE(Exportacion::Encabezado(clave), nombres);
        const Resultado r = Corre(clave);
        QCOMPARE(r.nombres, nombres);
        QCOMPARE(r.lineas, lineas);
    }

    // Near misses of real keys, differing in letter case or by one blank, and the empty key.
    void claveExacta_data() {
        QTest::addColumn<QString>("clave");
        QTest::newRow("minúsculas") << "pacientesdetalles";
        QTest::newRow("mayúsculas") << "ALIMENTOSCOMPONENTES";
        QTest::newRow("blanco al final") << "Padron ";
        QTest::newRow("blanco al principio") << " nTurnos";
        QTest::newRow("vacía") << "";
    }
    void claveExacta() {
        QFETCH(QString, clave);
        // An earlier test may have left the pivot behind. Dropping it first means that finding no
        // table at the end proves that the refused key built nothing.
        Ejecuta(QStringLiteral("DROP TABLE IF EXISTS nAlimentosAgrupado"));
        QVERIFY(!Exportacion::SentenciaConjunto(clave));
        QVERIFY(Exportacion::Encabezado(clave).isEmpty());
        // Nothing was prepared either.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente")).toInt(), 0);
        QVERIFY(!ExisteTabla(QStringLiteral("nAlimentosAgrupado")));
    }

    void componenteNuevoSinValores() {
        // A nutrient just added is a column of every pivot, 0 wherever nothing names it.
        Fila("nComponentes", "IdComponente, Descripcion", {4, "Fibra (g.)"});
        // Nutrient 4 has the highest code, so its column is the last one in each of the three
        // pivots.
        for (const char* clave : {"AlimentosComponentes", "nIngestasRecomendadas", "TablaCalculos"}) {
            const Resultado r = Corre(QString::fromLatin1(clave));
            QCOMPARE(r.nombres.last(), QStringLiteral("Fibra (g.)"));
            // Without this check the loop below would pass on an empty result.
            QVERIFY(!r.lineas.isEmpty());
            for (const QString& l : r.lineas)
                QVERIFY2(l.endsWith(QStringLiteral("\t0")), qPrintable(l));
        }
    }

    // Column names are compared without regard to case on both engines, so "energía" clashes with
    // "Energía" just as an exact repeat does.
    void componentesRepetidos_data() {
        QTest::addColumn<QString>("descripcion");
        QTest::newRow("igual") << "Energía";
        QTest::newRow("otra letra") << "energía";
    }
    void componentesRepetidos() {
        QFETCH(QString, descripcion);
        // Two nutrients that make one column name: the pivot is dropped and not made again.
        Corre(QStringLiteral("AlimentosComponentes"));
        // The pivot is shown to exist beforehand, so its absence at the end can be put down to the
        // failed rebuild.
        QVERIFY(ExisteTabla(QStringLiteral("nAlimentosAgrupado")));
        Fila("nComponentes", "IdComponente, Descripcion", {8, descripcion});
        bool fallo = false;
        try {
            Exportacion::SentenciaConjunto(QStringLiteral("AlimentosComponentes"));
        } catch (const ErrorTavelo& e) {
            fallo = true;
            // The engines word the error differently, so either the column's name or the word
            // "duplicate" is accepted. The name is searched for without its first letter, which
            // differs between the two rows.
            QVERIFY2(e.Descripcion().contains(QStringLiteral("nergía"), Qt::CaseInsensitive) ||
                         e.Descripcion().contains(QStringLiteral("duplicate"), Qt::CaseInsensitive),
                     qPrintable(e.Descripcion()));
        }
        QVERIFY(fallo);
        QVERIFY(!ExisteTabla(QStringLiteral("nAlimentosAgrupado")));
        // Once the catalogue is mended the next export makes it again.
        Ejecuta(QStringLiteral("DELETE FROM nComponentes WHERE IdComponente = 8"));
        // One line for each of the three foods, 0, 5 and 7.
        QCOMPARE(Corre(QStringLiteral("AlimentosComponentes")).lineas.size(), 3);
    }

    void valorNoNumerico() {
        // A recommended intake stored as a text that is no number stops the rebuild, naming it.
        Ejecuta(QStringLiteral("UPDATE nIngestasRecomendadas SET Valor = 'dos' WHERE Id = 3"));
        try {
            // The error comes when the statement is asked for, since that is when the pivot is
            // filled, and not when the query is run.
            Exportacion::SentenciaConjunto(QStringLiteral("nIngestasRecomendadas"));
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            // The message quotes the stored text and names the nutrient it belongs to, so the user
            // can find the value in the catalogue.
            QCOMPARE(e.Descripcion(), QStringLiteral("El valor \"dos\" de Proteínas no es un número."));
        }
    }

    void valoresEnPuntoYComa_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("coma") << "es_AR"
                              << "1,5";
        QTest::newRow("punto") << "es_MX"
                               << "1.5";
    }
    void valoresEnPuntoYComa() {
        QFETCH(QString, locale);
        QFETCH(QString, esperado);
        // The stored text "1.5" is one and a half on either workstation.
        Prueba::EstableceLocale(locale);
        const Resultado r = Corre(QStringLiteral("nIngestasRecomendadas"));
        // The locale is put back before the comparison: QCOMPARE returns on failure, and init()
        // does not set the locale, so the following tests would otherwise run with this one.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        // The first line is the Adultos category and its last column is the sodium intake.
        QCOMPARE(r.lineas.first().split(QLatin1Char('\t')).last(), esperado);
    }

    void historialDeOtraEstacion() {
        // Another workstation's scratch rows stay as they are and are not exported; this
        // one's old rows are replaced.
        const char* info = "IdRegistro, Fecha, Tabla, Observaciones, IdPadron, Evento, IP";
        // Two leftover rows that differ in their address: this one belongs to another workstation,
        // the next to the one under test.
        Fila("nInfoPaciente", info,
             {9, "2023-01-01", "nObse", "Ajena", Perez, "Observaciones Generales", "10.9.9.9"});
        Fila("nInfoPaciente", info,
             {8, "2023-01-02", "nObse", "Vieja", Perez, "Observaciones Generales", "10.0.0.1"});
        const Resultado r = Corre(QStringLiteral("PacientesDetalles"));
        // The 15 events of Pérez and the 2 of Zapata, with neither leftover added.
        QCOMPARE(r.lineas.size(), 17);
        QVERIFY(!r.lineas.join(QLatin1Char('\n')).contains(QStringLiteral("Ajena")));
        QVERIFY(!r.lineas.join(QLatin1Char('\n')).contains(QStringLiteral("Vieja")));
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente WHERE IP = '10.9.9.9'")).toInt(),
            1);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Observaciones FROM nInfoPaciente WHERE IP = '10.9.9.9'"))
                     .toString(),
                 QStringLiteral("Ajena"));
        // Looks at the table itself and not at the export: had the old row been kept beside the
        // new ones, there would be 18.
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente WHERE IP = '10.0.0.1'")).toInt(),
            17);
    }

    void historialFallidoNoDejaMedioHecho() {
        // The copy is one transaction: a refused insert leaves the rows as they were.
        const char* info = "IdRegistro, Fecha, Tabla, Observaciones, IdPadron, Evento, IP";
        // An old row of this workstation, which a rebuild would replace. It is what must still be
        // there after the failure.
        Fila("nInfoPaciente", info,
             {8, "2023-01-02", "nObse", "Vieja", Perez, "Observaciones Generales", "10.0.0.1"});
        // "Primera" is the observation of 2024-01-05, one of the 17 events, so the refusal strikes
        // a single row of the copy and not the whole of it.
        Prueba::Falla(QStringLiteral("nInfoPaciente"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.Observaciones = 'Primera'"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 Exportacion::SentenciaConjunto(QStringLiteral("PacientesDetalles")));
        // The forced failure is lifted before the comparisons, which leave the function if they
        // fail.
        Prueba::QuitaFalla();
        // One row, and it is the old one: both the removal of the old rows and any new rows
        // already inserted were undone.
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nInfoPaciente")).toInt(), 1);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT Observaciones FROM nInfoPaciente")).toString(),
                 QStringLiteral("Vieja"));
    }

    // A name is wrapped in backticks and each backtick inside it is doubled: two of them become
    // four, and with the outer pair six. A single quote needs no change between backticks.
    void identificadorComponente_data() {
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("identificador");
        QTest::newRow("simple") << "Sodio"
                                << "`Sodio`";
        QTest::newRow("comilla invertida") << "a`b"
                                           << "`a``b`";
        QTest::newRow("dos") << "``"
                             << "``````";
        QTest::newRow("comilla simple") << "d'x"
                                        << "`d'x`";
    }
    void identificadorComponente() {
        QFETCH(QString, descripcion);
        QFETCH(QString, identificador);
        QCOMPARE(Exportacion::IdentificadorComponente(descripcion), identificador);
    }

    void nombreConComillasInvertidasEnLaBase() {
        // A description that tries to close the quoted name stays one column.
        Fila("nComponentes", "IdComponente, Descripcion", {6, "x` double, `y"});
        // Gives the oddly named nutrient a value for food 5, so the test can also show that the
        // value lands under that name.
        Fila("nAlimentosComponentes", "IdAlimento, IdComponente, Valor", {5, 6, 9.0});
        const Resultado r = Corre(QStringLiteral("AlimentosComponentes"));
        QCOMPARE(r.nombres.last(), QStringLiteral("x` double, `y"));
        // Codigo and Descripcion plus the five nutrients 0, 1, 2, 3 and 6. Had the name been split
        // in two at its backticks, there would be more columns.
        QCOMPARE(r.nombres.size(), 7);
        // The second line is food 5, after food 0. The stored 9.0 is written without decimals.
        QCOMPARE(r.lineas[1].split(QLatin1Char('\t')).last(), QStringLiteral("9"));
    }
};

// Supplies main() with the application object, and the .moc include after it brings in the
// meta-object code for the class declared in this .cpp.
QTEST_MAIN(TestExportacion)
#include "tst_exportacion.moc"
