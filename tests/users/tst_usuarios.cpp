// The users' rules on the database: the rights a save writes, duplicate login names, the
// records that keep a user from being deleted, and the stored password.
#include "tests/users/usuarios_prueba.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/claves.h"
#include "core/database/conexion.h"
#include "core/database/esquema.h"
#include "users/contrasenas.h"
#include "users/usuarios.h"

#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QtTest>

using namespace ModZelt;
using namespace UsuariosPrueba;

// Calls the users' functions directly, without any form, and compares the rows they leave. One
// environment serves the whole run; init() resets it and writes the small module catalogue before
// each test and each data row, so the user numbers can be reused freely.
class TestUsuarios : public QObject {
    Q_OBJECT
    std::unique_ptr<Prueba::Entorno> entorno;

  private slots:
    void initTestCase() { entorno = std::make_unique<Prueba::Entorno>(); }
    void init() {
        entorno->Reinicia();
        Catalogo();
    }
    // Takes away a forced database failure even when the test stopped early.
    void cleanup() { QuitaFalla(); }

    // Adding replaces what a deleted user left under the number; modifying only updates.
    void grabaDerechos() {
        Derecho(5, 10, 0, 0, 0, 0, 0);
        Derecho(5, 99, 1, 1, 1, 1, 1); // a module no longer in the catalogue
        {
            // The inner block ends the transaction before the rights are read. GrabaDerechos takes
            // part in the caller's transaction, and Confirma() is what makes its rows final.
            Transaccion t;
            Usuarios::GrabaDerechos(5, QStringLiteral("Administrativos"), true);
            t.Confirma();
        }
        // The zeros of module 10 are replaced by the category's defaults, the row of module 99 is
        // gone, and modules 20 and 30 have been added.
        QCOMPARE(Derechos(5), (QStringList{"10:11110", "20:00011", "30:10111"}));

        // User 6 has a row for module 10 only, and module 40 is new in the catalogue. With false
        // as the last argument just the existing row changes, to 11111, and no row appears for 20,
        // 30 or 40.
        Derecho(6, 10, 0, 0, 0, 0, 0);
        Ejecuta(
            QStringLiteral("INSERT INTO nUsuariosModulos (IdModulo, Nombre, MuestraGuardar, MuestraEditar, "
                           "MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) "
                           "VALUES (40, 'Nuevo', 1, 1, 1, 1, 1, 1)"));
        Usuarios::GrabaDerechos(6, QStringLiteral("Profesionales"), false);
        QCOMPARE(Derechos(6), QStringList{"10:11111"});
    }

    void grabaDerechosSeDetieneEnElModuloIncompleto() {
        // Module 20 has no default for this category, so the call throws there. No transaction is
        // opened here, which is why the row of module 10, already written, can still be seen
        // afterwards.
        Ejecuta(QStringLiteral("UPDATE nUsuariosModulos SET CategoriaAdmin = NULL WHERE IdModulo = 20"));
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 Usuarios::GrabaDerechos(5, QStringLiteral("Administrativos"), true));
        // Rows are written in key order up to the incomplete module; the caller's
        // transaction undoes them.
        QCOMPARE(Derechos(5), QStringList{"10:11110"});
    }

    // The number is the user left out of the search, and 0 leaves out none. ANA is user 3, so
    // "ana" is free for 3 but taken for 4. Letter case and outer blanks do not count, and an
    // apostrophe compares as a blank, so o'brien meets the stored O BRIEN.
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
        // The cases are built from the very list that UsuarioEnUso relies on, so a reference added
        // there gets its own test row, named table.column.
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
        // Builds the smallest row the table accepts: 7 in the column under test and 1 in each
        // other column that is required. Key columns are added explicitly, since they need a value
        // even when the driver does not report them as required.
        for (int i = 0; i < campos.count(); ++i) {
            const QString n = campos.fieldName(i);
            const bool requerido =
                campos.field(i).requiredStatus() == QSqlField::Required || clave.contains(n);
            // The list and the schema may write a column's name in different letter case.
            if (n.compare(columna, Qt::CaseInsensitive) == 0) {
                nombres << n;
                valores << 7;
            } else if (requerido) {
                nombres << n;
                valores << 1;
            }
        }
        // Names of tables and columns cannot be bound as parameters, so they are put into the
        // text, while the values are bound. Two columns give VALUES (?, ?).
        Ejecuta(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(tabla, nombres.join(QStringLiteral(", ")),
                         QStringList(nombres.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                valores);
        QVERIFY(Usuarios::UsuarioEnUso(7));
        // The search must look for the number itself, not merely for a filled table.
        QVERIFY(!Usuarios::UsuarioEnUso(8));
    }

    // Every column of the schema that names a user is in the list, and the list names only
    // columns that exist.
    void referenciasCubrenElEsquema() {
        QSqlDatabase db = Conexion();
        QStringList esquema;
        // These tables are left out of the comparison: they hold the user's own record and rights,
        // so a row in them is not a use by other data.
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
        // Both lists are sorted because their order has no meaning. Column names were put in lower
        // case, but table names must match exactly. A missing, an extra or a repeated entry makes
        // the comparison fail.
        esquema.sort();
        lista.sort();
        QCOMPARE(lista, esquema);
    }

    // The confirmation as typed is what counts: its trailing blank too.
    void guardaClave() {
        Usuario(3, QStringLiteral("Ana"), QStringLiteral("Ana María"));
        // The login name is given with blanks around it and is trimmed, while the password keeps
        // its trailing blank. The returned value equals the encoding of "nueva " for the user
        // "Ana".
        const QString codificada =
            Contrasenas::GuardaClave(3, QStringLiteral("nueva "), QStringLiteral(" Ana "));
        QCOMPARE(codificada, ClaveCodificada(QStringLiteral("nueva "), QStringLiteral("Ana")));
        QCOMPARE(codificada.size(), 18);
        const QString guardada =
            ValorUnico(QStringLiteral("SELECT ClaveAcceso FROM nUsuarios WHERE IdUsuario = 3")).toString();
        // What is stored is an Argon2id hash, not the returned encoding. It accepts the password
        // in capitals, but not without its final blank.
        QVERIFY(guardada.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(ClaveCorrecta(guardada, QStringLiteral("NUEVA "), QStringLiteral("Ana")));
        QVERIFY(!ClaveCorrecta(guardada, QStringLiteral("nueva"), QStringLiteral("Ana")));
        // A login name of blanks only is refused, and the hash stored before must still be there
        // unchanged.
        QVERIFY_THROWS_EXCEPTION(ErrorTavelo,
                                 Contrasenas::GuardaClave(3, QStringLiteral("otra"), QStringLiteral("  ")));
        QCOMPARE(
            ValorUnico(QStringLiteral("SELECT ClaveAcceso FROM nUsuarios WHERE IdUsuario = 3")).toString(),
            guardada);
    }
};

QTEST_MAIN(TestUsuarios)
#include "tst_usuarios.moc"
