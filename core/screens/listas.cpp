#include "core/screens/listas.h"

#include "core/database/modzelt.h"
#include "core/screens/flexgrid.h"
#include "core/screens/mensajes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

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

QColor ColorFondoVentana() {
    return QApplication::palette().color(QPalette::Base);
}

void PintaFila(int fila, int primeraColumna, FlexGrid* grilla) {
    const QColor color = (fila % 2 != 0) ? ColorFondoVentana() : ColorFranja;
    const int actual = grilla->Row();
    for (int c = std::max(primeraColumna, 0); c < grilla->Cols(); ++c)
        grilla->EstableceFondo(actual, c, color);
}

void PintaFilaTurno(int estado, FlexGrid* grilla, int fila) {
    grilla->Row(fila);
    const QColor color = estado == 1 ? ColorFondoVentana() : ColorTurnoCerrado;
    for (int c = 1; c <= 10 && c < grilla->Cols(); ++c)
        grilla->EstableceFondo(fila, c, color);
}

void FiltraGrilla(const RsPtr& rs, QLineEdit* caja, const QString& campo, QLabel* total, int modo) {
    if (!rs || !rs->Abierto()) return;
    const QString texto = caja->text();
    if (!texto.isEmpty())
        rs->Filtra(campo, texto,
                   modo == 0 ? Recordset::Coincidencia::Empieza : Recordset::Coincidencia::Contiene);
    else
        rs->Requery(); // clears the filter and shows rows saved meanwhile
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, rs->RecordCount() > 0 ? QColor(255, 255, 255) : QColor(255, 0, 0));
    caja->setPalette(p);
    if (total) total->setText(QString::number(rs->RecordCount()));
}

} // namespace ModZelt
