/*
 * Holds the patient register's queries and rules, shared by the screens: reading and checking
 * patient numbers, finding, deleting and renumbering patients, and the required fields. It also
 * prepares the printed histories by copying events into nInfoPaciente, a scratch table where rows
 * belong to a workstation through its IpLocal. A copy first clears that workstation's rows, then
 * gathers inserts in CopiaHistorial and must end with Termina.
 */
#include "patients/padron.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/historial.h"
#include "core/database/lotes.h"
#include "core/database/numeros.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <limits>

using namespace ModZelt;

namespace Padron {

// The lists look up their columns by name, so Descripcion, IdLocalidad and IdObra must stay in
// these SELECTs. Types and localities leave out row 0; the insurers' query has no such filter.
const QString ConsultaTiposDoc = QStringLiteral("SELECT Descripcion FROM Tipo_Doc WHERE IdTipo <> 0");
const QString ConsultaLocalidades =
    QStringLiteral("SELECT * FROM Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion");
const QString ConsultaObras =
    QStringLiteral("SELECT IdObra, Descripcion FROM ObraSocial ORDER BY Descripcion");

namespace {
// A text that a scratch row stores: empty, never Null.
QString NoNulo(const QString& t) {
    // Qt binds a null QString as SQL NULL, so the scratch table's text values pass through here.
    return t.isNull() ? QString(QLatin1String("")) : t;
}
} // namespace

namespace {
ConsultaPorPartes ListaPacientes(const QString& orden) {
    return {QStringLiteral("IdPadron AS Codigo, Apellido AS Nombre"),
            QStringLiteral("Padron"),
            QStringLiteral("IdPadron <> 0"),
            orden,
            {{QStringLiteral("Nombre"), QStringLiteral("Apellido")}},
            QStringLiteral("IdPadron = 0")};
}
} // namespace

QString ConsultaBusqueda() {
    // The static makes the registration happen once, on the first call; later calls return the
    // same text. IdPadron in the order separates patients with the same surname, so their sequence
    // is fixed.
    static const QString texto = RegistraPorPartes(ListaPacientes(QStringLiteral("Apellido, IdPadron")));
    return texto;
}

QString ConsultaBusquedaPorNumero() {
    static const QString texto = RegistraPorPartes(ListaPacientes(QStringLiteral("IdPadron")));
    return texto;
}

// Gives no value when the text is not a whole number from 0 up to the largest qint64. Callers that
// can ask the user again use this form; Numero is for those that should stop with an exception.
std::optional<qint64> NumeroPaciente(const QString& texto) {
    return LeeEntero(texto, 0, std::numeric_limits<qint64>::max());
}

qint64 Numero(const QString& texto) {
    const auto id = NumeroPaciente(texto);
    if (!id)
        throw ErrorTavelo(QStringLiteral("Valor no válido: \"%1\" no es un número").arg(texto.trimmed()),
                          ErrorTavelo::ValorInvalido);
    return *id;
}

RsPtr LeePaciente(qint64 id) {
    // The aliases tell apart the two Descripcion columns. Both joins are inner, so the patient
    // comes back only if his locality and his insurer exist in their tables.
    return AbreRecordset(
        QStringLiteral(
            "SELECT Padron.*, Localidades.Descripcion AS Localidad, ObraSocial.Descripcion AS Obra "
            "FROM (Padron INNER JOIN Localidades ON Padron.IdLocalidad = Localidades.IdLocalidad) "
            "INNER JOIN ObraSocial ON Padron.IdObra = ObraSocial.IdObra WHERE Padron.IdPadron = ?"),
        {id});
}

bool Existe(qint64 id) {
    return ValorUnico(QStringLiteral("SELECT IdPadron FROM Padron WHERE IdPadron = ?"), {id}).isValid();
}

void BorraPaciente(qint64 id) {
    // Names only the Padron row; the tables in TablasPaciente are not touched here.
    Ejecuta(QStringLiteral("DELETE FROM Padron WHERE IdPadron = ?"), {id});
}

// The order is the order of checking. The numbers are those of the boxes of the screen that calls
// FaltaRequerida, not of the quick-add dialog, whose box 4 is the telephone.
const QVector<Requerida>& Requeridas() {
    static const QVector<Requerida> r{{0, QStringLiteral("Nº Documento")},
                                      {1, QStringLiteral("Tipo Doc.")},
                                      {2, QStringLiteral("Apellido y Nombre")},
                                      {6, QStringLiteral("Sexo")},
                                      {4, QStringLiteral("F. Nacimiento")}};
    return r;
}

// Returns the position in Requeridas(), not the box number: if only the sex is missing the result
// is 3, although its box is 6. A box with nothing but spaces counts as empty, and -1 means that
// nothing is missing.
int FaltaRequerida(const std::function<QString(int)>& caja) {
    const QVector<Requerida>& r = Requeridas();
    for (int i = 0; i < r.size(); ++i)
        if (caja(r[i].caja).trimmed().isEmpty()) return i;
    return -1;
}

bool FechaNacimientoValida(const QDate& fecha, const QDate& hoy) {
    // A birth date equal to hoy is accepted, so a newborn can be registered the same day.
    return fecha.isValid() && fecha <= hoy;
}

// A table listed here must have an IdPadron column, because RenumeraPaciente updates it in each
// one. A new table with patient data has to be added or its rows would keep the old number.
const QStringList& TablasPaciente() {
    static const QStringList tablas{QStringLiteral("nObservaciones"),
                                    QStringLiteral("nHabitos"),
                                    QStringLiteral("nHistoria"),
                                    QStringLiteral("nHistoriaAntecedentes"),
                                    QStringLiteral("nHistoriaAnteDescri"),
                                    QStringLiteral("nHistoriaLaboratorio"),
                                    QStringLiteral("nTurnos"),
                                    QStringLiteral("nCalorias"),
                                    QStringLiteral("nTablaCalorias"),
                                    QStringLiteral("nTablaDiaria"),
                                    QStringLiteral("nReemplazos"),
                                    QStringLiteral("nRecomendacionesDetalles"),
                                    QStringLiteral("nMosaico"),
                                    QStringLiteral("nPlatos"),
                                    QStringLiteral("nAntropometria"),
                                    QStringLiteral("nInfoPaciente")};
    return tablas;
}

// Runs one UPDATE per table and opens no transaction itself, so the caller needs one open for the
// change to be all or nothing. The Padron row is not in the list and is not renumbered here.
void RenumeraPaciente(qint64 anterior, qint64 nuevo) {
    for (const QString& t : TablasPaciente())
        Ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET IdPadron = ? WHERE IdPadron = ?"),
                {nuevo, anterior});
}

bool CreaHabitos(qint64 id) {
    bool creado = false;
    // Looked up again with the number: another workstation may have created it meanwhile.
    ReintentaClaveNueva([&](int) {
        // The function may run several times, so each attempt starts from false. The result is
        // true only when this call inserted the row, not when it was already there.
        creado = false;
        if (ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHabitos WHERE IdPadron = ?"), {id})
                .toLongLong() > 0)
            return;
        Ejecuta(QStringLiteral(
                    "INSERT INTO nHabitos (IdRegistro, IdPadron, Fecha, IdUsuario) VALUES (?, ?, ?, ?)"),
                {TraeProximoId(QStringLiteral("nHabitos"), QStringLiteral("IdRegistro")), id,
                 FormatoFecha(QDate::currentDate()), static_cast<int>(IdUsuarioActual)});
        creado = true;
    });
    return creado;
}

namespace {

// Copies patients' histories into this workstation's scratch rows, the inserts in
// batches; Termina() writes the last of them.
class CopiaHistorial {
  public:
    // The column order here must match the order of the values that Copia passes to Agrega.
    CopiaHistorial()
        : db_(Conexion()),
          insercion_(QStringLiteral("nInfoPaciente"),
                     {QStringLiteral("IdRegistro"), QStringLiteral("Fecha"), QStringLiteral("Tabla"),
                      QStringLiteral("Observaciones"), QStringLiteral("IdPadron"), QStringLiteral("Evento"),
                      QStringLiteral("IP")}) {}

    void Copia(qint64 id) {
        QSqlQuery historial(db_);
        historial.setForwardOnly(true);
        if (!historial.exec(ArmaHistorial(id))) throw ErrorDeBase(historial.lastError(), db_);
        while (historial.next()) {
            // Columns are read by position, so this depends on ArmaHistorial's order: 0 the date,
            // 1 the table code, 2 the record id, 3 the remarks. A Null date stays Null instead of
            // being formatted.
            const QString tabla = NoNulo(historial.value(1).toString());
            const QVariant fecha = historial.value(0);
            insercion_.Agrega(
                {historial.value(2), fecha.isNull() ? QVariant() : QVariant(FormatoFecha(fecha)), tabla,
                 NoNulo(historial.value(3).toString()), id, NoNulo(TraeNombreTabla(tabla)), IpLocal});
        }
    }
    void Termina() { insercion_.Termina(); }

  private:
    QSqlDatabase db_;
    InsercionLotes insercion_;
};

void BorraInfoEstacion() {
    // Limited to this workstation's rows, so a report being prepared on another one keeps its
    // data.
    Ejecuta(QStringLiteral("DELETE FROM nInfoPaciente WHERE IP = ?"), {IpLocal});
}

} // namespace

void LlenaInfoPaciente(qint64 id) {
    BorraInfoEstacion();
    CopiaHistorial copia;
    copia.Copia(id);
    copia.Termina();
}

void LlenaInfoPacientes() {
    QVector<qint64> pacientes;
    {
        // The numbers are collected first and the query ends with this block, so no read of Padron
        // is still open while the copy writes.
        QSqlQuery q(Conexion());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT IdPadron FROM Padron")))
            throw ErrorDeBase(q.lastError(), Conexion());
        while (q.next())
            pacientes.append(q.value(0).toLongLong());
    }
    // Thousands of inserts: one commit, and no half-made copy left behind by a failure.
    Transaccion t;
    BorraInfoEstacion();
    CopiaHistorial copia;
    for (const qint64 id : pacientes)
        copia.Copia(id);
    copia.Termina();
    t.Confirma();
}

} // namespace Padron
