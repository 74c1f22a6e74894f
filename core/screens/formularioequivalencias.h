#pragma once
#include "core/screens/formulariolineas.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

class QLabel;

// What a line household-measure editor states: its window, the columns of its grid, the
// query of its lines and the plan of its save. The grid's columns 0 (the food's number),
// 1 (its name) and 3 (the household text, the one the user edits) are the same in every
// member.
struct DefinicionEquivalencias {
    QString nombre; // the window's object name: the screen's name and its rights' Origen
    QString titulo = QStringLiteral(" Editar Equivalencias");
    int ancho = 7935, alto = 7695; // twips of the client area
    QColor fondo;                  // invalid: the system's
    // The grid: its format string and each column's width (twips) and alignment.
    QString formato;
    QVector<int> anchos;
    QVector<Qt::Alignment> alineaciones;
    // The lines: the query, the record number bound to '?', and the result column each
    // grid column shows (empty: none). Numbers show in the workstation's plain form, a Null
    // as the empty text.
    QString consulta;
    QStringList columnas;
    // A row is this many twips high for each line its food's name wraps into in the
    // measuring box (Arial 9) of the given width.
    int altoLinea = 255;
    int anchoMedida = 3950;
    // The save: for each row whose cell in 'columnaGraba' is not empty, one UPDATE of
    // 'tabla' that sets Equivalencia to the row's text where 'campoRegistro' is the record
    // and each key column equals the number in its grid column (an empty cell: Null).
    QString tabla;
    QString campoRegistro = QStringLiteral("IdRegistro");
    struct Clave {
        QString campo;
        int columna = 0;
    };
    QVector<Clave> claves;
    int columnaGraba = 2;
    // "&Aceptar" follows the window's Guardar right, read once at the load.
    bool permisoAlCargar = false;
    // A double click on a row without a food still opens the picker (for food "0").
    bool pickerSinAlimento = false;
    // A save hides the in-cell editor.
    bool ocultaAlGrabar = true;
    // What scrolling the grid does to the open in-cell editor.
    EditorCelda::Desplazamiento desplazamiento = EditorCelda::Desplazamiento::Oculta;
};

// The line household-measure editors: the lines of one saved record in a grid whose
// household texts the user types in place or takes from the household-measure picker
// (the dialog "frmAliyEqui", opened modally by name), all stored at once by "&Aceptar".
//
// The record's number comes in CodigoElegido. Each activation of the window loads that
// record's lines afresh, except the one that follows the picker (VuelveDeEquivalencia), so
// coming back from another window drops unsaved texts while a picked text stays. A member
// states its definition; it overrides a step only where no field can say it.
class FormularioEquivalencias : public FormularioLineas {
    Q_OBJECT
  public:
    static constexpr int ColAlimento = 0, ColNombre = 1, ColEquivalencia = 3;

    explicit FormularioEquivalencias(DefinicionEquivalencias definicion, QWidget* parent = nullptr);

    const DefinicionEquivalencias& Definicion() const { return def_; }

    // Fills the grid with the lines of the record in txtCodigo.
    void CargaLineas();
    // Stores the text of every row the plan writes; runs inside the save's transaction and
    // leaves errors to it.
    virtual void GrabaRegistro();

    void Form_Activate();
    void Flex_DblClick();
    void cmdAceptar_Click();

    QLabel* Label1 = nullptr;

  private:
    // The grid's empty layout: format, widths, alignments and one empty row.
    void FormaGrilla();

    DefinicionEquivalencias def_;
};
