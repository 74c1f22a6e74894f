// The code pick list on its own: the key of a text, the check of a typed text, the
// re-reading on drop-down.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/screens/listacodigos.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace ModZelt;

namespace {

const QString Consulta = QStringLiteral(
    "SELECT IdLocalidad, Descripcion FROM Localidades WHERE IdLocalidad <> 0 ORDER BY IdLocalidad");

void Localidad(int id, const QString& descripcion) {
    Ejecuta(QStringLiteral("INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal) VALUES (?, ?, 0)"),
            {id, descripcion});
}

// A window with the list and two controls to move the focus to.
struct Ventana {
    QWidget w;
    ListaCodigos* lista;
    QLineEdit* otra;
    QPushButton* boton;
    Ventana() {
        lista = new ListaCodigos(QStringLiteral("cboLocalidad"), &w);
        lista->setGeometry(10, 10, 200, 24);
        otra = new QLineEdit(&w);
        otra->setGeometry(10, 50, 100, 24);
        boton = new QPushButton(QStringLiteral("&Aceptar"), &w);
        boton->setGeometry(10, 90, 100, 24);
        lista->Consulta(Consulta, QStringLiteral("Descripcion"), QStringLiteral("IdLocalidad"));
        lista->Lee();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    // Types the text into the list and leaves it for the other box.
    void Sale(const QString& texto, QWidget* hacia = nullptr) {
        lista->setFocus();
        lista->setEditText(texto);
        (hacia ? hacia : otra)->setFocus();
    }
};

} // namespace

class TestListaCodigos : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;
    std::unique_ptr<Prueba::GrabadorMensajes> msg;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        entorno->Ingresa();
        TituloMensajes = QStringLiteral("Consultorio");
        msg = std::make_unique<Prueba::GrabadorMensajes>();
        Localidad(5, QStringLiteral("San Isidro"));
        Localidad(6, QStringLiteral("Acassuso"));
        Localidad(7, QStringLiteral("Centro"));
        Localidad(8, QStringLiteral("Centro"));
    }
    void cleanup() { msg.reset(); }

    void claveDelTexto_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("valida");
        QTest::newRow("igual a una entrada") << "San Isidro"
                                             << "5" << true;
        QTest::newRow("otra mayúscula") << "san isidro"
                                        << "" << false;
        QTest::newRow("un blanco de más") << "San Isidro "
                                          << "" << false;
        QTest::newRow("no está") << "Villa Adelina"
                                 << "" << false;
        QTest::newRow("vacío: ninguna") << ""
                                        << "" << true;
        QTest::newRow("blancos: ninguna") << "   "
                                          << "" << true;
        QTest::newRow("dos entradas iguales: la primera") << "Centro"
                                                          << "7" << true;
    }
    void claveDelTexto() {
        QFETCH(QString, texto);
        QFETCH(QString, clave);
        QFETCH(bool, valida);
        Ventana v;
        QCOMPARE(v.lista->count(), 4); // row 0 left out by the query
        QCOMPARE(v.lista->itemData(0).toString(), QStringLiteral("5"));
        v.lista->setEditText(texto);
        QCOMPARE(v.lista->Clave(), clave);
        QCOMPARE(v.lista->EnLista(), valida);
        QCOMPARE(v.lista->Valida(), valida);
        if (valida) {
            QVERIFY(msg->vistos.isEmpty());
        } else {
            QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
            QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
            QCOMPARE(msg->Ultimo().titulo, QStringLiteral("Consultorio"));
        }
    }

    // Leaving the list checks the typed text; a refused one takes the focus back. A move to
    // an exempt control checks nothing, and a typed text is never a pick.
    void alSalir_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("exento");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("de la lista") << "Acassuso" << false << false;
        QTest::newRow("fuera de la lista") << "Acasuso" << false << true;
        QTest::newRow("hacia un control exento") << "Acasuso" << true << false;
    }
    void alSalir() {
        QFETCH(QString, texto);
        QFETCH(bool, exento);
        QFETCH(bool, aviso);
        Ventana v;
        v.lista->Exime(v.boton);
        QSignalSpy elegidas(v.lista, &QComboBox::activated);
        v.Sale(texto, exento ? static_cast<QWidget*>(v.boton) : v.otra);
        QCOMPARE(msg->Textos(), aviso ? QStringList{"Ingrese un valor de la lista"} : QStringList{});
        if (aviso) QTRY_VERIFY(v.lista->hasFocus());
        QCOMPARE(elegidas.count(), 0);
        QCOMPARE(v.lista->currentText(), texto);
    }

    void mensajeSinTitulo() {
        Ventana v;
        v.lista->TituloMensaje(QString());
        v.Sale(QStringLiteral("Nada"));
        QCOMPARE(msg->Textos(), QStringList{"Ingrese un valor de la lista"});
        QCOMPARE(msg->Ultimo().titulo, QString());
    }

    // Dropping down reads the rows again and keeps the text and the entry chosen, even one
    // whose text another entry shares.
    void desplegarRelee() {
        Ventana v;
        v.lista->setCurrentIndex(3); // the second "Centro"
        emit v.lista->activated(3);
        QCOMPARE(v.lista->Clave(), QStringLiteral("8"));
        Localidad(4, QStringLiteral("Beccar"));
        QSignalSpy desplegando(v.lista, &ListaCodigos::Desplegando);
        v.lista->showPopup();
        v.lista->hidePopup();
        QCOMPARE(desplegando.count(), 1);
        QCOMPARE(v.lista->count(), 5);
        QCOMPARE(v.lista->itemText(0), QStringLiteral("Beccar"));
        QCOMPARE(v.lista->currentText(), QStringLiteral("Centro"));
        QCOMPARE(v.lista->Clave(), QStringLiteral("8"));
        // A text being typed stays as it is.
        v.lista->setEditText(QStringLiteral("Bec"));
        v.lista->showPopup();
        v.lista->hidePopup();
        QCOMPARE(v.lista->currentText(), QStringLiteral("Bec"));
        QCOMPARE(v.lista->Clave(), QString());
        // Not read again when the screen says so.
        Localidad(3, QStringLiteral("Martínez"));
        v.lista->ReleeAlDesplegar(false);
        v.lista->showPopup();
        v.lista->hidePopup();
        QCOMPARE(v.lista->count(), 5);
    }

    // A row shown from a record keeps its key, also when its text is no entry now.
    void muestraUnRegistro() {
        Ventana v;
        v.lista->Muestra(QStringLiteral("8"), QStringLiteral("Centro"));
        QCOMPARE(v.lista->Clave(), QStringLiteral("8"));
        QCOMPARE(v.lista->currentIndex(), 3);
        v.lista->Muestra(QStringLiteral("9"), QStringLiteral("Boulogne"));
        QCOMPARE(v.lista->Clave(), QStringLiteral("9"));
        QVERIFY(v.lista->Valida());
        v.lista->setEditText(QStringLiteral("Boulogn")); // edited: no longer that row
        QCOMPARE(v.lista->Clave(), QString());
        v.lista->Muestra(QStringLiteral("0"), QString()); // the reserved row: none
        QCOMPARE(v.lista->Clave(), QString());
        v.lista->EligeClave(QStringLiteral("6"));
        QCOMPARE(v.lista->currentText(), QStringLiteral("Acassuso"));
        v.lista->EligeClave(QStringLiteral("99"));
        QCOMPARE(v.lista->currentText(), QString());
        v.lista->Muestra(QStringLiteral("5"), QStringLiteral("San Isidro"));
        v.lista->Limpia();
        QCOMPARE(v.lista->currentText(), QString());
        QCOMPARE(v.lista->Clave(), QString());
    }

    // A list that is only picked: its entry is the current one, typed keys are discarded.
    void soloElegida() {
        Ventana v;
        v.lista->setEditable(false);
        v.lista->SoloElegir(true);
        v.lista->Lee();
        QCOMPARE(v.lista->currentIndex(), -1);
        QCOMPARE(v.lista->Clave(), QString());
        v.lista->EligeClave(QStringLiteral("6"));
        QCOMPARE(v.lista->Clave(), QStringLiteral("6"));
        v.lista->setFocus();
        Prueba::Teclea(v.lista, QStringLiteral("S"));
        QCOMPARE(v.lista->Clave(), QStringLiteral("6"));
        QVERIFY(v.lista->Valida());
        // Read again, it stays on its entry.
        v.lista->Lee();
        QCOMPARE(v.lista->currentText(), QStringLiteral("Acassuso"));
    }

    void entradasFijas() {
        ListaCodigos l(QStringLiteral("cboSexo"), nullptr);
        l.Entradas({QStringLiteral("VARON"), QStringLiteral("MUJER")});
        l.Lee();
        l.setEditText(QStringLiteral("MUJER"));
        QCOMPARE(l.Clave(), QStringLiteral("MUJER"));
        l.setEditText(QStringLiteral("Mujer"));
        QVERIFY(!l.EnLista());
    }

    // Entries whose text the screen makes from several columns keep their keys, also on a
    // list that is only picked.
    void textoDeLaFila() {
        ListaCodigos l(QStringLiteral("cboCal"), nullptr);
        l.setEditable(false);
        l.Consulta(QStringLiteral(
                       "SELECT IdLocalidad, Descripcion, CodPostal FROM Localidades WHERE IdLocalidad > ? "
                       "ORDER BY IdLocalidad"),
                   [](const Recordset& f) {
                       return f.Texto(QStringLiteral("Descripcion")) + QStringLiteral(" - ") +
                              f.Texto(QStringLiteral("IdLocalidad"));
                   },
                   QStringLiteral("IdLocalidad"), {6});
        l.Lee();
        QCOMPARE(l.count(), 2);
        QCOMPARE(l.itemText(1), QStringLiteral("Centro - 8"));
        QCOMPARE(l.Clave(), QString());
        l.EligeClave(QStringLiteral("8"));
        QCOMPARE(l.currentText(), QStringLiteral("Centro - 8"));
        // Read again, the chosen entry stays chosen.
        Localidad(9, QStringLiteral("Boulogne"));
        l.Lee();
        QCOMPARE(l.count(), 3);
        QCOMPARE(l.Clave(), QStringLiteral("8"));
    }

    // A query that fails on drop-down is reported and leaves the entries as they were.
    void falloAlReleer() {
        Ventana v;
        v.lista->setEditText(QStringLiteral("Acassuso"));
        v.lista->Consulta(QStringLiteral("SELECT Id, Nombre FROM NoExiste"), QStringLiteral("Nombre"),
                          QStringLiteral("Id"));
        v.lista->showPopup();
        v.lista->hidePopup();
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(v.lista->count(), 4);
        QCOMPARE(v.lista->Clave(), QStringLiteral("6"));
    }
};

QTEST_MAIN(TestListaCodigos)
#include "tst_listacodigos.moc"
