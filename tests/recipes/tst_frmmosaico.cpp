// The weekly menu screen on either engine: how it opens, its modes and rights, the working
// copy per intake behind the seven day boxes with their focus rules, the save with its
// refusals and failures, loads of older menus and of rows of removed intakes, the delete,
// the print read back from its PDF, the recipe names appended through the recipe lookup
// and the copy of another menu while adding.
#include "recipes/frmmosaico.h"
#include "recipes/pantallas.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/energy/energia_prueba.h"
#include "tests/recipes/mosaico_prueba.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/reports/informes.h"
#include "core/screens/permisos.h"
#include "core/shell/frmbuscarregistro.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace ModZelt;
using namespace MosaicoPrueba;

namespace {

constexpr qlonglong Paciente = 20111222;
constexpr qlonglong Otro = 30111222;
const QStringList Ingestas{"Desayuno", "Media mañana", "Almuerzo", "Merienda", "Cena", "Colación"};

// What the recipe lookup stand-in saw and will answer: a code and a name, or "0".
struct Guion {
    QString codigo = QStringLiteral("0"), nombre;
    QStringList filas; // the lookup's query as it ran, "Nombre|Grupo|Codigo"
    QString titulo, campo;
    bool anchoFijo = false;
    int veces = 0;
};
Guion guion;

// The recipe lookup as another screen of the program provides it: it reads the shared
// inputs and answers from the script, or leaves with "0".
QWidget* BuscadorRecetas() {
    auto* d = new QDialog;
    QTimer::singleShot(0, d, [d] {
        ++guion.veces;
        guion.titulo = TituloBusqueda;
        guion.campo = CampoBusqueda;
        guion.anchoFijo = AnchoColumnasFijo;
        const RsPtr rs = AbreRecordset(ConsultaBusqueda);
        guion.filas.clear();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            guion.filas << QStringList{rs->Texto(QStringLiteral("Nombre")),
                                       rs->Texto(QStringLiteral("Grupo")),
                                       rs->Texto(QStringLiteral("Codigo"))}
                               .join(QLatin1Char('|'));
        CodigoElegido = guion.codigo;
        if (guion.codigo != QLatin1String("0")) NombreElegido = guion.nombre;
        if (guion.codigo == QLatin1String("0"))
            d->reject();
        else
            d->accept();
    });
    return d;
}

} // namespace

class TstFrmMosaico : public QObject, public AbmPrueba::Escenario<frmMosaico> {
    Q_OBJECT
    QTemporaryDir pdfs_;

    frmMosaico* Abre(qlonglong paciente = Paciente) {
        IdPadronActual = QString::number(paciente);
        if (!AbreActiva()) qWarning("la ventana no quedó activa");
        return f;
    }
    QPlainTextEdit* Dia(int k) {
        return W<QPlainTextEdit>(QStringLiteral("txt_%1").arg(k).toLatin1().constData());
    }
    QComboBox* cboDis() { return W<QComboBox>("cboDis"); }
    // The seven boxes of the intake shown.
    QStringList Dias() {
        QStringList r;
        for (int k = 1; k <= 7; ++k)
            r << Dia(k)->toPlainText();
        return r;
    }
    static QStringList Siete(const QStringList& dias) {
        QStringList r = dias;
        while (r.size() < 7)
            r << QString();
        return r;
    }
    void EligeIngesta(const QString& nombre) {
        const int i = cboDis()->findText(nombre);
        QVERIFY2(i >= 0, qPrintable(nombre));
        // The list takes the focus before it drops down, as a click does.
        cboDis()->setFocus(Qt::MouseFocusReason);
        cboDis()->setCurrentIndex(i);
        emit cboDis()->activated(i);
    }
    // Enters a day box as a click does, types after its text and leaves it for the next one
    // (Tab), so it stores its text.
    void Entra(int k) { Dia(k)->setFocus(Qt::MouseFocusReason); }
    void Sale() { W<QLineEdit>("txtFields_1")->setFocus(Qt::TabFocusReason); }
    void Escribe(int k, const QString& texto) {
        Entra(k);
        Dia(k)->moveCursor(QTextCursor::End);
        const QStringList renglones = texto.split(QLatin1Char('\n'));
        for (int i = 0; i < renglones.size(); ++i) {
            if (i > 0) QTest::keyClick(Dia(k), Qt::Key_Return);
            Prueba::Teclea(Dia(k), renglones[i]);
        }
        Sale();
    }
    // Back in front after a modal dialog, so focus changes reach the boxes.
    void Activa() {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
    }
    // A button clicked with the mouse: it takes the focus before it acts.
    void Clic(const char* boton) { QTest::mouseClick(W<QPushButton>(boton), Qt::LeftButton); }
    QString Con(const char* texto, int estilo, const QString& titulo) {
        return QStringLiteral("%1|%2|%3").arg(QString::fromUtf8(texto)).arg(estilo).arg(titulo);
    }
    QStringList Mensajes() {
        QStringList r;
        for (const Prueba::MensajeVisto& m : msg->vistos)
            r << QStringLiteral("%1|%2|%3").arg(m.texto).arg(m.estilo).arg(m.titulo);
        return r;
    }
    // Menu 1 of 01/04/2024 with four intakes and menu 2 of 15/03/2024 with two, of the
    // patient; menu 3 of the other patient.
    void Menus() {
        Menu(1, Paciente, QStringLiteral("2024-04-01"), QStringLiteral("Semana 2"), 2);
        Fila(1, 1, {"Té con leche", "Mate cocido", "", "", "", "", "Café"});
        Fila(1, 3, {"Milanesa", "Fideos"});
        Fila(1, 4, {"Yogur"});
        Fila(1, 5, {"Sopa", "", "", "", "", "", "Pizza"});
        Menu(2, Paciente, QStringLiteral("2024-03-15"), QStringLiteral("Semana 1"), 1);
        Fila(2, 1, {"Licuado"});
        Fila(2, 5, {"Pescado", "Tarta"});
        Menu(3, Otro, QStringLiteral("2024-02-10"), QStringLiteral("De otro"), 1);
        Fila(3, 3, {"Guiso", "", "Lentejas"});
        Fila(3, 6, {"Barra de cereal"});
    }

  private slots:
    void initTestCase() {
        AbreEntorno();
        RegistraPantallasRecetas();
    }
    void init() {
        PreparaCaso();
        EnergiaPrueba::Paciente(Paciente, QStringLiteral("PEREZ"), QStringLiteral("VARON"),
                                QStringLiteral("170"), 35);
        EnergiaPrueba::Paciente(Otro, QStringLiteral("ALVAREZ"), QStringLiteral("MUJER"),
                                QStringLiteral("160"), 40);
        Ejecuta(QStringLiteral("UPDATE nUsuarios SET Nombre = 'Lic. Ana Ruiz' WHERE IdUsuario = 1"));
        Ejecuta(QStringLiteral(
            "INSERT INTO nUsuarios (IdUsuario, Nombre, NombreUsuario, NivelUsuario, Categoria) "
            "VALUES (2, 'Lic. Juan Paz', 'paz', 1, 'Profesionales')"));
        ModCrystal::EstableceCarpetaPdfPruebas(pdfs_.path());
        ModCrystal::LimpiaSalidasPruebas();
        guion = Guion();
        Ventanas::DefinePantalla(QStringLiteral("frmRecetasBuscar"), BuscadorRecetas);
    }
    void cleanup() {
        Prueba::QuitaFalla();
        Permisos::LimpiaFlags();
        CierraCaso();
    }

    // ---- Opening, modes and rights ----

    // The launcher opens it by name; a patient without menus: the intakes in their order,
    // the first chosen, empty boxes under their captions, browse mode.
    void abreSinMenus() {
        IdPadronActual = QString::number(Paciente);
        f = qobject_cast<frmMosaico*>(Ventanas::AbrePantalla(QStringLiteral("frmMosaico")));
        QVERIFY(f);
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Mosaico Alimentario"));
        QCOMPARE(W<QLineEdit>("txtConsulta_3")->text(), QStringLiteral("PEREZ"));
        QCOMPARE(W<QLineEdit>("txtConsulta_8")->text(), QStringLiteral("35"));
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 0);
        QCOMPARE(Prueba::TextosLista(cboDis()), Ingestas);
        QCOMPARE(Prueba::TextosLista(W<QComboBox>("cboIdDis")), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(cboDis()->currentText(), QStringLiteral("Desayuno"));
        QCOMPARE(W<QLabel>("lblIngesta")->text(), QStringLiteral("Ingesta:"));
        for (int k = 1; k <= 7; ++k) {
            QCOMPARE(W<QLabel>(QStringLiteral("lblDia_%1").arg(k).toLatin1().constData())->text(),
                     QStringLiteral("Día %1").arg(k));
            QVERIFY(Dia(k)->toPlainText().isEmpty());
            QVERIFY(!Dia(k)->isEnabled());
            QCOMPARE(Dia(k)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
        QCOMPARE(W<QPushButton>("cmdRegistros")->toolTip(),
                 QStringLiteral("Muestra registros de otros Pacientes"));
        QVERIFY(f->DiasPorIngesta().Vacia());
        delete f.data();
    }

    // With no menu shown, edit, delete and print answer "Seleccione registro".
    void sinRegistro_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<int>("estilo");
        QTest::newRow("editar") << "cmdModificar" << 64;
        QTest::newRow("eliminar") << "cmdEliminar" << 64;
        QTest::newRow("imprimir") << "cmdImprimir" << 16;
    }
    void sinRegistro() {
        QFETCH(QString, boton);
        QFETCH(int, estilo);
        Abre();
        Prueba::Pulsa(f, boton);
        QCOMPARE(Mensajes(),
                 QStringList{QStringLiteral("Seleccione registro|%1|%2").arg(estilo).arg(TituloMensajes)});
        QVERIFY(!f->EstaModificando());
        QVERIFY(ModCrystal::SalidasPruebas().isEmpty());
    }

    // Which elements each mode enables; the intake list always, so a stored menu is browsed.
    void modos() {
        Menus();
        Abre();
        const QStringList siempre{"cboDis"};
        const QStringList navegacion{"cmdAgregar",  "cmdModificar", "cmdEliminar",
                                     "cmdImprimir", "cmdSalir",     "DG1"};
        const QStringList edicion{"cmdAceptar", "cmdCancelar", "cmdRecetas", "Frame1", "txt_1", "txt_7"};
        auto comprueba = [&](bool modo, bool registros) {
            for (const QString& n : siempre + navegacion)
                QVERIFY2(AbmPrueba::Habilitado(f, n) == (!modo || siempre.contains(n)), qPrintable(n));
            for (const QString& n : edicion)
                QVERIFY2(AbmPrueba::Habilitado(f, n) == modo, qPrintable(n));
            QCOMPARE(AbmPrueba::Habilitado(f, QStringLiteral("cmdRegistros")), registros);
        };
        comprueba(false, false);
        Pulsa("cmdAgregar");
        QVERIFY(f->EstaAgregando());
        comprueba(true, true);
        Pulsa("cmdCancelar");
        comprueba(false, false);
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 0);
        Pulsa("cmdModificar");
        QVERIFY(f->EstaModificando());
        comprueba(true, false);
        Pulsa("cmdCancelar");
        comprueba(false, false);
        QVERIFY(msg->vistos.isEmpty());
    }

    // The rights of frmMosaico decide the browse buttons; edit mode turns them off anyway.
    void derechos_data() {
        QTest::addColumn<QVariant>("guardar");
        QTest::addColumn<QVariant>("editar");
        QTest::addColumn<QVariant>("eliminar");
        QTest::addColumn<QVariant>("imprimir");
        QTest::newRow("todo") << QVariant(1) << QVariant(1) << QVariant(1) << QVariant(1);
        QTest::newRow("solo ver") << QVariant(0) << QVariant(0) << QVariant(0) << QVariant(0);
        QTest::newRow("alta e impresión") << QVariant(1) << QVariant(0) << QVariant(0) << QVariant(1);
        QTest::newRow("nulos") << QVariant() << QVariant(1) << QVariant() << QVariant(1);
    }
    void derechos() {
        QFETCH(QVariant, guardar);
        QFETCH(QVariant, editar);
        QFETCH(QVariant, eliminar);
        QFETCH(QVariant, imprimir);
        AbmPrueba::Derechos(QStringLiteral("frmMosaico"), guardar, editar, eliminar, imprimir);
        Abre();
        QCOMPARE(Activo("cmdAgregar"), guardar.toInt() == 1);
        QCOMPARE(Activo("cmdModificar"), editar.toInt() == 1);
        QCOMPARE(Activo("cmdEliminar"), eliminar.toInt() == 1);
        QCOMPARE(Activo("cmdImprimir"), imprimir.toInt() == 1);
        QVERIFY(Activo("cmdSalir"));
    }

    // ---- The day boxes ----

    // Entering a box paints it, leaving it paints it back and stores its text under the
    // chosen intake; typed characters do not choose an intake.
    void entraYSale() {
        Abre();
        Pulsa("cmdAgregar");
        const QColor normal = Dia(3)->palette().color(QPalette::Active, QPalette::Base);
        Entra(3);
        QCOMPARE(Dia(3)->palette().color(QPalette::Active, QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        Prueba::Teclea(Dia(3), QStringLiteral("Ñoquis"));
        QVERIFY(!f->DiasPorIngesta().Tiene(1));
        Sale();
        QCOMPARE(Dia(3)->palette().color(QPalette::Active, QPalette::Base), normal);
        QCOMPARE(f->DiasPorIngesta().DeIngesta(1), (Mosaico::Dias{"", "", "Ñoquis", "", "", "", ""}));
        QCOMPARE(int(DiaEditado), 3);
        cboDis()->setFocus();
        QTest::keyClicks(cboDis(), QStringLiteral("Cena"));
        QCOMPARE(cboDis()->currentText(), QStringLiteral("Desayuno"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // Two intakes typed in any order and a third left untouched: exactly two rows, each
    // with its texts; leaving a box without typing is enough to store an intake.
    void guardaDosIngestas() {
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(W<QLineEdit>("txtFields_0")->text(), QStringLiteral("1"));
        f->findChild<QDateEdit*>(QStringLiteral("DT1"))->setDate(QDate(2024, 5, 6));
        W<QLineEdit>("txtFields_1")->setText(QStringLiteral("Plan de otoño"));
        EligeIngesta(QStringLiteral("Cena"));
        Escribe(2, QStringLiteral("Tarta de acelga"));
        Escribe(7, QStringLiteral("Pollo al horno"));
        EligeIngesta(QStringLiteral("Merienda"));
        EligeIngesta(QStringLiteral("Desayuno"));
        Escribe(1, QStringLiteral("Té con leche\ny tostadas"));
        QCOMPARE(Dias(), Siete({"Té con leche\ny tostadas"}));
        // The message comes after the commit, with the rows visible from elsewhere.
        qlonglong vistas = -1;
        msg->alVer = [&](const QString&) {
            vistas = Prueba::CuentaDesdeOtraConexion(*entorno,
                                                     QStringLiteral("SELECT COUNT(*) FROM nMosaicoDetalles"));
            QVERIFY(!f->EnTransaccion());
        };
        Clic("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Operación realizada", 64, TituloMensajes)});
        QCOMPARE(vistas, 2);
        QCOMPARE(Cabecera(1), QStringLiteral("%1|2024-05-06|Plan de otoño|1|nMosa").arg(Paciente));
        QCOMPARE(FilasGuardadas(1),
                 (QStringList{"1|Té con leche\ny tostadas||||||", "5||Tarta de acelga|||||Pollo al horno"}));
        // Browse mode with the newest menu shown, its first intake chosen.
        QVERIFY(!f->EstaAgregando());
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 1);
        QCOMPARE(cboDis()->currentText(), QStringLiteral("Desayuno"));
        QCOMPARE(Dias(), Siete({"Té con leche\ny tostadas"}));
        EligeIngesta(QStringLiteral("Cena"));
        QCOMPARE(Dias(), Siete({"", "Tarta de acelga", "", "", "", "", "Pollo al horno"}));
        EligeIngesta(QStringLiteral("Almuerzo"));
        QCOMPARE(Dias(), Siete({}));

        // Editing the untouched intake changes neither of the others.
        msg->Limpia();
        Pulsa("cmdModificar");
        EligeIngesta(QStringLiteral("Almuerzo"));
        Entra(4);
        Sale();
        Clic("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Operación realizada", 64, TituloMensajes)});
        QCOMPARE(FilasGuardadas(1), (QStringList{"1|Té con leche\ny tostadas||||||", "3|||||||",
                                                 "5||Tarta de acelga|||||Pollo al horno"}));
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nMosaico")), 1);
    }

    // Without any intake entry the save is refused and nothing typed is lost.
    void sinDetalles() {
        Abre();
        // "&Nuevo" clicked gives up the focus as it is disabled; no day box takes it.
        Clic("cmdAgregar");
        QVERIFY(!qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()));
        W<QLineEdit>("txtFields_1")->setText(QStringLiteral("Nada aún"));
        Clic("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Ingrese detalles.", 16, QStringLiteral("Error"))});
        QVERIFY(f->EstaAgregando());
        QCOMPARE(W<QLineEdit>("txtFields_1")->text(), QStringLiteral("Nada aún"));
        QCOMPARE(AbmPrueba::Cuenta(QStringLiteral("nMosaico")), 0);
        // One box entered and left without typing stores the intake with seven empty days.
        msg->Limpia();
        Entra(5);
        Sale();
        Clic("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Operación realizada", 64, TituloMensajes)});
        QCOMPARE(FilasGuardadas(1), QStringList{"1|||||||"});
    }

    // A button pressed without taking the focus (its shortcut) still finds the text of the
    // box being typed in.
    void textoDelDiaConFoco() {
        Abre();
        Pulsa("cmdAgregar");
        Entra(6);
        Prueba::Teclea(Dia(6), QStringLiteral("Ensalada"));
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Operación realizada", 64, TituloMensajes)});
        QCOMPARE(FilasGuardadas(1), QStringList{"1||||||Ensalada|"});
    }

    // No intakes in the catalogue: no box can be entered and the save has no details.
    void sinIngestas() {
        Ejecuta(QStringLiteral("DELETE FROM nTablaDiariaDes WHERE IdRegistro <> 0"));
        Abre();
        QCOMPARE(cboDis()->count(), 0);
        Pulsa("cmdAgregar");
        Entra(2);
        QCOMPARE(Mensajes(), QStringList{Con("Ingrese ingesta", 16, QStringLiteral("Atención"))});
        QCOMPARE(QApplication::focusWidget(), cboDis());
        msg->Limpia();
        Clic("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Ingrese detalles.", 16, QStringLiteral("Error"))});
        QVERIFY(f->EstaAgregando());
    }

    // ---- Loads ----

    // The newest menu loads at opening; an older one with fewer intakes shows the others
    // empty, and its edit writes exactly its rows.
    void cargaMenus() {
        Menus();
        Abre();
        QCOMPARE(AbmPrueba::ColumnaLista(f, QStringLiteral("DG1"), QStringLiteral("IdRegistro")),
                 (QStringList{"1", "2"}));
        QCOMPARE(W<QLineEdit>("txtFields_1")->text(), QStringLiteral("Semana 2"));
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("DT1"))->date(), QDate(2024, 4, 1));
        QCOMPARE(Dias(), Siete({"Té con leche", "Mate cocido", "", "", "", "", "Café"}));
        QCOMPARE(f->DiasPorIngesta().Entradas().keys(), (QList<qint64>{1, 3, 4, 5}));
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(W<QLineEdit>("txtFields_1")->text(), QStringLiteral("Semana 1"));
        QCOMPARE(cboDis()->currentText(), QStringLiteral("Desayuno"));
        QCOMPARE(Dias(), Siete({"Licuado"}));
        for (const char* vacia : {"Almuerzo", "Merienda", "Media mañana"}) {
            EligeIngesta(QString::fromUtf8(vacia));
            QCOMPARE(Dias(), Siete({}));
        }
        EligeIngesta(QStringLiteral("Cena"));
        QCOMPARE(Dias(), Siete({"Pescado", "Tarta"}));
        Pulsa("cmdModificar");
        Clic("cmdAceptar");
        QCOMPARE(FilasGuardadas(2), (QStringList{"1|Licuado||||||", "5|Pescado|Tarta|||||"}));
        QCOMPARE(FilasGuardadas(1).size(), 4);
    }

    // A row of an intake removed from the catalogue is not shown, is written again by a
    // save, and the print leaves it out.
    void ingestaQuitada() {
        Menus();
        Fila(1, 9, {"De una ingesta quitada"});
        Abre();
        for (const QString& i : Ingestas) {
            EligeIngesta(i);
            QVERIFY(!Dias().contains(QStringLiteral("De una ingesta quitada")));
        }
        Pulsa("cmdModificar");
        Pulsa("cmdAceptar");
        QCOMPARE(FilasGuardadas(1).last(), QStringLiteral("9|De una ingesta quitada||||||"));
        Pulsa("cmdImprimir");
        const QString texto = ModCrystal::SalidasPruebas().value(0).documento.Texto();
        QVERIFY2(texto.contains(QStringLiteral("Milanesa")),
                 qPrintable(texto + Mensajes().join(QLatin1Char('\n'))));
        QVERIFY(!texto.contains(QStringLiteral("De una ingesta quitada")));
    }

    // Editing with the observation emptied keeps the stored one; the menu's user becomes
    // the current one and its patient the window's.
    void editaSinObservacion() {
        Menus();
        Abre();
        Pulsa("cmdModificar");
        W<QLineEdit>("txtFields_1")->clear();
        f->findChild<QDateEdit*>(QStringLiteral("DT1"))->setDate(QDate(2024, 4, 2));
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Operación realizada", 64, TituloMensajes)});
        QCOMPARE(Cabecera(1), QStringLiteral("%1|2024-04-02|Semana 2|1|nMosa").arg(Paciente));
        // A new menu without an observation stores none.
        Pulsa("cmdAgregar");
        Entra(1);
        Sale();
        Pulsa("cmdAceptar");
        QCOMPARE(Cabecera(4), QStringLiteral("%1|%2|<nulo>|1|nMosa")
                                  .arg(Paciente)
                                  .arg(QDate::currentDate().toString(Qt::ISODate)));
    }

    // ---- Failures ----

    // A save refused by the database rolls back, shows the error and stays in edit mode with
    // everything entered; once the fault is gone the same "&Aceptar" saves it.
    void fallaAlGrabar_data() {
        QTest::addColumn<bool>("agregando");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("evento");
        QTest::newRow("alta: cabecera") << true << "nMosaico"
                                        << "INSERT";
        QTest::newRow("alta: filas") << true << "nMosaicoDetalles"
                                     << "INSERT";
        QTest::newRow("cambio: cabecera") << false << "nMosaico"
                                          << "UPDATE";
        QTest::newRow("cambio: borrado de filas") << false << "nMosaicoDetalles"
                                                  << "DELETE";
        QTest::newRow("cambio: filas") << false << "nMosaicoDetalles"
                                       << "INSERT";
    }
    void fallaAlGrabar() {
        QFETCH(bool, agregando);
        QFETCH(QString, tabla);
        QFETCH(QString, evento);
        Menus();
        Abre();
        Pulsa(agregando ? "cmdAgregar" : "cmdModificar");
        W<QLineEdit>("txtFields_1")->setText(QStringLiteral("Con falla"));
        EligeIngesta(QStringLiteral("Almuerzo"));
        Escribe(3, QStringLiteral("Arroz"));
        const QStringList antes = Todo();
        Prueba::Falla(tabla, evento, QStringLiteral("1 = 1"));
        Clic("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(Todo(), antes);
        QCOMPARE(agregando ? f->EstaAgregando() : f->EstaModificando(), true);
        QVERIFY(AbmPrueba::Habilitado(f, QStringLiteral("cmdAceptar")));
        QCOMPARE(W<QLineEdit>("txtFields_1")->text(), QStringLiteral("Con falla"));
        QCOMPARE(cboDis()->currentText(), QStringLiteral("Almuerzo"));
        QCOMPARE(Dias()[2], QStringLiteral("Arroz"));
        Prueba::QuitaFalla();
        msg->Limpia();
        Clic("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Operación realizada", 64, TituloMensajes)});
        const int id = agregando ? 4 : 1;
        QCOMPARE(Cabecera(id).section(QLatin1Char('|'), 2, 2), QStringLiteral("Con falla"));
        QVERIFY(FilasGuardadas(id).contains(agregando ? QStringLiteral("3|||Arroz||||")
                                                      : QStringLiteral("3|Milanesa|Fideos|Arroz||||")));
    }

    // A menu another workstation deleted meanwhile is not written again without its header.
    void editaBorradoPorOtro() {
        Menus();
        Abre();
        Pulsa("cmdModificar");
        Ejecuta(QStringLiteral("DELETE FROM nMosaicoDetalles WHERE IdRegistro = 1"));
        Ejecuta(QStringLiteral("DELETE FROM nMosaico WHERE IdRegistro = 1"));
        Pulsa("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Seleccione registro", 16, TituloMensajes)});
        QVERIFY(FilasGuardadas(1).isEmpty());
        QVERIFY(f->EstaModificando());
    }

    // ---- Delete ----

    void borra() {
        Menus();
        Abre();
        msg->Responde(Msg::vbNo);
        Pulsa("cmdEliminar");
        QCOMPARE(Mensajes(), QStringList{Con("¿Desea eliminar del día 01/04/2024?", 36, TituloMensajes)});
        QCOMPARE(FilasGuardadas(1).size(), 4);
        msg->Limpia();
        Pulsa("cmdEliminar");
        QCOMPARE(Mensajes(), (QStringList{Con("¿Desea eliminar del día 01/04/2024?", 36, TituloMensajes),
                                          Con("Operación realizada", 64, TituloMensajes)}));
        QVERIFY(Cabecera(1).isEmpty());
        QVERIFY(FilasGuardadas(1).isEmpty());
        QCOMPARE(FilasGuardadas(3).size(), 2);
        // The next menu is shown.
        QCOMPARE(W<QLineEdit>("txtFields_1")->text(), QStringLiteral("Semana 1"));
        QCOMPARE(Dias(), Siete({"Licuado"}));
        // After the patient's last menu every intake shows empty boxes.
        msg->Limpia();
        Pulsa("cmdEliminar");
        QVERIFY(Cabecera(2).isEmpty());
        QCOMPARE(AbmPrueba::FilasLista(f, QStringLiteral("DG1")), 0);
        for (const QString& i : Ingestas) {
            EligeIngesta(i);
            QCOMPARE(Dias(), Siete({}));
        }
        QVERIFY(W<QLineEdit>("txtFields_0")->text().isEmpty());
    }

    // Rows and header go in one transaction: a refused header delete keeps the rows.
    void borraConFalla() {
        Menus();
        Abre();
        const QStringList antes = Todo();
        Prueba::Falla(QStringLiteral("nMosaico"), QStringLiteral("DELETE"), QStringLiteral("1 = 1"));
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.size(), 2);
        QVERIFY(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")));
        QCOMPARE(msg->Ultimo().estilo, 16);
        QCOMPARE(Todo(), antes);
    }

    // ---- Print ----

    // The menu with its patient, professional, intakes by number (not by their place in the
    // day) and the seven day columns, read back from the PDF.
    void imprime() {
        Menus();
        // Dinner first in the day: the print still follows the intakes' numbers.
        Ejecuta(QStringLiteral("UPDATE nTablaDiariaDes SET NroOrden = 0 WHERE IdRegistro = 5"));
        TituloInformes = QStringLiteral("Consultorio Nutrir");
        Abre();
        Pulsa("cmdImprimir");
        QVERIFY2(msg->vistos.isEmpty(), qPrintable(msg->Textos().join(QLatin1Char('\n'))));
        const QString texto =
            Prueba::TextoInformeUnico(QStringLiteral("Mosaico.rpt"), QStringLiteral("Menús Semanales."));
        const QStringList orden{"Consultorio Nutrir",
                                "Menús Semanales.",
                                "Paciente:",
                                "PEREZ",
                                "Profesional:",
                                "Lic. Juan Paz",
                                "Ingesta",
                                "Día 1",
                                "Día 2",
                                "Día 3",
                                "Día 4",
                                "Día 5",
                                "Día 6",
                                "Día 7",
                                "Desayuno",
                                "Té con leche",
                                "Mate cocido",
                                "Café",
                                "Almuerzo",
                                "Milanesa",
                                "Fideos",
                                "Merienda",
                                "Yogur",
                                "Cena",
                                "Sopa",
                                "Pizza"};
        int desde = 0;
        for (const QString& t : orden) {
            const int i = texto.indexOf(t, desde);
            QVERIFY2(i >= 0, qPrintable(t + QStringLiteral(" en ") + texto));
            desde = i + t.size();
        }
        QVERIFY(!texto.contains(QStringLiteral("Licuado")));
        const QString falla = Prueba::FallaTextosInforme(ModCrystal::SalidasPruebas()[0].documento);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
        QVERIFY(!RsInforme);
    }

    // Long day texts wrap inside their column and the row grows, onto further pages.
    void imprimeTextosLargos() {
        Menu(1, Paciente, QStringLiteral("2024-04-01"));
        const QString largo =
            QStringLiteral("Verduras de estación al vapor con aceite de oliva. ").repeated(40);
        Fila(1, 1, {largo, largo, largo, largo, largo, largo, largo});
        Abre();
        Pulsa("cmdImprimir");
        QVERIFY(msg->vistos.isEmpty());
        const auto& d = ModCrystal::SalidasPruebas().value(0).documento;
        QVERIFY2(d.paginas.size() > 1, qPrintable(d.Texto().left(3000)));
        const QString falla = Prueba::FallaTextosInforme(d);
        QVERIFY2(falla.isEmpty(), qPrintable(falla));
    }

    // A menu whose saving user is gone prints no row.
    void imprimeSinUsuario() {
        Menus();
        Ejecuta(QStringLiteral("DELETE FROM nUsuarios WHERE IdUsuario = 2"));
        Abre();
        Pulsa("cmdImprimir");
        QVERIFY(
            !ModCrystal::SalidasPruebas().value(0).documento.Texto().contains(QStringLiteral("Milanesa")));
    }

    // ---- Recipes ----

    // The lookup gets the recipes that have a group, by name; the chosen name goes after the
    // text of the day box left last, and into the working copy when the box is left.
    void receta_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("caja vacía") << ""
                                    << "- Tarta de acelga";
        QTest::newRow("con texto") << "Sopa"
                                   << "Sopa- Tarta de acelga";
        QTest::newRow("dos renglones") << "Sopa\nPan"
                                       << "Sopa\nPan- Tarta de acelga";
    }
    void receta() {
        QFETCH(QString, texto);
        QFETCH(QString, resultado);
        Ejecuta(QStringLiteral("INSERT INTO nRecetas (IdReceta, Descripcion, IdGrupo) VALUES (1, 'Tarta de "
                               "acelga', 3), (2, 'Budín de pan', 4), (3, 'Sin grupo', 77)"));
        Abre();
        Pulsa("cmdAgregar");
        EligeIngesta(QStringLiteral("Almuerzo"));
        Escribe(4, texto);
        guion.codigo = QStringLiteral("1");
        guion.nombre = QStringLiteral("Tarta de acelga");
        Clic("cmdRecetas");
        Activa();
        QCOMPARE(guion.veces, 1);
        QCOMPARE(guion.titulo, QStringLiteral("Recetas"));
        QCOMPARE(guion.campo, QStringLiteral("Nombre"));
        QVERIFY(guion.anchoFijo);
        QCOMPARE(guion.filas,
                 (QStringList{"Budín de pan|Postres|2", "Tarta de acelga|Platos principales|1"}));
        QCOMPARE(Dia(4)->toPlainText(), resultado);
        QCOMPARE(Dia(4)->textCursor().position(), resultado.size());
        QCOMPARE(f->focusWidget(), Dia(4));
        QCOMPARE(f->DiasPorIngesta().DeIngesta(3)[3], texto);
        Sale();
        QCOMPARE(f->DiasPorIngesta().DeIngesta(3)[3], resultado);
        QVERIFY(msg->vistos.isEmpty());
    }

    // Before any day box was left in this run nothing is appended; a cancelled lookup
    // appends nothing, also after an earlier choice; a missing lookup neither.
    void recetaSinEfecto() {
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(int(DiaEditado), 0);
        guion.codigo = QStringLiteral("1");
        guion.nombre = QStringLiteral("Flan");
        Pulsa("cmdRecetas");
        Activa();
        QCOMPARE(guion.veces, 1);
        QCOMPARE(Dias(), Siete({}));
        Escribe(2, QStringLiteral("Fruta"));
        Pulsa("cmdRecetas");
        Activa();
        QCOMPARE(Dia(2)->toPlainText(), QStringLiteral("Fruta- Flan"));
        guion.codigo = QStringLiteral("0");
        Pulsa("cmdRecetas");
        Activa();
        QCOMPARE(Dia(2)->toPlainText(), QStringLiteral("Fruta- Flan"));
        Ventanas::DefinePantalla(QStringLiteral("frmRecetasBuscar"), []() -> QWidget* { return nullptr; });
        CodigoElegido = QStringLiteral("5");
        Pulsa("cmdRecetas");
        Activa();
        QCOMPARE(Dia(2)->toPlainText(), QStringLiteral("Fruta- Flan"));
        QVERIFY(msg->vistos.isEmpty());
    }

    // The day box left last is remembered for the run, past the window's close.
    void diaEditadoSobrevive() {
        Abre();
        Pulsa("cmdAgregar");
        Escribe(5, QStringLiteral("Algo"));
        delete f.data();
        Abre();
        Pulsa("cmdAgregar");
        guion.codigo = QStringLiteral("2");
        guion.nombre = QStringLiteral("Flan");
        Pulsa("cmdRecetas");
        QCOMPARE(Dia(5)->toPlainText(), QStringLiteral("- Flan"));
    }

    // ---- Copy of another menu ----

    void copia() {
        Menus();
        Abre();
        Pulsa("cmdAgregar");
        f->findChild<QDateEdit*>(QStringLiteral("DT1"))->setDate(QDate(2024, 6, 1));
        W<QLineEdit>("txtFields_1")->setText(QStringLiteral("Copiado"));
        EligeIngesta(QStringLiteral("Almuerzo"));
        Escribe(1, QStringLiteral("Propio"));
        EligeIngesta(QStringLiteral("Merienda"));
        Escribe(2, QStringLiteral("Propio de merienda"));
        const QStringList antes = Todo();

        // Left without a choice: nothing changes.
        Prueba::ContestaModal([](QWidget* w) { static_cast<frmBuscarRegistro*>(w)->cmdCancelar_Click(); });
        Clic("cmdRegistros");
        Activa();
        QCOMPARE(f->DiasPorIngesta().Entradas().keys(), (QList<qint64>{3, 4}));

        QString titulo;
        int filas = -1;
        Prueba::ContestaModal([&](QWidget* w) {
            auto* b = qobject_cast<frmBuscarRegistro*>(w);
            QVERIFY(b);
            titulo = b->lbl->text();
            filas = b->DG2->model()->rowCount();
            // ALVAREZ's menu comes first, by surname.
            b->DG2->selectRow(0);
            b->cmdAceptar_Click();
        });
        Clic("cmdRegistros");
        Activa();
        QCOMPARE(titulo, QStringLiteral("Mosaicos realizados"));
        QCOMPARE(filas, 3);
        QCOMPARE(W<QLineEdit>("Text2")->text(), QStringLiteral("3"));
        QCOMPARE(cboDis()->currentText(), QStringLiteral("Desayuno"));
        QCOMPARE(Dias(), Siete({}));
        EligeIngesta(QStringLiteral("Almuerzo"));
        QCOMPARE(Dias(), Siete({"Guiso", "", "Lentejas"}));
        EligeIngesta(QStringLiteral("Merienda"));
        QCOMPARE(Dias(), Siete({"", "Propio de merienda"}));
        QCOMPARE(W<QLineEdit>("txtFields_1")->text(), QStringLiteral("Copiado"));
        QCOMPARE(f->findChild<QDateEdit*>(QStringLiteral("DT1"))->date(), QDate(2024, 6, 1));
        QCOMPARE(W<QLineEdit>("txtFields_0")->text(), QStringLiteral("4"));
        QCOMPARE(Todo(), antes);
        msg->Limpia();
        Clic("cmdAceptar");
        QCOMPARE(Mensajes(), QStringList{Con("Operación realizada", 64, TituloMensajes)});
        QCOMPARE(Cabecera(4), QStringLiteral("%1|2024-06-01|Copiado|1|nMosa").arg(Paciente));
        QCOMPARE(FilasGuardadas(4), (QStringList{"3|Guiso||Lentejas||||", "4||Propio de merienda|||||",
                                                 "6|Barra de cereal||||||"}));
        QCOMPARE(FilasGuardadas(3), (QStringList{"3|Guiso||Lentejas||||", "6|Barra de cereal||||||"}));
    }

    // ---- Layout ----

    void disposicion() {
        Menus();
        Abre();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(f->width() <= 1024 && f->height() <= 740);
        for (const char* marco : {"", "Frame1", "Frame4", "PanelBotones"}) {
            QWidget* w = *marco ? W(marco) : static_cast<QWidget*>(f.data());
            const QString falla = Prueba::FallaDisposicion(w);
            QVERIFY2(falla.isEmpty(), qPrintable(QString::fromLatin1(marco) + QStringLiteral(": ") + falla));
        }
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
        // A stored menu stays readable while browsing.
        QVERIFY(Prueba::TextoOscuro(Dia(1)));
    }

    // A menu being edited, with every text whole; for the documentation, when
    // TAVELO_CAPTURAS names a folder, it and its printed page.
    void capturas() {
        const QString carpeta = qEnvironmentVariable("TAVELO_CAPTURAS");
        Menus();
        Abre();
        Pulsa("cmdModificar");
        EligeIngesta(QStringLiteral("Almuerzo"));
        Escribe(3, QStringLiteral("Pollo al horno con ensalada de hojas verdes"));
        Entra(4);
        Prueba::Teclea(Dia(4), QStringLiteral("Tarta de zapallitos"));
        CAPTURA_ENTERA(f, QStringLiteral("mosaico"));
        Pulsa("cmdCancelar");
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 0);
        Pulsa("cmdImprimir");
        QCOMPARE(ModCrystal::SalidasPruebas().size(), 1);
        if (carpeta.isEmpty()) return;
        QVERIFY(Prueba::ImagenInforme(ModCrystal::SalidasPruebas()[0].documento)
                    .save(carpeta + QStringLiteral("/informe-Mosaico.png")));
    }
};

QTEST_MAIN(TstFrmMosaico)
#include "tst_frmmosaico.moc"
