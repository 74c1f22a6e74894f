// The eating-habits record's rules without a window: the grids' rows from the catalogues,
// the editor's moves, stored values brought back, the save's rows, and the record's
// reads, writes and prints.
#include "clinical/habitos.h"
#include "tests/clinical/clinica_prueba.h"

#include "core/database/conexion.h"
#include "core/screens/editorcelda.h"

#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;
using Habitos::Tipo;
using Causa = EditorCelda::Causa;

Q_DECLARE_METATYPE(Habitos::Tipo)
Q_DECLARE_METATYPE(EditorCelda::Causa)

namespace {

// Catalogue entries "id:descripción" (a description "-" is Null, read as empty).
QVector<Habitos::Elemento> Elementos(const QStringList& entradas) {
    QVector<Habitos::Elemento> r;
    for (const QString& e : entradas) {
        const QStringList d = e.split(QLatin1Char(':'));
        r.append({d[0], d[1] == QLatin1String("-") ? QString() : d[1]});
    }
    return r;
}

// Grid rows "cell|cell|..." from column 0.
QVector<Habitos::Fila> Filas(const QStringList& filas) {
    QVector<Habitos::Fila> r;
    for (const QString& f : filas)
        r.append(f.split(QLatin1Char('|')));
    return r;
}

QStringList Textos(const QVector<Habitos::Fila>& filas) {
    QStringList r;
    for (const Habitos::Fila& f : filas)
        r << f.join(QLatin1Char('|'));
    return r;
}

QStringList Textos(const QVector<Habitos::Detalle>& plan) {
    QStringList r;
    for (const Habitos::Detalle& d : plan)
        r << d.id + QLatin1Char(':') + d.valores.join(QLatin1Char(':'));
    return r;
}

// Every row of a result set as "value|value|...".
QStringList Filas(const RsPtr& rs) {
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        QStringList celdas;
        for (int c = 0; c < rs->CantidadCampos(); ++c)
            celdas << rs->Texto(rs->NombreCampo(c));
        r << celdas.join(QLatin1Char('|'));
    }
    return r;
}

} // namespace

class TestHabitos : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        CatalogosDeHabitos();
    }
    void cleanupTestCase() { entorno.reset(); }

    // One row per entry; the empty row after the last stays only while the catalogue
    // holds fewer than two entries. A row without description takes no entry.
    void filas_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("catalogo");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QList<bool>>("datos");
        QTest::newRow("vacío: una fila vacía")
            << int(Tipo::Preguntas) << QStringList() << QStringList{"|||"} << QList<bool>{false};
        QTest::newRow("una entrada y la fila vacía")
            << int(Tipo::Preguntas) << QStringList{"4:¿Come fuera?"} << QStringList{"4|¿Come fuera?||", "|||"}
            << QList<bool>{true, false};
        QTest::newRow("dos entradas, sin fila vacía")
            << int(Tipo::Alimentos) << QStringList{"2:Pan", "1:Leche"}
            << QStringList{"2|Pan|||", "1|Leche|||"} << QList<bool>{true, true};
        QTest::newRow("fila 0 y descripción nula")
            << int(Tipo::Alimentos) << QStringList{"0:-", "5:Mate", "6:Té"}
            << QStringList{"0||||", "5|Mate|||", "6|Té|||"} << QList<bool>{false, true, true};
    }
    void filas() {
        QFETCH(int, tipo);
        QFETCH(QStringList, catalogo);
        QFETCH(QStringList, filas);
        QFETCH(QList<bool>, datos);
        const QVector<Habitos::Fila> r = Habitos::Filas(static_cast<Tipo>(tipo), Elementos(catalogo));
        QCOMPARE(Textos(r), filas);
        QList<bool> esDato;
        for (const Habitos::Fila& f : r)
            esDato << Habitos::EsFilaDeDatos(f);
        QCOMPARE(esDato, datos);
    }

    // Up, Down and Enter over a grid of 'filas' rows with its header.
    void mueve_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<Causa>("tecla");
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("destino");
        QTest::newRow("arriba") << 3 << Causa::Arriba << 5 << 2;
        QTest::newRow("arriba en la fila 1 se queda") << 1 << Causa::Arriba << 5 << 1;
        QTest::newRow("abajo") << 2 << Causa::Abajo << 5 << 3;
        QTest::newRow("abajo en la última se queda") << 4 << Causa::Abajo << 5 << 4;
        QTest::newRow("enter baja") << 1 << Causa::Enter << 5 << 2;
        QTest::newRow("enter en la última de más de dos filas sube") << 4 << Causa::Enter << 5 << 3;
        QTest::newRow("enter en la última de tres filas sube") << 2 << Causa::Enter << 3 << 1;
        QTest::newRow("enter en una grilla de dos filas se queda") << 1 << Causa::Enter << 2 << 1;
    }
    void mueve() {
        QFETCH(int, fila);
        QFETCH(Causa, tecla);
        QFETCH(int, filas);
        QFETCH(int, destino);
        QCOMPARE(EditorCelda::MovimientoComun(fila, tecla, filas), destino);
    }

    // Stored values go after one blank into the row whose key equals their IdTabla as a
    // number; a Null is the blank alone; an entry the grid lacks is not shown.
    void vuelca_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QVector<QVector<QVariant>>>("guardadas");
        QTest::addColumn<QStringList>("resultado");
        const QVariant nulo(QMetaType::fromType<QString>());
        QTest::newRow("respuestas") << int(Tipo::Preguntas) << QStringList{"3|¿Quién?||", "1|¿Cuántas?||"}
                                    << QVector<QVector<QVariant>>{{1, "Cuatro"}, {3, nulo}}
                                    << QStringList{"3|¿Quién?| |", "1|¿Cuántas?| Cuatro|"};
        QTest::newRow("clave como número, entrada ausente")
            << int(Tipo::Preguntas) << QStringList{"2|¿Agua?||", "|||"}
            << QVector<QVector<QVariant>>{{2.0, " dos litros "}, {9, "sin pregunta"}}
            << QStringList{"2|¿Agua?|  dos litros |", "|||"};
        QTest::newRow("frecuencias") << int(Tipo::Alimentos) << QStringList{"2|Pan|||", "1|Leche|||"}
                                     << QVector<QVector<QVariant>>{{2, "2", "7"}, {1, "", nulo}}
                                     << QStringList{"2|Pan| 2| 7|", "1|Leche| | |"};
    }
    void vuelca() {
        QFETCH(int, tipo);
        QFETCH(QStringList, filas);
        QFETCH(QVector<QVector<QVariant>>, guardadas);
        QFETCH(QStringList, resultado);
        const Tipo t = static_cast<Tipo>(tipo);
        auto rs = std::make_shared<Recordset>();
        rs->AbreDesdeDatos(QStringList{QStringLiteral("IdTabla")} + Habitos::TablasDe(t).valores, guardadas);
        QVector<Habitos::Fila> f = Filas(filas);
        Habitos::Vuelca(t, f, rs);
        QCOMPARE(Textos(f), resultado);
    }

    // Every row with an entry, in the grid's order, its values trimmed at both ends.
    void plan_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("filas");
        QTest::addColumn<QStringList>("plan");
        QTest::newRow("respuestas") << int(Tipo::Preguntas)
                                    << QStringList{"3|¿Quién?| Yo |", "1|¿Cuántas?||", "|||"}
                                    << QStringList{"3:Yo", "1:"};
        QTest::newRow("frecuencias") << int(Tipo::Alimentos) << QStringList{"2|Pan| 2| 7 |", "1|Leche| | |"}
                                     << QStringList{"2:2:7", "1::"};
    }
    void plan() {
        QFETCH(int, tipo);
        QFETCH(QStringList, filas);
        QFETCH(QStringList, plan);
        QCOMPARE(Textos(Habitos::Plan(static_cast<Tipo>(tipo), Filas(filas))), plan);
    }

    // Every catalogue row by order, row 0 included, an empty order first.
    void catalogo() {
        Ejecuta(
            QStringLiteral("INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (0, NULL, 15), "
                           "(7, 'Sin orden', NULL)"));
        QStringList r;
        for (const Habitos::Elemento& e : Habitos::Catalogo(Tipo::Preguntas))
            r << e.id + QLatin1Char(':') + e.descripcion;
        QCOMPARE(r, (QStringList{"7:Sin orden", "3:¿Quién cocina?", "0:", "1:¿Cuántas comidas hace?",
                                 "2:¿Toma agua?"}));
    }

    // A save replaces both sets of the record, leaves other records alone, writes texts as
    // the builders do (an apostrophe becomes a blank) and drops the rows of entries gone
    // from their catalogue, so a new entry given the same key later starts empty.
    void grabaDetalle() {
        RegistroHabitos(1, 40, "2024-01-10", QVariant(), {"1:antes", "9:huérfana"}, {"1:1:7", "2:3:21"});
        RegistroHabitos(2, 50, "2024-01-10", QVariant(), {"1:otra"}, {"1:2:14"});
        Ejecuta(QStringLiteral("DELETE FROM nHabitosTabla WHERE IdRegistro = 4"));
        Habitos::GrabaDetalle(1, {{"2", {"", "1"}}, {"4", {"1", "7"}}, {"1", {"2", "1"}}},
                              {{"3", {"Mi madre's"}}, {"1", {""}}});
        QCOMPARE(FrecuenciasGuardadas(1), (QStringList{"1:2:1", "2::1"}));
        QCOMPARE(RespuestasGuardadas(1), (QStringList{"1:", "3:Mi madre s"}));
        QCOMPARE(RespuestasGuardadas(2), QStringList{"1:otra"});
        QCOMPARE(FrecuenciasGuardadas(2), QStringList{"1:2:14"});
        // Nothing to write: the earlier rows go.
        Habitos::GrabaDetalle(1, {}, {});
        QVERIFY(FrecuenciasGuardadas(1).isEmpty());
        QVERIFY(RespuestasGuardadas(1).isEmpty());
        // The stored empty texts are empty texts, not Nulls.
        Habitos::GrabaDetalle(2, {{"1", {"", ""}}}, {{"1", {""}}});
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHabitosRes WHERE IdRegistro = 2 AND "
                                           "Respuesta = ''"))
                     .toInt(),
                 1);
        QCOMPARE(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHabitosDetalle WHERE IdRegistro = 2 AND "
                                           "Dia = '' AND Semana = ''"))
                     .toInt(),
                 1);
    }

    // The first record of the patient by key, and its stored rows of one list.
    void registroYGuardadas() {
        RegistroHabitos(4, 40, "2024-01-10", QStringLiteral("segunda"));
        RegistroHabitos(2, 40, "2023-05-02", QStringLiteral("primera"), {"1:Cuatro"}, {"2:1:7"});
        const RsPtr r = Habitos::Registro(40);
        r->MoveFirst();
        QCOMPARE(r->Texto(QStringLiteral("IdRegistro")), QStringLiteral("2"));
        QCOMPARE(Habitos::Registro(60)->RecordCount(), 0);
        QCOMPARE(Filas(Habitos::Guardadas(Tipo::Preguntas, 2)), QStringList{"1|Cuatro"});
        QCOMPARE(Filas(Habitos::Guardadas(Tipo::Alimentos, 2)), QStringList{"2|1|7"});
    }

    // The prints: the patient's stored rows by the entries' order, with the columns the
    // templates bind; rows of entries gone and other patients' rows stay out.
    void informe_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QStringList>("filas");
        QTest::newRow("preguntas") << int(Tipo::Preguntas)
                                   << QStringList{"Apellido", "IdRegistro", "Respuesta", "Orden",
                                                  "Descripcion"}
                                   << QStringList{"GOMEZ ANA|1|Mi madre|10|¿Quién cocina?",
                                                  "GOMEZ ANA|1|Cuatro|20|¿Cuántas comidas hace?",
                                                  "GOMEZ ANA|1||30|¿Toma agua?"};
        QTest::newRow("alimentos") << int(Tipo::Alimentos)
                                   << QStringList{"Apellido", "IdRegistro", "Dia",
                                                  "Semana",   "Orden",      "Descripcion"}
                                   << QStringList{"GOMEZ ANA|1|2|14|10|Pan", "GOMEZ ANA|1|1|7|20|Leche"};
    }
    void informe() {
        QFETCH(int, tipo);
        QFETCH(QStringList, campos);
        QFETCH(QStringList, filas);
        Paciente(40, QStringLiteral("GOMEZ ANA"));
        Paciente(50, QStringLiteral("PAZ LUIS"));
        RegistroHabitos(1, 40, "2024-01-10", QVariant(), {"2:", "1:Cuatro", "3:Mi madre", "9:huérfana"},
                        {"1:1:7", "2:2:14", "9:1:1"});
        RegistroHabitos(2, 50, "2024-01-10", QVariant(), {"1:otra"}, {"1:3:21"});
        const RsPtr rs = Habitos::Informe(static_cast<Tipo>(tipo), 40);
        QCOMPARE(rs->Campos(), campos);
        QCOMPARE(Filas(rs), filas);
        QCOMPARE(Habitos::Informe(static_cast<Tipo>(tipo), 60)->RecordCount(), 0);
    }
};

QTEST_MAIN(TestHabitos)
#include "tst_habitos.moc"
