// The question and food catalogues of the eating-habits record, offscreen: one screen on
// two tables with a digits-only code, an untrimmed description, an optional order that is
// never proposed, a count shown by the filter only, no print, and the in-use refusal.
#include "clinical/frmhabitosalimentos.h"
#include "clinical/frmhabitospre.h"
#include "tests/clinical/clinica_prueba.h"
#include "tests/common/abm_prueba.h"

#include "core/base/mensajes.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace ClinicaPrueba;
using namespace ModZelt;

class TestCatalogoHabitos : public QObject, public AbmPrueba::Escenario<CatalogoHabitos> {
    Q_OBJECT
    QString tabla = QStringLiteral("nHabitosPre");

    // The questions screen, or the foods one when 'alimentos'.
    void Abre(bool alimentos = false) {
        if (alimentos)
            f = new frmHabitosAlimentos;
        else
            f = new frmHabitosPre;
        tabla = alimentos ? QStringLiteral("nHabitosTabla") : QStringLiteral("nHabitosPre");
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
    }
    QString Box(int i) { return AbmPrueba::Caja(f, i); }
    void Pon(int i, const QString& texto) { AbmPrueba::Escribe(f, i, texto); }
    void Pulsa(const char* boton) { Prueba::Pulsa(f, QString::fromLatin1(boton)); }
    void Carga(const char* codigo) { AbmPrueba::CargaCodigo(f, QString::fromLatin1(codigo)); }
    QLineEdit* Linea(const QString& nombre) { return f->findChild<QLineEdit*>(nombre); }
    QLineEdit* Filtro() { return Linea(QStringLiteral("txtfiltro")); }
    QVariant Dato(int id, const char* columna) {
        return AbmPrueba::Columna(tabla, QStringLiteral("IdRegistro"), id, QString::fromLatin1(columna));
    }
    int Filas() { return AbmPrueba::Cuenta(tabla); }
    // The list's rows as "key:description".
    QStringList Lista() {
        const RsPtr rs = f->Lista();
        QStringList r;
        for (int i = 0; i < rs->RecordCount(); ++i)
            r << rs->ValorEn(i, rs->IndiceCampo(QStringLiteral("IdRegistro"))).toString() + QLatin1Char(':') +
                     rs->ValorEn(i, rs->IndiceCampo(QStringLiteral("Descripcion"))).toString();
        return r;
    }

  private slots:
    void initTestCase() { AbreEntorno(); }
    void init() {
        PreparaCaso();
        TituloMensajes = QStringLiteral("Consultorio");
        CatalogosDeHabitos();
    }
    void cleanup() {
        CierraCaso();
        Prueba::QuitaFalla();
    }

    // What tells the two screens apart, and what they share at load: the list by order
    // without row 0, the count label empty, no print.
    void carga_data() {
        QTest::addColumn<bool>("alimentos");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("marco");
        QTest::addColumn<int>("alto");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("preguntas") << false << "frmHabitosPre"
                                   << " Preguntas"
                                   << "Pregunta" << 6390
                                   << QStringList{"3:¿Quién cocina?", "1:¿Cuántas comidas hace?",
                                                  "2:¿Toma agua?"};
        QTest::newRow("alimentos") << true << "frmHabitosAlimentos"
                                   << " Alimentos"
                                   << "Alimento" << 6375
                                   << QStringList{"2:Pan", "1:Leche", "4:Frutas", "3:Carne vacuna"};
    }
    void carga() {
        QFETCH(bool, alimentos);
        QFETCH(QString, nombre);
        QFETCH(QString, titulo);
        QFETCH(QString, marco);
        QFETCH(int, alto);
        QFETCH(QStringList, lista);
        Ejecuta(QStringLiteral("INSERT INTO %1 (IdRegistro, Descripcion, Orden) VALUES (0, 'reservada', 0)")
                    .arg(alimentos ? QStringLiteral("nHabitosTabla") : QStringLiteral("nHabitosPre")));
        Abre(alimentos);
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(f->objectName(), nombre);
        QCOMPARE(f->windowTitle(), titulo);
        QCOMPARE(f->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), marco);
        QCOMPARE(f->Definicion().alto, alto);
        QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
                 QStringLiteral(" Que el campo Descripción contenga:"));
        QVERIFY(f->findChild<QWidget*>(QStringLiteral("Frame3")));
        QCOMPARE(Lista(), lista);
        QCOMPARE(AbmPrueba::Total(f), QString());
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("cmdImprimir"))->isVisibleTo(f));
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("cmdVisualiza"))->isVisibleTo(f));
        // Left to right: code, order, description; the list's columns in that order too.
        const int x0 = f->findChild<QWidget*>(QStringLiteral("txtFields_0"))->x(),
                  x1 = f->findChild<QWidget*>(QStringLiteral("txtFields_1"))->x(),
                  x2 = f->findChild<QWidget*>(QStringLiteral("txtFields_2"))->x();
        QVERIFY(x0 < x2 && x2 < x1);
        QCOMPARE(Linea(QStringLiteral("txtFields_1"))->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        for (QWidget* w :
             {static_cast<QWidget*>(f.data()), f->findChild<QWidget*>(QStringLiteral("Frame1"))}) {
            const QString falla = Prueba::FallaDisposicion(w);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
    }

    // The next key: 1 for an empty table or one holding only row 0; a deleted largest
    // key comes back. The order is never proposed.
    void nuevoPropone_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("propuesto");
        QTest::newRow("vacía") << "DELETE FROM nHabitosPre"
                               << "1";
        QTest::newRow("sólo la fila 0") << "INSERT INTO nHabitosPre (IdRegistro, Descripcion) VALUES (0, '')"
                                        << "1";
        QTest::newRow("la mayor borrada") << "DELETE FROM nHabitosPre WHERE IdRegistro = 3"
                                          << "3";
    }
    void nuevoPropone() {
        QFETCH(QString, sql);
        QFETCH(QString, propuesto);
        if (sql.startsWith(QLatin1String("INSERT"))) Ejecuta(QStringLiteral("DELETE FROM nHabitosPre"));
        Ejecuta(sql);
        Abre();
        Pulsa("cmdAgregar");
        QCOMPARE(Box(0), propuesto);
        QCOMPARE(Box(2), QString());
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("txtFields_1")));
    }

    // The refusals of "&Aceptar", with their exact blanks and the focus on the box named;
    // the screen stays adding and stores nothing.
    void refusa_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descripcion");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("foco");
        QTest::newRow("código que existe") << "2"
                                           << "Otra"
                                           << ""
                                           << "El Codigo  2 ya existe."
                                           << "Error" << 0;
        QTest::newRow("sin código") << ""
                                    << "Otra"
                                    << ""
                                    << "Ingrese Codigo . "
                                    << "Error" << 0;
        QTest::newRow("sin descripción") << "5"
                                         << ""
                                         << ""
                                         << "Ingrese Descripción. "
                                         << "Error" << 1;
        QTest::newRow("descripción de blancos") << "5"
                                                << "   "
                                                << "4"
                                                << "Ingrese Descripción. "
                                                << "Error" << 1;
        QTest::newRow("orden con letras") << "5"
                                          << "Otra"
                                          << "4a"
                                          << "El valor debe ser un número"
                                          << "Consultorio" << 2;
    }
    void refusa() {
        QFETCH(QString, codigo);
        QFETCH(QString, descripcion);
        QFETCH(QString, orden);
        QFETCH(QString, mensaje);
        QFETCH(QString, titulo);
        QFETCH(int, foco);
        Abre();
        Pulsa("cmdAgregar");
        Pon(0, codigo);
        Pon(1, descripcion);
        Pon(2, orden);
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{mensaje});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, titulo);
        QCOMPARE(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(foco)));
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Box(1), descripcion);
        QCOMPARE(Filas(), 3);
    }

    // A letter typed into the code box or into box 0 is refused at once and does not
    // show; the order box takes any key.
    void teclas_data() {
        QTest::addColumn<QString>("caja");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<bool>("rechazo");
        QTest::newRow("código") << "txtCodigo"
                                << "12" << true;
        QTest::newRow("caja 0") << "txtFields_0"
                                << "12" << true;
        QTest::newRow("orden") << "txtFields_2"
                               << "1x2" << false;
    }
    void teclas() {
        QFETCH(QString, caja);
        QFETCH(QString, queda);
        QFETCH(bool, rechazo);
        Abre();
        if (caja != QLatin1String("txtCodigo")) Pulsa("cmdAgregar");
        QLineEdit* l = Linea(caja);
        l->clear();
        QTest::keyClicks(l, QStringLiteral("1x2"));
        QCOMPARE(l->text(), queda);
        if (rechazo)
            QCOMPARE(msg->Textos(), QStringList{"El valor debe ser un número"});
        else
            QVERIFY(msg->vistos.isEmpty());
    }

    // The description is stored as typed, blanks kept, an apostrophe as a blank; an empty
    // order stores none and lists first; emptied while editing it keeps the stored one.
    void descripcionYOrden() {
        Abre();
        Pulsa("cmdAgregar");
        Pon(1, QStringLiteral("  ¿Come d'apuro? "));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Dato(4, "Descripcion").toString(), QStringLiteral("  ¿Come d apuro? "));
        QVERIFY(Dato(4, "Orden").isNull());
        QCOMPARE(Lista().first(), QStringLiteral("4:  ¿Come d apuro? "));
        QCOMPARE(Box(0), QString());
        QVERIFY(!f->EstaAgregando());
        // The count stays empty after a save.
        QCOMPARE(AbmPrueba::Total(f), QString());
        Carga("2");
        QCOMPARE(Box(2), QStringLiteral("30"));
        Pulsa("cmdModificar");
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("txtFields_0"))->isEnabled());
        Pon(2, QString());
        Pon(1, QStringLiteral("¿Toma agua segura?"));
        Pulsa("cmdAceptar");
        QCOMPARE(Dato(2, "Orden").toInt(), 30);
        QCOMPARE(Dato(2, "Descripcion").toString(), QStringLiteral("¿Toma agua segura?"));
        // The description cannot be emptied.
        Carga("2");
        Pulsa("cmdModificar");
        Pon(1, QString());
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Ingrese Descripción. "));
        QCOMPARE(Dato(2, "Descripcion").toString(), QStringLiteral("¿Toma agua segura?"));
    }

    // A key with leading zeros loads the row but does not let it be edited; a click on
    // the list does. A key typed without Enter after a load: "&Editar" refuses, while
    // "&Eliminar" asks about and deletes the row shown.
    void codigoContraLista() {
        Abre();
        Carga("007");
        QCOMPARE(msg->Textos(), QStringList{"Código no se encuentra"});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
        msg->Limpia();
        Carga("001");
        QCOMPARE(Box(1), QStringLiteral("¿Cuántas comidas hace?"));
        Pulsa("cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Los Códigos para Modificar no coinciden."});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QVERIFY(!f->EstaModificando());
        QCOMPARE(f->focusWidget(), Linea(QStringLiteral("txtCodigo")));
        msg->Limpia();
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 1);
        QCOMPARE(Linea(QStringLiteral("txtCodigo"))->text(), QStringLiteral("1"));
        Pulsa("cmdModificar");
        QVERIFY(msg->vistos.isEmpty());
        QVERIFY(f->EstaModificando());
        Pulsa("cmdCancelar");
        QCOMPARE(Box(0), QString());
        Carga("3");
        Linea(QStringLiteral("txtCodigo"))->setText(QStringLiteral("2"));
        Pulsa("cmdModificar");
        QCOMPARE(msg->Textos(), QStringList{"Los Códigos para Modificar no coinciden."});
        msg->Limpia();
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.first().texto, QStringLiteral("¿Desea eliminar ¿Quién cocina? ?"));
        QCOMPARE(msg->vistos.first().estilo, Msg::vbYesNo + Msg::vbQuestion);
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QVERIFY(Dato(3, "Descripcion").isNull());
        QCOMPARE(Dato(2, "Descripcion").toString(), QStringLiteral("¿Toma agua?"));
        QCOMPARE(Lista(), (QStringList{"1:¿Cuántas comidas hace?", "2:¿Toma agua?"}));
    }

    // Key 0: a typed 0 loads the reserved row, which the list never shows; a new row 0 is
    // accepted when none exists and stays out of the list.
    void clave0() {
        Abre();
        Pulsa("cmdAgregar");
        Pon(0, QStringLiteral("0"));
        Pon(1, QStringLiteral("Fila cero"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Dato(0, "Descripcion").toString(), QStringLiteral("Fila cero"));
        QCOMPARE(Lista().size(), 3);
        Carga("0");
        QCOMPARE(Box(1), QStringLiteral("Fila cero"));
    }

    // A list click loads nothing while "&Editar" is off, by the rights or by edit mode.
    void clicSinEditar_data() {
        QTest::addColumn<bool>("derechos");
        QTest::newRow("sin derecho a editar") << true;
        QTest::newRow("agregando") << false;
    }
    void clicSinEditar() {
        QFETCH(bool, derechos);
        if (derechos) AbmPrueba::Derechos(QStringLiteral("frmHabitosPre"), 1, 0, 1, 0);
        Abre();
        if (!derechos) Pulsa("cmdAgregar");
        AbmPrueba::ClicFila(f, QStringLiteral("DG1"), 0);
        QCOMPARE(Linea(QStringLiteral("txtCodigo"))->text(), QString());
        QCOMPARE(Box(1), QString());
    }

    // The filter keeps the descriptions that begin with the text; no row left turns the
    // box red and the count "0"; clearing it shows every row but row 0 again.
    void filtro() {
        Ejecuta(
            QStringLiteral("INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (0, '¿Q', 0)"));
        Abre();
        Filtro()->setText(QStringLiteral("¿qu"));
        QCOMPARE(Lista(), QStringList{"3:¿Quién cocina?"});
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("1"));
        Filtro()->setText(QStringLiteral("cocina"));
        QCOMPARE(Lista(), QStringList());
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("0"));
        QCOMPARE(Filtro()->palette().color(QPalette::Base), QColor(Qt::red));
        Filtro()->clear();
        QCOMPARE(Lista().size(), 3);
        QCOMPARE(AbmPrueba::Total(f), QStringLiteral("3"));
        QCOMPARE(Filtro()->palette().color(QPalette::Base), QColor(Qt::white));
    }

    // An entry a patient's record names stays; a free one goes after its question.
    void eliminar_data() {
        QTest::addColumn<bool>("alimentos");
        QTest::addColumn<bool>("enUso");
        QTest::newRow("pregunta respondida") << false << true;
        QTest::newRow("pregunta libre") << false << false;
        QTest::newRow("alimento con frecuencia") << true << true;
        QTest::newRow("alimento libre") << true << false;
    }
    void eliminar() {
        QFETCH(bool, alimentos);
        QFETCH(bool, enUso);
        if (enUso) {
            if (alimentos)
                RegistroHabitos(1, 40, "2024-01-10", QVariant(), {}, {"1::"});
            else
                RegistroHabitos(1, 40, "2024-01-10", QVariant(), {"1:"});
        }
        // The other list's rows of key 1 do not count.
        RegistroHabitos(2, 50, "2024-01-10", QVariant(), alimentos ? QStringList{"1:x"} : QStringList(),
                        alimentos ? QStringList() : QStringList{"1:1:7"});
        Abre(alimentos);
        Carga("1");
        Pulsa("cmdEliminar");
        if (enUso) {
            QCOMPARE(msg->Textos(), QStringList{"No se puede eliminar: el registro está en uso."});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbExclamation);
            QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
            QCOMPARE(Filas(), alimentos ? 4 : 3);
        } else {
            QCOMPARE(
                msg->vistos.first().texto,
                QStringLiteral("¿Desea eliminar %1 ?")
                    .arg(alimentos ? QStringLiteral("Leche") : QStringLiteral("¿Cuántas comidas hace?")));
            QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
            QCOMPARE(Filas(), alimentos ? 3 : 2);
            QCOMPARE(Lista().size(), alimentos ? 3 : 2);
            QCOMPARE(AbmPrueba::Total(f), QString());
        }
    }

    // A failing delete shows the error under "Error" and keeps the row, listed.
    void borradoQueFalla() {
        Prueba::Falla(QStringLiteral("nHabitosPre"), QStringLiteral("DELETE"),
                      QStringLiteral("OLD.IdRegistro = 2"));
        Abre();
        Carga("2");
        Pulsa("cmdEliminar");
        QCOMPARE(msg->vistos.size(), 2);
        Prueba::MuestraFalla(*msg, "fallo forzado", QStringLiteral("Error"));
        QCOMPARE(Filas(), 3);
        QCOMPARE(Lista().size(), 3);
    }

    // A failing save (another workstation's trigger, say) shows the error and keeps the
    // screen in edit mode with the values typed; saving again works.
    void fallaAlGrabar() {
        Prueba::Falla(QStringLiteral("nHabitosPre"), QStringLiteral("INSERT"),
                      QStringLiteral("NEW.IdRegistro = 4"));
        Abre();
        Pulsa("cmdAgregar");
        Pon(1, QStringLiteral("¿Come solo?"));
        Pon(2, QStringLiteral("25"));
        Pulsa("cmdAceptar");
        QCOMPARE(msg->vistos.size(), 1);
        Prueba::MuestraFalla(*msg, "fallo forzado", QStringLiteral("Consultorio"));
        QVERIFY(f->EstaAgregando());
        QCOMPARE(Box(0), QStringLiteral("4"));
        QCOMPARE(Box(1), QStringLiteral("¿Come solo?"));
        QCOMPARE(Box(2), QStringLiteral("25"));
        QCOMPARE(Filas(), 3);
        Prueba::QuitaFalla();
        Pulsa("cmdAceptar");
        QCOMPARE(msg->Ultimo().texto, QStringLiteral("Operación realizada"));
        QCOMPARE(Dato(4, "Orden").toInt(), 25);
    }

    // Closing the window while adding saves nothing and asks nothing.
    void cierraAgregando() {
        Abre();
        Pulsa("cmdAgregar");
        Pon(1, QStringLiteral("¿Sin guardar?"));
        f->close();
        QTRY_VERIFY(!f);
        QVERIFY(msg->vistos.isEmpty());
        QCOMPARE(Filas(), 3);
    }
};

QTEST_MAIN(TestCatalogoHabitos)
#include "tst_catalogohabitos.moc"
