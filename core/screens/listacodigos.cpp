#include "core/screens/listacodigos.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/recordset.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

ListaCodigos::ListaCodigos(QWidget* parent) : QComboBox(parent) {
    Prepara();
}

ListaCodigos::ListaCodigos(const QString& nombre, QWidget* parent) : QComboBox(parent) {
    setObjectName(nombre);
    Prepara();
}

void ListaCodigos::Prepara() {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would change what is typed (its letter case among it): the text must be
    // compared as the user wrote it.
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    // Only a pick is a choice: left to itself, the combo takes a typed text that equals an
    // entry as a pick of it when its box loses the focus.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // A pick chooses its entry, even one whose text another entry shares.
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (i < 0) return;
        claveElegida_ = itemData(i).toString();
        textoElegido_ = itemText(i);
    });
}

void ListaCodigos::Consulta(const QString& sql, const QString& columnaTexto, const QString& columnaClave,
                            const QVariantList& valores) {
    sql_ = sql;
    columnaTexto_ = columnaTexto;
    textoFila_ = nullptr;
    columnaClave_ = columnaClave;
    valores_ = valores;
    conConsulta_ = true;
}

void ListaCodigos::Consulta(const QString& sql, TextoFila texto, const QString& columnaClave,
                            const QVariantList& valores) {
    Consulta(sql, QString(), columnaClave, valores);
    textoFila_ = std::move(texto);
}

void ListaCodigos::Entradas(const QStringList& textos) {
    fijas_ = textos;
    conConsulta_ = false;
}

void ListaCodigos::Lee() {
    // The query is read before the list changes, so a failure leaves it as it was.
    QList<std::pair<QString, QString>> filas;
    if (conConsulta_) {
        const RsPtr rs = AbreRecordset(sql_, valores_);
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const QString texto = textoFila_ ? textoFila_(*rs) : rs->Texto(columnaTexto_);
            filas.append({texto, columnaClave_.isEmpty() ? texto : rs->Texto(columnaClave_)});
        }
    } else {
        for (const QString& t : fijas_)
            filas.append({t, t});
    }
    const QString texto = currentText(), clave = Clave(), elegida = claveElegida_, elegido = textoElegido_;
    const bool bloqueadas = blockSignals(true);
    clear();
    for (const auto& [t, k] : filas)
        addItem(t, k);
    setCurrentIndex(-1);
    blockSignals(bloqueadas);
    if (isEditable()) {
        claveElegida_ = elegida;
        textoElegido_ = elegido;
        // The chosen entry, where it still stands, then the text as it was.
        for (int i = 0; i < count(); ++i)
            if (itemText(i) == texto && itemData(i).toString() == clave) {
                setCurrentIndex(i);
                break;
            }
        setEditText(texto);
    } else {
        EligeClave(clave);
    }
}

int ListaCodigos::EntradaExacta(const QString& texto) const {
    return findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

QString ListaCodigos::Clave() const {
    if (!isEditable()) return currentIndex() >= 0 ? itemData(currentIndex()).toString() : QString();
    const QString texto = currentText();
    if (texto.trimmed().isEmpty()) return {};
    if (!claveElegida_.isEmpty() && texto == textoElegido_) return claveElegida_;
    // Of two entries with the text, the current one.
    if (currentIndex() >= 0 && itemText(currentIndex()) == texto) return itemData(currentIndex()).toString();
    const int i = EntradaExacta(texto);
    return i >= 0 ? itemData(i).toString() : QString();
}

bool ListaCodigos::Vacia() const {
    return currentText().trimmed().isEmpty();
}

bool ListaCodigos::EnLista() const {
    return Vacia() || !Clave().isEmpty() || EntradaExacta(currentText()) >= 0;
}

void ListaCodigos::Muestra(const QString& clave, const QString& texto) {
    if (!isEditable()) {
        EligeClave(clave);
        return;
    }
    int indice = -1;
    for (int i = 0; i < count() && indice < 0; ++i)
        if (itemData(i).toString() == clave && itemText(i) == texto) indice = i;
    setCurrentIndex(indice);
    setEditText(texto);
    claveElegida_ = texto.trimmed().isEmpty() ? QString() : clave;
    textoElegido_ = texto;
}

void ListaCodigos::EligeClave(const QString& clave) {
    const int i = clave.isEmpty() ? -1 : findData(clave);
    setCurrentIndex(i);
    if (isEditable()) {
        if (i < 0) setEditText(QString());
        claveElegida_ = i >= 0 ? clave : QString();
        textoElegido_ = i >= 0 ? itemText(i) : QString();
    }
}

void ListaCodigos::Limpia() {
    setCurrentIndex(-1);
    if (isEditable()) setEditText(QString());
    claveElegida_.clear();
    textoElegido_.clear();
}

bool ListaCodigos::Valida() {
    if (!isEditable() || Vacia()) return true;
    const QString texto = currentText();
    if (!claveElegida_.isEmpty() && texto == textoElegido_) return true;
    const int i =
        (currentIndex() >= 0 && itemText(currentIndex()) == texto) ? currentIndex() : EntradaExacta(texto);
    if (i >= 0) {
        claveElegida_ = itemData(i).toString();
        textoElegido_ = texto;
        return true;
    }
    Mensaje(QStringLiteral("Ingrese un valor de la lista"), Msg::vbInformation,
            titulo_ ? *titulo_ : ModZelt::TituloMensajes);
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    return false;
}

void ListaCodigos::showPopup() {
    if (relee_) {
        try {
            Lee();
        } catch (const std::exception& e) {
            MuestraError(e);
        }
    }
    emit Desplegando();
    QComboBox::showPopup();
}

void ListaCodigos::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    const auto razon = e->reason();
    // The list dropping down and a change of window (a message box among them) do not
    // leave the list; nor does a move to a control that checks the list itself.
    if (!validaAlSalir_ || validando_ || razon == Qt::PopupFocusReason ||
        razon == Qt::ActiveWindowFocusReason)
        return;
    QWidget* destino = QApplication::focusWidget();
    if (destino && (destino == this || isAncestorOf(destino))) return;
    for (const QPointer<QWidget>& w : eximidos_)
        if (w && w == destino) return;
    if (!isEnabledTo(window())) return;
    validando_ = true;
    Valida();
    validando_ = false;
}

void ListaCodigos::keyPressEvent(QKeyEvent* e) {
    if (soloElegir_ && !e->text().isEmpty() && e->text().at(0).isPrint()) return;
    QComboBox::keyPressEvent(e);
}

bool ListaCodigos::eventFilter(QObject* o, QEvent* e) {
    // The typed keys reach the line box first.
    if (soloElegir_ && o == lineEdit() && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (!t.isEmpty() && t.at(0).isPrint()) return true;
    }
    return QComboBox::eventFilter(o, e);
}
