#include "foods/alimentos.h"

#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"

#include <QLocale>

using namespace ModZelt;

namespace Alimentos {

namespace {

// The number a code box holds; the box takes digits only, so anything else is a fault
// that the literal builder reports.
QString LiteralCodigo(const QString& codigo) {
    const QString t = codigo.trimmed();
    return LiteralNumero(t.isEmpty() ? QStringLiteral("0") : t);
}

// The number a text begins with, as far as it reads as one (blanks skipped).
double NumeroInicial(const QString& texto) {
    QString t;
    bool punto = false;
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

RsPtr ComponentesActivos() {
    return AbreRecordset(
        QStringLiteral("SELECT IdComponente, Descripcion, Unidad, IdGrupoIngesta FROM nComponentes "
                       "WHERE Activo = 'S' ORDER BY Orden"));
}

RsPtr ValoresAlimento(const QString& codigo) {
    return AbreRecordset(
        QStringLiteral("SELECT IdComponente, Valor FROM nAlimentosComponentes WHERE IdAlimento = ") +
        LiteralCodigo(codigo));
}

QString FormatoValor(const QVariant& valor) {
    QString t = QString::number(valor.toDouble(), 'f', 3);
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
        t.remove(QLatin1Char('.'));
        t.replace(separador, QStringLiteral("."));
    }
    return NumeroInicial(t) == 0.0 ? QStringLiteral("1") : caja;
}

QString ProximoOrden(const QString& idGrupo) {
    const QVariant ultimo =
        ValorUnico(QStringLiteral("SELECT MAX(Orden) AS Ultimo FROM nAlimentos WHERE IdGrupo = ") +
                   LiteralCodigo(idGrupo));
    if (!ultimo.isValid() || ultimo.isNull()) return QStringLiteral("1");
    return QString::number(ultimo.toLongLong() + 1);
}

void GrabaAlimento(const QString& sentenciaAlimento, const QString& idAlimento,
                   const QVector<ValorComponente>& valores) {
    const QString id = LiteralCodigo(idAlimento);
    // Every statement is built before the transaction opens, so a value the builders
    // refuse leaves nothing begun.
    QStringList sentencias{sentenciaAlimento,
                           QStringLiteral("DELETE FROM nAlimentosComponentes WHERE IdAlimento = ") + id};
    for (const ValorComponente& v : valores) {
        Entradas e(3);
        e[0] = {QStringLiteral("IdAlimento"), QVariant(idAlimento.trimmed()), QStringLiteral("N")};
        e[1] = {QStringLiteral("IdComponente"), QVariant(v.idComponente), QStringLiteral("N")};
        e[2] = {QStringLiteral("Valor"), QVariant(v.valor), QStringLiteral("D")};
        sentencias << ArmaInsert(QStringLiteral("nAlimentosComponentes"), e, 2);
    }
    Transaccion t;
    for (const QString& s : sentencias)
        Ejecuta(s);
    t.Confirma();
}

void BorraAlimento(const QString& idAlimento) {
    const QString id = LiteralCodigo(idAlimento);
    Transaccion t;
    Ejecuta(QStringLiteral("DELETE FROM nAlimentosComponentes WHERE IdAlimento = ") + id);
    Ejecuta(QStringLiteral("DELETE FROM nAlimentos WHERE IdAlimento = ") + id);
    t.Confirma();
}

} // namespace Alimentos
