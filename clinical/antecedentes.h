#pragma once
#include <QDate>
#include <QString>
#include <QVector>
#include <optional>

// One patient's background conditions as the clinical history edits them, free of any
// window: the ticked pathologies (each with the group it was ticked in), one free text per
// "Descripción" row of the catalogue, and the group whose checklist is open. It is read
// once when the screen loads, changed by the clicks and the text box, and written back as
// a whole by Graba; saving does not read it again.
class EstadoAntecedentes {
  public:
    // One ticked pathology. Either number may be missing in rows stored by hand.
    struct Par {
        std::optional<qint64> patologia;
        std::optional<qint64> grupo;
        bool operator==(const Par&) const = default;
    };
    // The free text of one group, kept against the Id of the group's "Descripción" row.
    struct Ranura {
        std::optional<qint64> numero;
        std::optional<qint64> grupo;
        QString texto;
        bool operator==(const Ranura&) const = default;
    };

    // Reads the patient's header number, ticks and texts, and one slot per "Descripción"
    // row (every group, active or not). Replaces the whole state; the opened group is
    // none again.
    void Lee(qint64 paciente);

    // The header's IdRegistro read by Lee, 0 when the patient had no background.
    qint64 Cabecera() const { return cabecera_; }
    const QVector<Par>& Seleccion() const { return seleccion_; }
    const QVector<Ranura>& Ranuras() const { return ranuras_; }

    // A group's checklist was opened; 'ranura' is the Id of its "Descripción" row. A group
    // without one leaves the slot opened before (typed text goes there).
    void AbreGrupo(qint64 grupo, std::optional<qint64> ranura);
    std::optional<qint64> GrupoAbierto() const { return grupo_; }
    std::optional<qint64> RanuraAbierta() const { return ranura_; }

    // Whether a pair names the pathology (the tick a checklist row shows).
    bool Marcada(qint64 patologia) const;
    // Ticking appends the pair (pathology, opened group); unticking removes the first pair
    // of the pathology only.
    void Marca(qint64 patologia);
    void Desmarca(qint64 patologia);
    // Whether a pathology above 0 was ticked in the group (its node is drawn bold).
    bool GrupoMarcado(qint64 grupo) const;

    // The opened slot's text; empty when no slot matches.
    QString TextoAbierto() const;
    // Stores the text box's text in the opened slot; before any group is opened there is
    // no slot and the text is not kept.
    void GuardaTexto(const QString& texto);

    // Writes the background in one transaction: creates the header at the first save (the
    // user and today's date), re-dates it at every later one, and replaces the detail rows
    // (pairs without a pathology are left out) and the texts (one row per slot, empty ones
    // included). An error rolls everything back and reaches the caller; the state is kept.
    void Graba(qint64 paciente, int usuario, const QDate& hoy = QDate::currentDate()) const;

  private:
    qint64 cabecera_ = 0;
    QVector<Par> seleccion_;
    QVector<Ranura> ranuras_;
    std::optional<qint64> grupo_;
    std::optional<qint64> ranura_;
};
