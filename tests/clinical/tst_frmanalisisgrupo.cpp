// The analysis group catalogue: a member of the record-maintenance pattern with the order
// proposed with the code, a count shown at load and by the filter only, and its listing.
#include "clinical/frmanalisisgrupo.h"
#include "tests/clinical/clinica_prueba.h"
#include "tests/common/abm_prueba.h"

#include "core/base/mensajes.h"
#include "core/reports/informes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;

namespace {

// Reads one column of the stored row with key id, so a check sees what the database holds and not
// what the form shows.
QVariant Columna(int id, const char* columna) {
    return AbmPrueba::Columna(QStringLiteral("nAnalisisLaboratorioGrupo"), QStringLiteral("IdGrupo"), id,
                              QString::fromLatin1(columna));
}

// Counts every row of the table, the reserved row 0 included: the five groups of init give 6, not
// 5.
int Grupos() {
    return AbmPrueba::Cuenta(QStringLiteral("nAnalisisLaboratorioGrupo"));
}

} // namespace

// Qt Test runs init before and cleanup after each data row, so every case starts from the same
// five groups whatever the one before it saved or deleted. Only the private slots run as tests;
// the helpers above them are plain members, and a slot ending in _data fills the table for its
// namesake.
class TestFrmAnalisisGrupo : public QObject, public AbmPrueba::Escenario<frmAnalisisGrupo> {
    Q_OBJECT
    QString Box(int i) { return AbmPrueba::Caja(f, i); }
    void Pulsa(const char* boton) { Prueba::Pulsa(f, QString::fromLatin1(boton)); }
    QLineEdit* Filtro() { return f->findChild<QLineEdit*>(QStringLiteral("txtfiltro")); }
    QStringList Nombres() { return Listados(QStringLiteral("Descripcion")); }
    void Carga(const char* codigo) { AbmPrueba::CargaCodigo(f, QString::fromLatin1(codigo)); }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // Runs before every case. The analyses go before the groups because they point to them through
    // IdGrupo. The titles set here are the ones that later checks expect in message boxes and in
    // the printed listing.
    void init() {
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        TituloInformes = QStringLiteral("Consultorio Nutricional Centro");
        Ejecuta(QStringLiteral("DELETE FROM nAnalisisLaboratorio"));
        // Row 0 stays: it is the reserved row that neither the grid nor the listing may show.
        Ejecuta(QStringLiteral("DELETE FROM nAnalisisLaboratorioGrupo WHERE IdGrupo <> 0"));
        // Orden differs from the key on purpose: sorted by it, the keys come out as 2, 1, 4, 3, 5,
        // so a list sorted by key would fail. The doubled apostrophe stores "Hormonas d'Ana",
        // which puts a quote into the data that the form reads.
        Ejecuta(QStringLiteral("INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES "
                               "(1, 'Hematología', 2), (2, 'Química clínica', 1), (3, 'Lípidos', 4), "
                               "(4, 'Hormonas d''Ana', 3), (5, 'Orina', 5)"));
    }
    void cleanup() { CierraCaso(); }

    void carga() {
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Grupos de Analisis de Laboratorio."));
        QCOMPARE(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Grupo de Analisis"));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
                 QStringLiteral(" Que el campo Descripción contenga:"));
        // By order, never the reserved row; the count from the start.
        QCOMPARE(Nombres(),
                 (QStringList{"Química clínica", "Hematología", "Hormonas d'Ana", "Lípidos", "Orina"}));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("5"));
        // isVisibleTo asks whether the button would show with its window, so the answer depends on
        // the button's own state and not on whether the window is on screen.
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("cmdVisualiza"))->isVisibleTo(f));
        // The helper returns a text that tells what is wrong with the layout; an empty one means
        // that nothing was found, and the text serves as the failure message.
        const QString falla = Prueba::FallaDisposicion(f);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
    }

    // "&Nuevo" proposes the code and the same number as the order; a code typed over it
    // keeps the order proposed.
    void nuevoPropone_data() {
        QTest::addColumn<bool>("vacia");
        QTest::addColumn<QString>("codigo"); // typed over the proposal; empty: kept
        QTest::addColumn<QString>("propuesto");
        QTest::addColumn<int>("guardado");
        // With row 0 alone the proposal is 1; with keys 0 to 5 stored it is 6.
        QTest::newRow("solo la fila reservada") << true << ""
                                                << "1" << 1;
        QTest::newRow("con cinco grupos") << false << ""
                                          << "6" << 6;
        // The typed 9 becomes the key while Orden keeps the proposed 6. This is the one row where
        // the two differ, so it shows that the order does not follow the code box.
        QTest::newRow("código cambiado") << false << "9"
                                         << "6" << 9;
    }
    void nuevoPropone() {
        QFETCH(bool, vacia);
        QFETCH(QString, codigo);
        QFETCH(QString, propuesto);
        QFETCH(int, guardado);
        // The rows must go before the window opens and "&Nuevo" works out its proposal.
        if (vacia) Ejecuta(QStringLiteral("DELETE FROM nAnalisisLaboratorioGrupo WHERE IdGrupo <> 0"));
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(Box(0), propuesto);
        QCOMPARE(Box(2), propuesto);
        // The focus lands on the description, the one of the three boxes that the proposals leave
        // to be filled.
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("txtFields_1")));
        if (!codigo.isEmpty()) AbmPrueba::Escribe(f, 0, codigo);
        AbmPrueba::Escribe(f, 1, QStringLiteral("Serología"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Columna(guardado, "Descripcion").toString(), QStringLiteral("Serología"));
        // Compared with the proposal and not with the saved key: for the changed code that is 6
        // against 9.
        QCOMPARE(Columna(guardado, "Orden").toInt(), propuesto.toInt());
    }

    // The checks at save, with their exact blanks; the order box takes whole numbers only
    // and an emptied one stores none.
    void validaciones_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        // Key 3 belongs to "Lípidos". The message carries two blanks before the number, and the
        // comparison is exact.
        QTest::newRow("código tomado") << "3"
                                       << "Otro"
                                       << "6"
                                       << "El Codigo  3 ya existe."
                                       << "Error";
        QTest::newRow("sin código") << ""
                                    << "Otro"
                                    << "6"
                                    << "Ingrese Codigo . "
                                    << "Error";
        // Two blanks count as no description, so the check must look at the trimmed text.
        QTest::newRow("sin descripción") << "6"
                                         << "  "
                                         << "6"
                                         << "Ingrese Descripción. "
                                         << "Error";
        // This refusal carries the title set in init, where the checks of code and description use
        // "Error".
        QTest::newRow("orden con letras") << "6"
                                          << "Otro"
                                          << "ab"
                                          << "El valor debe ser un número"
                                          << "Consultorio";
        // A decimal is refused outright, neither rounded nor cut to 2.
        QTest::newRow("orden con decimales") << "6"
                                             << "Otro"
                                             << "2,5"
                                             << "El valor debe ser un número"
                                             << "Consultorio";
    }
    // Each row has one bad value among good ones, so the single expected message can only come
    // from that value. The whole list of messages is compared, which also rules out a second box
    // or a success notice.
    void validaciones() {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, orden);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        Abre();
        Pulsa("cmdAgregar");
        AbmPrueba::Escribe(f, 0, codigo);
        AbmPrueba::Escribe(f, 1, descripcion);
        AbmPrueba::Escribe(f, 2, orden);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, titulo);
        // A refused save stays in adding mode with the description as typed, even when that is two
        // blanks, and the table still holds its 6 rows.
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Box(1), descripcion);
        QCOMPARE(Grupos(), 6);
    }

    // An emptied order means two things: when adding it stores null, when editing it leaves the
    // stored number alone. The new group takes the proposed key 6, which is how it is found
    // afterwards.
    void ordenVacio() {
        Abre();
        Pulsa("cmdAgregar");
        AbmPrueba::Escribe(f, 1, QStringLiteral("Sin orden"));
        AbmPrueba::Escribe(f, 2, QString());
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QVERIFY(Columna(6, "Orden").isNull());
        // Listed where the database puts empty values in ascending order: first.
        QCOMPARE(Nombres().first(), QStringLiteral("Sin orden"));
        // Emptying the order while editing keeps the stored one.
        Carga("5");
        Pulsa("cmdModificar");
        AbmPrueba::Escribe(f, 2, QString());
        Pulsa("cmdAceptar");
        QCOMPARE(Columna(5, "Orden").toInt(), 5);
    }

    // The count label shows the load's count until the filter changes.
    void contador() {
        // The record count goes 5, 6, 5 as a group is added and deleted, while the label stays at
        // 5. The check after the addition is the one that tells them apart, 6 against 5.
        Abre();
        Pulsa("cmdAgregar");
        AbmPrueba::Escribe(f, 1, QStringLiteral("Serología"));
        Pulsa("cmdAceptar");
        QCOMPARE(f->Lista()->RecordCount(), 6);
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("5"));
        Carga("6");
        Pulsa("cmdEliminar");
        QCOMPARE(f->Lista()->RecordCount(), 5);
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("5"));
        // The match starts at the beginning of the name and ignores case: "h" finds keys 1 and 4,
        // listed by their orders 2 and 3. This change also brings the label up to date, to 2.
        Filtro()->setText(QStringLiteral("h"));
        QCOMPARE(Nombres(), (QStringList{"Hematología", "Hormonas d'Ana"}));
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("2"));
    }

    // While adding or editing the filter cannot be used.
    void filtroEnEdicion() {
        // Both ways into editing are tried, "&Nuevo" and "&Editar". The final save, with nothing
        // changed, shows that the frame is given back once editing ends.
        Abre();
        auto* marco = f->findChild<QWidget*>(QStringLiteral("Frame3"));
        QVERIFY(marco->isEnabled());
        Pulsa("cmdAgregar");
        QVERIFY(!marco->isEnabled());
        Pulsa("cmdCancelar");
        Carga("2");
        Pulsa("cmdModificar");
        QVERIFY(!marco->isEnabled());
        Pulsa("cmdAceptar");
        QVERIFY(marco->isEnabled());
    }

    // A group that analyses name stays; a free one goes after its question.
    void eliminar_data() {
        QTest::addColumn<bool>("enUso");
        QTest::newRow("con análisis") << true;
        QTest::newRow("libre") << false;
    }
    // A group in use is refused before any question, so there is one message and the 6 rows
    // remain. For a free one the question comes first and the success notice last, and 5 rows are
    // left.
    void eliminar() {
        QFETCH(bool, enUso);
        // The analysis is stored with Activo 'N', so even an inactive one keeps its group from
        // being deleted.
        if (enUso)
            Ejecuta(
                QStringLiteral("INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, "
                               "Activo) VALUES (1, 'Colesterol total', 3, 1, 'N')"));
        Abre();
        Carga("3");
        Pulsa("cmdEliminar");
        if (enUso) {
            QCOMPARE(msg->Textos(),
                     QStringList{QStringLiteral("No se puede eliminar: el registro está en uso.")});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
            QCOMPARE(Grupos(), 6);
        } else {
            QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar el Grupo Lípidos ?"));
            // The style is a sum of flags, the buttons plus the icon, so both are checked by one
            // number.
            QCOMPARE(msg->vistos.first().estilo, Msg::vbYesNo + Msg::vbQuestion);
            QCOMPARE(msg->vistos.first().titulo, QStringLiteral("Consultorio"));
            QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
            QCOMPARE(Grupos(), 5);
        }
    }

    // The listing takes the groups whose name contains the filter (the list: begins with).
    void imprime_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("estan");
        QTest::addColumn<QStringList>("faltan");
        QTest::newRow("todos") << "" << QStringList{"Química clínica", "Orina", "Hormonas d'Ana"}
                               << QStringList();
        // "ía" stands at the end of "Hematología" and begins no name, so only a search inside the
        // name can print it.
        QTest::newRow("contiene") << "ía" << QStringList{"Hematología"} << QStringList{"Orina", "Lípidos"};
        // The quote is part of the search text and must reach the query as a plain character, not
        // as the end of a string.
        QTest::newRow("apóstrofo") << "'" << QStringList{"Hormonas d'Ana"} << QStringList{"Orina"};
    }
    void imprime() {
        QFETCH(QString, filtro);
        QFETCH(QStringList, estan);
        QFETCH(QStringList, faltan);
        // Row 0 gets a name that can be searched for; each case then expects that name not to be
        // in the print, with or without a filter.
        Ejecuta(QStringLiteral(
            "UPDATE nAnalisisLaboratorioGrupo SET Descripcion = 'Reservado' WHERE IdGrupo = 0"));
        faltan << QStringLiteral("Reservado");
        QTemporaryDir pdf;
        // The folder has to be set before printing, as the text is read back from the report made
        // there. QTemporaryDir deletes it when the test function ends.
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        Abre();
        Filtro()->setText(filtro);
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto =
            Prueba::TextoInformeUnico(QStringLiteral("AnalisisLaboratorioGrupo.rpt"),
                                      QStringLiteral("Listado de Grupos de Analisis de Laboratorio."));
        QVERIFY2(texto.contains(QStringLiteral("Listado de Grupos de Analisis de Laboratorio.")),
                 qPrintable(texto));
        QVERIFY(texto.contains(TituloInformes));
        for (const QString& e : estan)
            QVERIFY2(texto.contains(e), qPrintable(e + QStringLiteral(" en ") + texto));
        for (const QString& e : faltan)
            QVERIFY2(!texto.contains(e), qPrintable(e));
    }
};

// Generates main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestFrmAnalisisGrupo)
#include "tst_frmanalisisgrupo.moc"
