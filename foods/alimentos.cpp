/*
 * Reads and writes foods, their groups and their nutrient values, and holds the text rules that
 * the food screens apply to those values. Codes that arrive as box text become literals joined to
 * the SQL through LiteralCodigo, while numeric codes and the inserted values travel as bound
 * parameters. Texts for display use the decimal separator of the default QLocale, and
 * FactorCorreccion reads with the same one. Both writes convert their texts first, then run their
 * statements inside a Transaccion that ends with Confirma.
 */
#include "foods/alimentos.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"

#include <QLocale>
#include <limits>

using namespace ModZelt;

namespace Alimentos {

namespace {

// The number a code box holds; the box takes digits only, so anything else is a fault
// that the literal builder reports.
QString LiteralCodigo(const QString& codigo) {
    const QString t = codigo.trimmed();
    // A blank box gives the literal for 0, so the statement it is joined to stays complete.
    return LiteralNumero(t.isEmpty() ? QStringLiteral("0") : t);
}

// Being [[noreturn]], it lets callers dereference their optional right after the check.
[[noreturn]] void NoEsNumero(const QString& texto) {
    throw ErrorTavelo(QStringLiteral("Valor no válido: \"%1\" no es un número").arg(texto),
                      ErrorTavelo::ValorInvalido);
}

// A whole number the save writes as a number.
qlonglong Entero(const QString& texto) {
    // The whole qint64 range is passed, so this function adds no limit of its own.
    const auto n = LeeEntero(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    if (!n) NoEsNumero(texto);
    return *n;
}

// The number a text begins with, as far as it reads as one (blanks skipped).
double NumeroInicial(const QString& texto) {
    QString t;
    bool punto = false;
    // A sign counts only as the first character and a point only once; inner blanks are stepped
    // over and other characters end the number. "1 2.5x" collects "12.5", and "1.5.2" collects
    // "1.5".
    for (const QChar c : texto.trimmed()) {
        if (c.isDigit())
            t += c;
        else if (c == QLatin1Char('.') && !punto) {
            t += c;
            punto = true;
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && t.isEmpty())
            t += c;
        else if (c != QLatin1Char(' '))
            break;
    }
    return t.toDouble();
}

} // namespace

// Each row repeats the food's own columns beside one value, which lets CabeceraAlimento::Muestra
// read the name and the group from the first row. Three tables have a Descripcion, so the aliases
// keep them apart when a column is read by name.
RsPtr Composicion(qint64 idAlimento) {
    return AbreRecordset(
        QStringLiteral(
            "SELECT nAlimentos.IdAlimento, nAlimentos.Descripcion, nAlimentosGrupos.Descripcion AS Grupo, "
            "nComponentes.Descripcion AS Componente, nComponentes.IdGrupoIngesta, "
            "nAlimentosComponentes.IdAlimento AS IdAlimentoValor, nAlimentosComponentes.IdComponente, "
            "nAlimentosComponentes.Valor "
            "FROM nAlimentos INNER JOIN nAlimentosGrupos ON nAlimentos.IdGrupo = nAlimentosGrupos.IdGrupo "
            "INNER JOIN nAlimentosComponentes ON nAlimentos.IdAlimento = nAlimentosComponentes.IdAlimento "
            "INNER JOIN nComponentes ON nAlimentosComponentes.IdComponente = nComponentes.IdComponente "
            "WHERE nAlimentos.IdAlimento = ? AND nComponentes.Activo = 'S' ORDER BY nComponentes.Orden"),
        {idAlimento});
}

// The LEFT JOIN keeps a food whose IdGrupo matches no group; its Grupo is then Null.
RsPtr AlimentoYGrupo(qint64 idAlimento) {
    return AbreRecordset(
        QStringLiteral(
            "SELECT nAlimentos.IdAlimento, nAlimentos.Descripcion, nAlimentosGrupos.Descripcion AS Grupo "
            "FROM nAlimentos LEFT JOIN nAlimentosGrupos ON nAlimentos.IdGrupo = nAlimentosGrupos.IdGrupo "
            "WHERE nAlimentos.IdAlimento = ?"),
        {idAlimento});
}

// The order of these rows becomes the row order of the grid in frmAlimentos.
RsPtr ComponentesActivos() {
    return AbreRecordset(
        QStringLiteral("SELECT IdComponente, Descripcion, Unidad, IdGrupoIngesta FROM nComponentes "
                       "WHERE Activo = 'S' ORDER BY Orden"));
}

// There is no filter on Activo and no ORDER BY, so values of inactive nutrients come too and the
// reader must match rows by IdComponente.
RsPtr ValoresAlimento(const QString& codigo) {
    return AbreRecordset(
        QStringLiteral("SELECT IdComponente, Valor FROM nAlimentosComponentes WHERE IdAlimento = ") +
        LiteralCodigo(codigo));
}

QString ConsultaBusqueda() {
    // The static registers the parts on the first call; later calls return the same text.
    static const QString texto =
        RegistraPorPartes({QStringLiteral("IdAlimento AS Codigo, Descripcion"),
                           QStringLiteral("nAlimentos"),
                           QStringLiteral("IdAlimento <> 0"),
                           QStringLiteral("IdGrupo, Orden, IdAlimento"),
                           {{QStringLiteral("Descripcion"), QStringLiteral("Descripcion")}},
                           QStringLiteral("IdAlimento = 0")});
    return texto;
}

QString FormatoValor(const QVariant& valor) {
    // An invalid or Null variant converts to 0 and shows as zero.
    QString t = QString::number(valor.toDouble(), 'f', 3);
    // A small negative such as -0.0004 rounds to "-0.000"; the sign is dropped to show a plain
    // zero.
    if (t == QLatin1String("-0.000")) t = QStringLiteral("0.000");
    const QString separador = QLocale().decimalPoint();
    if (separador != QLatin1String(".")) t.replace(QLatin1Char('.'), separador);
    return t;
}

QString TextoDecimal(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return {};
    bool ok = false;
    const double d = valor.toDouble(&ok);
    if (!ok) return valor.toString();
    // The shortest form has just the digits needed to read back the same double: 0.1 stays "0.1"
    // instead of being padded or rounded.
    QString t = QString::number(d, 'f', QLocale::FloatingPointShortest);
    const QString separador = QLocale().decimalPoint();
    if (separador != QLatin1String(".")) t.replace(QLatin1Char('.'), separador);
    return t;
}

QString FactorCorreccion(const QString& caja) {
    if (caja.trimmed().isEmpty()) return QStringLiteral("1");
    QString t = caja;
    const QString separador = QLocale().decimalPoint();
    if (separador != QLatin1String(".")) {
        // With a comma separator, points count as thousands marks and go first: "1.250,5" becomes
        // "1250,5" and then "1250.5". In the other order the new decimal point would be removed as
        // well.
        t.remove(QLatin1Char('.'));
        t.replace(separador, QStringLiteral("."));
    }
    // The normalised copy serves the test alone. "0,00" and "abc" both read as 0 and give "1".
    return NumeroInicial(t) == 0.0 ? QStringLiteral("1") : caja;
}

QString ProximoOrden(const QString& idGrupo) {
    const QVariant ultimo =
        ValorUnico(QStringLiteral("SELECT MAX(Orden) AS Ultimo FROM nAlimentos WHERE IdGrupo = ") +
                   LiteralCodigo(idGrupo));
    // MAX over no rows yields Null, and so does a group whose Orden values are all Null.
    if (!ultimo.isValid() || ultimo.isNull()) return QStringLiteral("1");
    return QString::number(ultimo.toLongLong() + 1);
}

// Applies the same LeeNumero test as GrabaAlimento, so a list that gives -1 here is not refused
// there because of its values.
int ValorNoNumerico(const QVector<ValorComponente>& valores) {
    for (int i = 0; i < valores.size(); ++i)
        if (!LeeNumero(valores[i].valor)) return i;
    return -1;
}

void GrabaAlimento(const QString& sentenciaAlimento, const QString& idAlimento,
                   const QVector<ValorComponente>& valores) {
    const QString id = LiteralCodigo(idAlimento);
    // Every value is read before the transaction opens, so one the save refuses leaves
    // nothing begun; the rows get them as numbers, which both engines store alike.
    QVector<QVariantList> filas;
    filas.reserve(valores.size());
    for (const ValorComponente& v : valores) {
        const auto valor = LeeNumero(v.valor);
        if (!valor) NoEsNumero(v.valor);
        filas.append({Entero(idAlimento), Entero(v.idComponente), *valor});
    }
    Transaccion t;
    // The food's statement goes first, so a new food has its row before the value rows that refer
    // to it.
    Ejecuta(sentenciaAlimento);
    // The old rows are deleted and not updated, so a nutrient absent from 'valores' ends without a
    // stored value for this food.
    Ejecuta(QStringLiteral("DELETE FROM nAlimentosComponentes WHERE IdAlimento = ") + id);
    for (const QVariantList& f : filas)
        Ejecuta(QStringLiteral(
                    "INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) VALUES (?, ?, ?)"),
                f);
    t.Confirma();
}

void BorraAlimento(const QString& idAlimento) {
    // The caller must hold a real code, since blank text would address the row with IdAlimento 0.
    const QString id = LiteralCodigo(idAlimento);
    Transaccion t;
    // The value rows go first, so none is left referring to a food already deleted.
    Ejecuta(QStringLiteral("DELETE FROM nAlimentosComponentes WHERE IdAlimento = ") + id);
    Ejecuta(QStringLiteral("DELETE FROM nAlimentos WHERE IdAlimento = ") + id);
    t.Confirma();
}

} // namespace Alimentos
