#pragma once
#include <QChar>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlField;
class QSqlQuery;

// The export's text files: one per data set in the folder Copias of the program folder,
// UTF-8 without byte-order mark, fields separated by TAB, lines ended by CR LF, the first
// line the names of the written fields.
namespace ArchivoExportacion {

// A value as the workstation writes it: numbers with its decimal separator and no
// grouping, dates as dd/mm/yyyy followed by the time when it is not midnight, texts as
// stored, Null as nothing. 'tipo' is the field's type: a number held as text (an exact
// decimal) is written as a number.
QString TextoValor(const QVariant& valor, QMetaType tipo = QMetaType());
// A field of a line: a text holding a TAB, a line break or a double quote between double
// quotes, each inner quote doubled; any other as it is.
QString Campo(const QString& texto);
// One line: the fields, each as Campo writes it, with the separator between them and
// CR LF at the end.
QString Linea(const QStringList& textos, QChar separador);
// Whether a field is written: raw bytes are not (neither their name nor their values).
bool CampoExportable(const QSqlField& campo);

// Writes the whole result (from its current row, or its first when it stands before it)
// to the file, created or emptied, with the given separator: the names line, then a line
// per row. Shows the wait cursor meanwhile. Errors rise; a failed write leaves no
// half-written file in the file's place. The file holds patient data: it is its owner's
// only (0600), whatever the umask or the mode of the file it replaces.
void Exportar_Recordset(QSqlQuery& rs, const QString& ruta, QChar separador);

// The folder Copias of the program folder.
QString CarpetaCopias();
// Copias made when missing and left its owner's only (0700), as an export needs it.
void PreparaCarpetaCopias();
// Whether a caption can name a file: no slash or backslash, no control character, not
// only dots.
bool NombreValido(const QString& leyenda);
// The file of a data set exported on a date: Copias/yyyymmdd-<caption>.txt. A caption
// that cannot name a file raises ErrorTavelo naming the set's key.
QString RutaArchivo(const QDate& fecha, const QString& leyenda, const QString& clave);

} // namespace ArchivoExportacion
