#pragma once
#include <QMap>
#include <QString>

#include <array>

// The stored weekly menus without a window: the working copy of a menu's day texts, its
// rows read and written, the delete, and the queries of the list, the print and the two
// lookups.
namespace Mosaico {

constexpr int DiasSemana = 7;
// The texts of one intake, day 1 to day 7 (index 0 to 6).
using Dias = std::array<QString, DiasSemana>;

// The day texts of the menu being shown or edited: at most one entry per intake id, kept
// for intakes no longer in the catalogue too (not shown, saved again).
class Copia {
  public:
    bool Vacia() const { return dias_.isEmpty(); }
    void Limpia() { dias_.clear(); }
    bool Tiene(qint64 ingesta) const { return dias_.contains(ingesta); }
    // The intake's texts; empty texts when it has no entry.
    Dias DeIngesta(qint64 ingesta) const { return dias_.value(ingesta); }
    // Day 1 to 7 of the intake takes the text; the entry is created with empty texts.
    void Pone(qint64 ingesta, int dia, const QString& texto);
    // Each intake of 'otra' takes its texts; the entries 'otra' lacks keep theirs.
    void Toma(const Copia& otra);
    // Whether some entry names an intake (an id above 0).
    bool HayIngesta() const;
    const QMap<qint64, Dias>& Entradas() const { return dias_; }
    void PoneDias(qint64 ingesta, const Dias& dias) { dias_.insert(ingesta, dias); }

  private:
    QMap<qint64, Dias> dias_;
};

// A day text with a recipe's name appended: "- " and the name right after the text.
QString AgregaReceta(const QString& texto, const QString& receta);

// The stored rows of a menu (Null texts read as empty ones); none for 0.
Copia DiasGuardados(qint64 idRegistro);
// Replaces the menu's rows by one row per entry with an intake above 0, the texts exactly
// as they stand (an empty one as '', not Null). Runs inside the caller's transaction;
// errors reach the caller.
void GrabaDias(qint64 idRegistro, const Copia& copia);
// Whether a menu with that number is stored.
bool Existe(qint64 idRegistro);
// Deletes the menu's rows and header in one transaction.
void Borra(qint64 idRegistro);

// The patient's menus (IdPadron bound to '?'), newest first.
QString ConsultaLista();
// The print of one menu (its number bound to '?'): one row per stored row whose intake,
// patient and saving user exist, by intake number.
QString ConsultaInforme();
// The recipe lookup's list: every recipe whose group exists, as Nombre, Grupo and Codigo.
QString ConsultaRecetas();
// The copy lookup's list: every patient's menus, as Nombre (the surname), Fecha,
// Observaciones and IdRegistro, by surname and date.
QString ConsultaMosaicos();

} // namespace Mosaico
