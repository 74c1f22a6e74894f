/*
 * Keeps the appointment book's rules and database access: how weekdays and slots are numbered, how
 * a professional's day is read and how bookings are saved. The schedule and booking queries return
 * open result sets, and LeeBloques and LeeReservas copy such sets into plain records by column
 * name. The existence checks look only at whether a row came back. InsertaTurno leaves the
 * decision on a clash to the unique index and calls HoraOcupada only after a refusal, to tell a
 * taken time from a taken key. The only state that changes between calls is the action set by
 * EstableceAntesDeInsertar.
 */
#include "appointments/turnos.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <cmath>

using namespace ModZelt;

namespace Turnos {

// The remainder turns Sunday's 7 into 0 before 1 is added: Sunday gives 1, Wednesday (3) gives 4.
// An invalid date has weekday 0 in Qt and so gives 1 as well.
int NroDia(const QDate& dia) {
    return dia.dayOfWeek() % 7 + 1; // Qt counts from Monday = 1 to Sunday = 7
}

QString NombreDia(int numero) {
    static const char* const nombres[] = {"Domingo", "Lunes",   "Martes", "Miércoles",
                                          "Jueves",  "Viernes", "Sábado"};
    // Must come before the lookup, since numero - 1 indexes the seven names directly.
    if (numero < 1 || numero > 7) return {};
    return QString::fromUtf8(nombres[numero - 1]);
}

std::int16_t NroTurno(const QString& hora) {
    const std::optional<double> h = PasaHoraDecimal(hora);
    // A time that cannot be read gives 0, the same number as the times up to 00:30.
    if (!h) return 0;
    // Whole hundredths first, as the two-decimal text holds them, so the half test is exact.
    const long long centesimos = std::llround(*h * 100.0);
    long long entero = centesimos / 100;
    const long long resto = centesimos % 100;
    // 11:30 is 1150 hundredths: 11 with 50 left over, and 11 is odd, so it becomes 12. 10:31 is
    // 1052: 52 is over the half, so it becomes 11 whatever the parity.
    if (resto > 50 || (resto == 50 && entero % 2 != 0)) ++entero;
    return static_cast<std::int16_t>(entero);
}

QString FormatoHora(const QVariant& hora) {
    const QString texto = hora.toString().trimmed();
    // Hours and minutes may have one digit, and seconds are accepted but dropped: "9:5" and
    // "09:05:30" both give "09:05".
    static const QRegularExpression reloj(QStringLiteral("^([0-9]{1,2}):([0-9]{1,2})(?::[0-9]{1,2})?$"));
    const auto m = reloj.match(texto);
    if (!m.hasMatch()) return hora.toString();
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt());
    // The pattern lets through texts such as "25:10"; QTime rejects them and the stored text comes
    // back, untrimmed.
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : hora.toString();
}

namespace {

// The reader of one column of a set: by its index, read once; nothing when the query did not
// read it.
class Columna {
  public:
    Columna(const Recordset& rs, const char* nombre) : rs_(rs), i_(rs.IndiceCampo(QLatin1String(nombre))) {}
    QVariant operator()() const { return i_ < 0 ? QVariant() : rs_.Valor(i_); }

  private:
    // Held by reference, so each call reads whatever row the set is on at that moment. The set
    // must outlive the reader.
    const Recordset& rs_;
    int i_;
};

} // namespace

QVector<Bloque> LeeBloques(Recordset& rs) {
    const Columna inicio(rs, "HoraInicio"), fin(rs, "HoraFin"), duracion(rs, "Duracion"),
        sobreturnos(rs, "Sobreturnos");
    QVector<Bloque> r;
    // Starts at the set's current row and leaves it at the end, so a caller that wants the rows
    // again must move it back. The values are listed in the order of Bloque's fields.
    for (; !rs.Eof(); rs.MoveNext())
        r.append({inicio(), fin(), duracion(), sobreturnos()});
    return r;
}

QVector<Reserva> LeeReservas(Recordset& rs) {
    const Columna nroTurno(rs, "NroTurno"), hora(rs, "Hora"), idPadron(rs, "IdPadron"),
        asistio(rs, "Asistio"), tipoTurno(rs, "TipoTurno"), observaciones1(rs, "Observaciones1"),
        idRegistro(rs, "IdRegistro"), obraSocial(rs, "ObraSocial"), apellido(rs, "Apellido"),
        telefono(rs, "Telefono"), nacimiento(rs, "Fecha_Nacimiento"), nroDia(rs, "NroDia"),
        fecha(rs, "Fecha");
    QVector<Reserva> r;
    // Only a capacity: fewer rows are appended when the set is not on its first row.
    r.reserve(rs.RecordCount());
    for (; !rs.Eof(); rs.MoveNext()) {
        Reserva t;
        t.nroTurno = nroTurno();
        t.hora = hora();
        t.idPadron = idPadron();
        t.asistio = asistio();
        t.tipoTurno = tipoTurno();
        t.observaciones1 = observaciones1();
        t.idRegistro = idRegistro();
        t.obraSocial = obraSocial();
        t.apellido = apellido();
        t.telefono = telefono();
        t.fechaNacimiento = nacimiento();
        // TurnosDia does not select NroDia or Fecha, so for its rows these two stay invalid.
        t.nroDia = nroDia();
        t.fecha = fecha();
        r.append(t);
    }
    return r;
}

QString ConsultaProfesionales() {
    QString sql = QStringLiteral("SELECT IdUsuario, Nombre, NombreUsuario FROM nUsuarios "
                                 "WHERE Categoria = 'Profesionales'");
    // Has to be added before the ORDER BY, while the text still ends in its WHERE clause. The
    // leading space keeps the words apart.
    if (CodigoEdicion != 3) sql += QStringLiteral(" AND IdUsuario <> 0");
    return sql + QStringLiteral(" ORDER BY NombreUsuario");
}

QString ConsultaTodosProfesionales() {
    return QStringLiteral("SELECT IdUsuario, Nombre, NombreUsuario FROM nUsuarios "
                          "WHERE Categoria = 'Profesionales' ORDER BY NombreUsuario");
}

RsPtr BloquesProfesional(qlonglong profesional) {
    return AbreRecordset(QStringLiteral("SELECT Dia, HoraInicio, HoraFin, Consultorio, Numero, Duracion, "
                                        "Sobreturnos, Periodicidad FROM nHorarios WHERE IdProfesional = ? "
                                        "ORDER BY Numero, HoraInicio"),
                         {profesional});
}

// Matches the weekday by Numero, so nroDia must come from NroDia's numbering; ExisteBloque matches
// by the name in Dia instead.
RsPtr BloquesDia(qlonglong profesional, int nroDia) {
    return AbreRecordset(QStringLiteral("SELECT Dia, HoraInicio, HoraFin, Consultorio, Numero, Duracion, "
                                        "Sobreturnos FROM nHorarios WHERE IdProfesional = ? AND Numero = ? "
                                        "ORDER BY HoraInicio"),
                         {profesional, nroDia});
}

// ObraSocial is the name kept in the booking, not the insurer the patient's row points to now. The
// values are bound in the order of the marks, the day before the professional.
RsPtr TurnosDia(qlonglong profesional, const QDate& dia) {
    return AbreRecordset(
        QStringLiteral("SELECT t.NroTurno, t.Hora, t.IdPadron, t.Asistio, t.TipoTurno, t.Observaciones1, "
                       "t.IdRegistro, t.ObraSocial, p.Apellido, p.Nombre, p.Telefono, p.Fecha_Nacimiento "
                       "FROM nTurnos t INNER JOIN Padron p ON t.IdPadron = p.IdPadron "
                       "WHERE t.Fecha = ? AND t.IdProfesional = ? ORDER BY t.Hora"),
        {FormatoFecha(dia), profesional});
}

std::optional<QString> MotivoAusencia(qlonglong profesional, const QDate& dia) {
    const QString d = FormatoFecha(dia);
    // The day is bound twice, once against each end, and both ends count as absent. When absences
    // overlap, the lowest IdRegistro decides.
    auto rs = AbreRecordset(QStringLiteral("SELECT Motivo FROM Vacaciones WHERE Desde <= ? AND Hasta >= ? "
                                           "AND IdProfesional = ? ORDER BY IdRegistro"),
                            {d, d, profesional});
    if (rs->RecordCount() == 0) return std::nullopt;
    rs->MoveFirst();
    return rs->Texto(QStringLiteral("Motivo"));
}

std::optional<QString> Feriado(const QDate& dia) {
    auto rs =
        AbreRecordset(QStringLiteral("SELECT Descripcion FROM Feriados WHERE Dia = ? ORDER BY IdRegistro"),
                      {FormatoFecha(dia)});
    // No value means the day is no holiday.
    if (rs->RecordCount() == 0) return std::nullopt;
    rs->MoveFirst();
    return rs->Texto(QStringLiteral("Descripcion"));
}

bool HayTurnosDia(const QDate& dia) {
    // The query selects the constant 1, so the value is valid exactly when a row exists; the limit
    // lets the search stop at the first one.
    return ValorUnico(SqlLimite(QStringLiteral("SELECT 1 FROM nTurnos WHERE Fecha = ?"), 1),
                      {FormatoFecha(dia)})
        .isValid();
}

bool HayTurnosPeriodo(qlonglong profesional, const QDate& desde, const QDate& hasta) {
    return ValorUnico(SqlLimite(QStringLiteral("SELECT 1 FROM nTurnos WHERE Fecha BETWEEN ? AND ? "
                                               "AND IdProfesional = ?"),
                                1),
                      {FormatoFecha(desde), FormatoFecha(hasta), profesional})
        .isValid();
}

bool ExisteBloque(qlonglong profesional, const QString& dia, const QString& inicio, const QString& fin) {
    // Compares both ends for equality, not for overlap: a stored block from 08:00 to 12:00 is not
    // found when asking for 08:00 to 11:00.
    return ValorUnico(SqlLimite(QStringLiteral("SELECT 1 FROM nHorarios WHERE IdProfesional = ? AND Dia = ? "
                                               "AND HoraInicio = ? AND HoraFin = ?"),
                                1),
                      {profesional, dia, inicio, fin})
        .isValid();
}

RsPtr Recordatorios(const QDate& dia) {
    ConsultaPorPartes c;
    c.columnas = QStringLiteral("Descripcion");
    c.origen = QStringLiteral("nRecordatorio");
    const QString literal = FechaSQL(dia);
    // A day without a literal would leave the comparison unfinished and the SQL invalid; "1 = 0"
    // keeps it valid and returns no rows.
    c.condicion = literal.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("Fecha = ") + literal;
    c.orden = QStringLiteral("Id"); // the day's index holds the key after the day
    auto rs = std::make_shared<Recordset>();
    rs->AbrePorPartes(c);
    return rs;
}

QString RecordatorioNumerado(int numero, const QString& texto) {
    // Made in one piece: the number's digits, "- " and the text.
    char16_t cifras[12];
    // The digits come out last first: 12 is stored as '2', '1'. Twelve places are enough for the
    // ten digits of a 32-bit int. Zero or a negative number gives no digits, so the text starts
    // with "- ".
    int n = 0;
    for (int k = numero; k > 0; k /= 10)
        cifras[n++] = char16_t(u'0' + k % 10);
    QString e;
    e.reserve(n + 2 + texto.size());
    // Taken from the end of the buffer, which restores the reading order.
    while (n > 0)
        e += QChar(cifras[--n]);
    e += QStringLiteral("- ");
    e += texto;
    return e;
}

std::optional<QString> HoraOcupada(qlonglong profesional, const QDate& dia, const QString& hora) {
    // The time is compared as given, so it must be written the way bookings store it.
    const QVariant v = ValorUnico(
        QStringLiteral("SELECT Hora FROM nTurnos WHERE Fecha = ? AND IdProfesional = ? AND Hora = ?"),
        {FormatoFecha(dia), profesional, hora});
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

QString ObraSocialPaciente(qint64 paciente) {
    const QVariant v =
        ValorUnico(QStringLiteral("SELECT ObraSocial.Descripcion FROM Padron INNER JOIN ObraSocial "
                                  "ON Padron.IdObra = ObraSocial.IdObra WHERE Padron.IdPadron = ?"),
                   {paciente});
    // An invalid value means the join found no row. A row whose Descripcion is Null is not an
    // error and gives an empty text below.
    if (!v.isValid()) throw ErrorTavelo(QStringLiteral("No se encuentra la Obra Social del paciente."), 3021);
    return v.isNull() ? QString() : v.toString();
}

void GrabaDetalleTurno(const DetalleTurno& d) {
    Transaccion t;
    Ejecuta(QStringLiteral("UPDATE nTurnos SET Observaciones1 = ?, ObraSocial = ? WHERE IdRegistro = ?"),
            {d.observaciones1, d.obraSocial, d.idTurno});
    Ejecuta(
        QStringLiteral("UPDATE Padron SET Fecha_Nacimiento = ?, Telefono = ?, IdObra = ? WHERE IdPadron = ?"),
        {d.nacimiento.isValid() ? QVariant(FormatoFecha(d.nacimiento)) : QVariant(), d.telefono, d.idObra,
         d.paciente});
    // Has to follow both updates: an exception from either one skips it, and the transaction is
    // left unconfirmed.
    t.Confirma();
}

namespace {
// Returns a reference to the single stored action, so the setter can replace it and InsertaTurno
// can run it.
std::function<void()>& AntesDeInsertar() {
    static std::function<void()> accion;
    return accion;
}
} // namespace

void EstableceAntesDeInsertar(std::function<void()> accion) {
    AntesDeInsertar() = std::move(accion);
}

TurnoGrabado InsertaTurno(const NuevoTurno& t) {
    TurnoGrabado r;
    // Outside the try block, so an error raised by the action goes straight to the caller.
    if (AntesDeInsertar()) AntesDeInsertar()();
    try {
        ReintentaClaveNueva([&](int intento) {
            // Refused again: either the number or the time was taken; only the number is taken again.
            if (intento > 0)
                if (auto hora = HoraOcupada(t.profesional, t.fecha, t.hora)) {
                    // The refused attempt left its key in r.id although no row holds it, so it is
                    // cleared.
                    r.id = 0;
                    r.ocupada = hora;
                    return;
                }
            // Asked for again on each attempt, because the key from the refused one may now belong
            // to another booking.
            r.id = TraeProximoId(QStringLiteral("nTurnos"), QStringLiteral("IdRegistro"));
            // The time fills both Hora and Horario, and the weekday is derived from the date so
            // the two cannot disagree. The note is stored alone in Observaciones1 and after the
            // professional's name in Observaciones.
            Ejecuta(QStringLiteral(
                        "INSERT INTO nTurnos (IdRegistro, Hora, Horario, NroTurno, Fecha, IdProfesional, "
                        "IdPadron, Asistio, IdUsuario, TipoTurno, ObraSocial, NroDia, Observaciones, "
                        "Observaciones1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {r.id, t.hora, t.hora, t.nroTurno, FormatoFecha(t.fecha), t.profesional, t.paciente,
                     QStringLiteral("NO"), t.usuario, t.tipo, t.obraSocial, NroDia(t.fecha),
                     QStringLiteral("Profesional: ") + t.nombreProfesional + QStringLiteral(". ") + t.nota,
                     t.nota});
        });
    } catch (const ErrorTavelo& e) {
        // Read after the roll-back: a refused key that is not the time's holder is reported.
        if (e.Numero() == ErrorTavelo::ClaveDuplicada)
            if (auto hora = HoraOcupada(t.profesional, t.fecha, t.hora)) {
                // The same answer as inside the attempts, for a refusal that came out of them as
                // an error.
                r.id = 0;
                r.ocupada = hora;
                return r;
            }
        // Rethrows the original error, with its number and text, for the caller to report.
        throw;
    }
    // Reached with a stored booking or with a time found taken on a retry; ocupada tells the two
    // apart.
    return r;
}

} // namespace Turnos
