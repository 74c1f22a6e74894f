#pragma once
// Helpers of the recipe dialogs' tests: groups, recipes and their stored lines, the
// recipe list the openers hand to the lookup.
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/recordset.h"
#include "core/screens/flexgrid.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/disposicion.h"
#include "tests/common/equivalencias_prueba.h"
#include "tests/energy/tablas_prueba.h"

#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace DialogosPrueba {

inline void Grupo(int id, const QString& descripcion) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nRecetasGrupos (IdGrupo, Descripcion) VALUES (?, ?)"),
                     {id, descripcion});
}

inline void Receta(int id, const QString& nombre, int grupo, const QString& preparacion = QString()) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nRecetas (IdReceta, Descripcion, IdGrupo, Porciones, IdUsuario, "
                       "Preparacion, TiempoElaboracion, TiempoCoccion) VALUES (?, ?, ?, '4', 1, ?, "
                       "'20 minutos', '1 hora')"),
        {id, nombre, grupo, preparacion});
}

// A food of the catalogue (group 1), with its unit.
inline void Alimento(int id, const QString& nombre, const QString& unidad = QStringLiteral("grs.")) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO nAlimentos (IdAlimento, Descripcion, DescripcionLarga, IdGrupo, "
                       "Orden, Unidad) VALUES (?, ?, ?, 1, ?, ?)"),
        {id, nombre, nombre, id, unidad});
}

// One stored line of a recipe; Null texts unless given. The contributions are
// carbohydrate, protein, fat and energy.
inline void Linea(int receta, int alimento, double cantidad, int linea,
                  const QVariant& equivalencia = QVariant(), const QVariant& comentario = QVariant(),
                  const QList<double>& aportes = {0, 0, 0, 0}) {
    ModZelt::Ejecuta(QStringLiteral("INSERT INTO nRecetasDetalles (IdReceta, IdAlimento, Cantidad, Hidratos, "
                                    "Proteinas, Grasas, Calorias, Linea, Equivalencia, IdComentario, "
                                    "OtroComentario) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                     {receta, alimento, cantidad, aportes.value(0), aportes.value(1), aportes.value(2),
                      aportes.value(3), linea, equivalencia, comentario});
}

// One text column of a recipe's stored lines in Linea order, "food:text", a Null as "<nulo>".
inline QStringList Textos(int receta, const QString& columna) {
    const RsPtr rs = AbreRecordset(
        QStringLiteral(
            "SELECT IdAlimento, %1 AS Texto FROM nRecetasDetalles WHERE IdReceta = ? ORDER BY Linea")
            .arg(columna),
        {receta});
    QStringList r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r << rs->Texto(QStringLiteral("IdAlimento")) + QStringLiteral(":") +
                 (rs->EsNulo(QStringLiteral("Texto")) ? QStringLiteral("<nulo>")
                                                      : rs->Texto(QStringLiteral("Texto")));
    return r;
}

// The lookup's inputs as the recipe editor and the weekly menu set them.
inline void EntradasBusqueda() {
    ModZelt::ConsultaBusqueda =
        QStringLiteral("SELECT nRecetas.Descripcion AS Nombre, nRecetasGrupos.Descripcion AS Grupo, "
                       "nRecetas.IdReceta AS Codigo "
                       "FROM nRecetas INNER JOIN nRecetasGrupos ON nRecetas.IdGrupo = nRecetasGrupos.IdGrupo "
                       "ORDER BY nRecetas.Descripcion");
    ModZelt::TituloBusqueda = QStringLiteral("Recetas");
    ModZelt::AnchoColumnasFijo = true;
    ModZelt::CampoBusqueda = QStringLiteral("Nombre");
}

// Opens the dialog D modally by name, as its openers do, and runs 'pasos' on it once it
// shows; a dialog the steps leave open is closed. False when it never showed.
template <class D> bool CorreModal(const QString& nombre, const std::function<void(D*)>& pasos) {
    bool visto = false;
    Prueba::ContestaModal([&](QWidget* w) {
        auto* d = qobject_cast<D*>(w);
        if (!d) return;
        visto = true;
        pasos(d);
        if (d->isVisible()) d->reject();
    });
    Ventanas::AbreModal(nombre);
    return visto;
}

// What the tests of the two line editors share: the editor T opened by name for a recipe and
// made active, as the recipe editor opens it, and its grid, whose column 'Editable' the user types in.
template <class T, int Editable> class EscenarioLineas : public AbmPrueba::Escenario<T> {
  protected:
    using AbmPrueba::Escenario<T>::f;

    T* Abre(int receta) {
        ModZelt::CodigoElegido = QString::number(receta);
        f = qobject_cast<T*>(Ventanas::AbrePantalla(QString::fromLatin1(T::staticMetaObject.className())));
        return f && Prueba::Activa(f) ? f.data() : nullptr;
    }
    FlexGrid* Flex() { return f->Flex; }
    QStringList Columna(int c) { return TablasPrueba::Columna(Flex(), c); }
    void Clic(int fila, int columna = Editable) { EnergiaPrueba::ClicFila(Flex(), fila, columna); }
    // Types into the open in-cell editor, replacing its text.
    void Escribe(const QString& texto) { TablasPrueba::EscribeEnCelda(f->txt, texto); }

    // No message and every text whole; then the README's screenshot with a text typed into
    // the first line's cell.
    void CompruebaYCaptura(const QString& texto, const QString& captura) {
        QVERIFY(this->msg->vistos.isEmpty());
        const QStringList cortados = Prueba::TextosCortados(f);
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
        Clic(1);
        Escribe(texto);
        Prueba::Captura(f, captura);
    }

    // A save refused by the database on its second row (food 9) rolls back the first one
    // written, shows the error and keeps what was typed, so the save can be repeated. The
    // stored texts are those of 'columna' of recipe 1, whose first line is food 8.
    void CompruebaFalloForzado(const QString& columna) {
        Prueba::Falla(QStringLiteral("nRecetasDetalles"), QStringLiteral("UPDATE"),
                      QStringLiteral("NEW.IdAlimento = 9"));
        const QStringList antes = Textos(1, columna);
        QVERIFY(Abre(1));
        Clic(1);
        Escribe(QStringLiteral("nuevo"));
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        auto& msg = this->msg;
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, ModZelt::TituloMensajes);
        QCOMPARE(Textos(1, columna), antes);
        QCOMPARE(Flex()->TextMatrix(1, Editable), QStringLiteral("nuevo"));
        Prueba::QuitaFalla();
        msg->Limpia();
        Prueba::Pulsa(f, QStringLiteral("cmdAceptar"));
        QCOMPARE(msg->Textos(), QStringList{"Operación realizada"});
        QCOMPARE(Textos(1, columna).value(0), QStringLiteral("8:nuevo"));
    }

    // Scrolling hides the editor; moving to another cell afterwards still writes its text.
    void CompruebaDesplazamiento() {
        for (int i = 0; i < 40; ++i) {
            Alimento(100 + i, QStringLiteral("Ingrediente %1").arg(i));
            Linea(6, 100 + i, 10, i + 1);
        }
        QVERIFY(Abre(6));
        Clic(1);
        Escribe(QStringLiteral("antes de bajar"));
        Flex()->verticalScrollBar()->setValue(Flex()->verticalScrollBar()->maximum());
        QTRY_VERIFY(!f->txt->isVisible());
        Clic(39);
        QCOMPARE(Flex()->TextMatrix(1, Editable), QStringLiteral("antes de bajar"));
        QCOMPARE(f->editor->Fila(), 39);
    }
};

} // namespace DialogosPrueba
