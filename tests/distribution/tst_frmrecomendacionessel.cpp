// The recommendations of a patient: the checklist, its save and its print.
#include "distribution/frmrecomendacionessel.h"
#include "distribution/pantallas.h"
#include "tests/distribution/reemplazos_prueba.h"

#include "core/screens/escala.h"
#include "core/screens/permisos.h"

#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace ReemplazosPrueba;
using namespace ModZelt;

// Drives the recommendations screen of one patient against a test database and checks it from
// three sides: the grid, the messages gathered in msg, and the rows left in
// nRecomendacionesDetalles. Before each case init seeds a small catalogue and the saved rows of
// two patients, and cleanup undoes the case. A case sets its patient, rights or forced fault first
// and calls Abre afterwards, because the screen loads from that state when it opens. It then works
// the screen by clicks and button presses, as a user would.
class TestFrmRecomendacionesSel : public QObject, public Escenario<frmRecomendacionesSel> {
    Q_OBJECT

    FlexGrid* Flex() { return f->Flex; }
    // Reads the stored set, not the grid, as "recommendation/user" in id order, so one comparison
    // covers both what was saved and who saved it. After init, patient 20 gives "2/1" and "9/1".
    QStringList Guardadas(int paciente = 20) {
        QStringList r;
        const RsPtr rs =
            AbreRecordset(QStringLiteral("SELECT IdRegistro, IdUsuario FROM nRecomendacionesDetalles "
                                         "WHERE IdPadron = ? ORDER BY IdRegistro"),
                          {paciente});
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            r << rs->Texto(QStringLiteral("IdRegistro")) + QLatin1Char('/') +
                     rs->Texto(QStringLiteral("IdUsuario"));
        return r;
    }
    // The user is fixed at 1, so a row showing another user can only have been written by the
    // screen.
    void Da(int id, int paciente = 20) {
        Ejecuta(
            QStringLiteral(
                "INSERT INTO nRecomendacionesDetalles (IdRegistro, IdPadron, IdUsuario) VALUES (?, ?, 1)"),
            {id, paciente});
    }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasDistribucion();
    }
    void init() {
        PreparaCaso();
        Ejecuta(QStringLiteral("DELETE FROM nRecomendaciones"));
        // The ids go in as 2, 1, 3, while the cases expect id 1 on grid row 1.
        Ejecuta(QStringLiteral(
            "INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (2, 'Tomar agua')"));
        // Long enough to wrap, which gives carga a row taller than one line.
        Ejecuta(
            QStringLiteral("INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (1, ?)"),
            {QStringLiteral("Comer a diario verduras y frutas de distintos tipos y colores, cinco porciones "
                            "entre el almuerzo, la cena y las colaciones, y sumar legumbres dos veces por "
                            "semana")});
        // A NULL description has to load as an empty text and still take a row one line high.
        Ejecuta(QStringLiteral("INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (3, NULL)"));
        Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Fecha_Nacimiento) VALUES (20, "
                               "'Gómez', 'MUJER', '1990-01-15')"));
        Da(2);
        Da(9);     // a recommendation gone from the catalogue
        Da(1, 21); // another patient's
        // The screen takes its patient from this global, so it must be set before Abre;
        // pacienteDesconocido overrides it.
        IdPadronActual = QStringLiteral("20");
    }
    // The forced fault is lifted here and not at the end of its case, because a failed QCOMPARE
    // returns from the slot at once and would leave the fault in place for the next one.
    void cleanup() {
        CierraCaso();
        QuitaFalla();
    }

    void carga() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Seleccionar Recomendaciones"));
        QCOMPARE(f->txtApellido->text(), QStringLiteral("Gómez"));
        QCOMPARE(f->txtDocumento->text(), QStringLiteral("20"));
        QCOMPARE(f->txtSexo->text(), QStringLiteral("MUJER"));
        // The age depends on today's date, so only its presence is checked.
        QVERIFY(!f->txtEdad->text().isEmpty());
        // Three recommendations plus the heading row.
        QCOMPARE(Flex()->Rows(), 4);
        QCOMPARE(Flex()->TextMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(Flex()->TextMatrix(3, 2), QString());
        // Recommendation 1 is saved for patient 21 only, so a tick here would mean that the load
        // mixes patients.
        QVERIFY(!Marcada(Flex(), 1, 1));
        QVERIFY(Marcada(Flex(), 2, 1));
        // Wrapped rows: 215 twips a line; an empty text takes one line.
        // (heights are kept in whole pixels of 15 twips)
        int lineas = 2;
        // How many lines the text wraps to is not fixed here, so heights from 2 lines (430 twips)
        // to 9 (1935) are tried; reaching 10 means none matched. Both sides go through the same
        // pixel rounding, since 430 is not a multiple of 15.
        while (lineas < 10 && Flex()->RowHeight(1) != Twips(Px(lineas * 215)))
            ++lineas;
        QVERIFY2(lineas < 10, qPrintable(QString::number(Flex()->RowHeight(1))));
        QCOMPARE(Flex()->RowHeight(2), Twips(Px(215)));
        QCOMPARE(Flex()->RowHeight(3), Twips(Px(215)));
        QVERIFY(msg->vistos.isEmpty());
    }

    // Centred on the screen, its frame wholly on it, and no maximise button.
    void ventana() {
        Abre();
        // The frame's size and position are only reliable once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(!f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        const QRect zona = f->screen()->availableGeometry();
        const QRect marco = f->frameGeometry();
        QVERIFY2((marco.center() - zona.center()).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(marco.x()).arg(marco.y())));
        QVERIFY(zona.contains(marco));
    }

    void pacienteDesconocido_data() {
        QTest::addColumn<QString>("paciente");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("sin número") << ""
                                    << "Ingrese Código";
        QTest::newRow("no está") << "55"
                                 << "Código no se encuentra";
    }
    void pacienteDesconocido() {
        QFETCH(QString, paciente);
        QFETCH(QString, mensaje);
        IdPadronActual = paciente;
        Abre();
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, 48);
        QCOMPARE(f->txtApellido->text(), QString());
        QCOMPARE(Flex()->Rows(), 4); // the checklist still loads
    }

    // Clicks toggle, the two buttons tick all or none; the save replaces the patient's set
    // with the current user's rows.
    void marcaYGraba() {
        Abre();
        // Row 2 was ticked at load, so the same click ticks row 1 and unticks row 2. The clicks
        // land on the description column, yet the tick in column 1 changes.
        Clic(Flex(), 1, 2);
        Clic(Flex(), 2, 2);
        QVERIFY(Marcada(Flex(), 1, 1));
        QVERIFY(!Marcada(Flex(), 2, 1));
        // Changed after the load, so the save must take the user at the moment it runs.
        IdUsuarioActual = 7;
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        // Id 9 disappears too: it has no grid row, and the save replaces the whole set.
        QCOMPARE(Guardadas(), QStringList{"1/7"});
        QCOMPARE(Guardadas(21), QStringList{"1/1"});
        Prueba::Pulsa(f, "cmdAdd");
        for (int i = 1; i < 4; ++i)
            QVERIFY(Marcada(Flex(), i, 1));
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Guardadas(), (QStringList{"1/7", "2/7", "3/7"}));
        Prueba::Pulsa(f, "XpBs2");
        for (int i = 1; i < 4; ++i)
            QVERIFY(!Marcada(Flex(), i, 1));
        Prueba::Pulsa(f, "cmdAgregar");
        // Saving with nothing ticked is valid and empties the patient's set.
        QCOMPARE(Guardadas(), QStringList{});
    }

    // A failed save, or one of the empty catalogue's blank row, leaves the saved set.
    void falloDejaElConjunto_data() {
        QTest::addColumn<bool>("catalogoVacio");
        QTest::newRow("fallo forzado") << false;
        QTest::newRow("catálogo vacío") << true;
    }
    void falloDejaElConjunto() {
        QFETCH(bool, catalogoVacio);
        if (catalogoVacio)
            Ejecuta(QStringLiteral("DELETE FROM nRecomendaciones"));
        else
            Falla(QStringLiteral("nRecomendacionesDetalles"), QStringLiteral("INSERT"),
                  QStringLiteral("NEW.IdRegistro = 3"));
        Abre();
        // An empty catalogue still shows one blank row under the heading, and cmdAdd ticks it.
        QCOMPARE(Flex()->Rows(), catalogoVacio ? 2 : 4);
        Prueba::Pulsa(f, "cmdAdd");
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QVERIFY(msg->Ultimo().texto != QStringLiteral("Operación realizada"));
        QCOMPARE(Guardadas(), (QStringList{"2/1", "9/1"}));
        // The ticks stay as the user left them; a reload would show row 1 unticked.
        QVERIFY(Marcada(Flex(), 1, 1));
    }

    // Rights once, at load: Guardar and Imprimir only.
    void derechos() {
        AbmPrueba::Derechos(QStringLiteral("frmRecomendacionesSel"), 0, 0, 0, 1);
        Abre();
        QVERIFY(!f->cmdAgregar->isEnabled());
        QVERIFY(f->cmdImprimir->isEnabled());
        QVERIFY(f->cmdAdd->isEnabled());
        QVERIFY(f->XpBs3->isEnabled());
    }

    void catalogo_data() {
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("habilitado") << true;
        QTest::newRow("deshabilitado") << false;
    }
    void catalogo() {
        QFETCH(bool, habilitado);
        Permisos::EstableceFlagMenu(QStringLiteral("MnuRecomendaciones"), habilitado);
        Abre();
        Prueba::Pulsa(f, "XpBs3");
        // One flag decides both outcomes: either the catalogue window opens without a message, or
        // the message appears and no window does.
        QCOMPARE(Ventanas::Busca(QStringLiteral("frmRecomendaciones")) != nullptr, habilitado);
        QCOMPARE(msg->Textos(),
                 habilitado ? QStringList{} : QStringList{"Función deshabilitada para este Usuario"});
    }

    // The print shows what is saved, joined with the catalogue and the user.
    void imprime() {
        QTemporaryDir pdfs;
        // The folder is deleted when the case returns, so the report has to be read before then.
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        Prueba::Pulsa(f, "cmdAdd"); // unsaved ticks are not printed
        Prueba::Pulsa(f, "cmdImprimir");
        QCOMPARE(msg->Textos(), QStringList{});
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("RecomendacionesDetalles.rpt"),
                                                        QStringLiteral("Recomendaciones."));
        for (const char* t :
             {"Consultorio Central", "Recomendaciones.", "Gómez", "Tomar agua", "Recomendación"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
        // Da stores its rows under user 1, so that is the name the report must carry.
        const QString usuario =
            ValorUnico(QStringLiteral("SELECT Nombre FROM nUsuarios WHERE IdUsuario = 1")).toString();
        QVERIFY2(texto.contains(usuario), qPrintable(usuario));
        // This word belongs to recommendation 1, ticked on screen but saved only for patient 21,
        // so it would reveal either unsaved ticks or another patient's rows.
        QVERIFY(!texto.contains(QStringLiteral("verduras")));
        QCOMPARE(Prueba::FallaTextosInforme(ModCrystal::SalidasPruebas().value(0).documento), QString());
    }

    // As the README shows it, over the shipped recommendations.
    void captura() {
        // Discards what init seeded, which is why the patient and the saved rows are inserted
        // again.
        entorno->Reinicia();
        entorno->Ingresa();
        Ejecuta(QStringLiteral("INSERT INTO Padron (IdPadron, Apellido, Sexo, Fecha_Nacimiento) VALUES (20, "
                               "'Gómez, María Laura', 'MUJER', '1990-01-15')"));
        Da(1);
        Da(3);
        Da(4);
        IdPadronActual = QStringLiteral("20");
        Abre();
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("recomendaciones-paciente"));
    }
};

QTEST_MAIN(TestFrmRecomendacionesSel)
#include "tst_frmrecomendacionessel.moc"
