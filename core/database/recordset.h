#pragma once
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <memory>

// A static result set: every row is read when it opens. It keeps a current row, a
// filter, a sort and bookmarks, and can be read again from the database. Values are kept
// by column, so a filter scans one contiguous column; a filter that narrows the one before
// it (one more letter typed) looks only at the rows left, and one that goes back to a text
// typed before it (a letter erased) takes that text's rows again.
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
    // Reads the same query again; keeps the sort, clears the filter.
    void Requery();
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
    int RecordCount() const { return visibles_.size(); }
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
    Marcador MarcadorEn(int fila) const { return visibles_.value(fila, -1); }

    // Finds the first visible row whose field equals the value (text compare, ignoring
    // case); moves there and returns true, or stays and returns false.
    bool Busca(const QString& campo, const QVariant& valor);

  signals:
    // The rows, filter or sort changed.
    void cambiado();

  private:
    void Lee(const QSqlDatabase& db);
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
