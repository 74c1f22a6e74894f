/*
 * Turns application values into SQL text (literals, INSERT and UPDATE statements, LIKE patterns,
 * fragments that differ between SQLite and MariaDB) and converts dates, hours and numbers between
 * text and typed values. ArmaInsert and ArmaUpdate walk a list of entries, drop those Usada
 * refuses and let each entry's letter choose its literal, so an unknown letter, or a text under N
 * that is no number, raises before a statement exists. Results also depend on shared state: the
 * connection's engine, TipoBase, ComaDecimal and the default QLocale. Only TraeProximoId and
 * TraeProximoOrden run a query, through ValorUnico.
 */
#include "core/database/constructores.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/platform/clocaleinfo.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include <charconv>
#include <cmath>

namespace ModZelt {

namespace {

// Shortest text that reads back as the same double, never in exponent form.
QString TextoDouble(double d) {
    // NaN and the infinities would print as words, which SQL would read as names, so they are
    // refused here.
    if (!std::isfinite(d))
        throw ErrorTavelo(QStringLiteral("Valor no válido: no es un número"), ErrorTavelo::ValorInvalido);
    // Fixed form needs room at both ends of the range: the largest double has 309 digits before
    // the point, the smallest ones run past 320 after it.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    QString t = QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

// A number held as a number, in the plain form -digits.digits.
QString TextoNumero(const QVariant& v) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return TextoDouble(v.toDouble());
    // Unsigned values take their own path because toLongLong would turn one above 2^63-1 into a
    // negative number.
    if (v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::UInt)
        return QString::number(v.toULongLong());
    return QString::number(v.toLongLong());
}

// Numbers go through TextoNumero so that no exponent reaches the SQL; dates take the ISO form, a
// QDateTime with its time, as in 2024-03-05T14:30:00.
QString TextoDe(const QVariant& v) {
    if (EsNumero(v)) return TextoNumero(v);
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(Qt::ISODate);
    return v.toString();
}

// Only an invalid QVariant counts as unset. A typed null is still used: under F it becomes Null,
// under C the empty text.
bool Usada(const Entrada& e) {
    return e.columna.has_value() && e.valor.has_value() && e.valor->isValid();
}

// Year of a two-digit year, as the system's date reading did: 00-29 this century, 30-99 the last.
int Anio(int a, int digitos) {
    // The number of digits typed decides, not the value: "24" is 2024, while "0024" stays the year
    // 24.
    if (digitos <= 2) return a < 30 ? 2000 + a : 1900 + a;
    return a;
}

// Reads a text as a date: the workstation's date order first, then year first.
QDate LeeFecha(const QString& texto) {
    // Returns an invalid date instead of raising, so PasaHoraDecimal can use it as a test and
    // FechaDe can word the error itself.
    QString t = texto.trimmed();
    // A time after the date is ignored.
    const int espacio = t.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    if (espacio > 0) t.truncate(espacio);
    static const QRegularExpression partes(
        QStringLiteral("^([0-9]{1,4})[/.-]([0-9]{1,2})[/.-]([0-9]{1,4})$"));
    const auto m = partes.match(t);
    if (!m.hasMatch()) return {};
    const QString a = m.captured(1), b = m.captured(2), c = m.captured(3);
    // A first part longer than two digits can only be the year, so 2024-3-5 is 5 March in any
    // locale, and a long third part cannot then be a day.
    if (a.size() > 2) {
        if (c.size() > 2) return {};
        return QDate(a.toInt(), b.toInt(), c.toInt());
    }
    if (c.size() == 3) return {};
    const QString orden = CLocaleInfo::OrdenFecha(QLocale().dateFormat(QLocale::ShortFormat));
    QDate d;
    if (orden == QLatin1String("MDY"))
        d = QDate(Anio(c.toInt(), c.size()), a.toInt(), b.toInt());
    else
        d = QDate(Anio(c.toInt(), c.size()), b.toInt(), a.toInt());
    // A text that does not fit the workstation's order is tried the other way round.
    if (!d.isValid() && orden == QLatin1String("MDY"))
        d = QDate(Anio(c.toInt(), c.size()), b.toInt(), a.toInt());
    // The two retries exclude each other, so a text gets one second chance at most. 03/04/2024 is
    // 4 March under MDY and 3 April under any other order; 25/12/2024 fails under MDY as month 25
    // and is then read as 25 December.
    if (!d.isValid() && orden != QLatin1String("MDY"))
        d = QDate(Anio(c.toInt(), c.size()), a.toInt(), b.toInt());
    return d;
}

bool EsNulo(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// The date routines know only the two kinds of database; any other gives the empty text.
bool TipoBaseConocido() {
    return TipoBase == QLatin1String("Tavelo") || TipoBase == QLatin1String("TaveloWeb");
}

// A null has no date either and raises like a bad text, so callers that accept nulls test EsNulo
// first, as LiteralValor and CalculaEdad do.
QDate FechaDe(const QVariant& v) {
    QDate d;
    if (v.typeId() == QMetaType::QDate)
        d = v.toDate();
    else if (v.typeId() == QMetaType::QDateTime)
        d = v.toDateTime().date();
    else
        d = LeeFecha(v.toString());
    if (!d.isValid())
        throw ErrorTavelo(QStringLiteral("No coinciden los tipos: \"%1\" no es una fecha").arg(v.toString()),
                          ErrorTavelo::TipoIncompatible);
    return d;
}

// The literal of an entry in a SET or VALUES list.
QString LiteralValor(const Entrada& e) {
    // Dereferenced without a check: the builders call this only for entries that passed Usada.
    const QVariant& v = *e.valor;
    if (e.letra == QLatin1String("N")) return EsNumero(v) ? TextoNumero(v) : LiteralNumero(v.toString());
    if (e.letra == QLatin1String("C")) return LiteralTexto(TextoDe(v));
    // D goes through NumeroSQL first, so on a comma workstation "1.234,5" is written as '1234.5',
    // in quotes.
    if (e.letra == QLatin1String("D")) return LiteralTexto(NumeroSQL(v));
    if (e.letra == QLatin1String("F")) {
        // Null is written without quotes, and ArmaUpdate compares against this exact spelling to
        // tell it from a real date.
        if (EsNulo(v) || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
            return QStringLiteral("Null");
        return LiteralTexto(FormatoFecha(v));
    }
    throw ErrorTavelo(QStringLiteral("Valor no válido: tipo de dato \"%1\" desconocido en la columna %2")
                          .arg(e.letra, *e.columna),
                      ErrorTavelo::ValorInvalido);
}

// A condition separates only N from the rest: the other letters all give quoted text, a QDate as
// '2024-03-05' and a text without any date or comma conversion.
QString LiteralCondicion(const Entrada& e) {
    const QVariant& v = *e.valor;
    if (e.letra == QLatin1String("N")) return EsNumero(v) ? TextoNumero(v) : LiteralNumero(v.toString());
    return LiteralTexto(TextoDe(v));
}

// 'ultimo' is an inclusive index. It is capped at the last entry, and an empty list gives -1, so
// the builders' loops do not run at all.
int Limite(const Entradas& entradas, int ultimo) {
    return std::min(ultimo, static_cast<int>(entradas.size()) - 1);
}

// Rounds a value to a number of decimals, halves away from zero, taking the value by
// its shortest decimal form (2.675 is 2.675, not 2.67499...).
double RedondeaDecimal(double valor, int decimales) {
    // Works on the decimal digits, not on the binary value. For 2.675 at 2 decimals the digits are
    // 2675, corte is 3, the digit at position 3 is 5, and so 267 becomes 268 and the result 2.68.
    if (!std::isfinite(valor)) return valor;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific);
    QString t = QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo) t.remove(0, 1);
    const int e = t.indexOf(QLatin1Char('e'));
    const int exponente = t.mid(e + 1).toInt();
    QString digitos = t.left(e).remove(QLatin1Char('.'));
    // digitos = d0 d1 d2 ... with the point after position exponente+1.
    const int corte = exponente + 1 + decimales; // number of digits kept
    // The first digit lies beyond the one that decides the rounding: 0.004 at 1 decimal has
    // exponent -3 and corte -1, so it rounds to zero.
    if (corte < 0) return negativo ? -0.0 : 0.0;
    if (corte >= digitos.size()) return valor;
    const bool sube = digitos.at(corte) >= QLatin1Char('5');
    QString kept = digitos.left(corte);
    // With corte 0 no digit is kept but the first one may still round up: 0.06 at 1 decimal starts
    // from 0, goes to 1 and ends as 0.1.
    if (kept.isEmpty()) kept = QStringLiteral("0");
    // Integer of kept digits, scaled back by 10^-decimales.
    long double entero = 0;
    for (QChar c : kept)
        entero = entero * 10 + (c.unicode() - '0');
    // Adding to the whole number lets the carry run through: 9.995 at 2 decimals keeps 999, which
    // becomes 1000 and then 10.00.
    if (sube) entero += 1;
    QString texto = QString::number(static_cast<double>(entero), 'f', 0);
    // Put the decimal point back: the value is texto × 10^-decimales.
    while (texto.size() <= decimales)
        texto.prepend(QLatin1Char('0'));
    // The zeros added in front guarantee a digit before the point: 1 at 2 decimals is padded to
    // 001 and reads 0.01.
    if (decimales > 0) texto.insert(texto.size() - decimales, QLatin1Char('.'));
    const double res = texto.toDouble();
    return negativo ? -res : res;
}

QString Formato(double valor, int decimales, bool agrupa) {
    QLocale l;
    if (!agrupa)
        l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    else
        l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Rounded before formatting because QLocale rounds the binary value: 2.675 is stored slightly
    // below that figure and would show as 2.67 instead of 2.68.
    double r = RedondeaDecimal(valor, decimales);
    if (r == 0) r = 0; // no "-0,0"
    return l.toString(r, 'f', decimales);
}

} // namespace

bool EsNumero(const QVariant& v) {
    return EsTipoNumerico(v.metaType());
}

// Decides whether a value skips LiteralNumero's pattern. Booleans are not in the list, so a true
// under N arrives there as a word and raises.
bool EsTipoNumerico(QMetaType tipo) {
    switch (tipo.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QDate ComoFecha(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    // Both accepted forms are ten characters long, so the cut drops a time after the date.
    // LeeFecha is not used here because its answer depends on the locale.
    const QString t = v.toString().trimmed().left(10);
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d : QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

QString LiteralTexto(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1Char('\''), QLatin1Char(' '));
    // MariaDB reads a backslash in a literal as an escape by default, so one at the end of the
    // text would swallow the closing quote; SQLite takes it as an ordinary character.
    if (EsMySQL()) t.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

namespace {
QString EscapaLike(const QString& texto) {
    QString t = texto;
    // The escape character itself must be doubled first, or the marks added for % and _ would be
    // doubled too. "5%!" becomes "5!%!!".
    t.replace(QLatin1Char('!'), QStringLiteral("!!"));
    t.replace(QLatin1Char('%'), QStringLiteral("!%"));
    t.replace(QLatin1Char('_'), QStringLiteral("!_"));
    return t;
}
} // namespace

// An empty text gives a lone %, which matches every value that is not NULL.
QString PatronEmpieza(const QString& texto) {
    return EscapaLike(texto) + QLatin1Char('%');
}
QString PatronContiene(const QString& texto) {
    return QLatin1Char('%') + EscapaLike(texto) + QLatin1Char('%');
}

QString LiteralNumero(const QString& texto) {
    const QString t = texto.trimmed();
    // The text enters the SQL without quotes, so this pattern is its only filter. It takes
    // "-12.50" but refuses "1,5", ".5", "+5", "1e3" and the empty text, whatever the locale.
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (!numero.match(t).hasMatch())
        throw ErrorTavelo(QStringLiteral("Valor no válido: \"%1\" no es un número").arg(texto),
                          ErrorTavelo::ValorInvalido);
    return t;
}

Entrada Entra(const QString& columna, const QVariant& valor, const QString& letra) {
    Entrada e;
    e.columna = columna;
    e.valor = valor;
    e.letra = letra;
    return e;
}

// Columns and values are appended in the same pass, which keeps them paired when an entry is
// skipped: Id N 7 and Nombre C Ana give (Id,Nombre) VALUES (7,'Ana'). Table and column names are
// pasted as given and must be plain identifiers.
QString ArmaInsert(const QString& tabla, const Entradas& entradas, int ultimo) {
    QStringList columnas, valores;
    for (int i = 0; i <= Limite(entradas, ultimo); ++i) {
        const Entrada& e = entradas.at(i);
        if (!Usada(e)) continue;
        columnas << *e.columna;
        valores << LiteralValor(e);
    }
    if (columnas.isEmpty())
        throw ErrorTavelo(QStringLiteral("Valor no válido: no hay columnas para insertar en %1").arg(tabla),
                          ErrorTavelo::ValorInvalido);
    return QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas.join(QLatin1Char(',')) +
           QStringLiteral(") VALUES (") + valores.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString ArmaUpdate(const QString& tabla, const Entradas& columnas, const Entradas& condiciones,
                   int ultimaColumna, int ultimaCondicion) {
    QStringList set, donde;
    for (int i = 0; i <= Limite(columnas, ultimaColumna); ++i) {
        const Entrada& e = columnas.at(i);
        if (!Usada(e)) continue;
        const QString literal = LiteralValor(e);
        // Only a date carries a blank after the equals sign.
        const bool fecha = e.letra == QLatin1String("F") && literal != QLatin1String("Null");
        set << *e.columna + (fecha ? QStringLiteral("= ") : QStringLiteral("=")) + literal;
    }
    for (int i = 0; i <= Limite(condiciones, ultimaCondicion); ++i) {
        const Entrada& e = condiciones.at(i);
        if (!Usada(e)) continue;
        donde << *e.columna + QLatin1Char('=') + LiteralCondicion(e);
    }
    // Tested after the loops because a list that is not empty may still hold nothing but unused
    // entries.
    if (set.isEmpty())
        throw ErrorTavelo(QStringLiteral("Valor no válido: no hay columnas para modificar en %1").arg(tabla),
                          ErrorTavelo::ValorInvalido);
    // Without a condition the statement would change every row.
    if (donde.isEmpty())
        throw ErrorTavelo(QStringLiteral("Valor no válido: falta la condición para modificar %1").arg(tabla),
                          ErrorTavelo::ValorInvalido);
    return QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + set.join(QLatin1Char(',')) +
           QStringLiteral(" WHERE (") + donde.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

namespace {

// The largest value read by MAX() plus 1; 1 when there was none.
std::int32_t Siguiente(const QVariant& ultimo, const QString& campo, const QString& tabla) {
    // MAX over no rows still returns one row, holding NULL, which is how an empty table or group
    // arrives here.
    if (EsNulo(ultimo)) return 1;
    bool ok = false;
    // Read as a double so that a key stored as text or with decimals also works: "7" gives 8, and
    // so does 7.5 after the floor.
    const double n = ultimo.toDouble(&ok);
    if (!ok)
        throw ErrorTavelo(
            QStringLiteral("No coinciden los tipos: la clave %1 de %2 no es un número").arg(campo, tabla),
            ErrorTavelo::TipoIncompatible);
    return static_cast<std::int32_t>(std::floor(n)) + 1;
}

} // namespace

// The number is computed, not reserved: it holds only until another row takes that key.
std::int32_t TraeProximoId(const QString& tabla, const QString& campoClave) {
    return Siguiente(
        ValorUnico(QStringLiteral("select MAX(") + campoClave + QStringLiteral(") AS ULTIMO from ") + tabla),
        campoClave, tabla);
}

// The group is bound, so it needs no literal. A null group equals no row in SQL and gives 1.
std::int32_t TraeProximoOrden(const QString& tabla, const QString& campoGrupo, const QVariant& grupo,
                              const QString& campoOrden) {
    return Siguiente(ValorUnico(QStringLiteral("SELECT MAX(") + campoOrden + QStringLiteral(") FROM ") +
                                    tabla + QStringLiteral(" WHERE ") + campoGrupo + QStringLiteral(" = ?"),
                                {grupo}),
                     campoOrden, tabla);
}

QString FormatoFecha(const QVariant& fecha) {
    // Tested before the value is read, so with another TipoBase even a text that is no date gives
    // the empty text instead of raising.
    if (!TipoBaseConocido()) return {};
    return FechaDe(fecha).toString(QStringLiteral("yyyy-MM-dd"));
}

QString FechaSQL(const QVariant& fecha) {
    // Repeated here because FormatoFecha's empty result would otherwise come back as a pair of
    // quotes.
    if (!TipoBaseConocido()) return {};
    return QLatin1Char('\'') + FormatoFecha(fecha) + QLatin1Char('\'');
}

QString NumeroSQL(const QVariant& valor) {
    // A number held as a number is already free of the workstation's separators.
    if (EsNumero(valor)) return TextoNumero(valor);
    QString t = valor.toString();
    // The order matters: thousands points go before the comma becomes a point. "1.234,5" gives
    // 1234.5; the other way round it would give 12345.
    if (ComaDecimal) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return t;
}

QString FormatoUnDecimal(double valor) {
    return Formato(valor, 1, true);
}
QString FormatoDosDecimales(double valor) {
    return Formato(valor, 2, true);
}
QString FormatoTresDecimales(double valor) {
    return Formato(valor, 3, false);
}

std::optional<double> PasaHoraDecimal(const QVariant& hora) {
    if (EsNulo(hora)) return std::nullopt;
    QTime t;
    if (hora.typeId() == QMetaType::QTime)
        t = hora.toTime();
    else if (hora.typeId() == QMetaType::QDateTime)
        t = hora.toDateTime().time();
    else if (hora.typeId() == QMetaType::QDate)
        t = QTime(0, 0);
    else {
        QString texto = hora.toString().trimmed();
        // The clock may stand alone or follow a date after a blank or a T, and must end the text.
        // Fractions of a second are dropped, and "2:30 PM" does not match.
        static const QRegularExpression reloj(
            QStringLiteral("(?:^|[ T])([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?(?:\\.[0-9]+)?$"));
        const auto m = reloj.match(texto);
        if (m.hasMatch())
            t = QTime(m.captured(1).toInt(), m.captured(2).toInt(),
                      m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
        else if (LeeFecha(texto).isValid())
            t = QTime(0, 0); // a date alone is midnight
        // Also catches a text with the right shape but an impossible time, such as 25:00.
        if (!t.isValid())
            throw ErrorTavelo(
                QStringLiteral("No coinciden los tipos: \"%1\" no es una hora").arg(hora.toString()),
                ErrorTavelo::TipoIncompatible);
    }
    // 14:30:36 gives 14 + 0.5 + 0.01 = 14.51.
    return t.hour() + t.minute() / 60.0 + t.second() / 3600.0;
}

std::int16_t CalculaEdad(const QVariant& nacimiento, const QDate& hoy) {
    if (EsNulo(nacimiento)) return 0;
    const QDate n = FechaDe(nacimiento);
    const QDate h = hoy.isValid() ? hoy : QDate::currentDate();
    int edad = h.year() - n.year();
    QDate cumple(h.year(), n.month(), n.day());
    if (!cumple.isValid()) cumple = QDate(h.year(), 3, 1); // 29 February in a common year
    // The year is not complete before the birthday: someone born on 29 February 2000 is 22 on 28
    // February 2023 and 23 the day after.
    if (h < cumple) --edad;
    return static_cast<std::int16_t>(edad);
}

QString SqlConcatena(const QStringList& partes) {
    if (partes.size() == 1) return partes.first();
    // MariaDB by default reads || as a logical OR, hence CONCAT there. In both forms one NULL part
    // makes the whole result NULL.
    if (EsMySQL()) return QStringLiteral("CONCAT(") + partes.join(QStringLiteral(", ")) + QLatin1Char(')');
    return partes.join(QStringLiteral(" || "));
}

QString SqlLimite(const QString& select, int filas) {
    // A negative LIMIT means no limit on SQLite and is an error on MariaDB, so it is brought up to
    // 0, which returns no rows.
    return select + QStringLiteral(" LIMIT ") + QString::number(std::max(filas, 0));
}

// The collation belongs to the column operand, so the comparison goes after the returned text, as
// in SqlExacto(c) + " = ?".
QString SqlExacto(const QString& columna) {
    return columna +
           (EsMySQL() ? QStringLiteral(" COLLATE utf8mb4_nopad_bin") : QStringLiteral(" COLLATE BINARY"));
}

} // namespace ModZelt
