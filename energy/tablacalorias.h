#pragma once
#include "energy/lineasdieta.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

// The stored composition tables without a window: their numbers, the save of a table's
// lines and nutrient totals, what a load or a copy reads back, the delete, the upkeep of
// the recommended-intake bands and the queries of the lookup and the two reports.
namespace TablaCalorias {

// The number "&Nuevo" proposes: above the largest table number and above every number a
// daily distribution (IdTablaCalorias) or a replacement list (IdRegistro) names, so a new
// table never meets the rows a deleted table left behind.
std::int32_t ProximoRegistro();
// Whether a new table may not take the number: a table has it, or a distribution or a
// replacement list names it.
bool NumeroOcupado(qint64 idRegistro);

// The save, load and delete of a table's lines and totals (energy/lineasdieta.h) over
// nTablaCaloriasDetalles and nTablaCaloriasComponentes.
const LineasDieta::Tablas& Destino();
using LineaGrilla = LineasDieta::LineaGrilla;
using TotalGrilla = LineasDieta::TotalGrilla;
using LineaGuardada = LineasDieta::LineaGuardada;
void GrabaLineas(qint64 idRegistro, const QVector<LineaGrilla>& lineas);
void GrabaTotales(qint64 idRegistro, const QVector<TotalGrilla>& totales);
QVector<LineaGuardada> Lineas(qint64 idRegistro);
QVector<QPair<QString, double>> Totales(qint64 idRegistro);
QVector<QPair<QString, QString>> Equivalencias(qint64 idRegistro);

// Deletes the table's lines, totals and header in one transaction.
void Borra(qint64 idRegistro);

// Rewrites the recommended-intake bands that start at 150 to the band 70 to 110.
void ActualizaBandas();

// The lookup of other patients' tables: surname as Nombre, date, remark and IdRegistro,
// by surname and date; the patient's own tables (when 'paciente' holds a number) are
// left out, and so are tables without a patient row.
QString ConsultaOtrasTablas(const QString& paciente);

// The reports of a table: the food list (its number bound to '?'), and the calculation
// detail and its nutrient totals (the number written in). The table's own print lists the
// foods in line order; the diet folder lists them by food.
enum class OrdenLista { PorLinea, PorAlimento };
QString ConsultaLista(OrdenLista orden = OrdenLista::PorLinea);
QString ConsultaDetalle(qint64 idRegistro);
QString ConsultaTotales(qint64 idRegistro);

} // namespace TablaCalorias
