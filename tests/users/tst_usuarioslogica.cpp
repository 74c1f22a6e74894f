// The users' rules that need no database: default rights from a module and the category,
// the password dialogs' steps and the rights grid's cell states.
#include "core/base/error.h"
#include "core/database/claves.h"
#include "users/contrasenas.h"
#include "users/permisosgrilla.h"
#include "users/usuarios.h"

#include <QtTest>

using namespace ModZelt;
using PermisosGrilla::Estado;

// Both types travel as QVariant between the _data slots and QFETCH, so they are declared to the
// meta-type system here, at global scope, outside any namespace as the macro requires.
Q_DECLARE_METATYPE(std::optional<Contrasenas::Rechazo>)
Q_DECLARE_METATYPE(PermisosGrilla::Estado)

namespace {
// A typed null: valid as a QVariant, with type int, yet isNull() is true. It differs from a
// default-constructed QVariant, which has no type at all.
const QVariant Nulo = QVariant(QMetaType::fromType<int>());

// Arguments are positional: id, save, edit, delete, print, and CategoriaAdmin last. There is none
// for the view right, which the function under test works out. All are QVariant, so swapped
// arguments would still compile.
Usuarios::Modulo Modulo(const QVariant& id, const QVariant& g, const QVariant& e, const QVariant& d,
                        const QVariant& i, const QVariant& admin) {
    return {id, g, e, d, i, admin};
}

// Returns the optional and not the bare Rechazo because QTest checks that each value streamed into
// a row has exactly its column's type.
std::optional<Contrasenas::Rechazo> Rechazo(const QString& texto, Contrasenas::Caja caja) {
    return Contrasenas::Rechazo{texto, caja};
}
} // namespace

// QTest runs each private slot as a test and feeds slot X with the rows of X_data, so the two
// names must stay paired. A slot without a _data partner runs once.
class TestUsuariosLogica : public QObject {
    Q_OBJECT

  private slots:
    void derechosPorDefecto_data() {
        QTest::addColumn<QVariant>("modulo");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("esperado"); // "id:GEDIV", or the error's description
        // The texts go through fromUtf8 because the category and the expected errors hold accented
        // letters.
        auto fila = [](const char* n, const Usuarios::Modulo& m, const char* c, const char* r) {
            QTest::newRow(n) << QVariant::fromValue(m) << QString::fromUtf8(c) << QString::fromUtf8(r);
        };
        // The first two rows share one module and differ only in category. Flags 1 0 1 0 are
        // copied as they are; the last digit is 1 for the professional, but for the administrative
        // user it is CategoriaAdmin, here 0.
        fila("profesional ve aunque el catálogo no", Modulo(7, 1, 0, 1, 0, 0), "Profesionales", "7:10101");
        fila("administrativo toma CategoriaAdmin 0", Modulo(7, 1, 0, 1, 0, 0), "Administrativos", "7:10100");
        fila("administrativo toma CategoriaAdmin 1", Modulo(8, 0, 0, 0, 1, 1), "Administrativos", "8:00011");
        // Whatever is not exactly "Profesionales" takes the administrative path, so an empty or
        // lower-case category gives 8:11110 and not 8:11111.
        fila("sin categoría es como administrativo", Modulo(8, 1, 1, 1, 1, 0), "", "8:11110");
        fila("la categoría se compara exacta", Modulo(8, 1, 1, 1, 1, 0), "profesionales", "8:11110");
        // CategoriaAdmin matters only off the professional path: the same null gives 9:11111 here
        // and an error in the next row.
        fila("al profesional no le falta CategoriaAdmin", Modulo(9, 1, 1, 1, 1, Nulo), "Profesionales",
             "9:11111");
        fila("al administrativo sí", Modulo(9, 1, 1, 1, 1, Nulo), "Administrativos", "Uso no válido de Null");
        // Nulls in the id or in one of the other flags are errors for the professional too.
        fila("falta un Muestra", Modulo(9, 1, Nulo, 1, 1, 1), "Profesionales", "Uso no válido de Null");
        fila("falta el módulo", Modulo(Nulo, 1, 1, 1, 1, 1), "Profesionales", "Uso no válido de Null");
        fila("un texto no es número", Modulo(9, "sí", 1, 1, 1, 1), "Profesionales", "No coinciden los tipos");
        fila("una fracción tampoco", Modulo(9, 1, 0.5, 1, 1, 1), "Profesionales", "No coinciden los tipos");
        // A double is accepted when it is whole: 9.0 and 1.0 pass, while the 0.5 of the row above
        // is a type mismatch.
        fila("1.0 leído como número", Modulo(9.0, 1.0, 0, 1, 1, 1), "Profesionales", "9:10111");
    }
    void derechosPorDefecto() {
        QFETCH(QVariant, modulo);
        QFETCH(QString, categoria);
        QFETCH(QString, esperado);
        QString visto;
        try {
            const auto d = Usuarios::DerechosPorDefecto(modulo.value<Usuarios::Modulo>(), categoria);
            // The digits follow the order save, edit, delete, print, view, the same as in the
            // expected column.
            visto = QStringLiteral("%1:%2%3%4%5%6")
                        .arg(d.idModulo)
                        .arg(d.guardar)
                        .arg(d.editar)
                        .arg(d.eliminar)
                        .arg(d.imprimir)
                        .arg(d.ver);
        } catch (const ErrorTavelo& e) {
            // The error text lands in the same variable as the rights, so one comparison covers
            // both outcomes, and a row that expects an error fails if nothing is raised.
            visto = e.Descripcion();
        }
        QCOMPARE(visto, esperado);
    }

    void nivelYMatricula_data() {
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("nivel");
        QTest::addColumn<bool>("matricula");
        QTest::newRow("profesional") << "Profesionales"
                                     << "1" << true;
        QTest::newRow("administrativo") << "Administrativos"
                                        << "2" << false;
        QTest::newRow("ninguna") << ""
                                 << "2" << false;
        // The comparison is case-sensitive: capitals fall to level 2 with the registration number
        // hidden, like no category at all.
        QTest::newRow("en mayúsculas") << "PROFESIONALES"
                                       << "2" << false;
    }
    void nivelYMatricula() {
        QFETCH(QString, categoria);
        QFETCH(QString, nivel);
        QFETCH(bool, matricula);
        QCOMPARE(Usuarios::NivelDeCategoria(categoria), nivel);
        QCOMPARE(Usuarios::MuestraMatricula(categoria), matricula);
    }

    void revisaCambio_data() {
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("anterior");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<std::optional<Contrasenas::Rechazo>>("rechazo");
        using Contrasenas::Caja;
        // The same password and login name in the two stored forms the check must accept: the hash
        // and the older digits.
        const QString hash = ClaveGuardada(QStringLiteral("vieja"), QStringLiteral("Ana"));
        const QString digitos = ClaveCodificada(QStringLiteral("vieja"), QStringLiteral("Ana"));
        // The messages are written out here, not taken from the Texto functions, so a changed
        // wording makes these rows fail.
        const auto anterior = Rechazo(QStringLiteral("La contraseña anterior es incorrecta"), Caja::Anterior);
        const auto vacia = Rechazo(QStringLiteral("La clave no puede ser un texto vacio"), Caja::Confirma);
        const auto distintas = Rechazo(
            QStringLiteral("Las contraseñas escritas no coinciden, verifique nuevamente"), Caja::Confirma);
        // An empty optional means that nothing was refused.
        const std::optional<Contrasenas::Rechazo> pasa;
        // Several things are wrong at once in this row; the old password is checked first, so its
        // refusal is the one expected.
        QTest::newRow("anterior mal, lo demás vacío") << hash << "nueva"
                                                      << ""
                                                      << "" << anterior;
        QTest::newRow("anterior mal, lo demás bien") << hash << "viejas"
                                                     << "x"
                                                     << "x" << anterior;
        QTest::newRow("anterior vacía") << hash << ""
                                        << "x"
                                        << "x" << anterior;
        // The old password matches whatever its letter case, against the hash here and against the
        // digits in the next row. The new pair is stricter: "abc" and "ABC" are refused further
        // down.
        QTest::newRow("anterior en otra letra") << hash << "VIEJA"
                                                << "x"
                                                << "x" << pasa;
        QTest::newRow("anterior de dígitos") << digitos << "Vieja"
                                             << "x"
                                             << "x" << pasa;
        QTest::newRow("dígitos mal") << digitos << "viejo"
                                     << "x"
                                     << "x" << anterior;
        // "x" and an empty confirmation also differ, but the empty test comes before the
        // comparison, so the message is the one for an empty text.
        QTest::newRow("confirmación vacía") << hash << "vieja"
                                            << "x"
                                            << "" << vacia;
        QTest::newRow("confirmación de blancos") << hash << "vieja"
                                                 << "x"
                                                 << "   " << vacia;
        // The change dialog has no separate test for an empty new password: it shows up as a
        // mismatch with "x", and the focus goes to the confirmation.
        QTest::newRow("nueva vacía") << hash << "vieja"
                                     << ""
                                     << "x" << distintas;
        QTest::newRow("distintas") << hash << "vieja"
                                   << "abc"
                                   << "abd" << distintas;
        QTest::newRow("distinta letra") << hash << "vieja"
                                        << "abc"
                                        << "ABC" << distintas;
        // Both sides are trimmed to "abc" before they are compared, so the pair passes.
        QTest::newRow("blancos a los lados") << hash << "vieja"
                                             << " abc"
                                             << "abc  " << pasa;
    }
    void revisaCambio() {
        QFETCH(QString, guardada);
        QFETCH(QString, anterior);
        QFETCH(QString, clave);
        QFETCH(QString, confirma);
        QFETCH(std::optional<Contrasenas::Rechazo>, rechazo);
        // The login name must be the one used to build the stored values in the data slot, since
        // both forms depend on it.
        QCOMPARE(Contrasenas::RevisaCambio(guardada, anterior, clave, confirma, QStringLiteral("Ana")),
                 rechazo);
    }

    void revisaCambioSinNombreDeUsuario() {
        // A login name of blanks counts as empty and raises an error instead of returning a
        // refusal.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 Contrasenas::RevisaCambio(QStringLiteral("065"), QStringLiteral("a"),
                                                           QStringLiteral("b"), QStringLiteral("b"),
                                                           QStringLiteral("  ")));
    }

    void revisaPrimera_data() {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<std::optional<Contrasenas::Rechazo>>("rechazo");
        using Contrasenas::Caja;
        const QString vacia = QStringLiteral("La clave no puede ser un texto vacio");
        const QString distintas =
            QStringLiteral("Las contraseñas escritas no coinciden, verifique nuevamente");
        // With both boxes empty the refusal names the first one; the confirmation is named only
        // once the password has some text, as in the third row.
        QTest::newRow("nada") << ""
                              << "" << Rechazo(vacia, Caja::Clave);
        QTest::newRow("clave de blancos") << "  "
                                          << "x" << Rechazo(vacia, Caja::Clave);
        QTest::newRow("sin confirmación") << "x"
                                          << "" << Rechazo(vacia, Caja::Confirma);
        QTest::newRow("distintas") << "x"
                                   << "y" << Rechazo(distintas, Caja::Confirma);
        QTest::newRow("iguales") << "clave"
                                 << "clave" << std::optional<Contrasenas::Rechazo>();
        QTest::newRow("blanco final") << "clave"
                                      << "clave " << std::optional<Contrasenas::Rechazo>();
    }
    void revisaPrimera() {
        QFETCH(QString, clave);
        QFETCH(QString, confirma);
        QFETCH(std::optional<Contrasenas::Rechazo>, rechazo);
        QCOMPARE(Contrasenas::RevisaPrimera(clave, confirma), rechazo);
    }

    void estadoDe_data() {
        QTest::addColumn<QVariant>("defecto");
        QTest::addColumn<QVariant>("derecho");
        QTest::addColumn<QString>("esperado");
        // A default of 0 wins over a granted right of 1: the cell does not apply.
        QTest::newRow("no corresponde") << QVariant(0) << QVariant(1) << "NoAplica";
        QTest::newRow("permitido") << QVariant(1) << QVariant(1) << "Permitido";
        QTest::newRow("denegado") << QVariant(1) << QVariant(0) << "Denegado";
        // Only a right of exactly 1 is permitted; 2 is denied, not an error.
        QTest::newRow("otro valor es denegado") << QVariant(1) << QVariant(2) << "Denegado";
        QTest::newRow("cualquier defecto aplica") << QVariant(255) << QVariant(1) << "Permitido";
        // Fractions are rounded before the comparison, with ties going to the even number: 1.4
        // gives 1, 0.5 gives 0 and 1.5 gives 2, so only the first is permitted.
        QTest::newRow("1,4 se redondea a 1") << QVariant(1) << QVariant(1.4) << "Permitido";
        QTest::newRow("0,5 se redondea a 0") << QVariant(1) << QVariant(0.5) << "Denegado";
        QTest::newRow("1,5 se redondea a 2") << QVariant(1) << QVariant(1.5) << "Denegado";
        // The default of 0 would already settle the cell, yet the null right still raises: both
        // values are converted before the state is chosen.
        QTest::newRow("derecho nulo") << QVariant(0) << Nulo << "Uso no válido de Null";
        QTest::newRow("defecto nulo") << Nulo << QVariant(1) << "Uso no válido de Null";
        // Values must fit 0 to 255: 255 is accepted above, while 256 and -1 overflow.
        QTest::newRow("fuera de rango") << QVariant(1) << QVariant(256) << "Desbordamiento";
        QTest::newRow("negativo") << QVariant(-1) << QVariant(1) << "Desbordamiento";
        QTest::newRow("texto") << QVariant(1) << QVariant("sí") << "No coinciden los tipos";
    }
    void estadoDe() {
        QFETCH(QVariant, defecto);
        QFETCH(QVariant, derecho);
        QFETCH(QString, esperado);
        QString visto;
        try {
            // The switch has no default: a state added to the enum without a case here would leave
            // the text empty, and the comparison would fail.
            switch (PermisosGrilla::EstadoDe(defecto, derecho)) {
            case Estado::Permitido:
                visto = QStringLiteral("Permitido");
                break;
            case Estado::Denegado:
                visto = QStringLiteral("Denegado");
                break;
            case Estado::NoAplica:
                visto = QStringLiteral("NoAplica");
                break;
            case Estado::Vacio:
                visto = QStringLiteral("Vacio");
                break;
            }
        } catch (const ErrorTavelo& e) {
            visto = e.Descripcion();
        }
        QCOMPARE(visto, esperado);
    }

    void alternaYGraba_data() {
        QTest::addColumn<Estado>("antes");
        QTest::addColumn<Estado>("despues");
        QTest::addColumn<int>("grabado");
        // Toggling swaps permitted and denied; the other two states stay as they are and are saved
        // as 0.
        QTest::newRow("permitido") << Estado::Permitido << Estado::Denegado << 1;
        QTest::newRow("denegado") << Estado::Denegado << Estado::Permitido << 0;
        QTest::newRow("no corresponde") << Estado::NoAplica << Estado::NoAplica << 0;
        QTest::newRow("fila vacía") << Estado::Vacio << Estado::Vacio << 0;
    }
    void alternaYGraba() {
        QFETCH(Estado, antes);
        QFETCH(Estado, despues);
        QFETCH(int, grabado);
        QCOMPARE(PermisosGrilla::Alterna(antes), despues);
        // The saved value belongs to the state before toggling, not after: the permitted row
        // expects 1 although it toggles to denied.
        QCOMPARE(PermisosGrilla::ValorGrabado(antes), grabado);
    }
};

// The class is declared in a .cpp, so its moc output has to be included below; without it the
// meta-object code would be missing at link time.
QTEST_MAIN(TestUsuariosLogica)
#include "tst_usuarioslogica.moc"
