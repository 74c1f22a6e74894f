#include "core/base/teclas.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace ModZelt {

namespace {

bool EsDigito(int tecla) {
    return tecla >= '0' && tecla <= '9';
}
// DEL (127) is a control code like backspace, not a typed character.
bool Imprimible(int tecla) {
    return tecla > 31 && tecla != 127;
}

// The next control that takes the focus by Tab in the same window, as the Tab key does.
QWidget* Siguiente(QWidget* w) {
    QWidget* ventana = w->window();
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain()) {
        if (c->window() != ventana || c->focusProxy()) continue;
        if ((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(ventana)) return c;
    }
    return nullptr;
}

// The box's own check of its text, which Qt keeps to its subclasses.
struct Validacion : QDateTimeEdit {
    using QDateTimeEdit::validate;
};

} // namespace

void SoloNumeros(int& tecla) {
    if (Imprimible(tecla) && !EsDigito(tecla)) {
        tecla = 0;
        Mensaje(QStringLiteral("El valor debe ser un número"), Msg::vbCritical, TituloMensajes);
    }
}

void SoloDecimales(int& tecla) {
    if (tecla == '.' || tecla == ',') {
        tecla = ComaDecimal ? ',' : '.';
        return;
    }
    if (Imprimible(tecla) && !EsDigito(tecla)) {
        tecla = 0;
        Mensaje(QStringLiteral("El valor debe ser un número"), Msg::vbCritical, QStringLiteral("Atención"));
    }
}

void PasaCampo(int& tecla) {
    if (tecla != 13) return;
    tecla = 0;
    if (QWidget* actual = QApplication::focusWidget())
        if (QWidget* otro = Siguiente(actual)) otro->setFocus(Qt::TabFocusReason);
}

void SeleccionaTexto(QLineEdit* caja) {
    if (caja) caja->setSelection(0, caja->text().size());
}

bool TeclaEnFecha(QDateTimeEdit* fecha, const QKeyEvent* e) {
    if (!fecha || !e) return false;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // Showing its special text, the box stays on its first part and would keep the focus.
    if (e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier) &&
        !fecha->specialValueText().isEmpty() && fecha->dateTime() == fecha->minimumDateTime()) {
        if (QWidget* otro = Siguiente(fecha)) otro->setFocus(Qt::TabFocusReason);
        return true;
    }
    const QString digito = e->text();
    if (fecha->isReadOnly() || digito.size() != 1 || !digito.at(0).isDigit()) return false;
    auto* caja = fecha->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!caja || caja->hasSelectedText()) return false;
    // The box refuses a digit its part cannot take; one it can take goes on that part.
    QString texto = caja->text();
    int pos = caja->cursorPosition();
    texto.insert(pos, digito);
    constexpr auto valida = &Validacion::validate;
    if ((fecha->*valida)(texto, pos) == QValidator::Invalid)
        fecha->setSelectedSection(fecha->currentSection());
    return false;
}

int CodigoTecla(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->text().isEmpty()) return -1;
    return e->text().at(0).unicode();
}

bool FiltraTecla(QLineEdit* caja, const QKeyEvent* e, const std::function<void(int&)>& filtro) {
    const int original = CodigoTecla(e);
    if (original < 0) return false;
    int tecla = original;
    filtro(tecla);
    if (tecla == original) return false;
    if (tecla != 0 && caja) caja->insert(QString(QChar(tecla)));
    return true;
}

} // namespace ModZelt
