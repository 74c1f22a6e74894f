// The patient register: finding, adding, editing, renumbering and deleting patients, the
// event list and the launcher.
#include "tests/patients/registro_prueba.h"

#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/permisos.h"
#include "patients/frmpersonas.h"
#include "patients/grillaeventos.h"
#include "patients/padron.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace RegistroPrueba;
using namespace ModZelt;

namespace {

// A column name cannot be bound to a placeholder, so it is joined into the statement and must be a
// literal from the tests; the patient's number is bound.
QString Columna(qlonglong id, const QString& columna) {
    return ValorUnico(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM Padron WHERE IdPadron = ?"),
                      {id})
        .toString();
}

// Tables with a record number take one; the rest only the patient.
void FilaPaciente(const QString& tabla, qlonglong id, int registro) {
    // This table has no IdRegistro, so the registro argument is ignored and a pathology is given
    // instead. nInfoPaciente gets an IP as well, and the remaining tables need just the two
    // numbers.
    if (tabla == QLatin1String("nHistoriaAnteDescri"))
        Ejecuta(QStringLiteral("INSERT INTO nHistoriaAnteDescri (IdPadron, IdPatologia) VALUES (?, 1)"),
                {id});
    else if (tabla == QLatin1String("nInfoPaciente"))
        Ejecuta(QStringLiteral("INSERT INTO nInfoPaciente (IdRegistro, IdPadron, IP) VALUES (?, ?, 'x')"),
                {registro, id});
    else
        Ejecuta(QStringLiteral("INSERT INTO ") + tabla +
                    QStringLiteral(" (IdRegistro, IdPadron) VALUES (?, ?)"),
                {registro, id});
}

// Counts the rows one table holds for a patient. renumera and renumeraFalla call it with the old
// and the new number to see on which side the rows ended.
qlonglong FilasDe(const QString& tabla, qlonglong id) {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM ") + tabla + QStringLiteral(" WHERE IdPadron = ?"),
                  {id});
}

} // namespace

// A test usually opens the form with Abre, loads a patient with Lee and then presses buttons by
// name. Messages are collected in msg, so an empty list there means that nothing was reported. The
// patient handed to other screens is watched through the global IdPadronActual.
class TestFrmPersonas : public QObject, public AbmPrueba::Escenario<frmPersonas> {
    Q_OBJECT

    QLineEdit* Codigo() { return f->findChild<QLineEdit*>(QStringLiteral("txtCodigo")); }
    // Loads a patient as a user does, with Return in the code box. setText does not go through the
    // keyboard, so blanks or twenty digits can be put in here, while codigoSoloDigitos types its
    // text key by key.
    void Lee(const QString& codigo) {
        Codigo()->setText(codigo);
        QTest::keyClick(Codigo(), Qt::Key_Return);
    }
    FlexGrid* Flex() { return f->findChild<FlexGrid*>(QStringLiteral("Flex")); }
    QDateEdit* Fecha(const char* n) { return f->findChild<QDateEdit*>(QString::fromLatin1(n)); }
    QComboBox* Combo(const char* n) { return f->findChild<QComboBox*>(QString::fromLatin1(n)); }
    // Reaches the same kind of control as Combo, but typed as ListaCodigos, which is needed to ask
    // for the key behind the text through Clave.
    ListaCodigos* Codigos(const char* n) { return f->findChild<ListaCodigos*>(QString::fromLatin1(n)); }
    void Pulsa(const char* b) { Prueba::Pulsa(f, QString::fromLatin1(b)); }
    // As in the other screens, an enabled cmdAceptar stands for adding or editing in progress.
    bool Editando() { return f->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->isEnabled(); }
    // Emits the list's click signal directly, so neither the mouse position nor scrolling matters.
    // The index follows the order checked in botonesYLanzador, where 1 is the habits item and 2
    // the observations.
    void Lanza(int item) {
        auto* lv = f->findChild<QListWidget*>(QStringLiteral("ListView"));
        emit lv->itemClicked(lv->item(item));
    }
    // A new patient with every required entry.
    void NuevoCompleto(const QString& documento) {
        // Must come first, because starting a new patient empties the boxes. The function ends
        // with the form still adding, so the caller can spoil one entry before pressing
        // cmdAceptar.
        Pulsa("cmdAgregar");
        Escribe(f, 0, documento);
        Lista(f, "cboTipo1", QStringLiteral("DNI"));
        Escribe(f, 2, QStringLiteral("GÓMEZ ANA"));
        Lista(f, "cboSexo", QStringLiteral("MUJER"));
        Fecha("DT1")->setDate(QDate(1990, 5, 10));
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    // Runs before each test and each data row. Patient 40 has a locality, an insurer and a birth
    // date, while patient 50 is given only a name.
    void init() {
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        IdUsuarioActual = 3;
        IpLocal = QStringLiteral("10.0.0.1");
        // Menu flags are shared by the whole process, so those switched off by lanzadorPuertas or
        // nuevaLocalidadYObra would otherwise carry over into the next test.
        Permisos::LimpiaFlags();
        Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES "
                               "(5, 'San Isidro', 1642)"));
        // This name begins with the whole of the other one, so matching a locality by its first
        // letters would be caught choosing the wrong key.
        Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES "
                               "(6, 'San Isidro Norte', 1643)"));
        Ejecuta(QStringLiteral("INSERT INTO ObraSocial (IdObra, Descripcion, IdTipo, IdLocalidad) VALUES "
                               "(7, 'OSDE', 1, 5)"));
        Paciente(40, QStringLiteral("PEREZ JUAN"), 5, 7, QDate(1980, 1, 15));
        Paciente(50, QStringLiteral("LOPEZ EVA"));
    }
    void cleanup() { CierraCaso(); }

    // The screen's own texts, exactly, on the controls that carry them ("name:tip" is the
    // control's tool tip).
    void textos() {
        Abre();
        // Each row pairs a control with its expected text. The texts hold accented letters and are
        // therefore decoded as UTF-8, while the control names are plain ASCII.
        const char* tabla[][2] = {{"frmPersonas", " Pacientes"},
                                  {"lblCodigo", "Nº Documento:"},
                                  {"txtCodigo:tip", "Ingrese el Nº de Documento"},
                                  {"cmdBuscar:tip", "Buscar Paciente"},
                                  {"XpBs1:tip", "Nueva Localidad"},
                                  {"XpBs2:tip", "Nueva Obra Social"},
                                  {"Frame1", "Datos Generales"},
                                  {"lblOpciones", "Opciones"},
                                  {"lblLabels_0", "Nº Documento"},
                                  {"lblLabels_2", "Apellido y Nombre"},
                                  {"lblLabels_9", "Teléfono"},
                                  {"lblLabels_10", "Celular"},
                                  {"lblLabels_11", "Domicilio"},
                                  {"lblLabels_12", "E-Mail:"},
                                  {"lblLabels_13", "CP"},
                                  {"lblLabels_16", "Ocupación:"},
                                  {"lblLabels_19", "Observaciones"},
                                  {"lblTipo", "Tipo Doc."},
                                  {"lblNacimiento", "F. Nacimiento"},
                                  {"lblIngreso", "F. Ingreso"},
                                  {"lblSexo", "Sexo"},
                                  {"lblGSan", "G. Sanguineo"},
                                  {"lblECivil", "Estado Civil"},
                                  {"lblLocalidad", "Localidad"},
                                  {"lblObra", "Obra Social"},
                                  {"lblFoto", "Fotografía:"},
                                  {"lblEdadTitulo", "Edad:"},
                                  {"lblAnios", "años"}};
        for (const auto& fila : tabla) {
            const QString control = QString::fromLatin1(fila[0]), texto = QString::fromUtf8(fila[1]);
            const bool tip = control.endsWith(QLatin1String(":tip"));
            // Drops the four characters of ":tip", so "cmdBuscar:tip" leads to the control
            // cmdBuscar.
            const QString nombre = tip ? control.chopped(4) : control;
            // findChild searches only below the form, so the form itself has to be recognised by
            // its own name.
            QWidget* w = nombre == f->objectName() ? f.data() : f->findChild<QWidget*>(nombre);
            QVERIFY2(w, qPrintable(nombre));
            // Stays empty for a widget of another type, so the comparison fails instead of passing
            // unnoticed.
            QString visto;
            if (tip)
                visto = w->toolTip();
            else if (w == f)
                visto = w->windowTitle();
            else if (auto* l = qobject_cast<QLabel*>(w))
                visto = l->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                visto = g->title();
            QCOMPARE(visto, texto);
            if (auto* l = qobject_cast<QLabel*>(w)) QVERIFY2(l->isVisibleTo(f), qPrintable(nombre));
        }
    }

    // The buttons, left to right, and the launcher's items in their order.
    void botonesYLanzador() {
        Abre();
        const QStringList nombres{"cmdAgregar",  "cmdAceptar",  "cmdCancelar", "cmdModificar",
                                  "cmdEliminar", "cmdImprimir", "XpBs3",       "cmdSalir"};
        const QStringList textos{"&Nuevo",    "&Aceptar",  "&Cancelar", "&Editar",
                                 "&Eliminar", "&Imprimir", "&Dietas",   "&Salir"};
        // Starts below 0 so that the first button may stand at the very edge; from there each one
        // must be strictly to the right of the one before.
        int x = -1;
        for (int i = 0; i < nombres.size(); ++i) {
            auto* b = f->findChild<QPushButton*>(nombres[i]);
            QVERIFY2(b && b->isVisibleTo(f), qPrintable(nombres[i]));
            QCOMPARE(b->text(), textos[i]);
            QVERIFY2(b->x() > x, qPrintable(nombres[i]));
            x = b->x();
        }
        QVERIFY(!f->findChild<QPushButton*>(QStringLiteral("cmdVisualiza"))->isVisibleTo(f));
        auto* lv = f->findChild<QListWidget*>(QStringLiteral("ListView"));
        // The line break and the three blanks in the second caption are part of the text, because
        // the caption is compared exactly.
        const QStringList items{"Historia Clínica", "Hábitos\n   Alimentarios",
                                "Observaciones",    "Antropometría",
                                "Calorías",         "Tablas",
                                "Dist. Diaria",     "Sugerencias",
                                "Reemplazos",       "Mosaico",
                                "Platos",           "Anexo"};
        QCOMPARE(lv->count(), items.size());
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(lv->item(i)->text(), items[i]);
            QVERIFY(!(lv->item(i)->flags() & Qt::ItemIsEditable));
            QVERIFY(!lv->item(i)->icon().isNull());
        }
        // Row 0 of the grid holds the headings. Column 0 has none; eventos finds the pictures
        // there.
        const QStringList cabeceras{"", "Fecha", "Evento", "Descripción del Especialista", "Tabla"};
        for (int c = 0; c < cabeceras.size(); ++c)
            QCOMPARE(Flex()->TextMatrix(0, c), cabeceras[c]);
    }

    void leePaciente() {
        Abre();
        Lee(QStringLiteral("40"));
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Caja(f, 2), QStringLiteral("PEREZ JUAN"));
        // The visible text and the key behind it are checked separately, because the key is what
        // gets stored: "San Isidro" must stand for 5.
        QCOMPARE(Combo("cboLocalidad")->currentText(), QStringLiteral("San Isidro"));
        QCOMPARE(Codigos("cboLocalidad")->Clave(), QStringLiteral("5"));
        QCOMPARE(Combo("cboObra")->currentText(), QStringLiteral("OSDE"));
        QCOMPARE(Fecha("DT1")->date(), QDate(1980, 1, 15));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblEdad"))->text(),
                 QString::number(CalculaEdad(QDate(1980, 1, 15))));
    }

    void leeErrores_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("estilo");
        QTest::addColumn<QString>("titulo");
        // Blanks are refused as a missing entry, under the fixed title "Error". The other rows are
        // failed searches and carry the title from TituloMensajes.
        QTest::newRow("vacío") << "  "
                               << "Ingrese Código" << 16 << "Error";
        QTest::newRow("no existe") << "77"
                                   << "Código no se encuentra" << 48 << "Consultorio";
        // Patient 60 does exist, but its insurer 99 does not, and the form reports that in the
        // same way as an unknown patient.
        QTest::newRow("obra inexistente") << "60"
                                          << "Código no se encuentra" << 48 << "Consultorio";
        // Twenty digits are more than a signed 64-bit integer can hold, since its largest value
        // has nineteen, yet the answer must be the ordinary not-found message.
        QTest::newRow("fuera de rango") << "12345678901234567890"
                                        << "Código no se encuentra" << 48 << "Consultorio";
    }
    void leeErrores() {
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QFETCH(int, estilo);
        QFETCH(QString, titulo);
        Paciente(60, QStringLiteral("SIN OBRA"), 5, 99);
        Abre();
        // Patient 40 is loaded first so that the outcome of the second read shows: a blank code
        // leaves PEREZ JUAN in place, while a failed search empties the boxes.
        Lee(QStringLiteral("40"));
        Lee(codigo);
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().texto, texto);
        QCOMPARE(msg->Ultimo().estilo, estilo);
        QCOMPARE(msg->Ultimo().titulo, titulo);
        QCOMPARE(Caja(f, 2), codigo.trimmed().isEmpty() ? QStringLiteral("PEREZ JUAN") : QString());
    }

    // A long number is read exactly, never through a double that would round it onto its
    // neighbour.
    void numeroLargoExacto() {
        // A double holds whole numbers exactly only up to 9007199254740992. The next one,
        // 9007199254740993, would be rounded down to it, so a read through a double would bring
        // VECINO instead of BUSCADO.
        Paciente(9007199254740992LL, QStringLiteral("VECINO"), 5, 7);
        Paciente(9007199254740993LL, QStringLiteral("BUSCADO"), 5, 7);
        Abre();
        Lee(QStringLiteral("9007199254740993"));
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Caja(f, 2), QStringLiteral("BUSCADO"));
        QCOMPARE(Codigo()->text(), QStringLiteral("9007199254740993"));
    }

    void codigoSoloDigitos() {
        Abre();
        Codigo()->clear();
        // The letter is dropped and the digits around it are kept, which leaves "40".
        Prueba::Teclea(Codigo(), QStringLiteral("4a0"));
        QCOMPARE(Codigo()->text(), QStringLiteral("40"));
    }

    // A stored path that is no picture: no photo, and the age and the events still come.
    void fotoQueNoEsImagen() {
        const QString noImagen = QDir(entorno->Carpeta()).filePath(QStringLiteral("Imagenes/foto.jpg"));
        QFile a(noImagen);
        QVERIFY(a.open(QIODevice::WriteOnly));
        // The name ends in .jpg but the content is plain text, so the file opens and only the
        // decoding fails. It is closed afterwards so that the text is on disk before the form
        // reads it.
        a.write("no soy una imagen");
        a.close();
        const QString imagen = QDir(entorno->Carpeta()).filePath(QStringLiteral("Imagenes/bien.png"));
        QImage im(8, 8, QImage::Format_RGB32);
        im.fill(Qt::red);
        QVERIFY(im.save(imagen));
        Paciente(61, QStringLiteral("CON FOTO ROTA"), 5, 7, QDate(2000, 2, 2), noImagen);
        Paciente(62, QStringLiteral("CON FOTO"), 5, 7, QDate(2000, 2, 2), imagen);
        Ejecuta(
            QStringLiteral("INSERT INTO nObservaciones (IdRegistro, IdPadron, Fecha, Observaciones) VALUES "
                           "(1, 61, '2024-01-01', 'control')"));
        Abre();
        auto* foto = f->findChild<QLabel*>(QStringLiteral("Image1"));
        // The good picture is loaded first; otherwise the empty label checked below could not show
        // that the broken one had replaced it.
        Lee(QStringLiteral("62"));
        QVERIFY(!foto->pixmap().isNull());
        Lee(QStringLiteral("61"));
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(foto->pixmap().isNull());
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblEdad"))->text(),
                 QString::number(CalculaEdad(QDate(2000, 2, 2))));
        QCOMPARE(Flex()->TextMatrix(1, 3), QStringLiteral("control"));
    }

    // The number selects which entry the switch in nuevoValida spoils. The missing-entry texts
    // read as the label between "Ingrese " and ". ", which is why "Tipo Doc." yields two full
    // stops.
    void nuevoValida_data() {
        QTest::addColumn<int>("falta");
        QTest::addColumn<QString>("texto");
        QTest::newRow("documento") << 0 << "Ingrese Nº Documento. ";
        QTest::newRow("tipo") << 1 << "Ingrese Tipo Doc.. ";
        QTest::newRow("nombre") << 2 << "Ingrese Apellido y Nombre. ";
        QTest::newRow("sexo") << 3 << "Ingrese Sexo. ";
        QTest::newRow("nacimiento") << 4 << "Ingrese F. Nacimiento. ";
        QTest::newRow("duplicado") << 5 << "El Nº de Documento 40 ya existe.";
        QTest::newRow("lista") << 6 << "Ingrese un valor de la lista";
        QTest::newRow("nacimiento futuro") << 7 << "Fecha de Nacimiento no válida.";
        QTest::newRow("documento con decimales") << 8 << "El valor debe ser un número";
        QTest::newRow("documento fuera de rango") << 9 << "El valor debe ser un número";
    }
    void nuevoValida() {
        QFETCH(int, falta);
        QFETCH(QString, texto);
        Abre();
        // A patient is shown before the new one is started, so values left over from patient 40
        // could not hide a missing entry.
        Lee(QStringLiteral("40"));
        // All entries are valid at this point, so the single one spoiled below must be the cause
        // of the single message expected.
        NuevoCompleto(QStringLiteral("1234"));
        switch (falta) {
        case 0:
            Escribe(f, 0, QStringLiteral("  "));
            break;
        case 1:
            Combo("cboTipo1")->setCurrentIndex(-1);
            break;
        case 2:
            Escribe(f, 2, QString());
            break;
        case 3:
            Combo("cboSexo")->setEditText(QString());
            break;
        case 4:
            // The control cannot hold an empty date; its minimum date stands for one.
            Fecha("DT1")->setDate(Fecha("DT1")->minimumDate());
            break;
        case 5:
            Escribe(f, 0, QStringLiteral("40"));
            break;
        case 6:
            // Close to an entry of the list but not equal to it, as the stored form is "Casado
            // /a".
            Combo("cboECivil")->setEditText(QStringLiteral("Casado"));
            break;
        case 7:
            // Tomorrow is the nearest date that must be refused.
            Fecha("DT1")->setDate(QDate::currentDate().addDays(1));
            break;
        case 8:
            Escribe(f, 0, QStringLiteral("12.5"));
            break;
        case 9:
            Escribe(f, 0, QStringLiteral("12345678901234567890"));
            break;
        }
        // Discards anything reported while the boxes were being filled, so that only the answer to
        // cmdAceptar is compared.
        msg->vistos.clear();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{texto});
        QCOMPARE(msg->Ultimo().estilo, falta == 6 ? 64 : falta == 7 ? 48 : 16);
        QVERIFY(Editando());
        // The three are patients 40 and 50 and a row numbered 0, the one that the search in busca
        // leaves out; a refused save must not add a fourth.
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM Padron")), 3);
    }

    // "&Nuevo" after a patient was shown starts from nothing, birth date included.
    void nuevoLimpia() {
        Abre();
        Lee(QStringLiteral("40"));
        Pulsa("cmdAgregar");
        // One more than the highest number in use, which is 50.
        QCOMPARE(Caja(f, 0), QStringLiteral("51"));
        QCOMPARE(Codigo()->text(), QString());
        QCOMPARE(Caja(f, 2), QString());
        QCOMPARE(Combo("cboLocalidad")->currentText(), QString());
        // The minimum date means no birth date, so the age label must be empty as well. The
        // admission date, in contrast, is filled in with today.
        QCOMPARE(Fecha("DT1")->date(), Fecha("DT1")->minimumDate());
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblEdad"))->text(), QString());
        QCOMPARE(Fecha("DT2")->date(), QDate::currentDate());
        // The heading and one blank row: the grid is never reduced to its heading alone, as
        // eventos also shows for a patient without events.
        QCOMPARE(Flex()->Rows(), 2);
    }

    // The empty birth date of a new patient can be typed, and its calendar opens on today.
    void nacimientoVacioSeIngresa() {
        Abre();
        Pulsa("cmdAgregar");
        QDateEdit* d = Fecha("DT1");
        QVERIFY(d->date() == d->minimumDate());
        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(d->width() - 6, d->height() / 2)); // the arrow
        // The calendar may appear only after further events have been handled, so the check is
        // repeated until it holds or times out.
        QTRY_VERIFY(d->calendarWidget()->isVisible());
        QCOMPARE(d->calendarWidget()->yearShown(), QDate::currentDate().year());
        QCOMPARE(d->calendarWidget()->monthShown(), QDate::currentDate().month());
        QTest::keyClick(d->calendarWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!d->calendarWidget()->isVisible());
        // Opening the calendar on today and leaving it with Escape must not choose a date; the
        // field still counts as empty.
        QCOMPARE(d->date(), d->minimumDate());
        d->setFocus();
        // Only digits are typed. The field must move on by itself from day to month to year, so
        // that 15031985 becomes 15 March 1985.
        QTest::keyClicks(d, QStringLiteral("15031985"));
        QCOMPARE(d->date(), QDate(1985, 3, 15));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblEdad"))->text(),
                 QString::number(CalculaEdad(QDate(1985, 3, 15))));
    }

    // A stored birth date is mended by clicking into its day or year and typing, without
    // selecting the part first.
    void fechaGuardadaSeTeclea() {
        // Clicking and typing into the date parts needs the window to be active, hence AbreActiva
        // instead of Abre.
        QVERIFY(AbreActiva());
        Lee(QStringLiteral("40"));
        Pulsa("cmdModificar");
        QDateEdit* d = Fecha("DT1");
        QCOMPARE(d->date(), QDate(1980, 1, 15));
        // In a text such as 15/01/1980, position 1 lies within the day and position 8, used
        // further down, within the year. Each click must make its part ready to be overtyped,
        // leaving the other parts as they were.
        Prueba::ClicEnFecha(d, 1);
        Prueba::Teclea(d, QStringLiteral("23"));
        QCOMPARE(d->date(), QDate(1980, 1, 23));
        Prueba::ClicEnFecha(d, 8);
        Prueba::Teclea(d, QStringLiteral("1979"));
        QCOMPARE(d->date(), QDate(1979, 1, 23));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblEdad"))->text(),
                 QString::number(CalculaEdad(QDate(1979, 1, 23))));
    }

    // Tab goes through the data frame as it reads, each line from the left: from the
    // name to the birth date, not to the telephone.
    void ordenDeTabulacion() {
        QVERIFY(AbreActiva());
        Lee(QStringLiteral("40"));
        Pulsa("cmdModificar");
        // The photo's buttons stand on the line of the telephones; an empty date is left
        // by Tab too.
        const QStringList esperado{
            "txtFields_0",  "cboTipo1",     "txtFields_2", "DT1",          "DT2",
            "cboSexo",      "cboGSan",      "cboECivil",   "txtFields_16", "txtFields_9",
            "txtFields_10", "Command2",     "Command4",    "txtFields_11", "txtFields_13",
            "txtFields_12", "cboLocalidad", "XpBs1",       "cboObra",      "XpBs2",
            "txtFields_19", "ListView",     "Flex",        "cmdAceptar",   "cmdCancelar"};
        // Makes sure that the admission date really is empty; without this the walk below would
        // not prove that Tab gets out of an empty date.
        QVERIFY(Fecha("DT2")->date() == Fecha("DT2")->minimumDate());
        // The walk starts at the document number and collects as many names as are expected, so a
        // missing or extra stop shifts the names after it and shows up as a difference.
        QCOMPARE(OrdenTab(f->findChild<QWidget*>(QStringLiteral("txtFields_0")), esperado.size()), esperado);
    }

    void alta() {
        Abre();
        NuevoCompleto(QStringLiteral("1234"));
        Lista(f, "cboLocalidad", QStringLiteral("San Isidro"));
        qlonglong visto = -1;
        // Counts through a second connection while the success message is up, which sees the
        // patient only if the save is already committed. The initial -1 would remain if that
        // message never came.
        msg->alVer = [&](const QString& t) {
            if (t == QStringLiteral("Operación realizada"))
                visto = CuentaDesdeOtraConexion(*entorno, QStringLiteral("SELECT COUNT(*) FROM Padron WHERE "
                                                                         "IdPadron = 1234"));
        };
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(msg->Ultimo().estilo, 64);
        QCOMPARE(visto, 1); // the box came after the commit
        QVERIFY(!Editando());
        QCOMPARE(Columna(1234, QStringLiteral("Apellido")), QStringLiteral("GÓMEZ ANA"));
        // The picked name is stored as its key, 5, and the insurer that was left empty as 0.
        QCOMPARE(Columna(1234, QStringLiteral("IdLocalidad")), QStringLiteral("5"));
        QCOMPARE(Columna(1234, QStringLiteral("IdObra")), QStringLiteral("0"));
        QCOMPARE(Columna(1234, QStringLiteral("IdCategoria")), QStringLiteral("1"));
        QCOMPARE(FormatoFecha(
                     ValorUnico(QStringLiteral("SELECT Fecha_Nacimiento FROM Padron WHERE IdPadron = 1234"))),
                 QStringLiteral("1990-05-10"));
        QCOMPARE(FormatoFecha(
                     ValorUnico(QStringLiteral("SELECT Fecha_Ingreso FROM Padron WHERE IdPadron = 1234"))),
                 QDate::currentDate().toString(Qt::ISODate));
        // After a save the boxes are emptied, unlike the observations screen, which goes back to
        // showing a record.
        QCOMPARE(Caja(f, 2), QString());
    }

    // The number "&Nuevo" proposed, left in the box, taken by another workstation
    // meanwhile: the patient is saved under the next free one, shown when the save is
    // reported. (A number typed over it is the user's, refused as "duplicado" above.)
    void numeroPropuestoTomadoPorOtroPuesto() {
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(Caja(f, 0), QStringLiteral("51"));
        Lista(f, "cboTipo1", QStringLiteral("DNI"));
        Escribe(f, 2, QStringLiteral("GÓMEZ ANA"));
        Lista(f, "cboSexo", QStringLiteral("MUJER"));
        Fecha("DT1")->setDate(QDate(1990, 5, 10));
        // Takes the proposed number after the form read it and before the save. As 51 was not
        // typed by the user, the save may move on to 52 instead of refusing.
        Paciente(51, QStringLiteral("DE OTRO PUESTO"));
        QString mostrado;
        // Read while the message is shown, because the boxes are emptied once the save is
        // finished.
        msg->alVer = [&](const QString&) { mostrado = Caja(f, 0); };
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(mostrado, QStringLiteral("52"));
        QCOMPARE(Columna(51, QStringLiteral("Apellido")), QStringLiteral("DE OTRO PUESTO"));
        QCOMPARE(Columna(52, QStringLiteral("Apellido")), QStringLiteral("GÓMEZ ANA"));
        QVERIFY(!Editando());
    }

    void editaConservaYResuelveListas() {
        Abre();
        Lee(QStringLiteral("40"));
        Pulsa("cmdModificar");
        Escribe(f, 9, QString()); // an emptied telephone stays stored
        Escribe(f, 2, QStringLiteral("PEREZ JUAN CARLOS"));
        // setCurrentIndex does not emit activated, so the signal is sent by hand to look like a
        // user's pick. The key becomes 6, and the text entered next must replace it with 5.
        Codigos("cboLocalidad")->setCurrentIndex(1); // an older pick must not count
        emit Codigos("cboLocalidad")->activated(1);
        QCOMPARE(Codigos("cboLocalidad")->Clave(), QStringLiteral("6"));
        Lista(f, "cboLocalidad", QStringLiteral("San Isidro"));
        Lista(f, "cboObra", QString()); // emptied: no insurer
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(Columna(40, QStringLiteral("Apellido")), QStringLiteral("PEREZ JUAN CARLOS"));
        // Emptying a text box does not erase what is stored, whereas emptying the insurer list
        // does, as its 0 shows two lines below.
        QCOMPARE(Columna(40, QStringLiteral("Telefono")), QStringLiteral("4455-6677"));
        QCOMPARE(Columna(40, QStringLiteral("IdLocalidad")), QStringLiteral("5"));
        QCOMPARE(Columna(40, QStringLiteral("IdObra")), QStringLiteral("0"));
        // The number stays in the code box although the data boxes are empty, so the patient can
        // be read again at once.
        QCOMPARE(Codigo()->text(), QStringLiteral("40"));
        QCOMPARE(Caja(f, 2), QString());
    }

    // Changing the document number must move the patient and the rows that belong to it in the
    // listed tables. One row per table is prepared for patient 40, and afterwards each must be
    // found under 41 and none under 40.
    void renumera() {
        const QStringList tablas = Padron::TablasPaciente();
        // Pins the number of tables, so adding one to the list means revisiting this test and, if
        // its columns differ, FilaPaciente.
        QCOMPARE(tablas.size(), 16);
        for (int i = 0; i < tablas.size(); ++i)
            FilaPaciente(tablas[i], 40, 100 + i);
        // Belongs to another patient and must stay where it is, which would reveal an update
        // without a condition on the patient.
        FilaPaciente(QStringLiteral("nObservaciones"), 50, 1);
        Abre();
        Lee(QStringLiteral("40"));
        Pulsa("cmdModificar");
        Escribe(f, 0, QStringLiteral("41"));
        qlonglong visto = -1;
        msg->alVer = [&](const QString&) {
            visto = CuentaDesdeOtraConexion(
                *entorno, QStringLiteral("SELECT COUNT(*) FROM nPlatos WHERE IdPadron = 41"));
        };
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Operación realizada")});
        QCOMPARE(visto, 1);
        for (const QString& t : tablas) {
            QVERIFY2(FilasDe(t, 40) == 0, qPrintable(t));
            QVERIFY2(FilasDe(t, 41) == 1, qPrintable(t));
        }
        QCOMPARE(FilasDe(QStringLiteral("nObservaciones"), 50), 1);
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM Padron WHERE IdPadron = 40")), 0);
        QCOMPARE(Columna(41, QStringLiteral("Apellido")), QStringLiteral("PEREZ JUAN"));
        QCOMPARE(Codigo()->text(), QStringLiteral("41"));
        // Reads the patient back under the new number, taken from the code box just as the form
        // left it.
        Lee(Codigo()->text());
        QCOMPARE(Caja(f, 2), QStringLiteral("PEREZ JUAN"));
    }

    // A failure half-way leaves every table and the patient as they were.
    void renumeraFalla() {
        const QStringList tablas = Padron::TablasPaciente();
        for (int i = 0; i < tablas.size(); ++i)
            FilaPaciente(tablas[i], 40, 100 + i);
        Abre();
        Lee(QStringLiteral("40"));
        Pulsa("cmdModificar");
        Escribe(f, 0, QStringLiteral("41"));
        // The last table renumbered is out of reach, so the statements before it ran.
        Ejecuta(QStringLiteral("ALTER TABLE nInfoPaciente RENAME TO nInfoPacienteX"));
        Pulsa("cmdAceptar");
        // The name is restored before the checks, since FilasDe queries this table along with the
        // others.
        Ejecuta(QStringLiteral("ALTER TABLE nInfoPacienteX RENAME TO nInfoPaciente"));
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QVERIFY(!msg->Textos().contains(QStringLiteral("Operación realizada")));
        // After this failure the form leaves editing, unlike altaFalla in the observations test,
        // where the typed text is kept for another attempt.
        QVERIFY(!Editando());
        for (const QString& t : tablas) {
            QVERIFY2(FilasDe(t, 40) == 1, qPrintable(t));
            QVERIFY2(FilasDe(t, 41) == 0, qPrintable(t));
        }
        QCOMPARE(Columna(40, QStringLiteral("Apellido")), QStringLiteral("PEREZ JUAN"));
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM Padron WHERE IdPadron = 41")), 0);
    }

    void renumeraANumeroOcupado_data() {
        QTest::addColumn<QString>("nuevo");
        QTest::addColumn<QString>("texto");
        // The document number doubles as the patient's key, so one that belongs to somebody else
        // must be refused and patient 40 left unchanged.
        QTest::newRow("otro paciente") << "50"
                                       << "El Nº de Documento 50 ya existe.";
        // "040" differs from "40" as text but is the same number. It counts as a new number that
        // is already taken, here by the patient being edited.
        QTest::newRow("cero a la izquierda") << "040"
                                             << "El Nº de Documento 40 ya existe.";
    }
    void renumeraANumeroOcupado() {
        QFETCH(QString, nuevo);
        QFETCH(QString, texto);
        Abre();
        Lee(QStringLiteral("40"));
        Pulsa("cmdModificar");
        Escribe(f, 0, nuevo);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{texto});
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QVERIFY(Editando());
        QCOMPARE(Columna(40, QStringLiteral("Apellido")), QStringLiteral("PEREZ JUAN"));
    }

    void elimina_data() {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("no") << int(Msg::vbNo);
        QTest::newRow("sí") << int(Msg::vbYes);
    }
    void elimina() {
        QFETCH(int, respuesta);
        Ejecuta(QStringLiteral(
            "INSERT INTO nObservaciones (IdRegistro, IdPadron, Fecha) VALUES (1, 40, '2024-01-01')"));
        Abre();
        // Nothing has been read yet, so there is no patient to delete and no question may be
        // asked.
        Pulsa("cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
        msg->vistos.clear();
        Lee(QStringLiteral("40"));
        // Queued ahead of the click because the question is answered while the click is still
        // being handled.
        msg->Responde(respuesta);
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.value(0).texto, QStringLiteral("¿Desea eliminar a PEREZ JUAN ?"));
        QCOMPARE(msg->vistos.value(0).estilo, 36);
        const bool si = respuesta == Msg::vbYes;
        QCOMPARE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM Padron WHERE IdPadron = 40")), si ? 0 : 1);
        // A yes brings two messages, the question and the confirmation; a no brings the question
        // alone.
        QCOMPARE(msg->vistos.size(), si ? 2 : 1);
        if (si) QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        // The patient's observation stays in its table whichever answer is given: deletion takes
        // away the row in Padron, not this one.
        QCOMPARE(FilasDe(QStringLiteral("nObservaciones"), 40), 1);
        QCOMPARE(Codigo()->text(), QStringLiteral("40"));
    }

    // Newest first, a caption and a picture per kind, rows as high as their text.
    void eventos() {
        Ejecuta(
            QStringLiteral("INSERT INTO nObservaciones (IdRegistro, IdPadron, Fecha, Observaciones) VALUES "
                           "(1, 40, '2024-03-01', 'uno\ndos\ntres')"));
        Ejecuta(
            QStringLiteral("INSERT INTO nTurnos (IdRegistro, IdPadron, Fecha) VALUES (1, 40, '2024-05-01')"));
        Ejecuta(QStringLiteral(
            "INSERT INTO nCalorias (IdRegistro, IdPadron, Fecha) VALUES (1, 40, '2023-01-01')"));
        // The code in Tabla decides the caption and the picture. "nHist" is a known one, while the
        // "otra" stored with the next event is not and must leave both empty.
        Ejecuta(QStringLiteral("INSERT INTO nHistoria (IdRegistro, IdPadron, Fecha, Tabla) VALUES "
                               "(1, 40, '2024-04-01', 'nHist')"));
        Ejecuta(QStringLiteral("INSERT INTO nPlatos (IdRegistro, IdPadron, Fecha, Tabla) VALUES "
                               "(1, 40, '2022-01-01', 'otra')"));
        QString largo;
        // Three hundred lines at 215 each would need 64500, far more than the 32680 at which a row
        // is capped.
        for (int i = 0; i < 300; ++i)
            largo += QStringLiteral("línea %1\n").arg(i);
        Ejecuta(
            QStringLiteral("INSERT INTO nAntropometria (IdRegistro, IdPadron, Fecha, Observaciones) VALUES "
                           "(1, 40, '2021-01-01', ?)"),
            {largo});
        // Later than the events of patient 40, so it would stand in the first row if the list were
        // not limited to the patient.
        Ejecuta(
            QStringLiteral("INSERT INTO nTurnos (IdRegistro, IdPadron, Fecha) VALUES (2, 50, '2024-06-01')"));
        Abre();
        Lee(QStringLiteral("40"));
        QVERIFY(msg->vistos.isEmpty());
        FlexGrid* g = Flex();
        // One heading row and six events.
        QCOMPARE(g->Rows(), 7);
        const QStringList codigos{"nTurn", "nHist", "nObse", "nCalo", "otra", "nAntr"};
        const QStringList fechas{"01/05/2024", "01/04/2024", "01/03/2024",
                                 "01/01/2023", "01/01/2022", "01/01/2021"};
        const QStringList titulos{"Turno Otorgado",
                                  "Historia Clínica",
                                  "Observaciones Generales",
                                  "Distribución Calórica",
                                  "",
                                  "Datos Antropometricos"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(g->TextMatrix(i + 1, 4), codigos[i]);
            QCOMPARE(g->TextMatrix(i + 1, 1), fechas[i]);
            QCOMPARE(g->TextMatrix(i + 1, 2), titulos[i]);
            // CellPicture reports on the current cell, so row and column have to be set before it
            // is asked.
            g->Row(i + 1);
            g->Col(0);
            QCOMPARE(g->CellPicture().isNull(), codigos[i] == QLatin1String("otra"));
        }
        // Three lines of 215 make 645. The tolerance of 15 is one pixel, as 20 pixels correspond
        // to 300.
        QVERIFY(qAbs(g->RowHeight(3) - 645) <= 15);   // three lines
        QVERIFY(qAbs(g->RowHeight(1) - 300) <= 15);   // empty: the 20-pixel minimum
        QVERIFY(qAbs(g->RowHeight(6) - 32680) <= 15); // held to what a row can take
        // Only the height is limited; the cell still holds the text in full.
        QCOMPARE(g->TextMatrix(6, 3), largo);
        QVERIFY(qAbs(g->ColWidth(3) - 5500) <= 15);
        QCOMPARE(g->TextMatrix(0, 3), QStringLiteral("Descripción del Especialista"));

        Lee(QStringLiteral("50"));
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->TextMatrix(1, 4), QStringLiteral("nTurn"));
        Paciente(70, QStringLiteral("SIN EVENTOS"));
        Lee(QStringLiteral("70"));
        // No events still leaves one blank row below the heading, and it must not keep the entry
        // of the patient shown before.
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->TextMatrix(1, 2), QString());
    }

    // Each line counts 215. The limit is reached at 152 lines, 152 x 215 = 32680; one more would
    // give 32895 and is held back to 32680, as are 5000 lines.
    void altoDeFila_data() {
        QTest::addColumn<int>("lineas");
        QTest::addColumn<int>("alto");
        QTest::newRow("una") << 1 << 215;
        QTest::newRow("tres") << 3 << 645;
        QTest::newRow("152") << 152 << 32680;
        QTest::newRow("153") << 153 << 32680;
        QTest::newRow("miles") << 5000 << 32680;
    }
    void altoDeFila() {
        QFETCH(int, lineas);
        QFETCH(int, alto);
        QCOMPARE(GrillaEventos::AltoFila(lineas), alto);
    }

    // Activation reads the patient again, but never while adding or editing.
    void activacion() {
        Abre();
        Lee(QStringLiteral("40"));
        Ejecuta(
            QStringLiteral("INSERT INTO nObservaciones (IdRegistro, IdPadron, Fecha, Observaciones) VALUES "
                           "(1, 40, '2024-03-01', 'nueva')"));
        // Called directly, so the test does not depend on the window system activating the form.
        // The row inserted after the patient was read must now appear.
        f->Form_Activate();
        QCOMPARE(Flex()->TextMatrix(1, 3), QStringLiteral("nueva"));
        Pulsa("cmdModificar");
        Escribe(f, 2, QStringLiteral("TIPEADO"));
        // Reading the patient again here would put PEREZ JUAN back over the typed name.
        f->Form_Activate();
        QCOMPARE(Caja(f, 2), QStringLiteral("TIPEADO"));
        QVERIFY(Editando());
        Pulsa("cmdCancelar");
        Pulsa("cmdAgregar");
        Escribe(f, 2, QStringLiteral("NUEVO"));
        f->Form_Activate();
        QCOMPARE(Caja(f, 2), QStringLiteral("NUEVO"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // An entry must match the list exactly, letter case included. An empty text is allowed,
    // because this field is not required.
    void listaTipeada_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("acepta");
        QTest::newRow("sin /a") << "Casado" << false;
        QTest::newRow("otra letra") << "casado /a" << false;
        QTest::newRow("exacto") << "Casado /a" << true;
        QTest::newRow("vacío") << "" << true;
    }
    void listaTipeada() {
        QFETCH(QString, texto);
        QFETCH(bool, acepta);
        Abre();
        Lee(QStringLiteral("40"));
        Pulsa("cmdModificar");
        QComboBox* c = Combo("cboECivil");
        c->setEditText(texto);
        // The entry is checked when the control loses the focus. Sending the event by hand avoids
        // needing an active window, and sendEvent finishes before it returns, so an event on the
        // stack is enough.
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(c, &salida);
        if (acepta) {
            QVERIFY(msg->vistos.isEmpty());
        } else {
            QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Ingrese un valor de la lista")});
            QCOMPARE(msg->Ultimo().estilo, 64);
        }
    }

    // The document type is picked, never typed.
    void tipoNoSeTipea() {
        Abre();
        Pulsa("cmdAgregar");
        QComboBox* c = Combo("cboTipo1");
        // The first letter would match "DNI"; neither key may select an entry or put text into the
        // box.
        Prueba::Teclea(c, QStringLiteral("Dx"));
        QCOMPARE(c->currentText(), QString());
        QVERIFY(msg->vistos.isEmpty());
    }

    void lanzadorSinPaciente() {
        Abre();
        Lanza(2);
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
        Lee(QStringLiteral("40"));
        // Changes the number without Return, so the box says 50 while patient 40 is still on
        // screen. The launcher must refuse rather than open a screen for either of them.
        Codigo()->setText(QStringLiteral("50"));
        msg->vistos.clear();
        Lanza(2);
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Verifique Nº Documento")});
        QCOMPARE(IdPadronActual, QString());
    }

    void lanzadorPuertas_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("menu");
        // One data row is built from each launcher entry, so a changed entry is tested with its
        // own menu name. The -1 stands for the diets button, which is not an item of the list.
        const auto& items = frmPersonas::ItemsLanzador();
        QCOMPARE(items.size(), 12);
        for (int i = 0; i < items.size(); ++i)
            QTest::newRow(qPrintable(items[i].menu)) << i << items[i].menu;
        QTest::newRow("Dietas") << -1 << "MnuImprimirDietas";
    }
    void lanzadorPuertas() {
        QFETCH(int, item);
        QFETCH(QString, menu);
        Permisos::EstableceFlagMenu(menu, false);
        Abre();
        Lee(QStringLiteral("40"));
        // Counted before the click, so that any window opened in spite of the refusal shows as a
        // difference.
        const int ventanas = Ventanas::Cargadas().size();
        if (item < 0)
            Pulsa("XpBs3");
        else
            Lanza(item);
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Función deshabilitada para este Usuario")});
        QCOMPARE(msg->Ultimo().estilo, 16);
        // The patient is already published when the permission is refused; only opening the screen
        // is prevented.
        QCOMPARE(IdPadronActual, QStringLiteral("40"));
        QCOMPARE(Ventanas::Cargadas().size(), ventanas);
        // The habits gate is tested before the habits record is made.
        QCOMPARE(FilasDe(QStringLiteral("nHabitos"), 40), 0);
    }

    void lanzadorHabitosYObservaciones() {
        Abre();
        Lee(QStringLiteral("40"));
        // The first click creates the habits record and the second must find it, so exactly one
        // row may exist afterwards.
        Lanza(1);
        Lanza(1);
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(FilasDe(QStringLiteral("nHabitos"), 40), 1);
        QCOMPARE(Cuenta(QStringLiteral("SELECT IdUsuario FROM nHabitos WHERE IdPadron = 40")), 3);
        QCOMPARE(FormatoFecha(ValorUnico(QStringLiteral("SELECT Fecha FROM nHabitos WHERE IdPadron = 40"))),
                 QDate::currentDate().toString(Qt::ISODate));
        // The launcher does not have to refresh the list itself; activating the form reads the
        // events again and brings in the new habits entry.
        f->Form_Activate();
        QCOMPARE(Flex()->TextMatrix(1, 2), QStringLiteral("Hábitos Alimentarios"));
        Lanza(2);
        QWidget* obs = Ventanas::Busca(QStringLiteral("frmObservaciones"));
        QVERIFY(obs);
        QCOMPARE(obs->findChild<QLineEdit*>(QStringLiteral("txtConsulta_3"))->text(),
                 QStringLiteral("PEREZ JUAN"));
    }

    // "&Dietas" works from the code box alone, even with the boxes cleared.
    void dietas() {
        Abre();
        Pulsa("XpBs3");
        QCOMPARE(msg->Textos(), QStringList{QStringLiteral("Seleccione registro")});
        msg->vistos.clear();
        Lee(QStringLiteral("40"));
        // Editing and saving without a change is a simple way to get empty data boxes with 40
        // still in the code box.
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        msg->vistos.clear();
        Pulsa("XpBs3");
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(IdPadronActual, QStringLiteral("40"));
    }

    void busca() {
        Abre();
        // The answer is arranged before the button is pressed, because the search window is modal
        // and the click does not return until it has closed.
        Prueba::ContestaModal([](QWidget* w) {
            auto* g = w->findChild<QTableView*>(QStringLiteral("DG2"));
            QVERIFY(g);
            QCOMPARE(g->model()->rowCount(), 2); // row 0 left out
            // The first row is expected to be LOPEZ EVA, patient 50, who comes before PEREZ JUAN
            // by name.
            const QRect r = g->visualRect(g->model()->index(0, 0));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        });
        Pulsa("cmdBuscar");
        QCOMPARE(Codigo()->text(), QStringLiteral("50"));
        QCOMPARE(Caja(f, 2), QStringLiteral("LOPEZ EVA"));
        QCOMPARE(TituloBusqueda, QStringLiteral("Personas"));
        // Closing the search without a choice must leave the patient found before untouched.
        Prueba::ContestaModal([](QWidget* w) { w->close(); });
        Pulsa("cmdBuscar");
        QCOMPARE(Codigo()->text(), QStringLiteral("50"));
        QVERIFY(msg->vistos.isEmpty());
    }

    void nuevaLocalidadYObra_data() {
        // The lists give the row name, the button, the menu and the screen; the habilitado column
        // that the test also fetches is added by FilasAbridores.
        AbmPrueba::FilasAbridores({{"localidad", "XpBs1", "MnuLocalidades", "frmlocalidades"},
                                   {"obra", "XpBs2", "MnuObras", "frmobra"}});
    }
    void nuevaLocalidadYObra() {
        QFETCH(QString, boton);
        QFETCH(QString, menu);
        QFETCH(QString, pantalla);
        QFETCH(bool, habilitado);
        Permisos::EstableceFlagMenu(menu, habilitado);
        Abre();
        Pulsa("cmdAgregar");
        Prueba::Pulsa(f, boton);
        // The window must be there exactly when the menu is enabled. In both cases the patient
        // being added has to stay in progress.
        QCOMPARE(Ventanas::Busca(pantalla) != nullptr, habilitado);
        QCOMPARE(msg->Textos(), habilitado
                                    ? QStringList()
                                    : QStringList{QStringLiteral("Función deshabilitada para este Usuario")});
        QVERIFY(Editando());
    }

    // "&Imprimir" opens the print dialog modally, for the patient in the code box.
    void imprime() {
        Abre();
        Lee(QStringLiteral("40"));
        QString titulo;
        // The dialog is left through its own cancel button so that the click on cmdImprimir can
        // return. The captured title also proves that it opened, since it starts empty.
        Prueba::ContestaModal([&titulo](QWidget* w) {
            titulo = w->windowTitle();
            Prueba::Pulsa(w, QStringLiteral("cmdCancelar"));
        });
        Pulsa("cmdImprimir");
        QCOMPARE(titulo, QStringLiteral(" Imprimir"));
    }

    // Dropping a list down reads it again and keeps what it showed.
    void listaSeRelee() {
        Abre();
        Pulsa("cmdAgregar");
        QComboBox* c = Combo("cboLocalidad");
        c->setEditText(QStringLiteral("San Isidro"));
        // Added after the form filled its list, so it can appear only if opening the list reads
        // the table again.
        Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES "
                               "(8, 'Acassuso', 1641)"));
        c->showPopup();
        c->hidePopup();
        QCOMPARE(c->count(), 3);
        // The new name sorts first and pushes the others down by one, so the text on display must
        // survive even though its position changed.
        QCOMPARE(c->itemText(0), QStringLiteral("Acassuso"));
        QCOMPARE(c->itemData(0).toString(), QStringLiteral("8"));
        QCOMPARE(c->currentText(), QStringLiteral("San Isidro"));
    }

    // Removing the photo stores a single blank over the path.
    void quitaFoto() {
        Ejecuta(QStringLiteral("UPDATE Padron SET ImagenRuta = '/no/existe.png' WHERE IdPadron = 40"));
        Abre();
        Lee(QStringLiteral("40"));
        Pulsa("cmdModificar");
        Pulsa("Command4");
        // The blank is what lets the removal be stored: as editaConservaYResuelveListas shows for
        // the telephone, an emptied box leaves the old value in place.
        QCOMPARE(Caja(f, 28), QStringLiteral(" "));
        Pulsa("cmdAceptar");
        QCOMPARE(Columna(40, QStringLiteral("ImagenRuta")), QStringLiteral(" "));
    }

    // Every caption of the data frame is shown whole and no two elements overlap; the
    // launcher shows every caption whole under its icon.
    void disposicion() {
        Abre();
        for (const char* marco : {"Frame1", "PanelBotones"}) {
            const QString falla = FallaDisposicion(f->findChild<QWidget*>(QString::fromLatin1(marco)));
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
        auto* lv = f->findChild<QListWidget*>(QStringLiteral("ListView"));
        // Each launcher item is drawn in a cell of this fixed size, so the captions must be
        // measured against it and not against the window.
        const QSize celda = lv->gridSize();
        QVERIFY(celda.width() <= lv->viewport()->width());
        for (int i = 0; i < lv->count(); ++i) {
            // A caption may hold several lines, and each must fit the width by itself, with 8
            // pixels to spare.
            const QStringList lineas = lv->item(i)->text().split(QLatin1Char('\n'));
            for (const QString& l : lineas)
                QVERIFY2(lv->fontMetrics().horizontalAdvance(l) + 8 <= celda.width(), qPrintable(l));
            // The icon, the height of all caption lines and 6 more pixels must fit into one cell;
            // a caption of two lines needs twice the font height.
            QVERIFY(lv->iconSize().height() + lineas.size() * lv->fontMetrics().height() + 6 <=
                    celda.height());
        }
    }

    // While a patient is being edited, the buttons that would leave, replace, print or delete it
    // are disabled. The diets button stays enabled, since it needs only the number in the code
    // box.
    void derechosEnEdicion() {
        Abre();
        Lee(QStringLiteral("40"));
        Pulsa("cmdModificar");
        for (const char* b :
             {"cmdAgregar", "cmdModificar", "cmdEliminar", "cmdImprimir", "cmdBuscar", "cmdSalir"})
            QVERIFY2(!f->findChild<QPushButton*>(QString::fromLatin1(b))->isEnabled(), b);
        QVERIFY(f->findChild<QPushButton*>(QStringLiteral("XpBs3"))->isEnabled());
    }
};

// Provides main with a QApplication; the moc include after it is required because the Q_OBJECT
// class lives in this .cpp.
QTEST_MAIN(TestFrmPersonas)
#include "tst_frmpersonas.moc"
