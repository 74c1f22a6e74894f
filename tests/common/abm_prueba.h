#pragma once
// Helpers shared by the tests of the record-maintenance screens.
#include "tests/common/disposicion.h"
#include "tests/common/prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/database/recordsetmodel.h"
#include "core/reports/corrida.h"
#include "core/reports/informes.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>

namespace AbmPrueba {

inline QString Caja(QWidget* f, int i) {
    QWidget* w = f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i));
    if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    return QStringLiteral("<sin caja>");
}

inline void Escribe(QWidget* f, int i, const QString& texto) {
    QWidget* w = f->findChild<QWidget*>(QStringLiteral("txtFields_%1").arg(i));
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(texto);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        t->setPlainText(texto);
    else
        QFAIL(qPrintable(QStringLiteral("no hay caja txtFields_%1").arg(i)));
}

inline bool Habilitado(QWidget* f, const QString& nombre) {
    QWidget* w = f->findChild<QWidget*>(nombre);
    return w && w->isEnabled();
}

// Enabled as the user meets it: the widget and every container up to the window.
inline bool Usable(QWidget* f, const QString& nombre) {
    QWidget* w = f->findChild<QWidget*>(nombre);
    return w && w->isEnabledTo(f) && f->isEnabled();
}

using Prueba::TextoOscuro;

// Types a key into the code box and presses Enter.
inline void CargaCodigo(QWidget* f, const QString& codigo) {
    auto* c = f->findChild<QLineEdit*>(QStringLiteral("txtCodigo"));
    c->setText(codigo);
    QTest::keyClick(c, Qt::Key_Return);
}

// Clicks a row of the list in its first visible column.
inline void ClicFila(QWidget* f, const QString& lista, int fila) {
    auto* g = f->findChild<QTableView*>(lista);
    QVERIFY(g);
    int columna = 0;
    while (g->isColumnHidden(columna))
        ++columna;
    const QRect r = g->visualRect(g->model()->index(fila, columna));
    QVERIFY(r.isValid());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// One column of a list's rows as shown, top down (values as stored).
inline QStringList ColumnaLista(QWidget* f, const QString& lista, const QString& campo) {
    auto* g = f->findChild<QTableView*>(lista);
    const RsPtr rs = static_cast<RecordsetModel*>(g->model())->Rs();
    QStringList r;
    for (int i = 0; i < rs->RecordCount(); ++i)
        r << rs->ValorEn(i, rs->IndiceCampo(campo)).toString();
    return r;
}

inline int FilasLista(QWidget* f, const QString& lista) {
    return f->findChild<QTableView*>(lista)->model()->rowCount();
}

// The rights of one screen: a permission row as the login reads them.
inline void Derechos(const QString& origen, const QVariant& guardar, const QVariant& editar,
                     const QVariant& eliminar, const QVariant& imprimir) {
    ModZelt::RsPermisos = std::make_shared<Recordset>();
    ModZelt::RsPermisos->AbreDesdeDatos({QStringLiteral("Origen"), QStringLiteral("Menues"),
                                         QStringLiteral("Guardar"), QStringLiteral("Editar"),
                                         QStringLiteral("Eliminar"), QStringLiteral("Imprimir"),
                                         QStringLiteral("Ver")},
                                        {{origen, QString(), guardar, editar, eliminar, imprimir, 1}});
}

// The rows of a print-right table (columns origen, imprimir, habilitado): the screen's row
// granting it (its name spaced and in capitals), refusing it with 0 and with Null, and a
// row of another screen only, which leaves the buttons as they are.
inline void FilasDerechoImprimir(const QString& pantalla) {
    QTest::addColumn<QString>("origen");
    QTest::addColumn<QVariant>("imprimir");
    QTest::addColumn<bool>("habilitado");
    QTest::newRow("concedido") << QStringLiteral(" %1 ").arg(pantalla.toUpper()) << QVariant(1) << true;
    QTest::newRow("negado") << pantalla << QVariant(0) << false;
    QTest::newRow("nulo") << pantalla << QVariant() << false;
    QTest::newRow("sin fila") << QStringLiteral("frmOtra") << QVariant(0) << true;
}

// The body of a print-right test over FilasDerechoImprimir's rows, for a screen whose
// "&Imprimir" alone follows the right: the screen 'abre' opens has it as the row says, and
// "&Salir" enabled.
inline void CompruebaDerechoImprimir(const std::function<QWidget*()>& abre) {
    QFETCH(QString, origen);
    QFETCH(QVariant, imprimir);
    QFETCH(bool, habilitado);
    Derechos(origen, 1, 1, 1, imprimir);
    QWidget* w = abre();
    QCOMPARE(Habilitado(w, QStringLiteral("cmdImprimir")), habilitado);
    QVERIFY(Habilitado(w, QStringLiteral("cmdSalir")));
}

// A button that opens a screen behind a main-window item.
struct Abridor {
    const char* caso;
    const char* boton;
    const char* menu;
    const char* pantalla;
};

// The rows of the buttons that open screens behind main-window items (columns boton, menu,
// pantalla, habilitado): each button with its item enabled, then disabled ("sin derecho").
inline void FilasAbridores(std::initializer_list<Abridor> abridores) {
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<bool>("habilitado");
    for (const Abridor& a : abridores)
        for (const bool habilitado : {true, false})
            QTest::addRow(habilitado ? "%s" : "%s sin derecho", a.caso)
                << QString::fromLatin1(a.boton) << QString::fromLatin1(a.menu)
                << QString::fromLatin1(a.pantalla) << habilitado;
}

// A screen registered by name opens as a single instance: opening it again brings the first.
template <class T> void CompruebaAbrePorNombre(const QString& nombre) {
    QWidget* w = Ventanas::AbrePantalla(nombre);
    QVERIFY(qobject_cast<T*>(w));
    QCOMPARE(Ventanas::AbrePantalla(nombre), w);
    delete w;
}

// The "Total de Registros" caption.
inline QString Total(QWidget* f) {
    return f->findChild<QLabel*>(QStringLiteral("lbltotal"))->text();
}

// One column of one stored row, looked up by its key.
inline QVariant Columna(const QString& tabla, const QString& clave, const QVariant& id,
                        const QString& columna) {
    return ModZelt::ValorUnico(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(columna, tabla, clave),
                               {id});
}

inline int Cuenta(const QString& tabla) {
    return ModZelt::ValorUnico(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toInt();
}

// What every test of one screen repeats: one database for the run, emptied for each case
// and started as a program after its login (Entorno::Ingresa) on a comma workstation
// (whatever locale the case before set), a message recorder per case, and the screen
// under test (closed after each case).
// Mixed into the test class next to QObject; call the three steps from initTestCase(),
// init() and cleanup().
template <class T> class Escenario {
  protected:
    std::unique_ptr<Prueba::Entorno> entorno;
    std::unique_ptr<Prueba::GrabadorMensajes> msg;
    QPointer<T> f;

    // A control of the screen by its name; a warning when it has none.
    template <class C = QWidget> C* W(const char* nombre) const {
        C* w = f->template findChild<C*>(QString::fromLatin1(nombre));
        if (!w) qWarning("no hay %s", nombre);
        return w;
    }
    void Pulsa(const char* boton) { Prueba::Pulsa(f, QString::fromLatin1(boton)); }
    bool Activo(const char* nombre) const { return W(nombre)->isEnabled(); }
    // One column of the record list's rows as listed (values as stored).
    QStringList Listados(const QString& campo) const {
        const RsPtr rs = f->Lista();
        QStringList r;
        for (int i = 0; i < rs->RecordCount(); ++i)
            r << rs->ValorEn(i, rs->IndiceCampo(campo)).toString();
        return r;
    }

    T* Abre() {
        f = new T;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->show();
        return f;
    }
    // Opened and made the active window, as focus checks need; false when it did not become so.
    bool AbreActiva() {
        Abre();
        f->activateWindow();
        return QTest::qWaitForWindowActive(f);
    }

    void AbreEntorno() {
        entorno = std::make_unique<Prueba::Entorno>();
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
    }
    void PreparaCaso() {
        Prueba::EstableceLocale(QStringLiteral("es_AR"));
        entorno->Reinicia();
        entorno->Ingresa();
        msg = std::make_unique<Prueba::GrabadorMensajes>();
    }
    void CierraCaso() {
        if (f) delete f.data();
        // Windows the case opened from the screen (pickers, catalogues) go too.
        Ventanas::DescargaTodas();
        msg.reset();
        ModCrystal::EstableceCarpetaPdfPruebas(QString());
        ModCrystal::LimpiaSalidasPruebas();
    }
};

// The steps of the tests of a screen that prints in every case (the diet folder, the annex,
// the listings): the run's PDF folder 'carpetaPdf', into which each case's reports go with
// the outputs cleared before it, and a printer installed again after it.
template <class T> class EscenarioImpresion : public Escenario<T> {
  protected:
    QTemporaryDir carpetaPdf;

    void AbreEntorno() {
        QVERIFY(carpetaPdf.isValid());
        Escenario<T>::AbreEntorno();
    }
    void PreparaCaso() {
        Escenario<T>::PreparaCaso();
        ModCrystal::EstableceCarpetaPdfPruebas(carpetaPdf.path());
        ModCrystal::LimpiaSalidasPruebas();
    }
    void CierraCaso() {
        ModCrystal::EstableceSinImpresoraPruebas(false);
        Escenario<T>::CierraCaso();
    }
};

// The steps the tests of a grouped catalogue share: a group list "cboGrupo" that proposes
// the order within the group, and the "Mostrar" flag "cboVer".
template <class T> class EscenarioCatalogo : public Escenario<T> {
  protected:
    using Escenario<T>::f;

    QComboBox* Grupo() const { return f->template findChild<QComboBox*>(QStringLiteral("cboGrupo")); }
    QComboBox* Ver() const { return f->template findChild<QComboBox*>(QStringLiteral("cboVer")); }
    // The user picks a group from the list.
    void EligeGrupo(const QString& grupo) { Prueba::Elige(Grupo(), grupo); }
    // "&Nuevo" with its code and name typed and the group picked (none when empty).
    void NuevoConGrupo(const QString& codigo, const QString& nombre, const QString& grupo) {
        this->Pulsa("cmdAgregar");
        Escribe(f, 0, codigo);
        Escribe(f, 1, nombre);
        if (!grupo.isEmpty()) EligeGrupo(grupo);
    }
    // In the active window, a new record named 'nombre' whose group is typed rather than
    // picked; then the list is left for the control 'siguiente'.
    void EscribeGrupo(const QString& nombre, const QString& texto, const char* siguiente) {
        QVERIFY(this->AbreActiva());
        this->Pulsa("cmdAgregar");
        Escribe(f, 1, nombre);
        Grupo()->setFocus();
        Grupo()->setEditText(texto);
        this->W(siguiente)->setFocus();
    }
};

} // namespace AbmPrueba
