/*
 * Puts a test in control of two things around an editor: what the picker answers and which window
 * is active. Both pass through the globals CodigoAlimento, EquivalenciaElegida and CodigoElegido,
 * so their values carry over from one step to the next. Sustituye or Contesta has to run before
 * the action that opens the picker. The activation helpers wait for the window system and report
 * failure as false, which CompruebaReapertura turns into test failures.
 */
#include "tests/common/equivalencias_prueba.h"

#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/screens/flexgrid.h"
#include "core/screens/formularioequivalencias.h"
#include "tests/common/prueba.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ModZelt;

namespace Prueba {

void SelectorEquivalencias::Sustituye() {
    // The factory keeps 'this', so the selector must outlive any opening of the screen;
    // 'respuesta' is read at each opening, not here.
    Ventanas::DefinePantalla(QStringLiteral("frmAliyEqui"), [this] {
        auto* d = new QDialog;
        d->setObjectName(QStringLiteral("frmAliyEqui"));
        pedidos << CodigoAlimento;
        elegidasAlAbrir << EquivalenciaElegida;
        // The zero timer waits for the event loop, so the caller gets the dialog before it closes;
        // with 'd' as context, destroying the dialog first cancels it.
        QTimer::singleShot(0, d, [this, d] {
            if (!respuesta.isEmpty()) EquivalenciaElegida = respuesta;
            d->close();
        });
        return d;
    });
}

void SelectorEquivalencias::Contesta(const QString& cantidad, bool acepta) {
    visto = QStringLiteral("<sin selector>");
    ContestaModal([this, cantidad, acepta](QWidget* w) {
        if (w->objectName() != QLatin1String("frmAliyEqui")) return;
        auto* codigo = w->findChild<QLabel*>(QStringLiteral("lbl1"));
        auto* caja = w->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* boton =
            w->findChild<QPushButton*>(acepta ? QStringLiteral("cmdAceptar") : QStringLiteral("cmdSalir"));
        if (!codigo || !caja || !boton) {
            visto = QStringLiteral("<selector sin controles>");
            w->close();
            return;
        }
        visto = codigo->text();
        // Null skips the typing, while an empty text that is not null still sends Enter.
        if (!cantidad.isNull()) {
            Teclea(caja, cantidad);
            PulsaTecla(caja, Qt::Key_Return);
        }
        boton->click();
    });
}

void SelectorEquivalencias::Limpia() {
    pedidos.clear();
    elegidasAlAbrir.clear();
    respuesta.clear();
}

bool Activa(QWidget* w) {
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

bool MuestraActiva(QWidget* w) {
    // The window must come from new, and the test must not delete it after closing it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return Activa(w);
}

bool OtraAplicacionYVuelve(QWidget* w) {
    QApplication::setActiveWindow(nullptr);
    // Without this wait the last one could succeed on the old active state.
    if (!QTest::qWaitFor([w] { return !w->isActiveWindow(); })) return false;
    QApplication::setActiveWindow(w);
    return QTest::qWaitFor([w] { return w->isActiveWindow(); });
}

OtraVentana::OtraVentana(const QString& nombre) : nombre_(nombre) {}

OtraVentana::~OtraVentana() {
    delete ventana_.data();
}

bool OtraVentana::Activa() {
    // The QPointer turns null if the window is destroyed elsewhere, so a new one is made.
    if (!ventana_) {
        ventana_ = new QWidget;
        ventana_->setObjectName(nombre_);
        ventana_->resize(100, 100);
    }
    ventana_->show();
    return Prueba::Activa(ventana_);
}

bool OtraVentana::VaYVuelve(QWidget* editor) {
    return Activa() && Prueba::Activa(editor);
}

void OtraVentana::CompruebaReapertura(FormularioEquivalencias* editor, const QString& registro,
                                      const QStringList& textos) {
    const auto textosVistos = [editor] {
        QStringList r;
        // Row 0 is skipped: with Rows() at 3, rows 1 and 2 are read.
        for (int fila = 1; fila < editor->Flex->Rows(); ++fila)
            r << editor->Flex->TextMatrix(fila, FormularioEquivalencias::ColEquivalencia);
        return r;
    };
    // A failed check returns from this function only; the calling test goes on.
    QVERIFY(Activa());
    CodigoElegido = registro;
    QCOMPARE(Ventanas::AbrePantalla(editor->objectName()), editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QCOMPARE(editor->txtCodigo->text(), registro);
    QCOMPARE(textosVistos(), textos);
    CodigoElegido = QStringLiteral("0");
    QVERIFY(VaYVuelve(editor));
    QCOMPARE(editor->txtCodigo->text(), registro);
}

} // namespace Prueba
