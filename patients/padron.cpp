#include "patients/padron.h"

#include "core/base/error.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/historial.h"
#include "core/database/numeros.h"

#include <limits>

using namespace ModZelt;

namespace Padron {

const QString ConsultaTiposDoc = QStringLiteral("SELECT Descripcion FROM Tipo_Doc WHERE IdTipo <> 0");
const QString ConsultaLocalidades =
    QStringLiteral("SELECT * FROM Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion");
const QString ConsultaObras =
    QStringLiteral("SELECT IdObra, Descripcion FROM ObraSocial ORDER BY Descripcion");

namespace {
// A text that a scratch row stores: empty, never Null.
QString NoNulo(const QString& t) {
    return t.isNull() ? QString(QLatin1String("")) : t;
}
} // namespace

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
    Ejecuta(QStringLiteral("DELETE FROM Padron WHERE IdPadron = ?"), {id});
}

const QVector<Requerida>& Requeridas() {
    static const QVector<Requerida> r{{0, QStringLiteral("Nº Documento")},
                                      {1, QStringLiteral("Tipo Doc.")},
                                      {2, QStringLiteral("Apellido y Nombre")},
                                      {6, QStringLiteral("Sexo")},
                                      {4, QStringLiteral("F. Nacimiento")}};
    return r;
}

int FaltaRequerida(const std::function<QString(int)>& caja) {
    const QVector<Requerida>& r = Requeridas();
    for (int i = 0; i < r.size(); ++i)
        if (caja(r[i].caja).trimmed().isEmpty()) return i;
    return -1;
}

bool FechaNacimientoValida(const QDate& fecha, const QDate& hoy) {
    return fecha.isValid() && fecha <= hoy;
}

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

void RenumeraPaciente(qint64 anterior, qint64 nuevo) {
    for (const QString& t : TablasPaciente())
        Ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET IdPadron = ? WHERE IdPadron = ?"),
                {nuevo, anterior});
}

bool CreaHabitos(qint64 id) {
    if (ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHabitos WHERE IdPadron = ?"), {id}).toLongLong() > 0)
        return false;
    Ejecuta(
        QStringLiteral("INSERT INTO nHabitos (IdRegistro, IdPadron, Fecha, IdUsuario) VALUES (?, ?, ?, ?)"),
        {TraeProximoId(QStringLiteral("nHabitos"), QStringLiteral("IdRegistro")), id,
         FormatoFecha(QDate::currentDate()), static_cast<int>(IdUsuarioActual)});
    return true;
}

void LlenaInfoPaciente(qint64 id) {
    const RsPtr rs = AbreRecordset(ArmaHistorial(id));
    Ejecuta(QStringLiteral("DELETE FROM nInfoPaciente WHERE IP = ?"), {IpLocal});
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QString tabla = NoNulo(rs->Texto(QStringLiteral("Tabla")));
        const QVariant fecha = rs->Valor(QStringLiteral("Fecha"));
        Ejecuta(
            QStringLiteral("INSERT INTO nInfoPaciente (IdRegistro, Fecha, Tabla, Observaciones, IdPadron, "
                           "Evento, IP) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {rs->Valor(QStringLiteral("IdRegistro")),
             fecha.isNull() ? QVariant() : QVariant(FormatoFecha(fecha)), tabla,
             NoNulo(rs->Texto(QStringLiteral("Observaciones"))), id, NoNulo(TraeNombreTabla(tabla)),
             IpLocal});
    }
}

} // namespace Padron
