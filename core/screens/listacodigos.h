#pragma once
#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class Recordset;

// A pick list over a query: each entry shows one column of a row and carries another, its
// key. The entry is the one whose text equals the text shown exactly (letter case and
// blanks count); an emptied text means none. Typed texts that equal no entry are refused
// when the focus leaves the list ("Ingrese un valor de la lista"), and dropping the list
// down reads the query again, keeping the text and the entry shown.
//
//   auto* cboLocalidad = new ListaCodigos(QStringLiteral("cboLocalidad"), Frame1);
//   cboLocalidad->Consulta(QStringLiteral("SELECT IdLocalidad, Descripcion FROM Localidades "
//                                         "WHERE IdLocalidad <> 0 ORDER BY Descripcion"),
//                          QStringLiteral("Descripcion"), QStringLiteral("IdLocalidad"));
//   cboLocalidad->Lee();                      // at the screen's load
//   cboLocalidad->Muestra(rs->Texto("IdLocalidad"), rs->Texto("Localidad")); // a stored row
//   ...
//   if (!cboLocalidad->Valida()) return false; // at the save
//   const QString id = cboLocalidad->Clave();  // "" for none
//
// A list that is not editable (setEditable(false)) is only picked: its entry is the
// current one. Fixed entries (Entradas) serve lists no table holds; their text is the key.
class ListaCodigos : public QComboBox {
    Q_OBJECT
  public:
    // The text an entry shows, made from its row (several columns, or a value written in
    // the workstation's form).
    using TextoFila = std::function<QString(const Recordset& fila)>;

    explicit ListaCodigos(QWidget* parent = nullptr);
    // An editable list with its object name.
    ListaCodigos(const QString& nombre, QWidget* parent);

    // The query (its '?' bound to the values), the column shown and the key column; an
    // empty key column makes the shown text the key. Read by Lee().
    void Consulta(const QString& sql, const QString& columnaTexto, const QString& columnaClave = QString(),
                  const QVariantList& valores = {});
    // The same with each entry's text made from its row.
    void Consulta(const QString& sql, TextoFila texto, const QString& columnaClave,
                  const QVariantList& valores = {});
    // Fixed entries instead of a query.
    void Entradas(const QStringList& textos);
    // Reads the entries again (the query's rows, or the fixed entries), keeping the text
    // shown and, when it still names one, the entry chosen. Errors reach the caller.
    void Lee();

    // The key of the entry the list shows; empty when the text is blank or equals none.
    QString Clave() const;
    // The text is blank after trimming.
    bool Vacia() const;
    // The text is blank or names an entry.
    bool EnLista() const;
    // Shows a stored row: its key and the text it had (even when no entry holds it now).
    void Muestra(const QString& clave, const QString& texto);
    // Shows the entry of the key; none (empty text) when no entry has it.
    void EligeClave(const QString& clave);
    // No entry and an empty text.
    void Limpia();
    // The check of a typed text: true when it is blank or names an entry (which becomes
    // the chosen one); otherwise "Ingrese un valor de la lista" (information icon) and the
    // focus comes back to the list.
    bool Valida();

    // The title of the list's message; TituloMensajes unless set (an empty text: none).
    void TituloMensaje(const QString& titulo) { titulo_ = titulo; }
    // Leaving the list for another control of the window checks the text (on by default);
    // moves to an exempt control (a button that checks every list itself) do not.
    void ValidaAlSalir(bool valida) { validaAlSalir_ = valida; }
    void Exime(QWidget* control) { eximidos_.append(control); }
    // Whether dropping the list down reads it again (on by default).
    void ReleeAlDesplegar(bool relee) { relee_ = relee; }
    // Printable keys typed into the list are discarded: its entries are only picked.
    void SoloElegir(bool solo) { soloElegir_ = solo; }

    void showPopup() override;

  signals:
    // Before the list drops down (after it has been read again).
    void Desplegando();

  protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    int EntradaExacta(const QString& texto) const;
    void Prepara();

    QString sql_, columnaTexto_, columnaClave_;
    TextoFila textoFila_;
    QVariantList valores_;
    QStringList fijas_;
    bool conConsulta_ = false;
    // The entry chosen for the text shown (kept when two entries share a text).
    QString claveElegida_, textoElegido_;
    std::optional<QString> titulo_;
    bool validaAlSalir_ = true, relee_ = true, soloElegir_ = false;
    bool validando_ = false;
    QList<QPointer<QWidget>> eximidos_;
};
