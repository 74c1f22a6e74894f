// The background's working state: reading, ticks, texts and the save, without a window.
#include "clinical/antecedentes.h"
#include "clinical/historia.h"
#include "tests/clinical/clinica_prueba.h"

#include "core/base/error.h"

#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;

namespace {

// Patient of the tests. init() also stores patient 50, whose rows must come through a save for
// this one unchanged.
constexpr qlonglong Pac = 40;

// A missing pathology or group prints as nothing, so a pair without pathology in group 1 reads
// ":1", the same form Antecedentes() takes to store it.
QString Par(const EstadoAntecedentes::Par& p) {
    return (p.patologia ? QString::number(*p.patologia) : QString()) + QLatin1Char(':') +
           (p.grupo ? QString::number(*p.grupo) : QString());
}

// Keeps the state's own order, while ParesGuardados() sorts as text; this is why the expected
// lists of one row may differ in order.
QStringList Seleccion(const EstadoAntecedentes& e) {
    QStringList r;
    for (const auto& p : e.Seleccion())
        r << Par(p);
    return r;
}

// Runs "abre:G", "marca:P", "desmarca:P" and "texto:T" as the screen's clicks and box do.
void Aplica(EstadoAntecedentes& e, const QStringList& acciones) {
    // An unknown action reaches QFAIL, which marks the test as failed but returns from this helper
    // only; the caller goes on to its next line.
    for (const QString& a : acciones) {
        // Cuts at the first colon only, so a text may hold colons itself, and "texto:" passes an
        // empty text.
        const int dos = a.indexOf(QLatin1Char(':'));
        const QString que = a.left(dos), valor = a.mid(dos + 1);
        if (que == QLatin1String("abre"))
            e.AbreGrupo(valor.toLongLong(), HistoriaClinica::RanuraDelGrupo(valor.toLongLong()));
        else if (que == QLatin1String("marca"))
            e.Marca(valor.toLongLong());
        else if (que == QLatin1String("desmarca"))
            e.Desmarca(valor.toLongLong());
        else if (que == QLatin1String("texto"))
            e.GuardaTexto(valor);
        else
            QFAIL(qPrintable(a));
    }
}

// Anything but exactly one header gives "<n cabeceras>" instead of a value, so a missing or
// doubled header shows up in the failed comparison. fallaAMitad() relies on this to check that
// there is none.
QString Cabecera(qlonglong paciente, const char* columna) {
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT * FROM nHistoriaAntecedentes WHERE IdPadron = ?"), {paciente});
    if (rs->RecordCount() != 1) return QStringLiteral("<%1 cabeceras>").arg(rs->RecordCount());
    rs->MoveFirst();
    return rs->Texto(QString::fromLatin1(columna));
}

} // namespace

class TestAntecedentes : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    // Runs before each test and each data row. The catalogue and the patients go in after
    // Reinicia(), so that every case begins with the same ids.
    void init() {
        entorno->Reinicia();
        Catalogo();
        Paciente(Pac, QStringLiteral("GOMEZ ANA"));
        Paciente(50, QStringLiteral("OTRO"));
    }
    void cleanupTestCase() { entorno.reset(); }

    // The first two columns are stored before reading and the third is played on the state.
    // "seleccion" is the state in its own order, "guardados" the saved pairs sorted, and "textos"
    // the saved texts as slot:group:text.
    void reglas_data() {
        QTest::addColumn<QStringList>("paresAntes");
        QTest::addColumn<QStringList>("textosAntes");
        QTest::addColumn<QStringList>("acciones");
        QTest::addColumn<QStringList>("seleccion");
        QTest::addColumn<QStringList>("guardados");
        QTest::addColumn<QStringList>("textos");

        // A save leaves one text row per slot, even without a text: slot 10 of group 1 and slot 20
        // of group 2. Group 3 has no slot and so no row.
        const QStringList vacios{"10:1:", "20:2:"};
        QTest::newRow("sin antecedentes")
            << QStringList() << QStringList() << QStringList() << QStringList() << QStringList() << vacios;
        QTest::newRow("marca, desmarca y marca: un par")
            << QStringList() << QStringList() << QStringList{"abre:1", "marca:11", "desmarca:11", "marca:11"}
            << QStringList{"11:1"} << QStringList{"11:1"} << vacios;
        // Pathology 12 is ticked in groups 1 and 2. Unticking names only the pathology, so 12:1,
        // the first match, goes and 12:2 stays.
        QTest::newRow("desmarcar quita solo el primer par")
            << QStringList{"12:1", "13:1", "12:2"} << QStringList() << QStringList{"desmarca:12"}
            << QStringList{"13:1", "12:2"} << QStringList{"12:2", "13:1"} << vacios;
        // 14 is inactive in the catalogue, yet its stored pair survives the save; the new tick
        // goes after it.
        QTest::newRow("la inactiva se conserva")
            << QStringList{"14:1"} << QStringList() << QStringList{"abre:1", "marca:11"}
            << QStringList{"14:1", "11:1"} << QStringList{"11:1", "14:1"} << vacios;
        // Marca() gets no group: the pair takes the one opened last, so 21 ticked after "abre:2"
        // becomes 21:2.
        QTest::newRow("cada par con el grupo abierto")
            << QStringList() << QStringList()
            << QStringList{"abre:1", "marca:12", "marca:13", "abre:2", "marca:21"}
            << QStringList{"12:1", "13:1", "21:2"} << QStringList{"12:1", "13:1", "21:2"} << vacios;
        // Opening group 3 changes the group but not the slot. The tick gives 31:3, while "dos"
        // still goes to slot 10 and replaces "uno".
        QTest::newRow("grupo sin ranura: el texto va a la anterior")
            << QStringList() << QStringList()
            << QStringList{"abre:1", "texto:uno", "abre:3", "marca:31", "texto:dos"} << QStringList{"31:3"}
            << QStringList{"31:3"} << QStringList{"10:1:dos", "20:2:"};
        QTest::newRow("un texto por grupo")
            << QStringList() << QStringList() << QStringList{"abre:1", "texto:uno", "abre:2", "texto:dos"}
            << QStringList() << QStringList() << QStringList{"10:1:uno", "20:2:dos"};
        // With no slot open the text has nowhere to go, and opening group 2 afterwards does not
        // bring it back.
        QTest::newRow("texto antes de abrir un grupo")
            << QStringList() << QStringList() << QStringList{"texto:perdido", "abre:2"} << QStringList()
            << QStringList() << vacios;
        QTest::newRow("apóstrofo") << QStringList() << QStringList()
                                   << QStringList{"abre:2", "texto:dieta d'Ana"} << QStringList()
                                   << QStringList() << QStringList{"10:1:", "20:2:dieta d Ana"};
        QTest::newRow("texto vaciado se guarda vacío")
            << QStringList() << QStringList{"10:viejo", "20:queda"} << QStringList{"abre:1", "texto:"}
            << QStringList() << QStringList() << QStringList{"10:1:", "20:2:queda"};
        // 99 is no slot of the catalogue, so its text is not among the rows left after the save.
        QTest::newRow("texto sin ranura se descarta")
            << QStringList() << QStringList{"99:huérfano", "10:queda"} << QStringList() << QStringList()
            << QStringList() << QStringList{"10:1:queda", "20:2:"};
        // The pair without pathology stays in the selection but is gone from the table after the
        // save.
        QTest::newRow("par sin patología no se escribe")
            << QStringList{":1", "12:1"} << QStringList() << QStringList() << QStringList{":1", "12:1"}
            << QStringList{"12:1"} << vacios;
        QTest::newRow("patología borrada del catálogo se conserva")
            << QStringList{"77:1"} << QStringList() << QStringList() << QStringList{"77:1"}
            << QStringList{"77:1"} << vacios;
    }
    void reglas() {
        QFETCH(QStringList, paresAntes);
        QFETCH(QStringList, textosAntes);
        QFETCH(QStringList, acciones);
        QFETCH(QStringList, seleccion);
        QFETCH(QStringList, guardados);
        QFETCH(QStringList, textos);
        // With both lists empty not even a header is stored, so the save has to create it.
        if (!paresAntes.isEmpty() || !textosAntes.isEmpty()) Antecedentes(Pac, 7, paresAntes, textosAntes);
        Antecedentes(50, 3, {"11:1"}, {"10:de otro"});

        EstadoAntecedentes e;
        e.Lee(Pac);
        Aplica(e, acciones);
        QCOMPARE(Seleccion(e), seleccion);
        e.Graba(Pac, 3, QDate(2024, 6, 1));
        QCOMPARE(ParesGuardados(Pac), guardados);
        QCOMPARE(TextosGuardados(Pac), textos);
        // The other patient's background is untouched.
        QCOMPARE(ParesGuardados(50), QStringList{"11:1"});
        QCOMPARE(TextosGuardados(50), QStringList{"10:1:de otro"});
        // Saving changes nothing of the state.
        QCOMPARE(Seleccion(e), seleccion);
    }

    void lee() {
        Antecedentes(Pac, 7, {"12:1", "21:2"}, {"20:del grupo B"});
        EstadoAntecedentes e;
        e.Lee(Pac);
        QCOMPARE(e.Cabecera(), qint64(7));
        // One slot per row named exactly "Descripción": the small-letter one is a pathology.
        QCOMPARE(e.Ranuras().size(), 2);
        QCOMPARE(e.Ranuras()[0], (EstadoAntecedentes::Ranura{10, 1, QString()}));
        QCOMPARE(e.Ranuras()[1], (EstadoAntecedentes::Ranura{20, 2, QStringLiteral("del grupo B")}));
        QVERIFY(e.Marcada(12));
        QVERIFY(!e.Marcada(13));
        QVERIFY(e.GrupoMarcado(1) && e.GrupoMarcado(2) && !e.GrupoMarcado(3));
        // Reading opens no group: there is no slot and no text until AbreGrupo() is called.
        QVERIFY(!e.RanuraAbierta());
        QCOMPARE(e.TextoAbierto(), QString());
        e.AbreGrupo(2, HistoriaClinica::RanuraDelGrupo(2));
        QCOMPARE(e.RanuraAbierta(), std::optional<qint64>(20));
        QCOMPARE(e.TextoAbierto(), QStringLiteral("del grupo B"));
        // A group without its slot row keeps the slot opened before.
        e.AbreGrupo(3, HistoriaClinica::RanuraDelGrupo(3));
        QCOMPARE(e.GrupoAbierto(), std::optional<qint64>(3));
        QCOMPARE(e.RanuraAbierta(), std::optional<qint64>(20));

        EstadoAntecedentes nuevo;
        nuevo.Lee(50);
        QCOMPARE(nuevo.Cabecera(), qint64(0));
        QVERIFY(nuevo.Seleccion().isEmpty());
        QVERIFY(!nuevo.GrupoMarcado(1));
    }

    // Group 0 and pathology 0 never make a group bold.
    void negritaSoloConPatologia() {
        // Both groups do have a stored pair, one with pathology 0 and one with none, so looking at
        // the group alone would mark them.
        Antecedentes(Pac, 7, {"0:1", ":2"});
        EstadoAntecedentes e;
        e.Lee(Pac);
        QVERIFY(!e.GrupoMarcado(1));
        QVERIFY(!e.GrupoMarcado(2));
    }

    // Created at the first save with the user and the day, re-dated by later saves only.
    void cabecera() {
        // Header numbers are shared among patients: with 7 taken by patient 50, the first save
        // here must get 8.
        Antecedentes(50, 7, {});
        EstadoAntecedentes e;
        e.Lee(Pac);
        e.Graba(Pac, 3, QDate(2024, 6, 1));
        QCOMPARE(Cabecera(Pac, "IdRegistro"), QStringLiteral("8"));
        QCOMPARE(Cabecera(Pac, "Fecha"), QStringLiteral("2024-06-01"));
        QCOMPARE(Cabecera(Pac, "IdUsuario"), QStringLiteral("3"));
        QCOMPARE(Cabecera(Pac, "Tabla"), QStringLiteral("nAnte"));
        // Another user saves the next day: the date moves on, but the header keeps user 3, who
        // created it.
        e.Graba(Pac, 4, QDate(2024, 6, 2));
        QCOMPARE(Cabecera(Pac, "IdRegistro"), QStringLiteral("8"));
        QCOMPARE(Cabecera(Pac, "Fecha"), QStringLiteral("2024-06-02"));
        QCOMPARE(Cabecera(Pac, "IdUsuario"), QStringLiteral("3"));
    }

    // A failure half-way leaves what was stored; the state is kept for the next attempt.
    void fallaAMitad_data() {
        QTest::addColumn<bool>("existente");
        QTest::newRow("antecedentes guardados") << true;
        QTest::newRow("primera vez") << false;
    }
    void fallaAMitad() {
        QFETCH(bool, existente);
        if (existente) Antecedentes(Pac, 7, {"12:1"}, {"10:viejo", "20:"});
        EstadoAntecedentes e;
        e.Lee(Pac);
        Aplica(e, {"abre:1", "marca:11", "desmarca:12", "texto:nuevo"});
        // The texts' table is missing when the save reaches it, after the ticks were rewritten.
        Ejecuta(QStringLiteral("ALTER TABLE nHistoriaAnteDescri RENAME TO nHistoriaAnteDescriFuera"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, e.Graba(Pac, 3, QDate(2024, 6, 1)));
        Ejecuta(QStringLiteral("ALTER TABLE nHistoriaAnteDescriFuera RENAME TO nHistoriaAnteDescri"));
        if (existente) {
            QCOMPARE(ParesGuardados(Pac), QStringList{"12:1"});
            QCOMPARE(TextosGuardados(Pac), (QStringList{"10:1:viejo", "20:2:"}));
            // This is the default date of Antecedentes(); finding it again shows that the new date
            // was undone along with the ticks.
            QCOMPARE(Cabecera(Pac, "Fecha"), QStringLiteral("2024-01-10"));
        } else {
            // The header made by the failed first save must be undone too.
            QCOMPARE(Cabecera(Pac, "IdRegistro"), QStringLiteral("<0 cabeceras>"));
        }
        QCOMPARE(Seleccion(e), QStringList{"11:1"});
        // Saves again without a new Lee(). On a first save the state must not hold on to the
        // number of the undone header: ParesGuardados() joins through the header, so pairs under a
        // missing one would not be found.
        e.Graba(Pac, 3, QDate(2024, 6, 1));
        QCOMPARE(ParesGuardados(Pac), QStringList{"11:1"});
        QCOMPARE(TextosGuardados(Pac), (QStringList{"10:1:nuevo", "20:2:"}));
    }
};

// The class has Q_OBJECT inside a .cpp, so the .moc include below has to stay for its meta-object
// code to be built.
QTEST_MAIN(TestAntecedentes)
#include "tst_antecedentes.moc"
