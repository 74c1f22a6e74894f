#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class FlexGrid;
class QLineEdit;

// The in-cell editor of an editable grid: a borderless box laid exactly over the grid's
// current cell when that cell may be edited, which writes its text back into the cell
// ("commits") when the user moves on, and walks the rows with Up, Down and Enter.
//
// The grid's screens differ in detail; each states its rules in Reglas:
//
//   EditorCelda::Reglas r;
//   r.columnas = {2};                     // the value column
//   r.filtro = ModZelt::SoloDecimales;    // keys typed into the box
//   r.vacio = QStringLiteral("0");        // an emptied value commits "0"
//   r.alConfirmar = [this](int, int, EditorCelda::Causa) { Calcula(); };
//   editor = new EditorCelda(FlexCom, r); // the box is editor->Caja(), named "txt"
//
// Shared behaviour: the box opens (Abre) on the grid's mouse press and on every change of
// its current cell (or only on a click, see Apertura) when the cell lies in an editable
// column of a row that takes an editor; it scrolls the cell into view first, so it never
// stands outside the grid, takes the cell's text, the focus and selects it all (also each
// time it regains the focus). Elsewhere the box hides. Leaving the cell and the box losing
// the focus to another control commit. Up, Down and Enter commit, move the current row
// (MovimientoComun unless Reglas::mueve says otherwise) and open the box again on the new
// row. While the grid's drawing is suspended (Redraw(false), a grid being filled) nothing
// opens or commits, and a change of the grid's rows or a clearing hides the box.
class EditorCelda : public QObject {
    Q_OBJECT
  public:
    // Why a text goes into its cell.
    enum class Causa {
        Arriba,     // Up
        Abajo,      // Down
        Enter,      // Enter
        SaleCelda,  // the grid's current cell left the editor's cell
        PierdeFoco, // the box lost the focus to another control of the window
        Desplaza,   // the grid scrolled (Desplazamiento::Confirma)
        FocoGrilla, // the grid itself took the focus (Reglas::confirmaAlEnfocarGrilla)
        Orden       // the screen asked for it (Confirma()), for instance before a save
    };
    // Which grid events open the box.
    enum class Apertura {
        AlSeleccionar, // a mouse press on the grid and every change of its current cell
        AlHacerClic    // only a click on the cell
    };
    // What scrolling the grid does to the open box.
    enum class Desplazamiento {
        Oculta,          // hides it and forgets the text
        OcultaYConserva, // hides it; leaving the cell afterwards still commits the text
        Confirma         // commits, then hides it
    };

    struct Reglas {
        QList<int> columnas; // the editable columns
        // A row takes an editor when this column's text is not empty; -1: every body row.
        int columnaLlena = 1;
        // Replaces the rule above when set: whether the row takes an editor.
        std::function<bool(int fila)> filaEditable;
        // Key filter of the typed keys (ModZelt::SoloDecimales, SoloNumeros); none when empty.
        std::function<void(int& KeyAscii)> filtro;
        // What a text blank after trimming becomes when it is committed ("0"); a null text
        // commits it as it is.
        QString vacio;
        // False: Up, Down and Enter commit the text unchanged, blank or not; the other
        // causes still apply 'vacio'.
        bool vacioConTeclas = true;
        Apertura apertura = Apertura::AlSeleccionar;
        Desplazamiento desplazamiento = Desplazamiento::Oculta;
        // The grid taking the focus while the box is shown commits and hides it.
        bool confirmaAlEnfocarGrilla = false;
        // The box loses the focus: it hides after its commit.
        bool ocultaAlPerderFoco = false;
        // The box takes the cell's text without its surrounding blanks.
        bool recortaAlAbrir = false;
        // Opens and commits only while this is true (a screen's edit mode); always when empty.
        std::function<bool()> habilitado;
        // The box is about to lose the focus to another control of the window: false keeps
        // the focus there (the hook shows its own message) and nothing is committed; the
        // hook may change the text first ("" -> "0").
        std::function<bool(QString& texto)> valida;
        // The check of every commit, after the 'vacio' rule: false refuses the text (the
        // hook shows its own message, as it sees fit for the cause). Nothing is written and
        // the box stays open over its cell with the text; a refused key does not move, a
        // refused move of the grid's current cell or of the focus into the grid returns to
        // the box, a refused scroll brings the cell back into view. At the loss of the
        // focus to another control a refused text just stays in the box, uncommitted.
        std::function<bool(const QString& texto, Causa causa)> acepta;
        // The row that Up, Down or Enter moves to from 'fila'; MovimientoComun when empty.
        std::function<int(int fila, Causa tecla)> mueve;
        // After a commit, with the cell written (for keys: after the box has moved on).
        std::function<void(int fila, int columna, Causa causa)> alConfirmar;
        // After the box has opened over a cell.
        std::function<void(int fila, int columna)> alAbrir;
        // Object name of the box.
        QString nombre = QStringLiteral("txt");
    };

    EditorCelda(FlexGrid* grilla, Reglas reglas);

    // The box (its font, alignment and colours are the screen's to set).
    QLineEdit* Caja() const { return caja_; }
    FlexGrid* Grilla() const { return grilla_; }
    // The cell the box stands over; -1 while it is closed.
    int Fila() const { return fila_; }
    int Columna() const { return columna_; }
    bool Abierto() const { return fila_ >= 0; }

    // Opens the box over the grid's current cell when it may be edited, else hides it. The
    // box already open over that cell keeps its text.
    void Abre();
    // Writes the box's text into its cell (with the 'vacio' rule) and runs alConfirmar;
    // false when the box is closed or its text is refused (Reglas::acepta). Errors reach
    // the caller.
    bool Confirma(Causa causa = Causa::Orden);
    // Hides the box without committing.
    void Oculta();
    // Whether the cell takes an editor by the rules.
    bool Editable(int fila, int columna) const;

    // The rows' shared walk: Up one row unless on the first body row; Down one row unless
    // on the last; Enter down one row, or on the last row up one when the grid has two or
    // more body rows, and stays with one. Hidden rows count as rows.
    static int MovimientoComun(const FlexGrid* grilla, int fila, Causa tecla);
    // The same walk over a grid of 'filas' rows whose first 'fijas' rows are fixed.
    static int MovimientoComun(int fila, Causa tecla, int filas, int fijas = 1);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool Activo() const;
    QString TextoAConfirmar(Causa causa) const;
    bool Acepta(const QString& texto, Causa causa) const;
    // The box over its cell, where the grid shows it now.
    void Coloca();
    // A refused text: the focus comes back to the box, and the grid to its cell.
    void Retiene();
    bool YaConfirmado(Causa causa) const;
    void PoneTexto(const QString& texto);
    void Esconde();
    void Tecla(Causa causa);
    void SaleCelda();
    void CambioCelda();
    void Desplazada();
    void PierdeFoco();
    // Runs an event's work; an error is shown (title "Error" on leaving a cell).
    template <class F> void Atrapa(F&& f, bool alSalir = false);

    FlexGrid* grilla_;
    Reglas reglas_;
    QLineEdit* caja_;
    int fila_ = -1, columna_ = -1;
    bool propio_ = false;      // the editor moves or scrolls the grid itself
    bool conservado_ = false;  // hidden by a scroll, its text still to commit
    bool confirmado_ = false;  // not edited since it was opened or committed
    bool escribiendo_ = false; // the editor sets the box's text itself
    bool rechazado_ = false;   // the validation kept the focus: the grid stays on the cell
};
