// The program's screens and dialogs as windows on a 1024 x 768 screen, with the program's
// own start: each opens wholly on the screen, and each is owned by the main window, so the
// window system keeps it above the maximised main window whatever is opened after it.
#include "app/pantallas.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/shell/arranque.h"
#include "core/shell/frmprincipal.h"
#include "tests/common/pantalla.h"
#include "tests/common/prueba.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QtTest>

using namespace ModZelt;

class TstPantallas : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno_;
    std::unique_ptr<Prueba::GrabadorMensajes> mensajes_;

    frmPrincipal* Principal() {
        auto* p = Ventanas::Abre<frmPrincipal>();
        if (!QTest::qWaitForWindowExposed(p)) qWarning("la ventana principal no se muestra");
        QCoreApplication::processEvents();
        return p;
    }

    // What is wrong with the loaded windows other than the main window: not shown, not
    // owned by it, or not wholly on the screen. Empty when all is well.
    static QStringList Fallas(const frmPrincipal* principal) {
        QStringList r;
        const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget* w : Ventanas::Cargadas()) {
            if (w == principal) continue;
            if (!w->isVisible() || w->isMinimized()) {
                r << w->objectName() + QStringLiteral(" oculta");
                continue;
            }
            if (w->windowHandle()->transientParent() != principal->windowHandle())
                r << w->objectName() + QStringLiteral(" sin dueño");
            const QRect m = w->frameGeometry();
            if (!zona.contains(m))
                r << QStringLiteral("%1 en %2,%3 %4x%5")
                         .arg(w->objectName())
                         .arg(m.x())
                         .arg(m.y())
                         .arg(m.width())
                         .arg(m.height());
        }
        return r;
    }

  private slots:
    void init() {
        entorno_ = std::make_unique<Prueba::Entorno>();
        mensajes_ = std::make_unique<Prueba::GrabadorMensajes>();
        entorno_->Ingresa();
        Ejecuta(QStringLiteral(
            "INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, Sexo, Talla, Peso, "
            "IdCategoria) VALUES (40, 'DNI', 'PEREZ JUAN', '', '1980-01-15', 'VARON', 175, 80, 1)"));
        Ejecuta(QStringLiteral("INSERT INTO nHabitos (IdRegistro, IdPadron, Fecha) VALUES (1, 40, ?)"),
                {FormatoFecha(QDate::currentDate())});
        IdPadronActual = QStringLiteral("40");
    }
    void cleanup() {
        Ventanas::DescargaTodas();
        mensajes_.reset();
        entorno_.reset();
    }

    // Every screen and dialog the program can open by name, over the main window, for
    // the patient of the register.
    void cadaPantallaEntera_data() {
        QTest::addColumn<QString>("nombre");
        for (const QString& n : Ventanas::PantallasDefinidas())
            QTest::newRow(qPrintable(n)) << n;
    }
    void cadaPantallaEntera() {
        QFETCH(QString, nombre);
        frmPrincipal* principal = Principal();
        QPointer<QWidget> w = Ventanas::AbrePantalla(nombre);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        QVERIFY2(w, "se cerró al abrirse");
        QVERIFY2(w->isVisible(), "se cerró al abrirse");
        const QStringList fallas = Fallas(principal);
        QVERIFY2(fallas.isEmpty(), qPrintable(fallas.join(QStringLiteral("; "))));
    }

    // Screens opened one after another from the menus or the toolbar all stay shown and
    // owned by the main window.
    void abiertasSiguenSobreLaPrincipal_data() {
        QTest::addColumn<QStringList>("pasos"); // "menu Item" or "barra Clave"
        QTest::newRow("desde el menú") << QStringList{"menu MnuPacientes", "menu MnuReemplazosSel",
                                                      "menu MnuRecetas", "menu MnuUsuarios"};
        QTest::newRow("desde la barra") << QStringList{"barra Pacientes", "barra Alimentos", "barra Turnos"};
        QTest::newRow("de ambos") << QStringList{"barra Pacientes", "menu MnuRecetas", "barra Alimentos",
                                                 "menu MnuUsuarios"};
    }
    void abiertasSiguenSobreLaPrincipal() {
        QFETCH(QStringList, pasos);
        frmPrincipal* principal = Principal();
        int abiertas = 0;
        for (const QString& paso : pasos) {
            const QString cual = paso.section(QLatin1Char(' '), 1);
            QAction* a =
                paso.startsWith(QLatin1String("menu")) ? principal->Item(cual) : principal->BotonBarra(cual);
            QVERIFY2(a && a->isEnabled(), qPrintable(paso));
            // The click reaches the main window first, as the user's does.
            principal->activateWindow();
            principal->raise();
            a->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(Ventanas::Cargadas().size(), ++abiertas + 1);
            QVERIFY(QTest::qWaitForWindowExposed(Ventanas::Cargadas().last()));
            const QStringList fallas = Fallas(principal);
            QVERIFY2(fallas.isEmpty(),
                     qPrintable(paso + QStringLiteral(": ") + fallas.join(QStringLiteral("; "))));
        }
        QVERIFY(mensajes_->vistos.isEmpty());
    }
};

int main(int argc, char** argv) {
    Prueba::Pantalla1024();
    QApplication app(argc, argv);
    PreparaAplicacion(0, QStringLiteral("2.4.0"));
    RegistraTodasLasPantallas();
    TstPantallas t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_pantallas.moc"
