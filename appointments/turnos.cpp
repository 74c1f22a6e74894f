#include "appointments/turnos.h"

#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"

#include <QRegularExpression>
#include <cmath>

using namespace ModZelt;

namespace Turnos {

int NroDia(const QDate& dia) {
    return dia.dayOfWeek() % 7 + 1; // Qt counts from Monday = 1 to Sunday = 7
}

QString NombreDia(int numero) {
    static const char* const nombres[] = {"Domingo", "Lunes",   "Martes", "Miércoles",
                                          "Jueves",  "Viernes", "Sábado"};
    if (numero < 1 || numero > 7) return {};
    return QString::fromUtf8(nombres[numero - 1]);
}

std::int16_t NroTurno(const QString& hora) {
    const std::optional<double> h = PasaHoraDecimal(hora);
    if (!h) return 0;
    // Whole hundredths first, as the two-decimal text holds them, so the half test is exact.
    const long long centesimos = std::llround(*h * 100.0);
    long long entero = centesimos / 100;
    const long long resto = centesimos % 100;
    if (resto > 50 || (resto == 50 && entero % 2 != 0)) ++entero;
    return static_cast<std::int16_t>(entero);
}

QString FormatoHora(const QVariant& hora) {
    const QString texto = hora.toString().trimmed();
    static const QRegularExpression reloj(QStringLiteral("^([0-9]{1,2}):([0-9]{1,2})(?::[0-9]{1,2})?$"));
    const auto m = reloj.match(texto);
    if (!m.hasMatch()) return hora.toString();
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt());
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : hora.toString();
}

QVector<Bloque> LeeBloques(Recordset& rs) {
    QVector<Bloque> r;
    for (; !rs.Eof(); rs.MoveNext())
        r.append({rs.Valor(QStringLiteral("HoraInicio")), rs.Valor(QStringLiteral("HoraFin")),
                  rs.Valor(QStringLiteral("Duracion"))});
    return r;
}

QVector<Reserva> LeeReservas(Recordset& rs) {
    QVector<Reserva> r;
    for (; !rs.Eof(); rs.MoveNext()) {
        Reserva t;
        t.nroTurno = rs.Valor(QStringLiteral("NroTurno"));
        t.hora = rs.Valor(QStringLiteral("Hora"));
        t.idPadron = rs.Valor(QStringLiteral("IdPadron"));
        t.asistio = rs.Valor(QStringLiteral("Asistio"));
        t.tipoTurno = rs.Valor(QStringLiteral("TipoTurno"));
        t.observaciones1 = rs.Valor(QStringLiteral("Observaciones1"));
        t.idRegistro = rs.Valor(QStringLiteral("IdRegistro"));
        t.obraSocial = rs.Valor(QStringLiteral("ObraSocial"));
        t.apellido = rs.Valor(QStringLiteral("Apellido"));
        t.telefono = rs.Valor(QStringLiteral("Telefono"));
        t.fechaNacimiento = rs.Valor(QStringLiteral("Fecha_Nacimiento"));
        r.append(t);
    }
    return r;
}

QString ConsultaProfesionales() {
    QString sql = QStringLiteral("SELECT IdUsuario, Nombre, NombreUsuario FROM nUsuarios "
                                 "WHERE Categoria = 'Profesionales'");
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

RsPtr BloquesDia(qlonglong profesional, int nroDia) {
    return AbreRecordset(QStringLiteral("SELECT Dia, HoraInicio, HoraFin, Consultorio, Numero, Duracion, "
                                        "Sobreturnos FROM nHorarios WHERE IdProfesional = ? AND Numero = ? "
                                        "ORDER BY HoraInicio"),
                         {profesional, nroDia});
}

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
    if (rs->RecordCount() == 0) return std::nullopt;
    rs->MoveFirst();
    return rs->Texto(QStringLiteral("Descripcion"));
}

bool HayTurnosDia(const QDate& dia) {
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
    return ValorUnico(SqlLimite(QStringLiteral("SELECT 1 FROM nHorarios WHERE IdProfesional = ? AND Dia = ? "
                                               "AND HoraInicio = ? AND HoraFin = ?"),
                                1),
                      {profesional, dia, inicio, fin})
        .isValid();
}

RsPtr Recordatorios(const QDate& dia) {
    return AbreRecordset(QStringLiteral("SELECT * FROM nRecordatorio WHERE Fecha = ? ORDER BY Id"),
                         {FormatoFecha(dia)});
}

} // namespace Turnos
