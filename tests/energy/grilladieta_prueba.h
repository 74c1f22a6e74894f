#pragma once
// The cases both diet-grid screens (the composition table, the recipe) share: what each
// screen states is how a new record with a first line is started, which totals it shows
// and how its stored lines and tables are named.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/screens/flexgrid.h"
#include "core/screens/formularioabm.h"
#include "core/shell/frmbuscarvariable.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"
#include "tests/energy/energia_prueba.h"
#include "tests/energy/tablas_prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <functional>

namespace GrillaDietaPrueba {

// The fixture of both screens' tests: their grids and boxes by name, and the nutrient grid's
// rows and totals.
template <class T> class Escenario : public AbmPrueba::Escenario<T> {
  protected:
    // A control by its name, or none (a box looked up as a label first).
    template <class C = QWidget> C* W(const char* nombre) {
        return this->f->template findChild<C*>(QString::fromLatin1(nombre));
    }
    FlexGrid* Flex() { return W<FlexGrid>("Flex"); }
    FlexGrid* Flex2() { return W<FlexGrid>("Flex2"); }
    FlexGrid* FlexCom() { return W<FlexGrid>("FlexCom"); }
    QLineEdit* Caja(const char* nombre) { return W<QLineEdit>(nombre); }
    QString Texto(const char* nombre) {
        if (auto* l = W<QLabel>(nombre)) return l->text();
        return Caja(nombre)->text();
    }
    // The nutrient grid's row of a nutrient, and its total.
    int FilaNutriente(int id) { return TablasPrueba::FilaNutriente(FlexCom(), id); }
    QString Total(int id) { return FlexCom()->TextMatrix(FilaNutriente(id), 2); }
    // The food lookup of the entry row, answered with the first food whose description
    // begins with 'texto' (the lookup shows the composition link).
    void BuscaAlimento(const QString& texto) {
        Prueba::ContestaModal([texto](QWidget* w) {
            auto* b = qobject_cast<frmBuscarVariable*>(w);
            QVERIFY(b);
            QVERIFY(b->lblComp->isVisibleTo(b));
            b->txtFields_1->setText(texto);
            b->cmdAceptar_Click();
        });
        Prueba::Pulsa(this->f, QStringLiteral("cmdBuscar"));
    }
};

// A screen with a diet grid as the shared cases drive it.
struct Pantalla {
    FormularioABM* f = nullptr;
    Prueba::GrabadorMensajes* msg = nullptr;
    // "&Nuevo" with what the save asks for and the line "food=quantity" added.
    std::function<void(const QString& previa)> nueva;
    // The figures of the totals grid the calculation writes.
    std::function<QStringList()> totales;
    // The stored lines of record 1, "food|quantity|…" by line.
    std::function<QStringList()> guardadas;
    QString cabecera, detalles; // the record's tables
};

// A quantity whose figures overflow (a valid number of 15 figures, or one that takes the
// record's total quantity past the range) never reaches the stored record: the add
// computes first and adds nothing, the figures shown as they were; one changed in the grid
// is refused by the save on its line, the editor open on it, and saved once corrected.
inline void CasosDesborde() {
    QTest::addColumn<QString>("forma");  // agrega | edita (Enter) | acepta (editor still open)
    QTest::addColumn<QString>("previa"); // the line before, "food=quantity"
    QTest::addColumn<QString>("alimento");
    QTest::addColumn<QString>("cantidad");
    const QString grande = QStringLiteral("100000000000000");
    const QString mitad = QStringLiteral("500000000000000");
    QTest::newRow("agregada") << "agrega"
                              << "7=100"
                              << "8" << grande;
    QTest::newRow("agregada, la cantidad total desborda")
        << "agrega" << QStringLiteral("10=") + mitad << "10" << mitad;
    QTest::newRow("cambiada en la grilla") << "edita"
                                           << "7=100"
                                           << "8" << grande;
    QTest::newRow("cambiada, con el editor abierto al aceptar") << "acepta"
                                                                << "7=100"
                                                                << "8" << grande;
}

inline void CantidadQueDesborda(const Pantalla& p) {
    QFETCH(QString, forma);
    QFETCH(QString, previa);
    QFETCH(QString, alimento);
    QFETCH(QString, cantidad);
    auto* Flex = p.f->findChild<FlexGrid*>(QStringLiteral("Flex"));
    auto* FlexCom = p.f->findChild<FlexGrid*>(QStringLiteral("FlexCom"));
    auto* Editor = p.f->findChild<QLineEdit*>(QStringLiteral("txt"));
    const auto Pulsa = [&](const char* b) { Prueba::Pulsa(p.f, QString::fromLatin1(b)); };
    const auto Agrega = [&](const QString& numero, const QString& c) {
        TablasPrueba::Agrega(p.f, numero, c);
    };
    // Water: sodium only, so a large quantity overflows only in the sum of quantities.
    TablasPrueba::Alimento(10, "Agua mineral", 3, "NO", {{8, 0.5}});
    p.nueva(previa);
    const auto comprueba = [&](const QString& texto) {
        QVERIFY(!p.msg->vistos.isEmpty());
        for (const QString& t : p.msg->Textos())
            QCOMPARE(t, texto);
        QCOMPARE(p.msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(p.msg->Ultimo().titulo, ModZelt::TituloMensajes);
    };
    if (forma == QLatin1String("agrega")) {
        const QStringList lineas = TablasPrueba::Columna(Flex, 2), totales = p.totales(),
                          nutrientes = TablasPrueba::Columna(FlexCom, 2);
        p.msg->Limpia();
        Agrega(alimento, cantidad);
        comprueba(QStringLiteral("Desbordamiento"));
        QCOMPARE(TablasPrueba::Columna(Flex, 2), lineas);
        QCOMPARE(p.totales(), totales);
        QCOMPARE(TablasPrueba::Columna(FlexCom, 2), nutrientes);
        // What was typed stays in the entry row.
        QCOMPARE(p.f->findChild<QLineEdit*>(QStringLiteral("txtCantidad"))->text(), cantidad);
        p.msg->Limpia();
        Pulsa("cmdAceptar");
        QCOMPARE(p.msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(p.guardadas().size(), 1);
        return;
    }
    Agrega(alimento, QStringLiteral("100"));
    EnergiaPrueba::ClicFila(Flex, 2, 2);
    if (forma == QLatin1String("edita")) {
        p.msg->Limpia();
        Prueba::PasosEditor(Editor, {QStringLiteral("=") + cantidad, QStringLiteral("E")});
        comprueba(QStringLiteral("Desbordamiento"));
    } else {
        TablasPrueba::EscribeEnCelda(Editor, cantidad);
    }
    p.msg->Limpia();
    Pulsa("cmdAceptar");
    comprueba(QStringLiteral("Desbordamiento"));
    QCOMPARE(AbmPrueba::Cuenta(p.cabecera), 0);
    QCOMPARE(AbmPrueba::Cuenta(p.detalles), 0);
    QVERIFY(p.f->EstaAgregando());
    // The editor stands on the refused quantity.
    QTRY_VERIFY(Editor->isVisible());
    QCOMPARE(Flex->Row(), 2);
    QCOMPARE(Flex->Col(), 2);
    QCOMPARE(Editor->text(), cantidad);
    // Corrected there, the record is saved.
    TablasPrueba::EscribeEnCelda(Editor, QStringLiteral("200"));
    p.msg->Limpia();
    Pulsa("cmdAceptar");
    QCOMPARE(p.msg->Textos(), QStringList{"Operación realizada"});
    QCOMPARE(p.guardadas().value(1).section(QLatin1Char('|'), 0, 1), alimento + QStringLiteral("|200"));
}

} // namespace GrillaDietaPrueba
