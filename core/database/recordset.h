#pragma once
#include "core/database/lecturasqlite.h"
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <memory>
#include <optional>

// A list the database can read in parts: the query given by its pieces, so that the number
// of its rows, a stretch of them in order and a filter on a text column are asked of the
// database one by one (an index on the order serves them) instead of reading every row.
struct ConsultaPorPartes {
    QString columnas;  // the select list
    QString origen;    // what follows FROM
    QString condicion; // what follows WHERE; may be empty
    QString orden;     // what follows ORDER BY; it gives every row its own place (it ends in a key)
    // The result columns of text a filter is asked of the database for, with their SQL
    // expressions (a column of the origin); a filter on any other reads every row first.
    QVector<QPair<QString, QString>> filtrables;
    // When the condition only leaves out the rows this one names (a reserved row), the
    // list's count is every row's less theirs: SQLite counts a whole table without looking
    // at each row.
    QString excluidas;
    // The complete SELECT text.
    QString Texto() const;
};
// Remembers the query and gives its complete text: a lookup handed that text reads it in
// parts.
QString RegistraPorPartes(const ConsultaPorPartes& consulta);
std::optional<ConsultaPorPartes> ConsultaRegistrada(const QString& texto);

// A static result set: every row is read when it opens. It keeps a current row, a
// filter, a sort and bookmarks, and can be read again from the database. Values are kept
// by column, so a filter scans one contiguous column; a filter that narrows the one before
// it (one more letter typed) looks only at the rows left, and one that goes back to a text
// typed before it (a letter erased) takes that text's rows again.
// Opened in parts, it reads only the rows asked for, a block at a time, and asks the
// database for its count and its filter; the rows are those, in the order, of the whole
// read. A sort, a bookmark or a filter the database cannot be asked for reads every row
// first, and from then on it is a whole set.
class Recordset : public QObject {
    Q_OBJECT
  public:
    explicit Recordset(QObject* parent = nullptr);
    ~Recordset() override;

    // Opens the query on the shared connection (or the given one); values bind to '?'.
    void Abre(const QString& sql, const QVariantList& valores = {});
    void Abre(const QString& sql, const QVariantList& valores, const QSqlDatabase& db);
    // Builds an open set from rows in memory (tests, reports of computed data).
    void AbreDesdeDatos(const QStringList& campos, const QVector<QVector<QVariant>>& filas);
    // Opens the query in parts (see above).
    void AbrePorPartes(const ConsultaPorPartes& consulta);
    void AbrePorPartes(const ConsultaPorPartes& consulta, const QSqlDatabase& db);
    bool PorPartes() const { return partes_ != nullptr; }
    // Reads the same query again; keeps the sort, clears the filter.
    void Requery();
    // As Requery, but on SQLite the rows are read again only when the database may have
    // changed since they were read (another connection committed, or this one wrote);
    // otherwise the filter is only cleared. MariaDB reads them again.
    void ReleeSiCambio();
    void Cierra();
    bool Abierto() const { return abierto_; }
    QString Sql() const { return sql_; }

    // Fields.
    int CantidadCampos() const { return campos_.size(); }
    QString NombreCampo(int i) const { return campos_.value(i); }
    const QStringList& Campos() const { return campos_; }
    // Index of a field by name, ignoring letter case; -1 when absent.
    int IndiceCampo(const QString& nombre) const;

    // Rows visible through the filter.
    int RecordCount() const;
    bool Eof() const;
    bool Bof() const;
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // Position among the visible rows, 0-based; -1 before the first / past the last.
    int Posicion() const { return actual_; }
    void MueveA(int posicion);

    // Values of the current row. An unknown field raises ErrorTavelo.
    QVariant Valor(const QString& campo) const;
    QVariant Valor(int columna) const;
    // The value as text; Null gives the empty text. Dates read from either engine give
    // 'yyyy-mm-dd'.
    QString Texto(const QString& campo) const;
    bool EsNulo(const QString& campo) const;

    // Value of a visible row, for models and reports.
    QVariant ValorEn(int fila, int columna) const;

    // Filter on one column: rows whose text begins with (or contains) the given text,
    // compared without regard to letter case and literally. Null never matches.
    enum class Coincidencia { Empieza, Contiene };
    void Filtra(const QString& campo, const QString& texto, Coincidencia modo = Coincidencia::Empieza);
    void QuitaFiltro();
    bool Filtrado() const { return filtrado_; }

    // Sort of the visible rows by a column (numbers as numbers, text ignoring case).
    void Ordena(const QString& campo, bool ascendente = true);

    // Bookmark: identifies a row whatever the filter or sort.
    using Marcador = int;
    Marcador Bookmark() const;
    // Moves to the row; false (and no move) when it is not visible.
    bool IrAMarcador(Marcador m);
    Marcador MarcadorEn(int fila) const;

    // Finds the first visible row whose field equals the value (text compare, ignoring
    // case); moves there and returns true, or stays and returns false.
    bool Busca(const QString& campo, const QVariant& valor);

    // What a set opened in parts keeps (core/database/recordset_p.h).
    struct Partes;

  signals:
    // The rows, filter or sort changed.
    void cambiado();

  private:
    QSqlDatabase Base() const;
    void Lee(const QSqlDatabase& db);
    // Parts: the rows of the filter in force counted anew, no block kept.
    void CuentaPartes();
    bool FiltraPartes(int columna, const QString& texto, Coincidencia modo);
    QVariant ValorPartes(int fila, int columna) const;
    // Reads every row of a set opened in parts, keeping its filter and current row.
    void Materializa();
    // Takes new rows (by column): every row visible in the sort's order, no filter.
    void Instala(QStringList campos, QVector<QVector<QVariant>> columnas, int filas);
    // Every row, in the sort's order.
    QVector<int> Todas() const;
    void OlvidaFiltro();
    void CompruebaFila() const;
    const QVector<QString>& ColumnaPlegada(int columna) const;

    QString sql_;
    QVariantList valores_;
    QString conexion_;
    // SQLite: the database's state when the rows were read (see ReleeSiCambio).
    std::optional<LecturaSqlite::Estado> leido_;
    std::unique_ptr<Partes> partes_;
    bool abierto_ = false;
    bool filtrado_ = false;
    QStringList campos_;
    QVector<QVector<QVariant>> columnas_; // one vector of every row's values per field
    int filas_ = 0;
    QVector<int> orden_; // every row in the sort's order; empty while unsorted
    QVector<int> visibles_;
    int actual_ = -1;
    int columnaOrden_ = -1;
    bool ascendente_ = true;
    mutable QVector<QVector<QString>> plegadas_;
    // The filter in force (its text folded) and, for the texts typed before it on its way
    // here, the rows each left.
    struct Paso {
        QString plegado;
        QVector<int> visibles;
    };
    int columnaFiltro_ = -1;
    Coincidencia modoFiltro_ = Coincidencia::Empieza;
    QString plegadoFiltro_;
    QVector<Paso> pasos_;
};

using RsPtr = std::shared_ptr<Recordset>;
// Opens a query on the shared connection into a new set.
RsPtr AbreRecordset(const QString& sql, const QVariantList& valores = {});
