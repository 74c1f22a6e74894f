// The day reminders screen: the first key, the messages with their blanks, the day from its
// picker, moving, deleting, the reserved row 0, the filter, the hidden buttons, every button
// for a user without rights, and a failed save.
#include "appointments/frmturnosnuevo.h"
#include "appointments/frmturnosrecordatorio.h"
#include "appointments/pantallas.h"
#include "tests/appointments/turnos_prueba.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/recordsetmodel.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace AbmPrueba;
using namespace ModZelt;
using namespace TurnosPrueba;

namespace {

const QString Lista = QStringLiteral("DgLocalidades");

// The reminders stored, by key: "key dd/mm/yyyy text"; the reserved row 0 left out.
QStringList Guardados() {
    return Fechados(
        QStringLiteral("SELECT Id, Fecha, Descripcion FROM nRecordatorio WHERE Id <> 0 ORDER BY Id"));
}

// The list's keys as shown, top down.
QStringList Claves(QWidget* f) {
    return ColumnaLista(f, Lista, QStringLiteral("Id"));
}

} // namespace

class TestFrmTurnosRecordatorio : public QObject, public Escenario<frmTurnosRecordatorio> {
    Q_OBJECT
    const QDate dia{2031, 5, 1};

    QDateEdit* DT1() { return f->findChild<QDateEdit*>("DT1"); }
    QDateEdit* DT2() { return f->findChild<QDateEdit*>("DT2"); }
    QString Foco() { return f->focusWidget() ? f->focusWidget()->objectName() : QString(); }
    QPushButton* Boton(const char* nombre) { return f->findChild<QPushButton*>(nombre); }
    void Nuevo(const QDate& d, const QString& texto) {
        Prueba::Pulsa(f, "cmdAgregar");
        DT1()->setDate(d);
        Escribe(f, 1, texto);
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() { PreparaCaso(); }
    void cleanup() {
        CierraCaso();
        Permisos::LimpiaFlags();
    }

    void carga() {
        Recordatorio(1, dia, QStringLiteral("Pedir insumos"));
        Recordatorio(2, dia.addDays(3), QStringLiteral("Reunión de equipo"));
        Recordatorio(3, dia.addDays(-40), QStringLiteral("Pasado"));
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Recordatorios"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame1")->title(), QStringLiteral("Recordatorio"));
        QCOMPARE(f->findChild<QGroupBox*>("Frame2")->title(), QStringLiteral("Filtro"));
        QCOMPARE(f->findChild<QLabel*>("Label4")->text(),
                 QStringLiteral(" Que el campo Descripción contenga:"));
        QCOMPARE(f->findChild<QLabel*>("lblCodigo")->text(), QStringLiteral("Código:"));
        QCOMPARE(f->findChild<QLineEdit*>("txtCodigo")->toolTip(), QStringLiteral("Ingrese el Código"));
        const QStringList etiquetas{"Código :", "Descripción:", "Fecha:"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f->findChild<QLabel*>(QStringLiteral("lblLabels_%1").arg(i))->text(), etiquetas[i]);
        QVERIFY(f->findChild<QWidget*>("txtFields_2")->isHidden());
        QVERIFY(DT1()->isVisibleTo(f));
        QVERIFY(!DT2()->isVisibleTo(f));
        QCOMPARE(DT1()->date(), QDate::currentDate());
        QCOMPARE(DT2()->date(), QDate::currentDate());
        for (const char* b :
             {"cmdAgregar", "cmdAceptar", "cmdCancelar", "cmdModificar", "cmdEliminar", "cmdSalir"})
            QVERIFY2(Boton(b)->isVisibleTo(f), b);
        QVERIFY(!Boton("cmdImprimir")->isVisibleTo(f));
        QVERIFY(!Boton("cmdVisualiza")->isVisibleTo(f));
        // Latest days first; the reserved row 0 is not listed.
        QCOMPARE(Claves(f), (QStringList{"2", "1", "3"}));
        QCOMPARE(Total(f), QStringLiteral("3"));
        auto* g = f->findChild<QTableView*>(Lista);
        QHeaderView* h = g->horizontalHeader();
        QStringList titulos;
        QList<int> anchos;
        for (int v = 0; v < h->count(); ++v)
            if (!g->isColumnHidden(h->logicalIndex(v))) {
                titulos << g->model()->headerData(h->logicalIndex(v), Qt::Horizontal).toString();
                anchos << g->columnWidth(h->logicalIndex(v));
            }
        QCOMPARE(titulos, (QStringList{"Código", "Fecha", "Descripción"}));
        QCOMPARE(anchos, (QList<int>{48, 75, 484}));
        QCOMPARE(g->model()->index(0, h->logicalIndex(1)).data().toString(), QStringLiteral("04/05/2031"));
        const QString falla = Prueba::FallaDisposicion(f->findChild<QWidget*>("Frame1"));
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        QVERIFY(msg->vistos.isEmpty());
    }

    // The first reminder is offered 1 (the reserved row 0 stands); the day comes from the
    // picker, today unless another is picked.
    void alta() {
        Abre();
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Caja(f, 0), QStringLiteral("1"));
        QVERIFY(Habilitado(f, "txtFields_0"));
        QCOMPARE(Foco(), QStringLiteral("txtFields_1"));
        QCOMPARE(DT1()->date(), QDate::currentDate());
        DT1()->setDate(dia);
        Escribe(f, 1, QStringLiteral("Llamar al laboratorio"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Guardados(), QStringList{"1 01/05/2031 Llamar al laboratorio"});
        QCOMPARE(Total(f), QStringLiteral("1"));
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(DT1()->date(), QDate::currentDate());
        QCOMPARE(Caja(f, 0), QString());
        // The next one, left on today.
        msg->Limpia();
        Prueba::Pulsa(f, "cmdAgregar");
        QCOMPARE(Caja(f, 0), QStringLiteral("2"));
        Escribe(f, 1, QStringLiteral("Hoy"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Columna("nRecordatorio", "Id", 2, "Fecha").toString().left(10),
                 QDate::currentDate().toString(Qt::ISODate));
    }

    // Each refusal with its blanks, the critical icon, the title "Error" and the focus on its
    // box; nothing stored and the edit goes on.
    void rechazos_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        QTest::newRow("código vacío") << ""
                                      << "Algo"
                                      << "Ingrese Código . "
                                      << "txtFields_0";
        QTest::newRow("código en blanco") << "  "
                                          << "Algo"
                                          << "Ingrese Código . "
                                          << "txtFields_0";
        QTest::newRow("descripción en blanco") << "2"
                                               << "   "
                                               << "Ingrese Descripción. "
                                               << "txtFields_1";
        QTest::newRow("código que ya existe") << "5"
                                              << "Algo"
                                              << "El Código  5 ya existe."
                                              << "txtFields_0";
        QTest::newRow("la fila reservada") << "0"
                                           << "Algo"
                                           << "El Código  0 ya existe."
                                           << "txtFields_0";
    }
    void rechazos() {
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        Recordatorio(5, dia, QStringLiteral("Existente"));
        QVERIFY(AbreActiva());
        Nuevo(dia, texto);
        Escribe(f, 0, codigo);
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Error"));
        QTRY_COMPARE(Foco(), foco);
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Guardados(), QStringList{"5 01/05/2031 Existente"});
        QCOMPARE(Caja(f, 1), texto);
    }

    // A loaded reminder shows its day; a new day moves it, the key box stays locked.
    void mover() {
        Recordatorio(1, dia, QStringLiteral("Pedir insumos"));
        Abre();
        ClicFila(f, Lista, 0);
        QCOMPARE(f->findChild<QLineEdit*>("txtCodigo")->text(), QStringLiteral("1"));
        QCOMPARE(DT1()->date(), dia);
        QCOMPARE(Caja(f, 2), QStringLiteral("01/05/2031"));
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(!Habilitado(f, "txtFields_0"));
        DT1()->setDate(dia.addDays(7));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Guardados(), QStringList{"1 08/05/2031 Pedir insumos"});
        QVERIFY(!f->EstaModificando());
    }

    void seleccionaCodigo_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacío") << ""
                               << "Ingrese Código"
                               << "";
        QTest::newRow("inexistente") << "9"
                                     << "Código no se encuentra"
                                     << "";
        QTest::newRow("encontrado") << "4"
                                    << ""
                                    << "Reunión";
    }
    void seleccionaCodigo() {
        QFETCH(QString, codigo);
        QFETCH(QString, mensaje);
        QFETCH(QString, texto);
        Recordatorio(4, dia, QStringLiteral("Reunión"));
        Abre();
        CargaCodigo(f, codigo);
        QCOMPARE(msg->Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{mensaje});
        if (!mensaje.isEmpty()) QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
        QCOMPARE(Caja(f, 1), texto);
        QCOMPARE(DT1()->date(), texto.isEmpty() ? QDate::currentDate() : dia);
    }

    void editarSinRegistro() {
        QVERIFY(AbreActiva());
        Prueba::Pulsa(f, "cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Seleccione registro"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QTRY_COMPARE(Foco(), QStringLiteral("txtCodigo"));
        QVERIFY(!f->EstaModificando());
    }

    void eliminar() {
        Recordatorio(1, dia, QStringLiteral("Pedir insumos"));
        Recordatorio(2, dia, QStringLiteral("Reunión"));
        Abre();
        ClicFila(f, Lista, 0);
        const QString pregunta =
            QStringLiteral("¿Desea eliminar el Recordatorio ") + Caja(f, 1) + QStringLiteral("?");
        msg->Responde(Msg::vbNo);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), QStringList{pregunta});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbYesNo + Msg::vbQuestion);
        QCOMPARE(Guardados().size(), 2);
        msg->Limpia();
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(msg->Textos(), (QStringList{pregunta, "Operación realizada"}));
        QCOMPARE(Guardados().size(), 1);
        QCOMPARE(Total(f), QStringLiteral("1"));
        QCOMPARE(Caja(f, 0), QString());
        QCOMPARE(Caja(f, 1), QString());
    }

    // The reserved row 0, given a day, is never listed here, whatever the filter; the
    // book lists it on its day.
    void filaCero() {
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Categoria = 'Administrativos' WHERE IdUsuario = 1"));
        Recordatorio(1, dia, QStringLiteral("Uno"));
        Abre();
        CargaCodigo(f, QStringLiteral("0"));
        QVERIFY(msg->vistos.isEmpty());
        Prueba::Pulsa(f, "cmdModificar");
        DT1()->setDate(dia);
        Escribe(f, 1, QStringLiteral("Cero"));
        Prueba::Pulsa(f, "cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Columna("nRecordatorio", "Id", 0, "Descripcion").toString(), QStringLiteral("Cero"));
        QCOMPARE(Claves(f), QStringList{"1"});
        for (const char* texto : {"C", "", "Cero"}) {
            Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), QString::fromLatin1(texto));
            QVERIFY(!Claves(f).contains("0"));
            f->findChild<QLineEdit*>("txtfiltro")->clear();
        }
        f->cmdVisualiza_Click();
        QCOMPARE(Claves(f), QStringList{"1"});

        auto* libro = new frmTurnosNuevo;
        libro->show();
        libro->MV1->setSelectedDate(dia);
        QStringList items;
        for (int i = 0; i < libro->Lista->count(); ++i)
            items << libro->Lista->item(i)->text();
        QCOMPARE(items, (QStringList{"1- Cero", "2- Uno"}));
        delete libro;
    }

    // Begins-with on the description, letter case aside and literally, while editing too.
    void filtro_data() {
        QTest::addColumn<bool>("editando");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("quedan");
        QTest::newRow("comienza") << false << "llam" << QStringList{"2", "1"};
        QTest::newRow("no en el medio") << false << "laboratorio" << QStringList{};
        QTest::newRow("apóstrofo") << false << "Llamar a O'" << QStringList{"1"};
        QTest::newRow("comodín literal") << false << "%" << QStringList{"3"};
        QTest::newRow("editando") << true << "Llamar" << QStringList{"2", "1"};
    }
    void filtro() {
        QFETCH(bool, editando);
        QFETCH(QString, texto);
        QFETCH(QStringList, quedan);
        Recordatorio(1, dia, QStringLiteral("Llamar a O'Brien"));
        Recordatorio(2, dia.addDays(1), QStringLiteral("Llamar al laboratorio"));
        Recordatorio(3, dia.addDays(-1), QStringLiteral("%Reunión"));
        Abre();
        if (editando) {
            ClicFila(f, Lista, 0);
            Prueba::Pulsa(f, "cmdModificar");
        }
        QVERIFY(Usable(f, "txtfiltro"));
        Prueba::Teclea(f->findChild<QLineEdit*>("txtfiltro"), texto);
        QCOMPARE(Claves(f), quedan);
        QCOMPARE(Total(f), QString::number(quedan.size()));
        QCOMPARE(Usable(f, Lista), !editando);
    }

    // No permission row applies: a user refused everything keeps every button, and the
    // buttons follow the mode alone.
    void sinDerechos_data() {
        QTest::addColumn<bool>("fila");
        QTest::newRow("todo negado") << true;
        QTest::newRow("sin fila") << false;
    }
    void sinDerechos() {
        QFETCH(bool, fila);
        AbmPrueba::Derechos(fila ? QStringLiteral("frmTurnosRecordatorio") : QStringLiteral("frmOtra"), 0, 0,
                            0, 0);
        // Today's, so the day filter that "&Cancelar" sets keeps it listed.
        Recordatorio(1, QDate::currentDate(), QStringLiteral("Uno"));
        Abre();
        const QStringList navegacion{"cmdAgregar",   "cmdModificar", "cmdEliminar", "cmdImprimir",
                                     "cmdVisualiza", "cmdSalir",     "txtCodigo",   Lista};
        for (const QString& b : navegacion)
            QVERIFY2(Habilitado(f, b), qPrintable(b));
        QVERIFY(!Habilitado(f, "cmdAceptar") && !Habilitado(f, "cmdCancelar"));
        QVERIFY(!Habilitado(f, "Frame1"));
        Prueba::Pulsa(f, "cmdAgregar");
        for (const QString& b : navegacion)
            QVERIFY2(!Habilitado(f, b), qPrintable(b));
        QVERIFY(Habilitado(f, "cmdAceptar") && Habilitado(f, "cmdCancelar") && Habilitado(f, "Frame1"));
        QVERIFY(Habilitado(f, "Frame2"));
        // Cancel: browse mode, the boxes emptied, both pickers on today.
        DT1()->setDate(dia);
        DT2()->setDate(dia);
        Prueba::Pulsa(f, "cmdCancelar");
        for (const QString& b : navegacion)
            QVERIFY2(Habilitado(f, b), qPrintable(b));
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(Caja(f, 0), QString());
        QCOMPARE(DT1()->date(), QDate::currentDate());
        QCOMPARE(DT2()->date(), QDate::currentDate());
        QCOMPARE(Guardados().size(), 1);
        // Editing and deleting go on as well.
        ClicFila(f, Lista, 0);
        Prueba::Pulsa(f, "cmdModificar");
        QVERIFY(f->EstaModificando());
        Prueba::Pulsa(f, "cmdCancelar");
        ClicFila(f, Lista, 0);
        Prueba::Pulsa(f, "cmdEliminar");
        QCOMPARE(Guardados().size(), 0);
        QVERIFY(!msg->Textos().contains(QStringLiteral("Función deshabilitada para este Usuario")));
    }

    // "&Imprimir" prints nothing; "&Visualizar" lists by day, earliest first; the day picker
    // of the filter keeps the list to its day.
    void botonesOcultos() {
        Recordatorio(1, dia, QStringLiteral("Uno"));
        Recordatorio(2, dia.addDays(-1), QStringLiteral("Dos"));
        Recordatorio(3, dia, QStringLiteral("Tres"));
        QTemporaryDir pdfs;
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs.path());
        Abre();
        QCOMPARE(Claves(f).last(), QStringLiteral("2"));
        Boton("cmdImprimir")->click();
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(QDir(pdfs.path()).entryList(QDir::Files).isEmpty());
        Boton("cmdVisualiza")->click();
        QCOMPARE(Claves(f), (QStringList{"2", "3", "1"}));
        QCOMPARE(Total(f), QStringLiteral("3"));
        DT2()->setDate(dia);
        QCOMPARE(Claves(f), (QStringList{"3", "1"}));
        QCOMPARE(Total(f), QStringLiteral("2"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // A refused insert: the error, no success text, nothing stored, and the edit goes on
    // with what was typed.
    void grabacionFallida_data() {
        QTest::addColumn<bool>("alta");
        QTest::newRow("alta") << true;
        QTest::newRow("cambio") << false;
    }
    void grabacionFallida() {
        QFETCH(bool, alta);
        Recordatorio(1, dia, QStringLiteral("Uno"));
        Abre();
        if (alta) {
            Prueba::Falla(QStringLiteral("nRecordatorio"), QStringLiteral("INSERT"), QStringLiteral("1 = 1"));
            Nuevo(dia.addDays(2), QStringLiteral("Nuevo"));
        } else {
            Prueba::Falla(QStringLiteral("nRecordatorio"), QStringLiteral("UPDATE"), QStringLiteral("1 = 1"));
            ClicFila(f, Lista, 0);
            Prueba::Pulsa(f, "cmdModificar");
            DT1()->setDate(dia.addDays(2));
            Escribe(f, 1, QStringLiteral("Nuevo"));
        }
        Prueba::Pulsa(f, "cmdAceptar");
        Prueba::QuitaFalla();
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, QStringLiteral("fallo forzado"));
        QCOMPARE(Guardados(), QStringList{"1 01/05/2031 Uno"});
        QVERIFY(alta ? f->EstaAgregando() : f->EstaModificando());
        QCOMPARE(Caja(f, 1), QStringLiteral("Nuevo"));
        QCOMPARE(DT1()->date(), dia.addDays(2));
    }

    void seAbrePorNombre() {
        RegistraPantallasTurnos();
        CompruebaAbrePorNombre<frmTurnosRecordatorio>(QStringLiteral("frmTurnosRecordatorio"));
    }

    // As the README shows it, with every text whole.
    void captura() {
        Recordatorio(1, dia, QStringLiteral("Pedir insumos para la balanza de bioimpedancia"));
        Recordatorio(2, dia.addDays(3), QStringLiteral("Reunión de equipo a las 13:00"));
        Recordatorio(3, dia.addDays(-2), QStringLiteral("Llamar a O'Brien por el resultado del laboratorio"));
        Recordatorio(4, dia.addDays(10), QStringLiteral("Vence la matrícula"));
        Abre();
        ClicFila(f, Lista, 1);
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QStringLiteral(", "))));
        Prueba::Captura(f, QStringLiteral("recordatorios"));
    }
};

QTEST_MAIN(TestFrmTurnosRecordatorio)
#include "tst_frmturnosrecordatorio.moc"
