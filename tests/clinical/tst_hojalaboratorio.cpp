// The clinical history's laboratory section, offscreen: the results grid, its in-cell
// editor and marks, saving and loading sheets, deleting and printing them.
#include "clinical/frmpersonasap.h"
#include "tests/clinical/clinica_prueba.h"
#include "tests/common/abm_prueba.h"

#include "core/base/mensajes.h"
#include "core/reports/informes.h"
#include "core/screens/flexgrid.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;

namespace {

// Key of the patient whose history is open in these cases. Sheets stored under another key, such
// as 50, must stay out of what they show.
constexpr qlonglong Pac = 40;
// Red marks a result outside its range, orange one that sits exactly on a bound, and white one
// with no mark.
const QColor Rojo(0xFF, 0x80, 0x80), Naranja(0xFF, 0xC0, 0x80), Blanco(0xFF, 0xFF, 0xFF);

// Rows of the fixture's sheet.
enum Fila { Quimica = 1, Glucosa, Colesterol, Hemograma, Hemoglobina, Plaquetas, Ferritina };

// Reads one column of a stored sheet straight from the table, so a check sees what was saved and
// not what the screen still shows.
QVariant Cabecera(int id, const char* columna) {
    return AbmPrueba::Columna(QStringLiteral("nHistoriaLaboratorio"), QStringLiteral("IdRegistro"), id,
                              QString::fromLatin1(columna));
}

} // namespace

// Drives the real form with clicks and keys, then compares the grid, the messages raised and the
// stored rows. Rows given to the grid helpers count the title row as 0, so the first group header
// is row 1; the Qt model underneath has no title row and is one lower. ClicHoja, for the list of
// sheets, counts from 0.
class TestHojaLaboratorio : public QObject, AbmPrueba::Escenario<frmPersonasAP> {
    Q_OBJECT

    FlexGrid* G() { return W<FlexGrid>("FlexAnalisis"); }
    // One text box serves as editor for every result; it is moved over the cell being edited, so
    // its visibility tells whether an edit is open.
    QLineEdit* Txt() { return W<QLineEdit>("txt"); }
    // Handles both kinds of text box the form uses. Any other widget gives a marker text, so a
    // wrong name fails a comparison even where an empty string was expected.
    QString Texto(const char* nombre) {
        QWidget* w = W(nombre);
        if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
        return QStringLiteral("<sin texto>");
    }
    bool Editando() { return Txt()->isVisible(); }

    // The history open on its laboratory section, active so that focus moves count.
    void AbreLaboratorio() {
        Abre();
        f->activateWindow();
        // Several rules hang on the editor losing focus, and Qt delivers focus changes only within
        // an active window, so the helper waits for that before choosing the section.
        QVERIFY(QTest::qWaitForWindowActive(f));
        W<QRadioButton>("Opt3")->click();
    }
    void ClicCelda(int fila, int columna) {
        // Converts from grid rows to model rows: Glucosa is grid row 2 and model row 1. An invalid
        // rectangle would mean a cell that does not exist or is hidden, and the click would land
        // somewhere else.
        const QRect r = G()->visualRect(G()->model()->index(fila - 1, columna));
        QVERIFY(r.isValid());
        // The rectangle is in viewport coordinates, and item views take their mouse events through
        // the viewport, so the click goes there and not to the grid itself.
        QTest::mouseClick(G()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The editor opened on a result, its text replaced.
    void Escribe(int fila, const QString& texto) {
        // Needs edit mode, since a click opens no editor while browsing. Called with an empty text
        // it leaves the box blank, which the key cases use to test an emptied result.
        ClicCelda(fila, Laboratorio::ColValor);
        QVERIFY(Editando());
        Txt()->clear();
        Prueba::Teclea(Txt(), texto);
    }
    // Sends the key to the editor, which commits and moves on to another row. Typing into Txt()
    // right afterwards therefore fills the next result, not the one just entered.
    void Enter() { QTest::keyClick(Txt(), Qt::Key_Return); }
    QString Valor(int fila) { return G()->TextMatrix(fila, Laboratorio::ColValor); }
    QString Marca(int fila) { return G()->TextMatrix(fila, Laboratorio::ColMarcado); }
    QColor Fondo(int fila) { return G()->Fondo(fila, Laboratorio::ColValor); }
    QStringList Descripciones() {
        QStringList r;
        for (int i = 1; i < G()->Rows(); ++i)
            r << G()->TextMatrix(i, Laboratorio::ColDescripcion);
        return r;
    }
    QTableView* DG2() { return W<QTableView>("DG2"); }
    void ClicHoja(int fila) {
        // Takes the column displayed first, whatever its number in the model, so the click does
        // not depend on how the columns are ordered there.
        const int c = f->findChild<QTableView*>("DG2")->horizontalHeader()->logicalIndex(0);
        const QRect r = DG2()->visualRect(DG2()->model()->index(fila, c));
        QTest::mouseClick(DG2()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Counts the sheets of all patients, so it also notices a stray row saved under the wrong one.
    int Hojas() { return AbmPrueba::Cuenta(QStringLiteral("nHistoriaLaboratorio")); }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        // Set before the form opens. This locale writes decimals with a comma, which is why the
        // cases expect texts such as "13,5"; a case that needs another locale sets it again before
        // opening.
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        TituloInformes = QStringLiteral("Consultorio Nutricional Centro");
        Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion) VALUES (1, 'Rosario')"));
        Ejecuta(QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion) VALUES (1, 'OSDE')"));
        Catalogo();
        // The shipped catalogue only where a case says so.
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("catalogoEntregadoCabe"))
            CatalogoLaboratorio();
        Paciente(Pac, QStringLiteral("GOMEZ ANA"));
        Usuario(3, QStringLiteral("Dra. Paula Ríos"));
        Usuario(4, QStringLiteral("Lic. Juan Paz"));
        // Saving writes this user into the sheet as both IdProfesional and IdUsuario, so a case
        // that changes it midway can see who saved last.
        IdUsuarioActual = 3;
        IdPadronActual = QString::number(Pac);
    }
    // Qt Test runs this after failed cases too, so a forced failure cannot leak into the next one.
    // It also runs after cases that set none, so removing a failure that is not there must do no
    // harm.
    void cleanup() {
        CierraCaso();
        QuitaFallaForzada();
    }

    // Every active analysis under its group's header, groups and analyses by their order.
    void hojaEnBlanco() {
        AbreLaboratorio();
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(W("Frame3")->isVisibleTo(f) && G()->isVisibleTo(f) && DG2()->isVisibleTo(f));
        QVERIFY(!W("Frame2")->isVisibleTo(f) && !W("DG1")->isVisibleTo(f));
        QCOMPARE(Descripciones(), (QStringList{"Química", "Glucosa", "Colesterol", "Hemograma", "Hemoglobina",
                                               "Plaquetas", "Ferritina"}));
        // Only analyses are listed, as group headers hold no result. The empty mark means not
        // classified yet; the first commit turns it into "N" or "S".
        for (int fila : {Glucosa, Colesterol, Hemoglobina, Plaquetas, Ferritina}) {
            QCOMPARE(Valor(fila), QStringLiteral("0"));
            QCOMPARE(Marca(fila), QString());
            QCOMPARE(G()->rowHeight(fila - 1), G()->rowHeight(Glucosa - 1));
        }
        QCOMPARE(G()->TextMatrix(Glucosa, Laboratorio::ColUnidad), QStringLiteral("mg/dL"));
        QCOMPARE(G()->TextMatrix(Glucosa, Laboratorio::ColReferencia), QStringLiteral("70 a 110"));
        // A missing lower bound stays an empty text and is not shown as 0, which keeps "no limit"
        // apart from a limit of 0.
        QCOMPARE(G()->TextMatrix(Colesterol, Laboratorio::ColDesde), QString());
        QCOMPARE(G()->TextMatrix(Colesterol, Laboratorio::ColHasta), QStringLiteral("200"));
        // A header: one merged, bold white cell on its colour across the shown columns.
        for (int fila : {Quimica, Hemograma}) {
            // The span is five columns although only four have a visible title, so it also runs
            // over a hidden one; counting just the visible columns would cut the header short.
            QCOMPARE(G()->columnSpan(fila - 1, Laboratorio::ColDescripcion), 5);
            // Row and Col with an argument move the current cell, and the Cell... calls that
            // follow read whichever cell is current, so both must be set first.
            G()->Row(fila);
            G()->Col(Laboratorio::ColDescripcion);
            QVERIFY(G()->CellFontBold());
            QCOMPARE(G()->CellForeColor(), Blanco);
            QCOMPARE(G()->CellBackColor(), QColor(0x53, 0x87, 0xA6));
            QCOMPARE(G()->rowHeight(fila - 1), 19);
        }
        QStringList titulos;
        for (int c = 0; c < Laboratorio::Columnas; ++c)
            if (G()->ColWidth(c) > 0) titulos << G()->TextMatrix(0, c);
        // Hidden columns have width 0 and are filtered out above, so this checks which columns are
        // shown, in what order and under which titles.
        QCOMPARE(titulos, (QStringList{"Descripción", "Valor", "Unidad", "Valores Normales"}));
        QCOMPARE(W<QLabel>("lblFuera")->text(), QStringLiteral("Fuera del valor normal."));
        QCOMPARE(W<QLabel>("lblLimite")->text(), QStringLiteral("Al límite del valor normal."));
        QCOMPARE(W<QLabel>("shpFuera")->palette().color(QPalette::Window), Rojo);
        QCOMPARE(W<QLabel>("shpLimite")->palette().color(QPalette::Window), Naranja);
        QCOMPARE(W<QLabel>("lblAnormales")->text(), QStringLiteral("Valores fuera de los límites normales"));
        // The frame is for edit mode; the grid beside it is not disabled with it.
        QVERIFY(!W("Frame3")->isEnabled() && G()->isEnabled());
        // The expected heading ends in a blank, which is part of the comparison. The column is
        // looked up by its displayed position, third from the left.
        QCOMPARE(DG2()
                     ->model()
                     ->headerData(f->findChild<QTableView*>("DG2")->horizontalHeader()->logicalIndex(2),
                                  Qt::Horizontal)
                     .toString(),
                 QStringLiteral("Valores fuera de los límites "));
        // FallaDisposicion gives an empty text when the layout holds; otherwise its text is shown
        // after the frame's name, so the failing frame can be told from the others.
        for (const char* marco : {"Frame3", "Laboratorio", "PanelBotones"}) {
            const QString falla = Prueba::FallaDisposicion(W(marco));
            QVERIFY2(falla.isEmpty(), qPrintable(QString::fromLatin1(marco) + QStringLiteral(": ") + falla));
        }
    }

    // The shipped analyses fit their cells in the screens' font: names, units and normal
    // values whole.
    void catalogoEntregadoCabe() {
        AbreLaboratorio();
        // The fixture's sheet has only seven rows plus the title, so more than 40 shows that the
        // shipped catalogue is the one being measured.
        QVERIFY(G()->Rows() > 40);
        QFont fuente(QStringLiteral("Liberation Sans"));
        fuente.setPointSizeF(8.25);
        const QFontMetrics fm(fuente);
        for (int fila = 1; fila < G()->Rows(); ++fila) {
            // Rows without an Id are group headers. Their caption runs across merged columns, so
            // the width of a single column does not bind it.
            if (G()->TextMatrix(fila, Laboratorio::ColId).isEmpty()) continue;
            for (int c : {int(Laboratorio::ColDescripcion), int(Laboratorio::ColUnidad),
                          int(Laboratorio::ColReferencia)}) {
                const QString t = G()->TextMatrix(fila, c);
                // Six pixels are kept for the cell's margins: in a column 100 pixels wide, a text
                // may take up to 94.
                QVERIFY2(fm.horizontalAdvance(t) + 6 <= G()->columnWidth(c), qPrintable(t));
            }
        }
    }

    // With no active analysis the header row and an empty row stay, and take no editor.
    void sinAnalisis() {
        Ejecuta(QStringLiteral("UPDATE nAnalisisLaboratorio SET Activo = 'N'"));
        AbreLaboratorio();
        // The two rows are the titles and one empty row, so row 1 can still be clicked below.
        QCOMPARE(G()->Rows(), 2);
        // Edit mode is switched on first, so the missing editor is due to the empty row and not to
        // browsing.
        Pulsa("cmdAgregar");
        ClicCelda(1, Laboratorio::ColValor);
        QVERIFY(!Editando());
    }

    // The editor opens on a result in edit mode only, over its cell, with its text selected.
    void abreElEditor() {
        AbreLaboratorio();
        ClicCelda(Glucosa, Laboratorio::ColValor);
        QVERIFY(!Editando());
        Pulsa("cmdAgregar");
        // No sheet is stored yet, so the new one is offered key 1.
        QCOMPARE(Texto("txtId"), QStringLiteral("1"));
        QCOMPARE(f->focusWidget(), W("DT2"));
        ClicCelda(Glucosa, Laboratorio::ColDescripcion);
        QVERIFY(!Editando());
        // This cell lies within the group header's merged area, so the click lands on the header,
        // which must not open an editor either.
        ClicCelda(Quimica, Laboratorio::ColUnidad);
        QVERIFY(!Editando());
        ClicCelda(Glucosa, Laboratorio::ColUnidad);
        QVERIFY(!Editando());
        ClicCelda(Hemoglobina, Laboratorio::ColValor);
        QVERIFY(Editando());
        QCOMPARE(Txt()->geometry(), G()->CellRect());
        QCOMPARE(Txt()->text(), QStringLiteral("0"));
        // QTRY_COMPARE keeps processing events until the selection appears, so the check holds
        // even if the text is selected after the click has returned. With it selected, typing
        // replaces the old result.
        QTRY_COMPARE(Txt()->selectedText(), QStringLiteral("0"));
        // The mask drops the vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(Txt()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(Txt()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(Txt()->font(), G()->font());
    }

    // Up, Down and Enter commit and walk the analyses, never onto a header.
    void teclas_data() {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("hasta");
        // The only row above Glucosa is the header in row 1. With no analysis beyond it, the
        // editor stays in row 2.
        QTest::newRow("arriba en el primer análisis") << int(Glucosa) << int(Qt::Key_Up) << int(Glucosa);
        // From row 5 the row above is the header in row 4, so the move goes on to row 3. The next
        // case makes the same jump downwards, from 3 to 5.
        QTest::newRow("arriba sobre una cabecera") << int(Hemoglobina) << int(Qt::Key_Up) << int(Colesterol);
        QTest::newRow("abajo sobre una cabecera") << int(Colesterol) << int(Qt::Key_Down) << int(Hemoglobina);
        QTest::newRow("abajo en el último") << int(Ferritina) << int(Qt::Key_Down) << int(Ferritina);
        QTest::newRow("enter baja") << int(Glucosa) << int(Qt::Key_Return) << int(Colesterol);
        // Down stays on the last row, but Enter has nowhere lower to go and steps back from row 7
        // to row 6.
        QTest::newRow("enter en el último sube") << int(Ferritina) << int(Qt::Key_Return) << int(Plaquetas);
    }
    void teclas() {
        QFETCH(int, desde);
        QFETCH(int, tecla);
        QFETCH(int, hasta);
        AbreLaboratorio();
        Pulsa("cmdAgregar");
        // The empty text leaves the box blank, so every key is tested on an emptied result. "N"
        // below, where a fresh sheet has an empty mark, shows that the row was really committed,
        // even where the editor stays on it.
        Escribe(desde, QString());
        QTest::keyClick(Txt(), Qt::Key(tecla));
        // The emptied result went in as "0", classified; the editor stands on the new row.
        QCOMPARE(Valor(desde), QStringLiteral("0"));
        QCOMPARE(Marca(desde), QStringLiteral("N"));
        QVERIFY(Editando());
        QCOMPARE(G()->Row(), hasta);
        QCOMPARE(Txt()->geometry(), G()->CellRect());
        QVERIFY(msg->vistos.isEmpty());
    }

    // Each commit marks its row against the range.
    void marcas_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QColor>("fondo");
        QTest::addColumn<QString>("marca");
        QTest::newRow("en el mínimo") << int(Glucosa) << "70" << Naranja << "S";
        // Glucosa runs from 70 to 110: 70 sits on the bound and is orange, 69,5 is half a unit
        // below and red, 90 lies inside and is white. Both colours carry the mark "S".
        QTest::newRow("debajo") << int(Glucosa) << "69,5" << Rojo << "S";
        QTest::newRow("dentro") << int(Glucosa) << "90" << Blanco << "N";
        QTest::newRow("solo máximo, en él") << int(Colesterol) << "200" << Naranja << "S";
        QTest::newRow("solo máximo, encima") << int(Colesterol) << "201" << Rojo << "S";
        // Colesterol has only an upper bound of 200. Twelve is white because the empty lower bound
        // is not taken as a limit.
        QTest::newRow("solo máximo, debajo") << int(Colesterol) << "12" << Blanco << "N";
        QTest::newRow("sin límites") << int(Plaquetas) << "999999" << Blanco << "N";
        // Ferritina has a minimum of 30 and a maximum of 0. Thirty is above that maximum but comes
        // out orange, so being on a bound counts before being outside; 31 is on neither bound and
        // turns red.
        QTest::newRow("máximo 0, en el mínimo") << int(Ferritina) << "30" << Naranja << "S";
        QTest::newRow("máximo 0, encima del mínimo") << int(Ferritina) << "31" << Rojo << "S";
        QTest::newRow("medio, con punto") << int(Hemoglobina) << "0.5" << Rojo << "S";
    }
    void marcas() {
        QFETCH(int, fila);
        QFETCH(QString, texto);
        QFETCH(QColor, fondo);
        QFETCH(QString, marca);
        AbreLaboratorio();
        Pulsa("cmdAgregar");
        Escribe(fila, texto);
        Enter();
        // The cell shows the locale's decimal mark, so a typed "0.5" is expected as "0,5".
        QCOMPARE(Valor(fila), QString(texto).replace(QLatin1Char('.'), QLatin1Char(',')));
        QCOMPARE(Fondo(fila), fondo);
        QCOMPARE(Marca(fila), marca);
        // Back to 0, the mark goes.
        Escribe(fila, QStringLiteral("0"));
        Enter();
        // Zero stands for no result and is left unmarked, although it is below Glucosa's minimum
        // of 70 and equal to Ferritina's maximum of 0.
        QCOMPARE(Fondo(fila), Blanco);
        QCOMPARE(Marca(fila), QStringLiteral("N"));
    }

    // A text that is not one number is refused at its commit, and the editor stays with it.
    void valorQueNoEsNumero_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("enter") << "enter";
        QTest::newRow("otra celda") << "celda";
        QTest::newRow("aceptar") << "aceptar";
    }
    void valorQueNoEsNumero() {
        QFETCH(QString, como);
        AbreLaboratorio();
        Pulsa("cmdAgregar");
        Escribe(Glucosa, QStringLiteral("1.2.3"));
        // Each dot turns into a comma as it is typed. Two commas make no number, yet the text
        // stays in the box until something tries to commit it.
        QCOMPARE(Txt()->text(), QStringLiteral("1,2,3"));
        if (como == QLatin1String("enter"))
            Enter();
        else if (como == QLatin1String("celda"))
            ClicCelda(Hemoglobina, Laboratorio::ColValor);
        else
            Pulsa("cmdAceptar");
        // Exactly one message is expected on all three paths. A click or the accept button may
        // also take the focus from the editor, and that must not report the same text twice.
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("El valor debe ser un número")});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Atención"));
        QVERIFY(Editando());
        // The refused commit also stops what came with it: the editor does not move to the clicked
        // cell, the cell keeps its old 0 and no sheet is saved.
        QCOMPARE(G()->Row(), int(Glucosa));
        QCOMPARE(Txt()->text(), QStringLiteral("1,2,3"));
        QCOMPARE(Valor(Glucosa), QStringLiteral("0"));
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Hojas(), 0);
        // Mended, it goes in.
        Txt()->clear();
        Prueba::Teclea(Txt(), QStringLiteral("120"));
        Enter();
        QCOMPARE(Valor(Glucosa), QStringLiteral("120"));
        // Letters never reach the box.
        Prueba::Teclea(Txt(), QStringLiteral("x"));
        // The second message comes from the letter just typed; the first was the refused "1,2,3",
        // and the corrected 120 added none.
        QCOMPARE(msg->vistos.size(), 2);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Atención"));
    }

    // A result left by a click on another result goes into its cell first; one left for
    // another control becomes "0" when emptied.
    void otrasConfirmaciones() {
        AbreLaboratorio();
        Pulsa("cmdAgregar");
        Escribe(Glucosa, QStringLiteral("150"));
        ClicCelda(Hemoglobina, Laboratorio::ColValor);
        QCOMPARE(Valor(Glucosa), QStringLiteral("150"));
        QCOMPARE(Fondo(Glucosa), Rojo);
        QVERIFY(Editando());
        QCOMPARE(G()->Row(), int(Hemoglobina));
        Txt()->clear();
        // Moving the focus away fills the emptied box with "0" but leaves the editor open, unlike
        // the click on a description further down.
        W("txtObservaciones")->setFocus();
        QCOMPARE(Txt()->text(), QStringLiteral("0"));
        QCOMPARE(Valor(Hemoglobina), QStringLiteral("0"));
        QVERIFY(Editando());
        // A click on a description commits and closes it.
        Escribe(Ferritina, QStringLiteral("29"));
        ClicCelda(Plaquetas, Laboratorio::ColDescripcion);
        QVERIFY(!Editando());
        QCOMPARE(Fondo(Ferritina), Rojo);
    }

    // Changing section hides the editor without committing it.
    void cambioDeSeccion() {
        AbreLaboratorio();
        Pulsa("cmdAgregar");
        Escribe(Glucosa, QStringLiteral("50"));
        W<QRadioButton>("Opt2")->click();
        // isVisibleTo(f) asks about the box within the form, so the check does not depend on the
        // window itself being on screen.
        QVERIFY(!Txt()->isVisibleTo(f));
        W<QRadioButton>("Opt3")->click();
        // The 50 typed before the change is gone, and coming back starts in browse mode: leaving
        // the section also ends the entry.
        QCOMPARE(Valor(Glucosa), QStringLiteral("0"));
        QVERIFY(!f->EstaAgregando());
    }

    // A blank sheet saved at once: a 0 for every listed analysis and no marked text.
    void guardaHojaEnBlanco() {
        AbreLaboratorio();
        Pulsa("cmdAgregar");
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        // Each entry is the analysis Id and its result. The group headers store nothing, so seven
        // grid rows give five results.
        QCOMPARE(ResultadosGuardados(1), (QStringList{"10:0", "11:0", "20:0", "21:0", "22:0"}));
        // Zeros do not count as abnormal, even for Glucosa with its minimum of 70, so the summary
        // stays empty.
        QCOMPARE(Cabecera(1, "ValoresAnormales").toString(), QString());
        QCOMPARE(Cabecera(1, "Descripcion").toString(), QString());
        QCOMPARE(Cabecera(1, "Tabla").toString(), QStringLiteral("nLabo"));
    }

    // A sheet saved, loaded, marked again by a changed bound while its stored text stays,
    // and saved again by another user.
    void guardaRecargaYVuelveAGuardar() {
        AbreLaboratorio();
        Pulsa("cmdAgregar");
        W<QDateEdit>("DT2")->setDate(QDate(2024, 6, 3));
        // The apostrophe is there on purpose: it is stored as a blank, so "d'12" comes back as "d
        // 12" below.
        W<QPlainTextEdit>("txtObservaciones")->setPlainText(QStringLiteral("en ayunas d'12 horas"));
        Escribe(Glucosa, QStringLiteral("126"));
        Enter();
        // Enter has already moved the editor to Colesterol, so this 200 goes into row 3 without
        // another click.
        Prueba::Teclea(Txt(), QStringLiteral("200"));
        Enter();
        // Typed and saved without leaving the editor.
        Escribe(Hemoglobina, QStringLiteral("13,5"));
        // Accepting must commit the open editor before it writes. Otherwise Hemoglobina would be
        // stored as 0 and not as the 13.5 checked below.
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        // The summary joins name, value and unit of each marked result in grid order, with the
        // separator after the last one too. Colesterol is in it at exactly 200, so results on a
        // bound are listed as well; 13,5 is within range and left out.
        const QString anormales = QStringLiteral("Glucosa: 126 mg/dL - Colesterol: 200 mg/dL - ");
        QCOMPARE(Cabecera(1, "ValoresAnormales").toString(), anormales);
        QCOMPARE(Cabecera(1, "IdProfesional").toInt(), 3);
        QCOMPARE(Cabecera(1, "IdUsuario").toInt(), 3);
        QCOMPARE(Cabecera(1, "IdPadron").toString(), QStringLiteral("40"));
        QCOMPARE(ComoFecha(Cabecera(1, "Fecha")), QDate(2024, 6, 3));
        QCOMPARE(Cabecera(1, "Descripcion").toString(), QStringLiteral("en ayunas d 12 horas"));
        // Results are stored with a dot whatever the locale shows: "13,5" on screen is 13.5 in the
        // table.
        QCOMPARE(ResultadosGuardados(1), (QStringList{"10:126", "11:200", "20:13.5", "21:0", "22:0"}));
        // Browse mode with a blank sheet; the list shows the sheet by its user.
        QVERIFY(!f->EstaAgregando() && !Activo("cmdAceptar"));
        QCOMPARE(Valor(Glucosa), QStringLiteral("0"));
        QCOMPARE(Texto("txtAnormales"), QString());
        QCOMPARE(DG2()->model()->rowCount(), 1);
        // The second displayed column holds the name of the user who saved the sheet, not the
        // number.
        QCOMPARE(f->findChild<QTableView*>("DG2")
                     ->model()
                     ->index(0, DG2()->horizontalHeader()->logicalIndex(1))
                     .data()
                     .toString(),
                 QStringLiteral("Dra. Paula Ríos"));

        // Loading by a click rebuilds the colours from the stored numbers, as the save does not
        // keep them with the results.
        ClicHoja(0);
        QCOMPARE(Texto("txtId"), QStringLiteral("1"));
        QCOMPARE(Valor(Glucosa), QStringLiteral("126"));
        QCOMPARE(Valor(Hemoglobina), QStringLiteral("13,5"));
        QCOMPARE(Fondo(Glucosa), Rojo);
        QCOMPARE(Fondo(Colesterol), Naranja);
        QCOMPARE(Texto("txtAnormales"), anormales);
        QCOMPARE(Texto("txtObservaciones"), QStringLiteral("en ayunas d 12 horas"));
        QCOMPARE(W<QDateEdit>("DT2")->date(), QDate(2024, 6, 3));

        // The catalogue's bounds of now mark it; the stored text waits for the next save.
        Ejecuta(QStringLiteral("UPDATE nAnalisisLaboratorio SET Hasta = 130 WHERE IdAnalisis = 10"));
        ClicHoja(0);
        QCOMPARE(Fondo(Glucosa), Blanco);
        QCOMPARE(Marca(Glucosa), QStringLiteral("N"));
        QCOMPARE(Texto("txtAnormales"), anormales);
        // Another user saves the same sheet: both user columns move to 4, the summary is rebuilt
        // without Glucosa, and the count of one shows that the row was updated and not added
        // again.
        IdUsuarioActual = 4;
        Pulsa("cmdModificar");
        QVERIFY(f->EstaModificando());
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(Cabecera(1, "ValoresAnormales").toString(), QStringLiteral("Colesterol: 200 mg/dL - "));
        QCOMPARE(Cabecera(1, "IdProfesional").toInt(), 4);
        QCOMPARE(Cabecera(1, "IdUsuario").toInt(), 4);
        QCOMPARE(Hojas(), 1);
        QCOMPARE(ResultadosGuardados(1), (QStringList{"10:126", "11:200", "20:13.5", "21:0", "22:0"}));
    }

    // A half typed with either mark on each kind of workstation, stored as the number.
    void comaYPunto_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("muestra");
        QTest::newRow("coma, punto tecleado") << "es_AR"
                                              << "0.5"
                                              << "0,5";
        QTest::newRow("coma, coma tecleada") << "es_AR"
                                             << "0,5"
                                             << "0,5";
        QTest::newRow("punto, coma tecleada") << "en_US"
                                              << "0,5"
                                              << "0.5";
        QTest::newRow("punto, punto tecleado") << "en_US"
                                               << "0.5"
                                               << "0.5";
    }
    void comaYPunto() {
        QFETCH(QString, locale);
        QFETCH(QString, tecleado);
        QFETCH(QString, muestra);
        // Replaces the locale set in init. It has to happen before the form opens, so that the
        // grid and the editor work with it from the start.
        Prueba::EstableceLocale(locale);
        AbreLaboratorio();
        Pulsa("cmdAgregar");
        Escribe(Hemoglobina, tecleado);
        QCOMPARE(Txt()->text(), muestra);
        Enter();
        QCOMPARE(Fondo(Hemoglobina), Rojo);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        // Both locales and both typed marks must end in the same stored 0.5; only what the screen
        // shows differs.
        QCOMPARE(ResultadosGuardados(1), (QStringList{"10:0", "11:0", "20:0.5", "21:0", "22:0"}));
        ClicHoja(0);
        QCOMPARE(Valor(Hemoglobina), muestra);
    }

    // Saving an older sheet keeps the results of analyses deactivated since; an analysis
    // activated later shows 0 on it.
    void desactivadoSeConserva() {
        // The stored sheet has a result for analysis 12, which the grid does not list, and none
        // for 11, 21 and 22, which it does.
        HojaLaboratorio(5, Pac, "2024-02-01", QString(), QStringLiteral("Urea: 60 mg/dL - "),
                        {"10:90", "12:60", "20:11"});
        AbreLaboratorio();
        ClicHoja(0);
        QCOMPARE(Valor(Glucosa), QStringLiteral("90"));
        QCOMPARE(Valor(Colesterol), QStringLiteral("0"));
        QVERIFY(!Descripciones().contains(QStringLiteral("Urea")));
        Pulsa("cmdModificar");
        Escribe(Glucosa, QStringLiteral("95"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        // The save writes the listed analyses, with 0 where the sheet had nothing, and leaves
        // 12:60 alone. Clearing all the results and writing back only the grid would lose it.
        QCOMPARE(ResultadosGuardados(5), (QStringList{"10:95", "11:0", "12:60", "20:11", "21:0", "22:0"}));
        // The summary is built again from the listed rows: the old Urea text goes although its
        // result stays, and Hemoglobina comes in with 11.
        QCOMPARE(Cabecera(5, "ValoresAnormales").toString(), QStringLiteral("Hemoglobina: 11 g/dL - "));
    }

    // A failure amid the save leaves the sheet as it was and the entry to save again.
    void fallaAlGrabar_data() {
        QTest::addColumn<bool>("nueva");
        QTest::newRow("hoja nueva") << true;
        QTest::newRow("hoja guardada") << false;
    }
    void fallaAlGrabar() {
        QFETCH(bool, nueva);
        // Sheet 5 exists in both cases: it is the one being edited in the second, and in the first
        // it must come through a failed new sheet unchanged.
        HojaLaboratorio(5, Pac, "2024-02-01", QStringLiteral("antes"), QString(), {"10:90", "20:11"});
        AbreLaboratorio();
        if (nueva) {
            Pulsa("cmdAgregar");
        } else {
            ClicHoja(0);
            Pulsa("cmdModificar");
        }
        W<QPlainTextEdit>("txtObservaciones")->setPlainText(QStringLiteral("después"));
        Escribe(Glucosa, QStringLiteral("130"));
        Enter();
        // Fails at analysis 20 and not at the first one, so with results written in grid order
        // those of 10 and 11 are already in and have to be undone.
        FallaForzada(QStringLiteral("nHistoriaLaboratorioDetalle"), QStringLiteral("BEFORE INSERT"),
                     QStringLiteral("NEW.IdAnalisis = 20"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, QLatin1String("falla forzada"), QStringLiteral("Consultorio"));
        // A transaction left open would take in whatever is done next, including the second
        // attempt to save.
        QVERIFY(!f->EnTransaccion());
        QCOMPARE(Hojas(), 1);
        QCOMPARE(Cabecera(5, "Descripcion").toString(), QStringLiteral("antes"));
        // The earlier results must be back too, so removing them and writing the new ones has to
        // be undone together.
        QCOMPARE(ResultadosGuardados(5), (QStringList{"10:90", "20:11"}));
        QVERIFY(ResultadosGuardados(6).isEmpty());
        // Still editing with everything entered; saved once the failure is gone.
        QVERIFY(Activo("cmdAceptar"));
        QCOMPARE(Valor(Glucosa), QStringLiteral("130"));
        QCOMPARE(Texto("txtObservaciones"), QStringLiteral("después"));
        // The second save uses what is still on the screen; nothing is typed again.
        QuitaFallaForzada();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        // A new sheet takes the next key after 5, so the failed attempt must not have used up 6.
        const int id = nueva ? 6 : 5;
        QCOMPARE(Cabecera(id, "Descripcion").toString(), QStringLiteral("después"));
        QCOMPARE(ResultadosGuardados(id).first(), QStringLiteral("10:130"));
    }

    // A sheet goes with its results; a failure midway leaves both.
    void eliminar_data() {
        QTest::addColumn<bool>("falla");
        QTest::newRow("borrada") << false;
        QTest::newRow("falla a medias") << true;
    }
    void eliminar() {
        QFETCH(bool, falla);
        HojaLaboratorio(5, Pac, "2024-02-01", QString(), QString(), {"10:90", "20:11"});
        HojaLaboratorio(6, Pac, "2024-03-01", QString(), QString(), {"10:95"});
        // The failure hits the deletion of the sheet's own row, so results removed before that
        // point have to come back.
        if (falla)
            FallaForzada(QStringLiteral("nHistoriaLaboratorio"), QStringLiteral("BEFORE DELETE"),
                         QStringLiteral("OLD.IdRegistro = 5"));
        AbreLaboratorio();
        // The list runs from the newest date, so sheet 6 of March is row 0 and sheet 5 of February
        // is row 1.
        ClicHoja(1);
        QCOMPARE(Texto("txtId"), QStringLiteral("5"));
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar el registro ?"));
        if (falla) {
            // The confirmation question is the first message and the error the second; no success
            // message may appear between or after them.
            QCOMPARE(msg->vistos.size(), 2);
            QVERIFY(msg->Ultimo().texto.contains(QLatin1String("falla forzada")));
            QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
            QCOMPARE(Hojas(), 2);
            QCOMPARE(ResultadosGuardados(5), (QStringList{"10:90", "20:11"}));
        } else {
            QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
            QCOMPARE(Hojas(), 1);
            QVERIFY(ResultadosGuardados(5).isEmpty());
            // The other sheet keeps its result, so the deletion is limited to the chosen key.
            QCOMPARE(ResultadosGuardados(6), QStringList{"10:95"});
            QCOMPARE(DG2()->model()->rowCount(), 1);
            QCOMPARE(Texto("txtId"), QString());
        }
    }

    // Without the right to edit, a row of the list loads nothing.
    void sinDerechoAEditar() {
        HojaLaboratorio(5, Pac, "2024-02-01", QString(), QString(), {"10:90"});
        AbmPrueba::Derechos(QStringLiteral("frmPersonasAP"), 1, 0, 1, 1);
        AbreLaboratorio();
        ClicHoja(0);
        // The empty Id shows that the click loaded nothing. The grid's 0 confirms it, as the
        // stored result is 90.
        QCOMPARE(Texto("txtId"), QString());
        QCOMPARE(Valor(Glucosa), QStringLiteral("0"));
    }

    // A sheet another workstation deleted meanwhile is reported when picked.
    void hojaBorradaEnOtraEstacion() {
        HojaLaboratorio(5, Pac, "2024-02-01", QString(), QString(), {"10:90"});
        AbreLaboratorio();
        // Runs after the form has read its list, so the row is still there to click while its
        // sheet is gone from the table.
        Ejecuta(QStringLiteral("DELETE FROM nHistoriaLaboratorio"));
        ClicHoja(0);
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        // Nothing of the missing sheet may be filled in, so the grid still shows its blank 0 and
        // not the former 90.
        QCOMPARE(Valor(Glucosa), QStringLiteral("0"));
    }

    // Every sheet of the patient, newest first, with its marked results.
    void imprime() {
        HojaLaboratorio(5, Pac, "2024-02-01", QStringLiteral("primera"),
                        QStringLiteral("Glucosa: 126 mg/dL - "), {"10:126"});
        HojaLaboratorio(6, Pac, "2024-05-01", QStringLiteral("segunda"), QString(), {"10:95"});
        // Belongs to patient 50 and is newer than the others, so a report that ignored the patient
        // would show it.
        HojaLaboratorio(7, 50, "2024-06-01", QStringLiteral("de otro paciente"), QString(), {"10:95"});
        QTemporaryDir pdf;
        // The report goes to a folder that is deleted when the QTemporaryDir leaves scope, so its
        // text must be read within this case.
        ModCrystal::EstableceCarpetaPdfPruebas(pdf.path());
        AbreLaboratorio();
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const QString texto = Prueba::TextoInformeUnico(QStringLiteral("PacientesLaboratorio.rpt"),
                                                        QStringLiteral("Historia Clínica."));
        QVERIFY2(texto.contains(QStringLiteral("Analisis de Laboratorio.")), qPrintable(texto));
        QVERIFY(texto.contains(TituloInformes));
        QVERIFY(texto.contains(QStringLiteral("GOMEZ ANA")) && texto.contains(QStringLiteral("OSDE")) &&
                texto.contains(QStringLiteral("Rosario")));
        const int segunda = texto.indexOf(QStringLiteral("segunda")),
                  primera = texto.indexOf(QStringLiteral("primera"));
        // Comparing positions checks the order: sheet 6 comes before sheet 5. As indexOf gives -1
        // for a missing text, a position beyond a valid one also proves that "primera" was found.
        QVERIFY2(segunda >= 0 && primera > segunda, qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Glucosa: 126 mg/dL")));
        // The date is expected with the day first, so the stored 2024-05-01 prints as 01/05/2024.
        QVERIFY(texto.contains(QStringLiteral("01/05/2024")));
        QVERIFY(!texto.contains(QStringLiteral("de otro paciente")));
    }
};

QTEST_MAIN(TestHojaLaboratorio)
#include "tst_hojalaboratorio.moc"
