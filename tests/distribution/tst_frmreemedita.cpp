// The patient's replacement lists on either engine: the list of the patient's composition
// tables, a table's foods and the candidates of a food line (the same as the replacement
// check dialog's), ticks kept in the working list across line clicks, "&Editar" and
// "&Cancelar" with their messages, the save that replaces the stored list (and its failure),
// a table without a list starting empty, the print, and the household-measure editor whose
// stored texts come back at every activation and survive a later save.
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/distribution/distribucion_prueba.h"
#include "tests/distribution/reemplazos_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/database/equivalencia.h"
#include "core/database/numeros.h"
#include "core/screens/flexgrid.h"
#include "core/screens/formularioequivalencias.h"
#include "core/screens/permisos.h"
#include "distribution/frmreemedita.h"
#include "distribution/frmreemyali.h"
#include "distribution/pantallas.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace ModZelt;
using ReemplazosPrueba::Guardados;

namespace {

constexpr qlonglong Paciente = DistribucionPrueba::Paciente;

// A grid's rows from column 0, "cells|..." (the tick as "✓").
QStringList Filas(FlexGrid* g) {
    QStringList r;
    for (int f = 1; f < g->Rows(); ++f) {
        if (g->RowHeight(f) == 0 && g->TextMatrix(f, 0).isEmpty()) continue;
        QStringList c;
        for (int col = 0; col < g->Cols(); ++col)
            c << (col == 1 && !g->Imagen(f, 1).isNull() ? QStringLiteral("✓") : g->TextMatrix(f, col));
        r << c.join(QLatin1Char('|'));
    }
    return r;
}

// The working list, "food>replacement|amount1|amount2|text".
QStringList Trabajo(const frmReemEdita* f) {
    QStringList r;
    for (const auto& e : f->Trabajo().Elegidos())
        r << QStringLiteral("%1>%2|%3|%4|%5")
                 .arg(e.idAlimento)
                 .arg(e.idAlimentoReem)
                 .arg(e.cantidad1.Texto(), e.cantidad2.Texto(), e.equivalencia);
    return r;
}

// The stored header, "patient|date|observations|user"; empty when there is none.
QString Cabecera(int id) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT IdPadron, Fecha, Observaciones, IdUsuario FROM nReemplazos WHERE IdRegistro = ?"),
        {id});
    if (rs->RecordCount() == 0) return {};
    rs->MoveFirst();
    return QStringLiteral("%1|%2|%3|%4")
        .arg(rs->Texto(QStringLiteral("IdPadron")),
             ComoFecha(rs->Valor(QStringLiteral("Fecha"))).toString(QStringLiteral("dd/MM/yyyy")),
             rs->Texto(QStringLiteral("Observaciones")), rs->Texto(QStringLiteral("IdUsuario")));
}

QString Equivalencia(int cantidad, int alimento) {
    return TraeEquivalencia(cantidad, alimento);
}

} // namespace

class TstFrmReemEdita : public QObject, public AbmPrueba::Escenario<frmReemEdita> {
    Q_OBJECT

    frmReemEdita* Abre(qlonglong paciente = Paciente) {
        IdPadronActual = QString::number(paciente);
        Escenario::Abre();
        f->activateWindow();
        Prueba::EsperaVentana(f, true);
        return f;
    }
    void Pulsa(const char* b) { Prueba::Pulsa(f, QString::fromLatin1(b)); }
    FlexGrid* Ali() { return f->FlexAli; }
    FlexGrid* Reem() { return f->FlexReem; }
    void Clic(FlexGrid* g, int fila, int columna) { ReemplazosPrueba::Clic(g, fila, columna); }
    // Picks a table of the list (0 = the newest).
    void Tabla(int fila) { AbmPrueba::ClicFila(f, QStringLiteral("DG1"), fila); }
    QString Caja(int i) { return AbmPrueba::Caja(f, i); }
    QStringList Mensajes() {
        QStringList r;
        for (const auto& m : msg->vistos)
            r << QStringLiteral("%1|%2").arg(m.texto).arg(m.estilo);
        return r;
    }
    // Editing table 10 (the third row of the list), its bread's candidates listed.
    void EditaPan() {
        Tabla(1);
        QCOMPARE(W<QLineEdit>("Text1")->text(), QStringLiteral("10"));
        Pulsa("cmdModificar");
        Clic(Ali(), 2, 3);
    }
    // Stores a list of table 10: the bread by the crackers (as the screen would).
    void ListaGuardada(const QString& texto = QStringLiteral("1 paquete")) {
        Ejecuta(
            QStringLiteral("INSERT INTO nReemplazos (IdRegistro, IdPadron, Fecha, Observaciones, IdUsuario) "
                           "VALUES (10, ?, '2024-03-20', 'Otoño', 1)"),
            {Paciente});
        Ejecuta(QStringLiteral("INSERT INTO nReemplazosDetalles (IdRegistro, IdAlimento, Cantidad1, "
                               "IdAlimentoReem, Cantidad2, Equivalencia) VALUES (10, 8, 150, 20, 120, ?)"),
                {texto});
    }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasDistribucion();
    }
    void init() {
        PreparaCaso();
        DistribucionPrueba::Alimentos();
        DistribucionPrueba::TablaDelPaciente();
        // The bread's group with three others (one without energy); the milks' group.
        using ReemplazosPrueba::AlimentoConEnergia;
        AlimentoConEnergia(20, QStringLiteral("Galletitas de agua"), 350);
        AlimentoConEnergia(21, QStringLiteral("Arroz hervido"), 130);
        AlimentoConEnergia(
            22, QStringLiteral("Papa hervida con cáscara, sin sal agregada, en cubos medianos"), 90);
        AlimentoConEnergia(23, QStringLiteral("Caldo"), std::nullopt);
        TablasPrueba::Porcion(20, 1, 1000, 30, QStringLiteral("paquete"));
        // Two of the shipped groups.
        for (int a : {8, 20, 21, 22, 23})
            ReemplazosPrueba::Pertenece(1, a);
        for (int a : {7, 11})
            ReemplazosPrueba::Pertenece(2, a);
        // A newer table holding the bread twice; an older one without lines.
        TablasPrueba::TablaGuardada(12, Paciente, QStringLiteral("2024-04-01"), 3,
                                    QStringLiteral("Invierno"));
        TablasPrueba::LineaGuardada(12, 8, 100, 1);
        TablasPrueba::LineaGuardada(12, 8, 50, 2);
        TablasPrueba::TablaGuardada(14, Paciente, QStringLiteral("2024-02-01"), 3, QStringLiteral("Vacía"));
        Permisos::EstableceFlagMenu(QStringLiteral("MnuReemEditaEqui"), true);
    }
    void cleanup() { CierraCaso(); }

    // The patient's tables newest first, the newest shown (no list yet: empty and dated
    // today), in view mode with the buttons that screen has.
    void carga() {
        Abre();
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->objectName(), QStringLiteral("frmReemEdita"));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Seleccionar Reemplazos para el Paciente"));
        QCOMPARE(AbmPrueba::ColumnaLista(f, QStringLiteral("DG1"), QStringLiteral("IdRegistro")),
                 (QStringList{"12", "10", "14"}));
        QCOMPARE(W<QLineEdit>("Text1")->text(), QStringLiteral("12"));
        QCOMPARE(Caja(0), QStringLiteral("12"));
        QCOMPARE(Caja(1), QString());
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("DT1"))->date(), QDate::currentDate());
        QCOMPARE(Filas(Ali()), (QStringList{"8||100|Pan francés", "8||50|Pan francés"}));
        QVERIFY(Filas(Reem()).isEmpty());
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Alimentos"));
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Reemplazos"));
        for (const char* b : {"cmdModificar", "cmdImprimir", "cmdEqui", "cmdSalir", "DG1"})
            QVERIFY2(Activo(b), b);
        for (const char* b : {"cmdAceptar", "cmdCancelar", "FlexReem", "Frame1"})
            QVERIFY2(!Activo(b), b);
        for (const char* b : {"cmdAgregar", "cmdEliminar", "cmdVisualiza"})
            QVERIFY2(!W(b)->isVisible(), b);
        QCOMPARE(W<QPushButton>("cmdEqui")->text(), QStringLiteral("&Equivalencias"));
        // Editing: the buttons follow the mode alone.
        Pulsa("cmdModificar");
        for (const char* b : {"cmdAceptar", "cmdCancelar", "FlexReem", "Frame1"})
            QVERIFY2(Activo(b), b);
        for (const char* b : {"cmdModificar", "cmdImprimir", "cmdEqui", "cmdSalir", "DG1"})
            QVERIFY2(!Activo(b), b);
    }

    // No permission rows apply, whatever they refuse.
    void sinDerechos() {
        AbmPrueba::Derechos(QStringLiteral("frmReemEdita"), 0, 0, 0, 0);
        Abre();
        for (const char* b : {"cmdModificar", "cmdImprimir", "cmdEqui"})
            QVERIFY2(Activo(b), b);
    }

    // A patient without tables: nothing listed; "&Editar" and "&Imprimir" ask for a record.
    void pacienteSinTablas() {
        EnergiaPrueba::Paciente(30111222, QStringLiteral("OTRO"), QStringLiteral("MUJER"),
                                QStringLiteral("160"), 40);
        Abre(30111222);
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 0);
        QVERIFY(Filas(Ali()).isEmpty());
        Pulsa("cmdModificar");
        Pulsa("cmdImprimir");
        QCOMPARE(Mensajes(), (QStringList{"Seleccione registro|64", "Seleccione registro|16"}));
        QVERIFY(!Activo("cmdAceptar"));
    }

    // A click on a food line lists the candidates and amounts of the replacement check dialog
    // for the same food and amount; a food in no group lists none.
    void candidatos_data() {
        QTest::addColumn<int>("tabla");
        QTest::addColumn<int>("fila");
        QTest::addColumn<QStringList>("esperado");
        const QString papa = QStringLiteral("Papa hervida con cáscara, sin sal agregada, en cubos medianos");
        QTest::newRow("pan 150") << 1 << 2
                                 << QStringList{"21||310|Arroz hervido", "20||120|Galletitas de agua",
                                                "22||450|" + papa};
        QTest::newRow("pan 100") << 0 << 1
                                 << QStringList{"21||210|Arroz hervido", "20||80|Galletitas de agua",
                                                "22||300|" + papa};
        QTest::newRow("leche 500") << 1 << 1 << QStringList{"11||760|Leche d'avena 1%"};
        QTest::newRow("manzana sin grupo") << 1 << 3 << QStringList{};
    }
    void candidatos() {
        QFETCH(int, tabla);
        QFETCH(int, fila);
        QFETCH(QStringList, esperado);
        Abre();
        Tabla(tabla);
        Clic(Ali(), fila, 3);
        QCOMPARE(Filas(Reem()), esperado);
        // A wrapped name takes its lines' height.
        for (int r = 1; r <= esperado.size(); ++r)
            QCOMPARE(Reem()->RowHeight(r) % 255, 0);
        // The check dialog's list for the same food and amount.
        CodigoAlimento = Ali()->TextMatrix(fila, 0);
        frmReemyAli dialogo;
        dialogo.Text1->setText(Ali()->TextMatrix(fila, 2));
        QTest::keyClick(dialogo.Text1, Qt::Key_Return);
        QStringList delDialogo;
        for (int r = 1; r < dialogo.Flex->Rows(); ++r)
            if (!dialogo.Flex->TextMatrix(r, 1).isEmpty())
                delDialogo << dialogo.Flex->TextMatrix(r, 1) + QLatin1Char('|') +
                                  dialogo.Flex->TextMatrix(r, 2);
        QStringList propios;
        for (const QString& c : esperado)
            propios << c.section(QLatin1Char('|'), 2);
        QCOMPARE(propios, delDialogo);
        QVERIFY(msg->vistos.isEmpty());
    }

    // Ticks go to the working list with the line's and the candidate's amounts and the
    // replacement's household text; another line and back shows them again; a second click
    // unticks. Clicks on an empty candidate grid add nothing; in view mode the grid is off.
    void tildes() {
        Abre();
        Tabla(1);
        Clic(Ali(), 2, 3);
        QVERIFY(!Reem()->isEnabled());
        Pulsa("cmdModificar");
        Clic(Ali(), 2, 3);
        Clic(Reem(), 2, 3);
        Clic(Reem(), 1, 1);
        QCOMPARE(Trabajo(f), (QStringList{"8>20|150|120|" + Equivalencia(120, 20), "8>21|150|310|"}));
        QVERIFY(!Equivalencia(120, 20).isEmpty());
        QCOMPARE(Reem()->Col(), 1);
        Clic(Ali(), 1, 3);
        QCOMPARE(Filas(Reem()), QStringList{"11||760|Leche d'avena 1%"});
        Clic(Ali(), 3, 3);
        QVERIFY(Filas(Reem()).isEmpty());
        QTest::mouseClick(Reem()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        f->FlexReem_Click();
        QCOMPARE(Trabajo(f).size(), 2);
        Clic(Ali(), 2, 3);
        QCOMPARE(Filas(Reem()).mid(0, 2),
                 (QStringList{"21|✓|310|Arroz hervido", "20|✓|120|Galletitas de agua"}));
        Clic(Reem(), 1, 3);
        QCOMPARE(Trabajo(f), QStringList{"8>20|150|120|" + Equivalencia(120, 20)});
        QVERIFY(Filas(Reem()).first().startsWith(QStringLiteral("21||")));
        QVERIFY(msg->vistos.isEmpty());
    }

    // A food on two lines: a replacement ticked on one shows ticked on both, and the saved
    // first amount is that of the line where it was ticked.
    void mismoAlimentoDosLineas() {
        Abre();
        Pulsa("cmdModificar");
        Clic(Ali(), 2, 3);
        Clic(Reem(), 2, 3);
        Clic(Ali(), 1, 3);
        QVERIFY(Filas(Reem())[1].startsWith(QStringLiteral("20|✓|80|")));
        Pulsa("cmdAceptar");
        QCOMPARE(Guardados(12), QStringList{"8>20|50|40|" + Equivalencia(40, 20)});
    }

    // The save replaces header and rows in one transaction; "Operación realizada" comes after
    // the commit; the observation is stored as typed; the screen goes back to view mode on the
    // newest table; saving again leaves no duplicates.
    void guarda() {
        Abre();
        EditaPan();
        Clic(Reem(), 2, 3);
        Clic(Reem(), 3, 3);
        Clic(Ali(), 1, 3);
        Clic(Reem(), 1, 3);
        AbmPrueba::Escribe(f, 1, QStringLiteral("D'Angelo: 50% \"menos\" pan"));
        f->findChild<QDateEdit*>(QStringLiteral("DT1"))->setDate(QDate(2024, 3, 20));
        qlonglong vistasAlAviso = -1;
        msg->alVer = [&](const QString&) {
            vistasAlAviso = Prueba::CuentaDesdeOtraConexion(
                *entorno, QStringLiteral("SELECT COUNT(*) FROM nReemplazosDetalles WHERE IdRegistro = 10"));
        };
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{"Operación realizada|64"});
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(vistasAlAviso, 3);
        msg->alVer = {};
        QCOMPARE(Cabecera(10), QStringLiteral("%1|20/03/2024|D'Angelo: 50% \"menos\" pan|1").arg(Paciente));
        const QString papa = Equivalencia(450, 22);
        QCOMPARE(Guardados(10),
                 (QStringList{"7>11|500|760|" + Equivalencia(760, 11),
                              "8>20|150|120|" + Equivalencia(120, 20), "8>22|150|450|" + papa}));
        QVERIFY(Activo("cmdModificar"));
        QVERIFY(!Activo("cmdAceptar"));
        QCOMPARE(W<QLineEdit>("Text1")->text(), QStringLiteral("12"));
        // Shown again, then saved with one tick less.
        Tabla(1);
        QCOMPARE(Caja(1), QStringLiteral("D'Angelo: 50% \"menos\" pan"));
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("DT1"))->date(), QDate(2024, 3, 20));
        QCOMPARE(Trabajo(f).size(), 3);
        Pulsa("cmdModificar");
        Clic(Ali(), 2, 3);
        QVERIFY(Filas(Reem())[2].startsWith(QStringLiteral("22|✓|")));
        Clic(Reem(), 3, 3);
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{"Operación realizada|64"});
        QCOMPARE(Guardados(10).size(), 2);
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nReemplazos")), 1);
    }

    // A table without lines saves a header alone.
    void tablaSinLineas() {
        Abre();
        Tabla(2);
        QVERIFY(Filas(Ali()).isEmpty());
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        QCOMPARE(Cabecera(14).section(QLatin1Char('|'), 0, 0), QString::number(Paciente));
        QVERIFY(Guardados(14).isEmpty());
    }

    // A failed save rolls back: the stored list stays, the screen stays in edit mode with its
    // working list, and saving again once the fault is gone stores it.
    void fallaForzada() {
        ListaGuardada();
        Abre();
        EditaPan();
        QCOMPARE(Caja(1), QStringLiteral("Otoño"));
        Clic(Reem(), 1, 3);
        const QStringList antes = Trabajo(f);
        Prueba::Falla(QStringLiteral("nReemplazosDetalles"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.IdAlimentoReem = 21"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, 16);
        QVERIFY(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")));
        QVERIFY(Activo("cmdAceptar"));
        QCOMPARE(Trabajo(f), antes);
        QCOMPARE(Guardados(10), QStringList{"8>20|150|120|1 paquete"});
        QCOMPARE(Cabecera(10), QStringLiteral("%1|20/03/2024|Otoño|1").arg(Paciente));
        Prueba::QuitaFalla();
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{"Operación realizada|64"});
        QCOMPARE(Guardados(10).size(), 2);
    }

    // "&Cancelar" keeps the grids; "&Editar" and "&Imprimir" then refuse until a table is
    // chosen again, which drops the unsaved ticks.
    void cancelar() {
        ListaGuardada();
        Abre();
        EditaPan();
        Clic(Reem(), 1, 3);
        Pulsa("cmdCancelar");
        QCOMPARE(Caja(0), QString());
        QCOMPARE(Trabajo(f).size(), 2);
        Pulsa("cmdModificar");
        Pulsa("cmdImprimir");
        QCOMPARE(Mensajes(),
                 (QStringList{"Los Códigos para Modificar no coinciden.|64", "Seleccione registro|16"}));
        QVERIFY(!Activo("cmdAceptar"));
        Tabla(1);
        QCOMPARE(Trabajo(f), QStringList{"8>20|150|120|1 paquete"});
        msg->Limpia();
        Pulsa("cmdModificar");
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(Activo("cmdAceptar"));
    }

    // A table without a list starts with an empty observation and today's date, never the
    // header of the table shown before.
    void tablaSinListaEmpiezaVacia() {
        ListaGuardada();
        Abre();
        Tabla(1);
        QCOMPARE(Caja(1), QStringLiteral("Otoño"));
        Tabla(0);
        QCOMPARE(Caja(1), QString());
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("DT1"))->date(), QDate::currentDate());
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        QCOMPARE(Cabecera(12), QStringLiteral("%1|%2||1")
                                   .arg(Paciente)
                                   .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
        QCOMPARE(Cabecera(10), QStringLiteral("%1|20/03/2024|Otoño|1").arg(Paciente));
    }

    // The print of the stored list: title, heading, patient, the replaced food over its
    // replacements with their amounts and texts, the column headings.
    void imprime() {
        ListaGuardada(QStringLiteral("4 paquetes d'agua"));
        Ejecuta(QStringLiteral(
            "INSERT INTO nReemplazosDetalles (IdRegistro, IdAlimento, Cantidad1, "
            "IdAlimentoReem, Cantidad2, Equivalencia) VALUES (10, 7, 500, 11, 760, '3 vasos')"));
        Ejecuta(QStringLiteral("UPDATE Padron SET Apellido = 'PEREZ JUAN' WHERE IdPadron = ?"), {Paciente});
        TituloInformes = QStringLiteral("Consultorio Dra. Paz");
        QTemporaryDir dir;
        ModCrystal::EstableceCarpetaPdfPruebas(dir.path());
        Abre();
        Tabla(1);
        // Unsaved ticks are not printed.
        Pulsa("cmdModificar");
        Clic(Ali(), 2, 3);
        Clic(Reem(), 1, 3);
        Pulsa("cmdCancelar");
        Tabla(1);
        Pulsa("cmdImprimir");
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        const QString texto =
            Prueba::TextoInformeUnico(QStringLiteral("Reemplazos.rpt"), QStringLiteral("Reemplazos."));
        for (const char* t : {"Consultorio Dra. Paz",
                              "Reemplazos.",
                              "Paciente:",
                              "PEREZ JUAN",
                              "Otoño",
                              "Reemplazo",
                              "Cantidad",
                              "Medida casera",
                              "Leche entera",
                              "500",
                              "ml.",
                              "Leche d'avena 1%",
                              "760",
                              "3 vasos",
                              "Pan francés",
                              "150",
                              "grs.",
                              "Galletitas de agua",
                              "120",
                              "4 paquetes d'agua"})
            QVERIFY2(texto.contains(QString::fromUtf8(t)),
                     qPrintable(QString::fromUtf8(t) + QStringLiteral(" en ") + texto));
        QVERIFY(!texto.contains(QStringLiteral("Arroz")));
        // By replaced food: the milk's row first, each replaced food before its replacement.
        QVERIFY(texto.indexOf(QStringLiteral("Leche entera")) <
                texto.indexOf(QStringLiteral("Leche d'avena")));
        QVERIFY(texto.indexOf(QStringLiteral("Leche d'avena")) <
                texto.indexOf(QStringLiteral("Pan francés")));
        QVERIFY(texto.indexOf(QStringLiteral("Pan francés")) < texto.indexOf(QStringLiteral("Galletitas")));
        const QString falla = Prueba::FallaTextosInforme(ModCrystal::SalidasPruebas().first().documento);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
    }

    // "&Equivalencias" opens the editor of the shown list behind its gate; each text it
    // stores reaches the stored entry of its foods at the parent's next activation (every
    // time, not only the first), entries ticked since keep theirs, and a later save of the
    // parent keeps the editor's texts.
    void equivalencias() {
        ListaGuardada();
        Ejecuta(QStringLiteral(
            "INSERT INTO nReemplazosDetalles (IdRegistro, IdAlimento, Cantidad1, "
            "IdAlimentoReem, Cantidad2, Equivalencia) VALUES (10, 7, 500, 11, 760, '3 vasos'), "
            "(12, 8, 100, 20, 80, 'de la 12')"));
        Abre();
        Tabla(1);
        Permisos::EstableceFlagMenu(QStringLiteral("MnuReemEditaEqui"), false);
        VuelveDeDialogo = false;
        Pulsa("cmdEqui");
        QCOMPARE(Mensajes(), QStringList{"Función deshabilitada para este Usuario|16"});
        QVERIFY(VuelveDeDialogo);
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmReemEditaEqui")));
        msg->Limpia();
        Permisos::EstableceFlagMenu(QStringLiteral("MnuReemEditaEqui"), true);
        Pulsa("cmdEqui");
        QCOMPARE(CodigoElegido, QStringLiteral("10"));
        auto* editor =
            qobject_cast<FormularioEquivalencias*>(Ventanas::Busca(QStringLiteral("frmReemEditaEqui")));
        QVERIFY(editor);
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        QCOMPARE(editor->Flex->TextMatrix(1, 1), QStringLiteral("Leche d'avena 1%"));
        QCOMPARE(editor->Flex->TextMatrix(2, 1), QStringLiteral("Galletitas de agua"));
        // The parent starts editing and ticks the milk's replacement anew (an unsaved entry).
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Pulsa("cmdModificar");
        Clic(Ali(), 1, 3);
        Clic(Reem(), 1, 3);
        Clic(Reem(), 1, 3);
        QCOMPARE(Trabajo(f),
                 (QStringList{"8>20|150|120|1 paquete", "7>11|500|760|" + Equivalencia(760, 11)}));
        for (const QString& texto : {QStringLiteral("2 paquetes d'agua"), QStringLiteral("3 paquetes")}) {
            editor->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(editor));
            for (int fila : {1, 2}) {
                ReemplazosPrueba::Clic(editor->Flex, fila, 3);
                editor->txt->setText(texto);
            }
            Prueba::Pulsa(editor, QStringLiteral("cmdAceptar"));
            f->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f));
            QCOMPARE(Trabajo(f),
                     (QStringList{"8>20|150|120|" + texto, "7>11|500|760|" + Equivalencia(760, 11)}));
        }
        QVERIFY(!VuelveDeDialogo);
        msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{"Operación realizada|64"});
        QCOMPARE(Guardados(10),
                 (QStringList{"7>11|500|760|" + Equivalencia(760, 11), "8>20|150|120|3 paquetes"}));
        // The shown table (the newest, after the save) is not the editor's: its stored texts,
        // changed meanwhile, are not taken up.
        QCOMPARE(W<QLineEdit>("Text1")->text(), QStringLiteral("12"));
        QCOMPARE(Trabajo(f), QStringList{"8>20|100|80|de la 12"});
        Ejecuta(QStringLiteral("UPDATE nReemplazosDetalles SET Equivalencia = 'otra' WHERE IdRegistro = 12"));
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(Trabajo(f), QStringList{"8>20|100|80|de la 12"});
    }

    // Without a shown record the editor is refused as a disabled function.
    void equivalenciasSinRegistro() {
        Abre();
        Pulsa("cmdModificar");
        Pulsa("cmdCancelar");
        Pulsa("cmdEqui");
        QCOMPARE(Mensajes(), QStringList{"Función deshabilitada para este Usuario|16"});
        QVERIFY(!Ventanas::Busca(QStringLiteral("frmReemEditaEqui")));
    }

    // Within a 1024 x 768 screen; every caption and button text whole, nothing over another.
    void disposicion() {
        Abre();
        QVERIFY(f->width() <= 1024 && f->height() <= 768 - 40);
        for (QWidget* marco :
             {static_cast<QWidget*>(f.data()), W("Frame1"), W("Frame4"), W("PanelBotones")}) {
            const QString falla = Prueba::FallaDisposicion(marco);
            QVERIFY2(falla.isEmpty(), qPrintable(marco->objectName() + QStringLiteral(": ") + falla));
        }
        Tabla(1);
        Clic(Ali(), 2, 3);
        for (FlexGrid* g : {Ali(), Reem()})
            for (int fila = 1; fila < g->Rows(); ++fila)
                QVERIFY(g->fontMetrics().horizontalAdvance(g->TextMatrix(fila, 2)) + 6 <= g->columnWidth(2));
    }

    void seAbrePorNombre() {
        AbmPrueba::CompruebaAbrePorNombre<frmReemEdita>(QStringLiteral("frmReemEdita"));
    }

    // The screen and its editor with every text whole; for the documentation, when
    // TAVELO_CAPTURAS names a folder, both and the report.
    void capturas() {
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        Ejecuta(QStringLiteral("UPDATE Padron SET Apellido = 'PEREZ JUAN' WHERE IdPadron = ?"), {Paciente});
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = 'Lic. Ana Gómez' WHERE IdUsuario = 1"));
        ListaGuardada(QStringLiteral("4 paquetes"));
        Abre();
        Tabla(1);
        Pulsa("cmdModificar");
        Clic(Ali(), 2, 3);
        Clic(Reem(), 3, 3);
        AbmPrueba::Escribe(f, 1, QStringLiteral("Otoño: pan por galletitas o papa"));
        CAPTURA_ENTERA(f, QStringLiteral("reemedita"));
        Pulsa("cmdAceptar");
        Tabla(1);
        Pulsa("cmdEqui");
        QWidget* editor = Ventanas::Busca(QStringLiteral("frmReemEditaEqui"));
        QVERIFY(editor);
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        CAPTURA_ENTERA(editor, QStringLiteral("reemeditaequi"));
        QTemporaryDir dir;
        ModCrystal::EstableceCarpetaPdfPruebas(dir.path());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        Pulsa("cmdImprimir");
        if (carpeta.isEmpty()) return;
        QVERIFY(Prueba::ImagenInforme(ModCrystal::SalidasPruebas().first().documento)
                    .save(carpeta + QStringLiteral("/informe-Reemplazos.png")));
    }
};

QTEST_MAIN(TstFrmReemEdita)
#include "tst_frmreemedita.moc"
