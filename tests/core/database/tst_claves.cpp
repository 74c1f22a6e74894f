/*
 * Checks the password functions against values worked out by hand: an XOR cipher over Windows-1252
 * codes, its rendering as decimal digits, and the Argon2 hash used for storage. Encripta mixes
 * text and key, PasaCodigos turns the mix into digits, and ClaveCodificada gives the digits for a
 * normalised password and user name. ClaveCorrecta is then tried on hashes from ClaveGuardada and
 * on the older digit form, which EsClaveAntigua tells apart. No database is involved, and the
 * tests can run in a different order, since the one running count, CalculosArgon, is compared
 * before and after each check.
 */
#include "core/base/error.h"
#include "core/database/claves.h"
#include <QtTest>

using namespace ModZelt;

class TestClaves : public QObject {
    Q_OBJECT

  private slots:
    // The expected codigos hold three decimal digits for each character of texto, so leading zeros
    // count: 32 is written 032.
    void encripta_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("codigos");
        // 'A' 65 ^ 'a' 97 = 32; 'B' 66 ^ 'b' 98 = 32.
        QTest::newRow("simple") << "AB"
                                << "ab"
                                << "032032";
        // A code XORed with itself is 0, and that null character must stay in the string: the size
        // is still 1 and the digits are 000, not an empty text.
        QTest::newRow("igual a la clave") << "X"
                                          << "X"
                                          << "000";
        // The key starts over when it runs out: 65, 66 and 67 each meet 'a' 97, giving 32, 35 and
        // 34.
        QTest::newRow("clave repetida") << "ABC"
                                        << "a"
                                        << "032035034";
        // Key characters beyond the text's length play no part: 'A' 65 ^ 'z' 122 = 59, while 'b'
        // would have given 35.
        QTest::newRow("un carácter usa el primero") << "A"
                                                    << "zb"
                                                    << "059";
        QTest::newRow("vacío") << ""
                               << "juan"
                               << "";
        // 'Ñ' 209 ^ 'j' 106 = 187; '€' 128 ^ 'a' 97 = 225.
        QTest::newRow("latin-1") << "Ñ"
                                 << "j"
                                 << "187";
        QTest::newRow("cp1252") << "€"
                                << "a"
                                << "225";
        // Characters outside the code page count as '?' (63).
        QTest::newRow("fuera") << "Ω"
                               << "?"
                               << "000";
        // A result in 0x80-0x9F comes back through the table: 'A' 65 ^ 0xC1 193 = 128 ('€').
        QTest::newRow("resultado alto") << "A"
                                        << "Á"
                                        << "128";
    }
    void encripta() {
        QFETCH(QString, texto);
        QFETCH(QString, clave);
        QFETCH(QString, codigos);
        const QString mezcla = Encripta(texto, clave);
        QCOMPARE(mezcla.size(), texto.size());
        // The mix can hold control characters, so it is compared through its digits.
        QCOMPARE(PasaCodigos(mezcla), codigos);
        // Scrambling twice with the same key gives the text back (for the code page's characters).
        if (!QTest::currentDataTag() || QByteArray(QTest::currentDataTag()) != "fuera")
            QCOMPARE(Encripta(mezcla, clave), texto);
    }

    // The dummy check matches no password, the empty one included, and costs what a real
    // check of a stored hash costs: the same parameters.
    void claveFicticia() {
        // Each password must add exactly one Argon2 computation; a shortcut for the empty one
        // would answer sooner than a real check does.
        for (const QString& clave : {QString(), QStringLiteral("secreta"), QStringLiteral("0")}) {
            const int antes = CalculosArgon();
            QVERIFY(!ClaveFicticia(clave, QStringLiteral("Nadie")));
            QCOMPARE(CalculosArgon(), antes + 1);
        }
        // The hash begins with '$', so section 0 is empty and sections 1 to 3 hold the algorithm,
        // the version and the cost parameters. The salt and the digest come later and are left
        // out, as they differ between any two hashes.
        const auto parametros = [](const QString& hash) { return hash.section(QLatin1Char('$'), 1, 3); };
        QCOMPARE(parametros(HashFicticio()),
                 parametros(ClaveGuardada(QStringLiteral("x"), QStringLiteral("y"))));
        QVERIFY(HashFicticio().startsWith(QStringLiteral("$argon2id$")));
    }

    void pasaCodigos() {
        QCOMPARE(PasaCodigos(QString(QChar(7))), QStringLiteral("007"));
        QCOMPARE(PasaCodigos(QStringLiteral("A")), QStringLiteral("065"));
        QCOMPARE(PasaCodigos(QStringLiteral("ÿ")), QStringLiteral("255"));
        // A string holding one null character has length 1 and gives three digits, unlike the null
        // string below, which gives none.
        QCOMPARE(PasaCodigos(QString(QChar(0))), QStringLiteral("000"));
        QCOMPARE(PasaCodigos(QString()), QString());
        // Every code 0-255 is reached and read back (0x80-0x9F through the Windows-1252 table).
        for (int c = 0; c < 256; ++c) {
            // Codes 0x80-0x9F can't be passed as QChar(c), since Unicode has control characters
            // there. They are produced by the XOR instead: for c = 0x80 the text is 0xA0 and the
            // key 0x20, which gives 128. The other codes go through unchanged with a key of 0.
            const bool alto = c >= 0x80 && c <= 0x9F;
            const QString texto(QChar(alto ? c ^ 0x20 : c));
            const QString clave(QChar(alto ? 0x20 : 0));
            const QString r = Encripta(texto, clave);
            QCOMPARE(PasaCodigos(r), QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0')));
            QCOMPARE(Encripta(r, clave), texto);
        }
    }

    // A key is required only when there is text to mix: "a" without a key raises ValorInvalido,
    // while an empty text returns empty before the key matters.
    void claveVacia() {
        try {
            Encripta(QStringLiteral("a"), QString());
            QFAIL("sin error");
        } catch (const ErrorTavelo& e) {
            QCOMPARE(e.Numero(), int(ErrorTavelo::ValorInvalido));
        }
        QCOMPARE(Encripta(QString(), QString()), QString());
    }

    void codificada() {
        // 'S' 83 ^ 'J' 74 = 25, 'E' 69 ^ 'u' 117 = 48, 'C' 67 ^ 'a' 97 = 34, 'R' 82 ^ 'n' 110 = 60, 'E' ^ 'J'
        // = 15.
        const QString esperado = QStringLiteral("025048034060015");
        QCOMPARE(ClaveCodificada(QStringLiteral("secre"), QStringLiteral("Juan")), esperado);
        QCOMPARE(ClaveCodificada(QStringLiteral("SeCrE"), QStringLiteral("  Juan  ")), esperado);
        // The name's case and inner spaces count: 'j' 106 makes the first code 57 instead of 25,
        // and the space in "Ju an" 32 makes the third 99 instead of 34.
        QVERIFY(ClaveCodificada(QStringLiteral("secre"), QStringLiteral("juan")) != esperado);
        QVERIFY(ClaveCodificada(QStringLiteral("secre"), QStringLiteral("Ju an")) != esperado);
        // Accented letters and ñ are upper-cased too.
        QCOMPARE(ClaveCodificada(QStringLiteral("ñá"), QStringLiteral("x")),
                 ClaveCodificada(QStringLiteral("ÑÁ"), QStringLiteral("x")));
        QCOMPARE(ClaveCodificada(QString(), QStringLiteral("Juan")), QString());
        // Letters without a capital in Windows-1252 keep their own code: µ 181 ^ 'A' 65 = 244,
        // ƒ 131 ^ 'A' = 194; ÿ becomes Ÿ 159 ^ 'A' = 222.
        QCOMPARE(ClaveCodificada(QStringLiteral("µ"), QStringLiteral("A")), QStringLiteral("244"));
        // The Unicode capital of ƒ is U+0191, which the code page lacks; upper-casing it
        // regardless would turn it into '?' 63 and give 126.
        QCOMPARE(ClaveCodificada(QStringLiteral("ƒ"), QStringLiteral("A")), QStringLiteral("194"));
        QCOMPARE(ClaveCodificada(QStringLiteral("ÿ"), QStringLiteral("A")), QStringLiteral("222"));
    }

    // The password is matched without regard to case and the name with it, after trimming the
    // name's outer spaces. The name is part of what is hashed, so a stored hash stops matching if
    // the user name changes, even only in case.
    void guardada() {
        const QString hash = ClaveGuardada(QStringLiteral("Secreto ñ"), QStringLiteral(" Juan "));
        QVERIFY(hash.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(!EsClaveAntigua(hash));
        QVERIFY(hash.size() <= 255);
        QVERIFY(hash != ClaveGuardada(QStringLiteral("Secreto ñ"), QStringLiteral(" Juan "))); // salted
        QVERIFY(ClaveCorrecta(hash, QStringLiteral("SECRETO Ñ"), QStringLiteral("Juan")));
        QVERIFY(ClaveCorrecta(hash, QStringLiteral("secreto ñ"), QStringLiteral("Juan  ")));
        QVERIFY(!ClaveCorrecta(hash, QStringLiteral("secreto n"), QStringLiteral("Juan")));
        QVERIFY(!ClaveCorrecta(hash, QStringLiteral("secreto ñ"), QStringLiteral("juan")));
        QVERIFY(!ClaveCorrecta(hash, QString(), QStringLiteral("Juan")));
    }

    // Passwords stored in the older digit form are still accepted, under the same case and
    // trimming rules as the hashes.
    void antigua() {
        const QString vieja = ClaveCodificada(QStringLiteral("secre"), QStringLiteral("Juan"));
        QVERIFY(EsClaveAntigua(vieja));
        QVERIFY(ClaveCorrecta(vieja, QStringLiteral("SECRE"), QStringLiteral(" Juan")));
        QVERIFY(!ClaveCorrecta(vieja, QStringLiteral("secrx"), QStringLiteral("Juan")));
        QVERIFY(!ClaveCorrecta(vieja, QStringLiteral("secre"), QStringLiteral("JUAN")));
        // Encripta raises an error for an empty key, but here an empty name has to come back as a
        // plain mismatch.
        QVERIFY(!ClaveCorrecta(vieja, QStringLiteral("secre"), QString()));
        QVERIFY(!EsClaveAntigua(QString()));
        // Three characters long like a valid code, but the letter rules it out.
        QVERIFY(!EsClaveAntigua(QStringLiteral("12a")));
        // No password yet: nothing matches, not even the empty one.
        QVERIFY(!ClaveCorrecta(QString(), QString(), QStringLiteral("Juan")));
        // A stored value in neither form matches nothing, even when the same text is typed as the
        // password.
        QVERIFY(!ClaveCorrecta(QStringLiteral("basura"), QStringLiteral("basura"), QStringLiteral("Juan")));
    }
};

// Needs only a core application, with no display. The moc include below is required because the
// Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestClaves)
#include "tst_claves.moc"
