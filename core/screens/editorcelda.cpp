#include "core/screens/editorcelda.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/teclas.h"
#include "core/screens/flexgrid.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

const QColor AmarilloPalido(0xFF, 0xFF, 0xC0); // &H00C0FFFF

// The box keeps every key it is given: one it has no use for must not reach the grid
// beneath it, which would move its current cell (only Escape goes on, for dialogs).
class CajaCelda : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        QLineEdit::keyPressEvent(e);
        if (e->key() != Qt::Key_Escape) e->accept();
    }
};

bool EsTecla(int tecla) {
    return tecla == Qt::Key_Up || tecla == Qt::Key_Down || tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

} // namespace

EditorCelda::EditorCelda(FlexGrid* grilla, Reglas reglas)
    : QObject(grilla), grilla_(grilla), reglas_(std::move(reglas)) {
    caja_ = new CajaCelda(grilla_);
    caja_->setObjectName(reglas_.nombre);
    caja_->setFrame(false);
    QPalette p = caja_->palette();
    p.setColor(QPalette::Base, AmarilloPalido);
    caja_->setPalette(p);
    caja_->hide();
    caja_->installEventFilter(this);
    connect(caja_, &QLineEdit::textChanged, this, [this] {
        if (!escribiendo_) confirmado_ = false;
    });

    // A refused text stays in the box: the press that the validation turned back opens
    // nothing.
    const auto pulsada = [this] {
        if (!rechazado_) Atrapa([this] { Abre(); });
    };
    if (reglas_.apertura == Apertura::AlSeleccionar)
        connect(grilla_, &FlexGrid::MouseDown, this, pulsada);
    else
        connect(grilla_, &FlexGrid::Click, this, pulsada);
    connect(grilla_, &FlexGrid::SelChange, this, &EditorCelda::CambioCelda);
    connect(grilla_, &FlexGrid::LeaveCell, this, &EditorCelda::SaleCelda);
    connect(grilla_, &FlexGrid::Scroll, this, &EditorCelda::Desplazada);
    // A grid built again has other rows: the box would stand over a stranger's cell.
    QAbstractItemModel* m = grilla_->model();
    for (auto senal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                       &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(m, senal, this, &EditorCelda::Oculta);
    connect(m, &QAbstractItemModel::modelReset, this, &EditorCelda::Oculta);
    if (reglas_.confirmaAlEnfocarGrilla) grilla_->installEventFilter(this);
}

template <class F> void EditorCelda::Atrapa(F&& f, bool alSalir) {
    try {
        f();
    } catch (const std::exception& e) {
        if (alSalir)
            Mensaje(DescripcionError(e), Msg::vbCritical, QStringLiteral("Error"));
        else
            MuestraError(e);
    }
}

bool EditorCelda::Activo() const {
    return grilla_->Redraw() && (!reglas_.habilitado || reglas_.habilitado());
}

bool EditorCelda::Editable(int fila, int columna) const {
    if (fila < grilla_->FixedRows() || fila >= grilla_->Rows()) return false;
    if (!reglas_.columnas.contains(columna) || columna >= grilla_->Cols()) return false;
    if (reglas_.filaEditable) return reglas_.filaEditable(fila);
    return reglas_.columnaLlena < 0 || !grilla_->TextMatrix(fila, reglas_.columnaLlena).isEmpty();
}

void EditorCelda::Abre() {
    if (!Activo()) return;
    const int fila = grilla_->Row(), columna = grilla_->Col();
    if (!Editable(fila, columna)) {
        Oculta();
        return;
    }
    // Back over its own cell (a refused move returned there) the box keeps what is typed.
    const bool mismaCelda = Abierto() && fila == fila_ && columna == columna_ && !conservado_;
    // The row comes into view first, so the box never stands outside the grid.
    propio_ = true;
    grilla_->MuestraCelda(fila, columna);
    propio_ = false;
    fila_ = fila;
    columna_ = columna;
    conservado_ = false;
    rechazado_ = false;
    if (!mismaCelda) {
        const QString texto = grilla_->TextMatrix(fila, columna);
        PoneTexto(reglas_.recortaAlAbrir ? texto.trimmed() : texto);
        // A text trimmed on opening differs from its cell: leaving writes it back.
        confirmado_ = caja_->text() == texto;
    }
    Coloca();
    caja_->show();
    caja_->raise();
    caja_->setFocus(Qt::OtherFocusReason);
    caja_->selectAll();
    if (reglas_.alAbrir) reglas_.alAbrir(fila, columna);
}

void EditorCelda::Coloca() {
    caja_->setGeometry(grilla_->CellRect() & grilla_->viewport()->geometry());
}

QString EditorCelda::TextoAConfirmar(Causa causa) const {
    const QString t = caja_->text();
    const bool tecla = causa == Causa::Arriba || causa == Causa::Abajo || causa == Causa::Enter;
    if (reglas_.vacio.isNull() || (tecla && !reglas_.vacioConTeclas)) return t;
    return t.trimmed().isEmpty() ? reglas_.vacio : t;
}

bool EditorCelda::Acepta(const QString& texto, Causa causa) const {
    return !reglas_.acepta || reglas_.acepta(texto, causa);
}

bool EditorCelda::Confirma(Causa causa) {
    if (!Abierto()) return false;
    const QString t = TextoAConfirmar(causa);
    if (!Acepta(t, causa)) return false;
    PoneTexto(t);
    grilla_->TextMatrix(fila_, columna_, t);
    confirmado_ = true;
    if (reglas_.alConfirmar) reglas_.alConfirmar(fila_, columna_, causa);
    return true;
}

void EditorCelda::Oculta() {
    // Closed first: hiding the focused box takes its focus away, which must not commit.
    fila_ = columna_ = -1;
    conservado_ = false;
    rechazado_ = false;
    Esconde();
}

void EditorCelda::Esconde() {
    // The focus goes back to the grid: left to itself, the hidden box would hand it to the
    // grid as a Tab key, which moves the grid's current cell.
    if (caja_->hasFocus()) grilla_->setFocus(Qt::OtherFocusReason);
    caja_->hide();
}

int EditorCelda::MovimientoComun(const FlexGrid* grilla, int fila, Causa tecla) {
    return MovimientoComun(fila, tecla, grilla->Rows(), grilla->FixedRows());
}

int EditorCelda::MovimientoComun(int fila, Causa tecla, int filas, int fijas) {
    const int primera = fijas, ultima = filas - 1;
    switch (tecla) {
    case Causa::Arriba:
        return fila > primera ? fila - 1 : fila;
    case Causa::Abajo:
        return fila < ultima ? fila + 1 : fila;
    case Causa::Enter:
        if (fila < ultima) return fila + 1;
        return ultima - primera + 1 >= 2 ? fila - 1 : fila;
    default:
        return fila;
    }
}

void EditorCelda::Retiene() {
    rechazado_ = true;
    QTimer::singleShot(0, caja_, [this] {
        if (Abierto()) caja_->setFocus(Qt::OtherFocusReason);
    });
}

void EditorCelda::Tecla(Causa causa) {
    if (!Abierto() || !Activo()) return;
    const int fila = fila_, columna = columna_;
    const QString t = TextoAConfirmar(causa);
    if (!Acepta(t, causa)) return;
    PoneTexto(t);
    grilla_->TextMatrix(fila, columna, t);
    const int nueva = reglas_.mueve ? reglas_.mueve(fila, causa) : MovimientoComun(grilla_, fila, causa);
    if (nueva != grilla_->Row() && nueva >= 0 && nueva < grilla_->Rows()) {
        propio_ = true;
        grilla_->Row(nueva);
        propio_ = false;
    }
    Abre();
    if (reglas_.alConfirmar) reglas_.alConfirmar(fila, columna, causa);
}

void EditorCelda::PoneTexto(const QString& texto) {
    if (texto == caja_->text()) return;
    escribiendo_ = true;
    caja_->setText(texto);
    escribiendo_ = false;
}

bool EditorCelda::YaConfirmado(Causa causa) const {
    return confirmado_ && TextoAConfirmar(causa) == caja_->text();
}

void EditorCelda::SaleCelda() {
    if (propio_ || !Abierto() || rechazado_ || !Activo()) return;
    // A text already committed (the box lost the focus to the grid first) is not written
    // twice.
    if (YaConfirmado(Causa::SaleCelda)) return;
    Atrapa(
        [this] {
            if (!Confirma(Causa::SaleCelda)) Retiene();
        },
        true);
}

void EditorCelda::CambioCelda() {
    if (propio_ || !grilla_->Redraw()) return;
    if (rechazado_) {
        // The text was refused: the grid goes back to its cell, where the box waits.
        propio_ = true;
        grilla_->Row(fila_);
        grilla_->Col(columna_);
        propio_ = false;
        return;
    }
    Atrapa([this] {
        if (reglas_.apertura == Apertura::AlSeleccionar)
            Abre();
        else if (Abierto() && (grilla_->Row() != fila_ || grilla_->Col() != columna_))
            Oculta();
    });
}

void EditorCelda::Desplazada() {
    if (propio_ || !Abierto() || conservado_) return;
    switch (reglas_.desplazamiento) {
    case Desplazamiento::Oculta:
        Oculta();
        break;
    case Desplazamiento::OcultaYConserva:
        conservado_ = true;
        Esconde();
        break;
    case Desplazamiento::Confirma: {
        bool rechazado = false;
        Atrapa([&] {
            if (Activo() && !YaConfirmado(Causa::Desplaza)) rechazado = !Confirma(Causa::Desplaza);
        });
        if (!rechazado) {
            Oculta();
            break;
        }
        // A refused text stays in its box, brought back into view.
        propio_ = true;
        grilla_->MuestraCelda(fila_, columna_);
        propio_ = false;
        Coloca();
        caja_->setFocus(Qt::OtherFocusReason);
        break;
    }
    }
}

void EditorCelda::PierdeFoco() {
    if (!Abierto() || conservado_ || !Activo()) return;
    Atrapa([this] {
        // Only a move to another control of the window is validated; a window that closes
        // takes the text as it is.
        const QWidget* destino = QApplication::focusWidget();
        if (reglas_.valida && destino && destino->window() == caja_->window()) {
            QString t = caja_->text();
            const bool vale = reglas_.valida(t);
            if (t != caja_->text()) caja_->setText(t);
            if (!vale) {
                Retiene();
                return;
            }
        }
        if (!YaConfirmado(Causa::PierdeFoco) && !Confirma(Causa::PierdeFoco)) return;
        if (reglas_.ocultaAlPerderFoco) Oculta();
    });
}

bool EditorCelda::eventFilter(QObject* o, QEvent* e) {
    if (o == caja_) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (EsTecla(k->key())) {
                const Causa c = k->key() == Qt::Key_Up     ? Causa::Arriba
                                : k->key() == Qt::Key_Down ? Causa::Abajo
                                                           : Causa::Enter;
                Atrapa([this, c] { Tecla(c); });
                return true;
            }
            if (reglas_.filtro) return ModZelt::FiltraTecla(caja_, k, reglas_.filtro);
            return false;
        }
        case QEvent::FocusIn:
            rechazado_ = false;
            // After the box's own handling, which places the cursor where it was clicked.
            QTimer::singleShot(0, caja_, [this] { caja_->selectAll(); });
            return false;
        case QEvent::FocusOut: {
            const auto razon = static_cast<QFocusEvent*>(e)->reason();
            // A menu of the box or a change of window (a message box among them) is no move.
            if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) PierdeFoco();
            return false;
        }
        default:
            return false;
        }
    }
    if (o == grilla_ && e->type() == QEvent::FocusIn && Abierto() && caja_->isVisible() && Activo() &&
        !rechazado_) {
        // The focus coming back with the window (a message box closing) is no move.
        const auto razon = static_cast<QFocusEvent*>(e)->reason();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason)
            Atrapa([this] {
                if (!YaConfirmado(Causa::FocoGrilla) && !Confirma(Causa::FocoGrilla))
                    Retiene();
                else
                    Oculta();
            });
    }
    return QObject::eventFilter(o, e);
}
