/*
 * Turns a query result into a delimited text file and builds the dated path it is saved under.
 * Exportar_Recordset drives the writing: TextoValor converts each value, Linea joins a row with
 * the help of Campo, and Escribe passes the collected bytes to a QSaveFile that replaces the
 * target only on commit. RutaArchivo merely composes a path, so PreparaCarpetaCopias has to run
 * before a file is written there. Failures are raised as ErrorTavelo.
 */
#include "reports/archivoexportacion.h"

#include "core/base/error.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/platform/programa.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace ArchivoExportacion {

namespace {

QString Fecha(const QDate& d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The wait cursor while a file is written, put back however the writing ends.
class CursorEspera {
  public:
    // Override cursors form a stack in Qt, so each push needs exactly one pop. The destructor does
    // it even when an exception leaves the export, and copying is disabled because a copy would
    // pop twice.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

void Escribe(QSaveFile& archivo, QByteArray& pendiente, bool todo) {
    if (!todo && pendiente.size() < (1 << 16)) return;
    if (archivo.write(pendiente) != pendiente.size())
        throw ErrorTavelo(QStringLiteral("No se pudo escribir el archivo %1: %2")
                              .arg(QDir::toNativeSeparators(archivo.fileName()), archivo.errorString()));
    // The buffer belongs to the caller and is emptied here; otherwise the next call would write
    // the same rows again.
    pendiente.clear();
}

} // namespace

QString TextoValor(const QVariant& valor, QMetaType tipo) {
    // This comes before the switch because a Null still carries a type and would otherwise be
    // formatted as a value of it.
    if (!valor.isValid() || valor.isNull()) return {};
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return Fecha(valor.toDate());
    case QMetaType::QDateTime: {
        const QDateTime dt = valor.toDateTime();
        // A time of exactly 00:00:00 counts as no time: midnight on 5 March 2024 gives
        // "05/03/2024", one second later "05/03/2024 00:00:01".
        if (dt.time() == QTime(0, 0)) return Fecha(dt.date());
        return Fecha(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool:
        // Written as 1 or 0, not as the words QVariant would give.
        return ModZelt::NumeroPlano(valor.toInt());
    case QMetaType::QByteArray:
        return QString::fromUtf8(valor.toByteArray());
    case QMetaType::QString:
        // The value's own type says only text here, so the field's type decides. With the default
        // 'tipo' the text is left as it is.
        return ModZelt::EsTipoNumerico(tipo) ? ModZelt::NumeroPlano(valor) : valor.toString();
    default:
        break;
    }
    if (ModZelt::EsTipoNumerico(valor.metaType())) return ModZelt::NumeroPlano(valor);
    return valor.toString();
}

QString Campo(const QString& texto) {
    const bool comillas = texto.contains(QLatin1Char('\t')) || texto.contains(QLatin1Char('\n')) ||
                          texto.contains(QLatin1Char('\r')) || texto.contains(QLatin1Char('"'));
    if (!comillas) return texto;
    QString t = texto;
    // Inner quotes are doubled before the outer ones are added, so the outer pair stays single:
    // a"b becomes "a""b".
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString Linea(const QStringList& textos, QChar separador) {
    QString r;
    for (int i = 0; i < textos.size(); ++i) {
        // The separator goes before every field but the first, so an empty field still keeps its
        // place and no separator trails.
        if (i > 0) r += separador;
        r += Campo(textos[i]);
    }
    return r + QStringLiteral("\r\n");
}

bool CampoExportable(const QSqlField& campo) {
    return campo.metaType().id() != QMetaType::QByteArray;
}

void Exportar_Recordset(QSqlQuery& rs, const QString& ruta, QChar separador) {
    CursorEspera espera;
    QSaveFile archivo(ruta);
    if (!AbreSoloDelDuenio(archivo))
        throw ErrorTavelo(QStringLiteral("No se pudo crear el archivo %1: %2")
                              .arg(QDir::toNativeSeparators(ruta), archivo.errorString()),
                          ErrorTavelo::ArchivoNoEncontrado);
    // A fresh query stands before its first row and is moved onto it. One already on a row starts
    // there, and an exhausted one produces the names line alone.
    if (!rs.isValid() && rs.at() == QSql::BeforeFirstRow) rs.next();

    const QSqlRecord registro = rs.record();
    // columnas, tipos and nombres grow together, so index j means the same field in all three.
    // columnas keeps the position in the query, which differs from j once a field has been
    // skipped.
    QVector<int> columnas;
    QVector<QMetaType> tipos;
    QStringList nombres;
    for (int i = 0; i < registro.count(); ++i) {
        if (!CampoExportable(registro.field(i))) continue;
        columnas << i;
        tipos << registro.field(i).metaType();
        nombres << registro.fieldName(i);
    }
    QByteArray pendiente = Linea(nombres, separador).toUtf8();
    QStringList textos;
    for (; rs.isValid(); rs.next()) {
        textos.clear();
        for (int j = 0; j < columnas.size(); ++j)
            textos << TextoValor(rs.value(columnas[j]), tipos[j]);
        pendiente += Linea(textos, separador).toUtf8();
        Escribe(archivo, pendiente, false);
    }
    // Flushes what the threshold held back; a small result reaches the file only through this
    // call.
    Escribe(archivo, pendiente, true);
    // Until commit succeeds the data sits in a temporary file. An exception before this point
    // destroys the QSaveFile uncommitted, and the earlier file stays in place.
    if (!archivo.commit())
        throw ErrorTavelo(QStringLiteral("No se pudo escribir el archivo %1: %2")
                              .arg(QDir::toNativeSeparators(ruta), archivo.errorString()));
}

QString CarpetaCopias() {
    return RutaPrograma(QStringLiteral("Copias"));
}

void PreparaCarpetaCopias() {
    if (!CarpetaSoloDelDuenio(CarpetaCopias()))
        throw ErrorTavelo(QStringLiteral("No se pudo preparar la carpeta %1.")
                              .arg(QDir::toNativeSeparators(CarpetaCopias())),
                          ErrorTavelo::ArchivoNoEncontrado);
}

bool NombreValido(const QString& leyenda) {
    if (leyenda.contains(QLatin1Char('/')) || leyenda.contains(QLatin1Char('\\'))) return false;
    for (const QChar c : leyenda)
        if (c.category() == QChar::Other_Control) return false;
    // The name is refused when the dots equal its length: ".." has 2 of 2, while "a.b" has 1 of 3
    // and passes. An empty caption would also match 0 of 0, so it is accepted separately.
    return leyenda.isEmpty() || leyenda.count(QLatin1Char('.')) != leyenda.size();
}

QString RutaArchivo(const QDate& fecha, const QString& leyenda, const QString& clave) {
    // Checked before the path is composed, since a slash in the caption would lead out of the
    // Copias folder.
    if (!NombreValido(leyenda))
        throw ErrorTavelo(
            QStringLiteral("El conjunto de datos %1 tiene un nombre que no sirve como nombre de "
                           "archivo: \"%2\".")
                .arg(clave, leyenda),
            ErrorTavelo::ValorInvalido);
    // For 5 March 2024 and the caption "Pacientes" the file is 20240305-Pacientes.txt; a second
    // export with the same date and caption gets the same path.
    return QDir(CarpetaCopias())
        .filePath(fecha.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + leyenda +
                  QStringLiteral(".txt"));
}

} // namespace ArchivoExportacion
