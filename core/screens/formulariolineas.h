#pragma once
#include "core/database/recordset.h"
#include "core/screens/editorcelda.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class FlexGrid;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The window of the line editors (household measures, comments): the lines of one stored
// record in a grid with an in-cell editor on the column the user edits, the record's number
// in the hidden box txtCodigo, the hidden multi-line box Text4 that measures how a text
// wraps, and "&Aceptar" and "&Salir" at the bottom right. A fixed window without a maximise
// button, centred on the screen.
class FormularioLineas : public QWidget {
    Q_OBJECT
  public:
    struct Ventana {
        QString nombre; // the window's object name: the screen's name and its rights' Origen
        QString titulo;
        int ancho = 7935, alto = 7695; // twips of the client area
        QColor fondo;                  // invalid: the system's
        int anchoMedida = 3950;        // twips of the measuring box (Arial 9)
        // "&Aceptar" follows the window's Guardar right, read once when it is built.
        bool permisoAlCargar = false;
    };

    FormularioLineas(const Ventana& ventana, EditorCelda::Reglas reglas, QWidget* parent = nullptr);

    void cmdSalir_Click();

    FlexGrid* Flex = nullptr;
    EditorCelda* editor = nullptr;
    QLineEdit* txt = nullptr;        // the in-cell editor's box
    QLineEdit* txtCodigo = nullptr;  // the record, hidden
    QPlainTextEdit* Text4 = nullptr; // measures the wrapped lines of a text, hidden
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdSalir = nullptr;

  protected:
    // The record in txtCodigo; none when it holds no whole number.
    std::optional<qint64> Registro() const;
    // The height in twips of a row that shows the text as Text4 wraps it.
    int AltoFila(const QString& texto, int twipsPorLinea) const;
    // Fills the body of the grid, laid out with its header and one row, with the rows of
    // 'rs': grid column c shows the result column columnas[c] (empty: none) as stored,
    // numbers in the workstation's plain form and a Null as the empty text, and each row is
    // as high as its text in grid column 'columnaAlto' wraps in Text4. An empty set leaves
    // the one empty row.
    void LlenaLineas(const RsPtr& rs, const QStringList& columnas, int columnaAlto, int twipsPorLinea);
    // The save: the text still in the editor's box goes into its cell, then 'graba' runs in
    // one transaction, rolled back on an error (which reaches the caller), and after the
    // commit "Operación realizada".
    void Guarda(const std::function<void()>& graba);
    // Where the buttons begin, in twips from the left, and the top of their row.
    int XBotones() const;
    int YBotones() const;
};
