#pragma once
#include "core/database/recordset.h"

#include <QString>
#include <QVector>
#include <array>

// The diet folder: the cover and the reports of the patient's diet records, in their fixed
// order. Each report part is one entry: the list of the patient's records to choose from,
// the statement of the chosen record and the template that prints it.
namespace Carpeta {

// What a part's statement selects by.
enum class Clave {
    Registro, // the record chosen in its list (0 when none is)
    Paciente  // the patient's document number of the header
};

struct Parte {
    int tilde = 0; // its tick box, 1 to 6
    // The patient's records, IdRegistro and Fecha (and Observaciones when the entry
    // shows it), the patient's number bound to '?'. Empty: the part has no list.
    QString consultaLista;
    bool conObservaciones = false;
    QString plantilla;
    QString titulo;   // window caption and TituloInforme
    QString consulta; // the key bound to '?'
    Clave clave = Clave::Registro;
};

// The captions of the seven tick boxes, cover first.
const std::array<QString, 7>& Leyendas();
// The report parts this build holds, in printing order.
const QVector<Parte>& Partes();
// The part of a tick box; null for the cover and for a part this build does not hold.
const Parte* ParteDe(int tilde);

// A record's entry in its list: its date (dd/mm/yyyy), then a blank and the observations
// when the entry shows them (a Null leaves the date and the blank).
QString EntradaLista(const Recordset& fila, bool conObservaciones);

// The cover's professionals (IdUsuario, Nombre: users of level 1) and the chosen one's
// name (IdUsuario bound to '?').
QString ConsultaProfesionales();
QString ConsultaCaratula();

} // namespace Carpeta
