// The users' windowless rules: default rights from the catalogue and the category, the
// rights a save writes, duplicate login names, the records that keep a user, the password
// dialogs' steps and the rights grid's cell states.
#include "tests/users/usuarios_prueba.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/claves.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "users/contrasenas.h"
#include "users/permisosgrilla.h"
#include "users/usuarios.h"

#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QtTest>

using namespace ModZelt;
using namespace UsuariosPrueba;
using PermisosGrilla::Estado;

Q_DECLARE_METATYPE(Usuarios::Derechos)
Q_DECLARE_METATYPE(std::optional<Contrasenas::Rechazo>)
Q_DECLARE_METATYPE(PermisosGrilla::Estado)

namespace {
const QVariant Nulo = QVariant(QMetaType::fromType<int>());

Usuarios::Modulo Modulo(const QVariant& id, const QVariant& g, const QVariant& e, const QVariant& d,
                        const QVariant& i, const QVariant& admin) {
    return {id, g, e, d, i, admin};
}

std::optional<Contrasenas::Rechazo> Rechazo(const QString& texto, Contrasenas::Caja caja) {
    return Contrasenas::Rechazo{texto, caja};
}
} // namespace

class TestUsuarios : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        Catalogo();
    }
    void cleanup() { QuitaFalla(); }

    void derechosPorDefecto_data() {
        QTest::addColumn<QVariant>("modulo");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("esperado"); // "id:GEDIV", or the error's description
        auto fila = [](const char* n, const Usuarios::Modulo& m, const char* c, const char* r) {
            QTest::newRow(n) << QVariant::fromValue(m) << QString::fromUtf8(c) << QString::fromUtf8(r);
        };
        fila("profesional ve aunque el catálogo no", Modulo(7, 1, 0, 1, 0, 0), "Profesionales", "7:10101");
        fila("administrativo toma CategoriaAdmin 0", Modulo(7, 1, 0, 1, 0, 0), "Administrativos", "7:10100");
        fila("administrativo toma CategoriaAdmin 1", Modulo(8, 0, 0, 0, 1, 1), "Administrativos", "8:00011");
        fila("sin categoría es como administrativo", Modulo(8, 1, 1, 1, 1, 0), "", "8:11110");
        fila("la categoría se compara exacta", Modulo(8, 1, 1, 1, 1, 0), "profesionales", "8:11110");
        fila("al profesional no le falta CategoriaAdmin", Modulo(9, 1, 1, 1, 1, Nulo), "Profesionales",
             "9:11111");
        fila("al administrativo sí", Modulo(9, 1, 1, 1, 1, Nulo), "Administrativos", "Uso no válido de Null");
        fila("falta un Muestra", Modulo(9, 1, Nulo, 1, 1, 1), "Profesionales", "Uso no válido de Null");
        fila("falta el módulo", Modulo(Nulo, 1, 1, 1, 1, 1), "Profesionales", "Uso no válido de Null");
        fila("un texto no es número", Modulo(9, "sí", 1, 1, 1, 1), "Profesionales", "No coinciden los tipos");
        fila("una fracción tampoco", Modulo(9, 1, 0.5, 1, 1, 1), "Profesionales", "No coinciden los tipos");
        fila("1.0 leído como número", Modulo(9.0, 1.0, 0, 1, 1, 1), "Profesionales", "9:10111");
    }
    void derechosPorDefecto() {
        QFETCH(QVariant, modulo);
        QFETCH(QString, categoria);
        QFETCH(QString, esperado);
        QString visto;
        try {
            const auto d = Usuarios::DerechosPorDefecto(modulo.value<Usuarios::Modulo>(), categoria);
            visto = QStringLiteral("%1:%2%3%4%5%6")
                        .arg(d.idModulo)
                        .arg(d.guardar)
                        .arg(d.editar)
                        .arg(d.eliminar)
                        .arg(d.imprimir)
                        .arg(d.ver);
        } catch (const ErrorTavelo& e) {
            visto = e.Descripcion();
        }
        QCOMPARE(visto, esperado);
    }

    void nivelYMatricula_data() {
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("nivel");
        QTest::addColumn<bool>("matricula");
        QTest::newRow("profesional") << "Profesionales" << "1" << true;
        QTest::newRow("administrativo") << "Administrativos" << "2" << false;
        QTest::newRow("ninguna") << "" << "2" << false;
        QTest::newRow("en mayúsculas") << "PROFESIONALES" << "2" << false;
    }
    void nivelYMatricula() {
        QFETCH(QString, categoria);
        QFETCH(QString, nivel);
        QFETCH(bool, matricula);
        QCOMPARE(Usuarios::NivelDeCategoria(categoria), nivel);
        QCOMPARE(Usuarios::MuestraMatricula(categoria), matricula);
    }

    // Adding replaces what a deleted user left under the number; modifying only updates.
    void grabaDerechos() {
        Derecho(5, 10, 0, 0, 0, 0, 0);
        Derecho(5, 99, 1, 1, 1, 1, 1); // a module no longer in the catalogue
        {
            Transaccion t;
            Usuarios::GrabaDerechos(5, QStringLiteral("Administrativos"), true);
            t.Confirma();
        }
        QCOMPARE(Derechos(5), (QStringList{"10:11110", "20:00011", "30:10111"}));

        Derecho(6, 10, 0, 0, 0, 0, 0);
        Ejecuta(QStringLiteral("INSERT INTO nUsuariosModulos (IdModulo, Nombre, MuestraGuardar, MuestraEditar, "
                               "MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) "
                               "VALUES (40, 'Nuevo', 1, 1, 1, 1, 1, 1)"));
        Usuarios::GrabaDerechos(6, QStringLiteral("Profesionales"), false);
        QCOMPARE(Derechos(6), QStringList{"10:11111"});
    }

    void grabaDerechosSeDetieneEnElModuloIncompleto() {
        Ejecuta(QStringLiteral("UPDATE nUsuariosModulos SET CategoriaAdmin = NULL WHERE IdModulo = 20"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 Usuarios::GrabaDerechos(5, QStringLiteral("Administrativos"), true));
        // Rows are written in key order up to the incomplete module; the caller's
        // transaction undoes them.
        QCOMPARE(Derechos(5), QStringList{"10:11110"});
    }

    void nombreUsuarioExiste_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<qlonglong>("excepto");
        QTest::addColumn<bool>("existe");
        QTest::newRow("igual") << "ANA" << 0LL << true;
        QTest::newRow("otra letra") << "ana" << 0LL << true;
        QTest::newRow("con blancos") << "  Ana " << 0LL << true;
        QTest::newRow("el mismo usuario") << "ana" << 3LL << false;
        QTest::newRow("otro usuario exceptuado") << "ana" << 4LL << true;
        QTest::newRow("apóstrofo guardado como blanco") << "o'brien" << 0LL << true;
        QTest::newRow("otro nombre") << "ANAB" << 0LL << false;
        QTest::newRow("el nombre completo no cuenta") << "Ana María" << 0LL << false;
    }
    void nombreUsuarioExiste() {
        QFETCH(QString, nombre);
        QFETCH(qlonglong, excepto);
        QFETCH(bool, existe);
        Usuario(3, QStringLiteral("ANA"), QStringLiteral("Ana María"));
        Usuario(4, QStringLiteral("O BRIEN"), QStringLiteral("Juan O'Brien"));
        QCOMPARE(Usuarios::NombreUsuarioExiste(nombre, excepto), existe);
    }

    // Each table of the list keeps a user named in it; a row naming another user does not.
    void usuarioEnUso_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("columna");
        for (const auto& r : Usuarios::ReferenciasUsuario())
            QTest::newRow(qPrintable(r.tabla + QLatin1Char('.') + r.columna)) << r.tabla << r.columna;
    }
    void usuarioEnUso() {
        QFETCH(QString, tabla);
        QFETCH(QString, columna);
        QVERIFY(!Usuarios::UsuarioEnUso(7));
        QSqlDatabase db = Conexion();
        const QSqlRecord campos = db.record(tabla);
        const QSqlIndex clave = db.primaryIndex(tabla);
        QStringList nombres;
        QVariantList valores;
        for (int i = 0; i < campos.count(); ++i) {
            const QString n = campos.fieldName(i);
            const bool requerido = campos.field(i).requiredStatus() == QSqlField::Required || clave.contains(n);
            if (n.compare(columna, Qt::CaseInsensitive) == 0) {
                nombres << n;
                valores << 7;
            } else if (requerido) {
                nombres << n;
                valores << 1;
            }
        }
        Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tabla, nombres.join(QStringLiteral(", ")),
                         QStringList(nombres.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                valores);
        QVERIFY(Usuarios::UsuarioEnUso(7));
        QVERIFY(!Usuarios::UsuarioEnUso(8));
    }

    // Every column of the schema that names a user is in the list, and the list names only
    // columns that exist.
    void referenciasCubrenElEsquema() {
        QSqlDatabase db = Conexion();
        QStringList esquema;
        const QStringList propias = {"nUsuarios", "nUsuariosPermisos", "UsuariosPermisos"};
        for (const QString& t : Esquema::Tablas(Esquema::Archivos())) {
            if (propias.contains(t)) continue;
            const QSqlRecord r = db.record(t);
            for (int i = 0; i < r.count(); ++i)
                if (r.fieldName(i).compare(QLatin1String("IdUsuario"), Qt::CaseInsensitive) == 0 ||
                    r.fieldName(i).compare(QLatin1String("IdProfesional"), Qt::CaseInsensitive) == 0)
                    esquema << t + QLatin1Char('.') + r.fieldName(i).toLower();
        }
        QStringList lista;
        for (const auto& r : Usuarios::ReferenciasUsuario())
            lista << r.tabla + QLatin1Char('.') + r.columna.toLower();
        esquema.sort();
        lista.sort();
        QCOMPARE(lista, esquema);
    }

    void revisaCambio_data() {
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("anterior");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<std::optional<Contrasenas::Rechazo>>("rechazo");
        using Contrasenas::Caja;
        const QString hash = ClaveGuardada(QStringLiteral("vieja"), QStringLiteral("Ana"));
        const QString digitos = ClaveCodificada(QStringLiteral("vieja"), QStringLiteral("Ana"));
        const auto anterior = Rechazo(QStringLiteral("La contraseña anterior es incorrecta"), Caja::Anterior);
        const auto vacia = Rechazo(QStringLiteral("La clave no puede ser un texto vacio"), Caja::Confirma);
        const auto distintas =
            Rechazo(QStringLiteral("Las contraseñas escritas no coinciden, verifique nuevamente"), Caja::Confirma);
        const std::optional<Contrasenas::Rechazo> pasa;
        QTest::newRow("anterior mal, lo demás vacío") << hash << "nueva" << "" << "" << anterior;
        QTest::newRow("anterior mal, lo demás bien") << hash << "viejas" << "x" << "x" << anterior;
        QTest::newRow("anterior vacía") << hash << "" << "x" << "x" << anterior;
        QTest::newRow("anterior en otra letra") << hash << "VIEJA" << "x" << "x" << pasa;
        QTest::newRow("anterior de dígitos") << digitos << "Vieja" << "x" << "x" << pasa;
        QTest::newRow("dígitos mal") << digitos << "viejo" << "x" << "x" << anterior;
        QTest::newRow("confirmación vacía") << hash << "vieja" << "x" << "" << vacia;
        QTest::newRow("confirmación de blancos") << hash << "vieja" << "x" << "   " << vacia;
        QTest::newRow("nueva vacía") << hash << "vieja" << "" << "x" << distintas;
        QTest::newRow("distintas") << hash << "vieja" << "abc" << "abd" << distintas;
        QTest::newRow("distinta letra") << hash << "vieja" << "abc" << "ABC" << distintas;
        QTest::newRow("blancos a los lados") << hash << "vieja" << " abc" << "abc  " << pasa;
    }
    void revisaCambio() {
        QFETCH(QString, guardada);
        QFETCH(QString, anterior);
        QFETCH(QString, clave);
        QFETCH(QString, confirma);
        QFETCH(std::optional<Contrasenas::Rechazo>, rechazo);
        QCOMPARE(Contrasenas::RevisaCambio(guardada, anterior, clave, confirma, QStringLiteral("Ana")), rechazo);
    }

    void revisaCambioSinNombreDeUsuario() {
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo, Contrasenas::RevisaCambio(QStringLiteral("065"), QStringLiteral("a"),
                                                                        QStringLiteral("b"), QStringLiteral("b"),
                                                                        QStringLiteral("  ")));
    }

    void revisaPrimera_data() {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<std::optional<Contrasenas::Rechazo>>("rechazo");
        using Contrasenas::Caja;
        const QString vacia = QStringLiteral("La clave no puede ser un texto vacio");
        const QString distintas = QStringLiteral("Las contraseñas escritas no coinciden, verifique nuevamente");
        QTest::newRow("nada") << "" << "" << Rechazo(vacia, Caja::Clave);
        QTest::newRow("clave de blancos") << "  " << "x" << Rechazo(vacia, Caja::Clave);
        QTest::newRow("sin confirmación") << "x" << "" << Rechazo(vacia, Caja::Confirma);
        QTest::newRow("distintas") << "x" << "y" << Rechazo(distintas, Caja::Confirma);
        QTest::newRow("iguales") << "clave" << "clave" << std::optional<Contrasenas::Rechazo>();
        QTest::newRow("blanco final") << "clave" << "clave " << std::optional<Contrasenas::Rechazo>();
    }
    void revisaPrimera() {
        QFETCH(QString, clave);
        QFETCH(QString, confirma);
        QFETCH(std::optional<Contrasenas::Rechazo>, rechazo);
        QCOMPARE(Contrasenas::RevisaPrimera(clave, confirma), rechazo);
    }

    // The confirmation as typed is what counts: its trailing blank too.
    void guardaClave() {
        Usuario(3, QStringLiteral("Ana"), QStringLiteral("Ana María"));
        const QString codificada = Contrasenas::GuardaClave(3, QStringLiteral("nueva "), QStringLiteral(" Ana "));
        QCOMPARE(codificada, ClaveCodificada(QStringLiteral("nueva "), QStringLiteral("Ana")));
        QCOMPARE(codificada.size(), 18);
        const QString guardada = ValorUnico(QStringLiteral("SELECT ClaveAcceso FROM nUsuarios WHERE IdUsuario = 3"))
                                     .toString();
        QVERIFY(guardada.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(ClaveCorrecta(guardada, QStringLiteral("NUEVA "), QStringLiteral("Ana")));
        QVERIFY(!ClaveCorrecta(guardada, QStringLiteral("nueva"), QStringLiteral("Ana")));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 Contrasenas::GuardaClave(3, QStringLiteral("otra"), QStringLiteral("  ")));
        QCOMPARE(ValorUnico(QStringLiteral("SELECT ClaveAcceso FROM nUsuarios WHERE IdUsuario = 3")).toString(),
                 guardada);
    }

    void estadoDe_data() {
        QTest::addColumn<QVariant>("defecto");
        QTest::addColumn<QVariant>("derecho");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("no corresponde") << QVariant(0) << QVariant(1) << "NoAplica";
        QTest::newRow("permitido") << QVariant(1) << QVariant(1) << "Permitido";
        QTest::newRow("denegado") << QVariant(1) << QVariant(0) << "Denegado";
        QTest::newRow("otro valor es denegado") << QVariant(1) << QVariant(2) << "Denegado";
        QTest::newRow("cualquier defecto aplica") << QVariant(255) << QVariant(1) << "Permitido";
        QTest::newRow("1,4 se redondea a 1") << QVariant(1) << QVariant(1.4) << "Permitido";
        QTest::newRow("0,5 se redondea a 0") << QVariant(1) << QVariant(0.5) << "Denegado";
        QTest::newRow("1,5 se redondea a 2") << QVariant(1) << QVariant(1.5) << "Denegado";
        QTest::newRow("derecho nulo") << QVariant(0) << Nulo << "Uso no válido de Null";
        QTest::newRow("defecto nulo") << Nulo << QVariant(1) << "Uso no válido de Null";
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
        QCOMPARE(PermisosGrilla::ValorGrabado(antes), grabado);
    }
};

QTEST_MAIN(TestUsuarios)
#include "tst_usuarios.moc"
