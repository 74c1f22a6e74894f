/*
 * Reads and writes nIngestasRecomendadas for two grids. For the viewer, BandasVisor gives the
 * rows, NutrientesGrupo the columns and ValoresGrupo the amounts, and UbicaValores joins the three
 * by key without touching the database. For the editor, FilasNutriente gives one nutrient's rows,
 * and GrabaNutriente takes them back through PlanGrabacion and SentenciaFila, replacing what was
 * stored. Band columns and amounts travel as text; NumeroClave, ValorVisible and ValorGuardado
 * bring that text to one form where it is compared, shown or stored.
 */
#include "foods/ingestasrecomendadas.h"

#include "core/base/error.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"

#include <QHash>
#include <QLocale>

using namespace ModZelt;

namespace IngestasRecomendadas {

namespace {

const QString Tabla = QStringLiteral("nIngestasRecomendadas");

// The nutrient key as it enters SQL: a whole number, or an error for anything else.
qlonglong Clave(const QString& idComponente) {
    bool ok = false;
    // Spaces around the key are accepted, so " 12 " gives 12; a blank text or "12.0" leaves ok
    // false and raises the error.
    const qlonglong id = idComponente.trimmed().toLongLong(&ok);
    if (!ok)
        throw ErrorTavelo(QStringLiteral("Valor no válido: \"%1\" no es un número").arg(idComponente),
                          ErrorTavelo::ValorInvalido);
    return id;
}

Banda LeeBanda(const RsPtr& rs, bool conEdad) {
    Banda b;
    b.orden = rs->Texto(QStringLiteral("Orden"));
    b.categoria = rs->Texto(QStringLiteral("Categoria"));
    // Edad is read only on request, because the viewer's band query does not select it.
    if (conEdad) b.edad = rs->Texto(QStringLiteral("Edad"));
    b.edadDesde = rs->Texto(QStringLiteral("EdadDesde"));
    b.edadHasta = rs->Texto(QStringLiteral("EdadHasta"));
    b.ordenSexo = rs->Texto(QStringLiteral("OrdenSexo"));
    b.sexo = rs->Texto(QStringLiteral("Sexo"));
    return b;
}

QVector<Banda> Bandas(bool conEdad) {
    const QString columnas =
        conEdad ? QStringLiteral("Orden, Categoria, EdadDesde, EdadHasta, Sexo, Edad, OrdenSexo")
                : QStringLiteral("Orden, Categoria, EdadDesde, EdadHasta, Sexo, OrdenSexo");
    // DISTINCT works on the chosen columns: two rows that differ only in Edad are one band for the
    // viewer and two for the editor. The sort columns must stay in both column lists, since many
    // databases refuse to order a SELECT DISTINCT by a column it does not select.
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT DISTINCT ") + columnas + QStringLiteral(" FROM ") +
                                   Tabla + QStringLiteral(" ORDER BY Orden, EdadDesde, OrdenSexo"));
    QVector<Banda> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append(LeeBanda(rs, conEdad));
    return r;
}

// A number as the band key compares it: 14 and 14.0 are one age.
QString NumeroClave(const QString& t) {
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    // Both "14" and "14.0" become "14", and 17 digits keep different doubles apart. A blank is no
    // number and stays blank, so it never equals "0".
    return ok ? QString::number(d, 'g', 17) : t.trimmed();
}

// The columns the viewer's band rows are told apart by, as the database compares them.
QString ClaveVisor(const Banda& b) {
    // The separator keeps neighbouring columns apart: without it Orden 1 with Categoria "2a" and
    // Orden 12 with Categoria "a" would both begin "12a". Edad is left out because the viewer's
    // bands do not carry it.
    const QChar s(0x1f);
    return NumeroClave(b.orden) + s + b.categoria.toCaseFolded() + s + NumeroClave(b.edadDesde) + s +
           NumeroClave(b.edadHasta) + s + b.sexo.toCaseFolded() + s + NumeroClave(b.ordenSexo);
}

QString FormaPlana(double d) {
    // Negative zero compares equal to 0, so the assignment drops its sign.
    if (d == 0) d = 0; // no "-0"
    // The 'f' format never writes an exponent, and the shortest precision adds no padding: 1500000
    // gives "1500000" and 2.50 gives "2.5".
    return QString::number(d, 'f', QLocale::FloatingPointShortest);
}

} // namespace

QString SexoVisor(const QString& codigo) {
    if (codigo == QLatin1String("V")) return QStringLiteral("VARON");
    if (codigo == QLatin1String("M")) return QStringLiteral("MUJER");
    if (codigo == QLatin1String("N")) return QStringLiteral("-");
    return {};
}

QString SexoEditor(const QString& codigo) {
    // An empty word is how SexoVisor reports a code it does not know, so "X" is shown as "X".
    const QString palabra = SexoVisor(codigo);
    return palabra.isEmpty() ? codigo : palabra;
}

QString CodigoSexo(const QString& palabra) {
    if (palabra == QLatin1String("VARON")) return QStringLiteral("V");
    if (palabra == QLatin1String("MUJER")) return QStringLiteral("M");
    if (palabra == QLatin1String("-")) return QStringLiteral("N");
    return palabra;
}

QString RangoEdad(const QString& desde, const QString& hasta) {
    return desde + QStringLiteral(" - ") + hasta;
}

QString ValorVisible(const QString& valor) {
    return NumeroPlano(valor);
}

QString ValorGuardado(const QString& texto) {
    // Tested before the number is read, so a cleared cell counts as zero and does not raise the
    // error below.
    if (texto.trimmed().isEmpty()) return QStringLiteral("0");
    const std::optional<double> d = LeeNumero(texto);
    if (!d)
        throw ErrorTavelo(QStringLiteral("Valor no válido: \"%1\" no es un número").arg(texto),
                          ErrorTavelo::ValorInvalido);
    return FormaPlana(*d);
}

QVector<Banda> BandasVisor() {
    return Bandas(false);
}

QVector<Banda> BandasEditor() {
    return Bandas(true);
}

QVector<Nutriente> NutrientesGrupo(int grupo) {
    // The join gives one row per band of a nutrient and DISTINCT brings them down to one. c.Orden
    // is selected for the sort alone; the result does not carry it.
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT DISTINCT c.IdComponente, c.Unidad, c.Descripcion, c.Orden FROM ") + Tabla +
            QStringLiteral(" i INNER JOIN nComponentes c ON i.IdComponente = c.IdComponente "
                           "WHERE c.IdGrupoIngesta = ? ORDER BY c.Orden, c.IdComponente"),
        {grupo});
    QVector<Nutriente> r;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdComponente")),
                  rs->Texto(QStringLiteral("Descripcion")) + QStringLiteral(" (") +
                      rs->Texto(QStringLiteral("Unidad")) + QStringLiteral(")")});
    return r;
}

QVector<Valor> ValoresGrupo(int grupo) {
    // Sorting by Id within a nutrient's Orden decides which amount UbicaValores keeps when two
    // share a cell: the one with the higher Id.
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT i.IdComponente, i.Orden, i.Categoria, i.Edad, i.EdadDesde, i.EdadHasta, "
                       "i.OrdenSexo, i.Sexo, i.Valor FROM ") +
            Tabla +
            QStringLiteral(" i INNER JOIN nComponentes c ON i.IdComponente = c.IdComponente "
                           "WHERE c.IdGrupoIngesta = ? ORDER BY c.Orden, i.Id"),
        {grupo});
    QVector<Valor> r;
    r.reserve(rs->RecordCount());
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        r.append({rs->Texto(QStringLiteral("IdComponente")), LeeBanda(rs, true),
                  rs->Texto(QStringLiteral("Valor"))});
    return r;
}

QVector<Celda> UbicaValores(const QVector<Banda>& bandas, const QVector<Nutriente>& nutrientes,
                            const QVector<Valor>& valores) {
    // Positions are stored from 1, which leaves 0 free to mean "not found" in the lookups below.
    QHash<QString, int> filas, columnas;
    for (int i = 0; i < bandas.size(); ++i)
        filas.insert(ClaveVisor(bandas[i]), i + 1);
    for (int i = 0; i < nutrientes.size(); ++i)
        columnas.insert(NumeroClave(nutrientes[i].idComponente), i + 1);
    QVector<Celda> r;
    QHash<qint64, int> ocupadas; // (row, column) -> index in r
    for (const Valor& v : valores) {
        const int fila = filas.value(ClaveVisor(v.banda), 0);
        const int columna = columnas.value(NumeroClave(v.idComponente), 0);
        if (fila == 0 || columna == 0) continue;
        // Row and column are packed into one number, the row in the upper 32 bits: row 2, column 3
        // gives 8589934595.
        const qint64 celda = (qint64(fila) << 32) | columna;
        const auto it = ocupadas.constFind(celda);
        if (it != ocupadas.constEnd()) {
            // The cell is already in the result, so only its text changes and no second entry is
            // made for the same place.
            r[*it].texto = v.valor;
            continue;
        }
        // The size is taken before the append, which makes it the index of the cell about to be
        // added.
        ocupadas.insert(celda, r.size());
        r.append({fila, columna, v.valor});
    }
    return r;
}

QVector<FilaEditor> FilasNutriente(const QString& idComponente) {
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM ") + Tabla +
                                       QStringLiteral(" WHERE IdComponente = ? ORDER BY Orden, Id"),
                                   {Clave(idComponente)});
    QVector<FilaEditor> r;
    if (rs->RecordCount() > 0) {
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            r.append({rs->Texto(QStringLiteral("Id")), LeeBanda(rs, true),
                      ValorVisible(rs->Texto(QStringLiteral("Valor")))});
        return r;
    }
    // Only reached when the nutrient has no rows. If the table has no bands either, the result is
    // empty.
    for (const Banda& b : BandasEditor())
        r.append({QStringLiteral("0"), b, QStringLiteral("0")});
    return r;
}

bool TieneBanda(const Banda& b) {
    for (const QString* c :
         {&b.orden, &b.categoria, &b.edad, &b.edadDesde, &b.edadHasta, &b.ordenSexo, &b.sexo})
        if (!c->trimmed().isEmpty()) return true;
    return false;
}

QVector<FilaGuardada> PlanGrabacion(const QVector<FilaEditor>& filas, qint64 primerId) {
    QVector<FilaGuardada> r;
    qint64 id = primerId;
    for (const FilaEditor& f : filas) {
        // Skipped before its amount is read, so a row without a band uses no key and cannot raise
        // an error. With primerId 50, a band, an empty row and a band get keys 50 and 51. The id
        // the grid row came with is not used.
        if (!TieneBanda(f.banda)) continue;
        r.append({id++, f.banda, ValorGuardado(f.valor)});
    }
    return r;
}

QString SentenciaFila(const FilaGuardada& f, const QString& idComponente) {
    const Banda& b = f.banda;
    Entradas e(10);
    e[0] = {QStringLiteral("Id"), QVariant(QString::number(f.id)), QStringLiteral("N")};
    e[1] = {QStringLiteral("Orden"), QVariant(b.orden), QStringLiteral("N")};
    e[2] = {QStringLiteral("Categoria"), QVariant(b.categoria), QStringLiteral("C")};
    e[3] = {QStringLiteral("Edad"), QVariant(b.edad), QStringLiteral("C")};
    e[4] = {QStringLiteral("EdadDesde"), QVariant(b.edadDesde), QStringLiteral("N")};
    e[5] = {QStringLiteral("EdadHasta"), QVariant(b.edadHasta), QStringLiteral("N")};
    e[6] = {QStringLiteral("OrdenSexo"), QVariant(b.ordenSexo), QStringLiteral("N")};
    e[7] = {QStringLiteral("Sexo"), QVariant(b.sexo), QStringLiteral("C")};
    e[8] = {QStringLiteral("IdComponente"), QVariant(idComponente.trimmed()), QStringLiteral("N")};
    // The amount goes in as "C", like the texts, although ValorGuardado has already made it a
    // number's plain form.
    e[9] = {QStringLiteral("Valor"), QVariant(f.valor), QStringLiteral("C")};
    // The 9 is the index of the last entry, not their count; a new column changes both this and
    // the size of e.
    return ArmaInsert(Tabla, e, 9);
}

void GrabaNutriente(const QString& idComponente, const QVector<FilaEditor>& filas) {
    // Parsed first, so a key that is no whole number raises its error before any row is deleted.
    const qlonglong id = Clave(idComponente);
    // The amounts are checked before the transaction opens: a refused one writes nothing.
    QVector<FilaGuardada> plan = PlanGrabacion(filas, 0);
    ReintentaClaveNueva([&](int) {
        Ejecuta(QStringLiteral("DELETE FROM ") + Tabla + QStringLiteral(" WHERE IdComponente = ?"), {id});
        // Read inside the transaction, after the delete: the rows take keys above all others.
        qint64 proximo = TraeProximoId(Tabla, QStringLiteral("Id"));
        // The plan was numbered from 0 only provisionally, and the real keys replace those here.
        // They are assigned afresh from proximo, so running the block again starts from newly read
        // keys. An empty plan leaves the nutrient without rows.
        for (FilaGuardada& f : plan) {
            f.id = proximo++;
            Ejecuta(SentenciaFila(f, QString::number(id)));
        }
    });
}

void BorraNutriente(const QString& idComponente) {
    // Clave raises its error before the DELETE is sent.
    Ejecuta(QStringLiteral("DELETE FROM ") + Tabla + QStringLiteral(" WHERE IdComponente = ?"),
            {Clave(idComponente)});
}

} // namespace IngestasRecomendadas
