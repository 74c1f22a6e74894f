/*
 * Lets the user tick pathologies group by group and write free text beside them, with estado_
 * holding the patient's data between load and save. A click on a group stores the box's text,
 * refills the checklist from the database, opens the group in estado_ and then draws ticks, bold
 * nodes and text from that state. A click in the checklist changes the picture and estado_
 * together. The widgets show one group at a time, so the box's text has to reach estado_ before
 * another group is opened or the state is written.
 */
#include "clinical/seccionantecedentes.h"

#include "clinical/historia.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/platform/imagenes.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>

using namespace ModZelt;

namespace {

// Columns of the checklist; the names' column is wide enough for the shipped names.
constexpr int ColNombre = 1, ColTilde = 2, ColId = 3;
constexpr int AnchoNombre = 4500;

// The tick of a chosen pathology: a small check mark.
const QPixmap& Tilde() {
    // Painted once, on first use: a QPixmap needs the running GUI application, so it can't be a
    // plain constant built at program start.
    static const QPixmap imagen = [] {
        return Lienzo(12, [&](QPainter& g) {
            QPen lapiz(QColor(0x00, 0x80, 0x00), 2.2);
            lapiz.setCapStyle(Qt::RoundCap);
            lapiz.setJoinStyle(Qt::RoundJoin);
            g.setPen(lapiz);
            g.drawPolyline(QPolygonF({QPointF(2, 6.5), QPointF(5, 9.5), QPointF(10, 2.5)}));
        });
    }();
    return imagen;
}

// A node's tag: the group's number; top nodes have none.
std::optional<qint64> Etiqueta(const QTreeWidgetItem* nodo) {
    const QVariant v = nodo->data(0, Qt::UserRole);
    // A node whose data was never set returns an invalid QVariant, which keeps a top node distinct
    // from a group numbered 0.
    if (!v.isValid()) return std::nullopt;
    return v.toLongLong();
}

} // namespace

SeccionAntecedentes::SeccionAntecedentes(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame1"));

    tvTreeView = new QTreeWidget(this);
    tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    // Labels are never edited; a click toggles the node itself.
    tvTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvTreeView->setExpandsOnDoubleClick(false);
    // This blocks expansion by the user only; setExpanded still works from code, which is how
    // tvTreeView_NodeClick toggles a node.
    tvTreeView->setItemsExpandable(false);
    tvTreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvTreeView->header()->setStretchLastSection(false);

    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Flex->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so resizeEvent can count the bar in the checklist's width whatever the number
    // of rows.
    Flex->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    lblObse = new QLabel(QStringLiteral("Observaciones"), this);
    lblObse->setObjectName(QStringLiteral("lblObse"));
    txtObse = new QPlainTextEdit(this);
    txtObse->setObjectName(QStringLiteral("txtObse"));
    txtObse->setTabChangesFocus(true);
    txtObse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The box has no signal for losing the focus, so eventFilter watches for it.
    txtObse->installEventFilter(this);

    connect(tvTreeView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* nodo) { tvTreeView_NodeClick(nodo); });
    connect(Flex, &FlexGrid::Click, this, [this] { Flex_Click(); });

    PreparaGrillaPatologias();
}

// ---- Load ----

void SeccionAntecedentes::Carga(qint64 paciente) {
    // The tree comes first because MarcaPatologias sets bold on its nodes, and estado_ is read
    // before the marks that are drawn from it. New nodes start without bold, so nothing carries
    // over from the patient shown before.
    CargaArbolAntecedentes();
    PreparaGrillaPatologias();
    SeleccionaHistoria(paciente);
    MarcaPatologias();
}

void SeccionAntecedentes::CargaArbolAntecedentes() {
    tvTreeView->clear();
    // A node is known by its caption, so two groups may not share one.
    QSet<QString> claves;
    const RsPtr menues = HistoriaClinica::Menues();
    for (menues->MoveFirst(); !menues->Eof(); menues->MoveNext()) {
        auto* raiz = new QTreeWidgetItem(tvTreeView, {menues->Texto(QStringLiteral("NombreMenu"))});
        raiz->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const RsPtr grupos = HistoriaClinica::Grupos(menues->Valor(QStringLiteral("IdMenu")).toLongLong());
        for (grupos->MoveFirst(); !grupos->Eof(); grupos->MoveNext()) {
            const QString nombre = grupos->Texto(QStringLiteral("NombreSubMenu"));
            // The set spans the whole tree: the same group name under two different menus raises
            // too, while menu captions are not checked. The error leaves the tree built only up to
            // that point.
            if (claves.contains(nombre))
                throw ErrorTavelo(QStringLiteral("La clave no es única en la colección"), 35602);
            claves.insert(nombre);
            auto* nodo = new QTreeWidgetItem(raiz, {nombre});
            nodo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            nodo->setData(0, Qt::UserRole, grupos->Valor(QStringLiteral("IdSubMenu")).toLongLong());
        }
        raiz->setExpanded(true);
    }
}

void SeccionAntecedentes::PreparaGrillaPatologias() {
    Flex->Redraw(false);
    Flex->Clear();
    // The header and one blank row; CargaPatologias writes its first pathology into that blank
    // row.
    Flex->Rows(2);
    Flex->Cols(4);
    Flex->FormatString(QStringLiteral("|<Patología||"));
    if (QTableWidgetItem* h = Flex->horizontalHeaderItem(ColNombre)) h->setTextAlignment(Qt::AlignCenter);
    Flex->ColWidth(0, 0);
    Flex->ColWidth(ColNombre, AnchoNombre);
    Flex->ColWidth(ColTilde, 300);
    Flex->ColAlignment(ColTilde, Qt::AlignCenter);
    // Hidden by its zero width, this column carries the pathology's number that ticking and
    // marking read back.
    Flex->ColWidth(ColId, 0);
    Flex->Redraw(true);
}

void SeccionAntecedentes::CargaPatologias(qint64 grupo) {
    const RsPtr rs = HistoriaClinica::PatologiasDelGrupo(grupo);
    Flex->Redraw(false);
    // The last row is the one to fill, and each record adds a fresh one after it. Three
    // pathologies on a prepared grid fill rows 1 to 3 and grow it to 5 rows; the trim below leaves
    // 4. With no pathology the blank row stays.
    int fila = Flex->Rows() - 1;
    bool agregadas = false;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        Flex->TextMatrix(fila, ColNombre, rs->Texto(QStringLiteral("Nombre")));
        Flex->TextMatrix(fila, ColId, rs->Texto(QStringLiteral("Id")));
        Flex->EstableceFondo(fila, ColNombre, QColor(0xE0, 0xE0, 0xE0));
        Flex->Rows(Flex->Rows() + 1);
        ++fila;
        agregadas = true;
    }
    if (agregadas) Flex->Rows(Flex->Rows() - 1);
    Flex->Redraw(true);
    // From here estado_ takes the box's text as this group's, so the previous group's text must
    // already be stored; MarcaPatologias then shows the new one.
    estado_.AbreGrupo(grupo, HistoriaClinica::RanuraDelGrupo(grupo));
}

void SeccionAntecedentes::SeleccionaHistoria(qint64 paciente) {
    estado_.Lee(paciente);
}

void SeccionAntecedentes::MarcaPatologias() {
    // CellPicture acts on the current cell, so the loop moves the cursor; its position is kept
    // here and put back afterwards, never above the first data row.
    const int filaActual = Flex->Row(), columnaActual = Flex->Col();
    for (int f = Flex->FixedRows(); f < Flex->Rows(); ++f) {
        bool ok = false;
        const qint64 id = Flex->TextMatrix(f, ColId).toLongLong(&ok);
        // The blank row of an empty checklist has no number and is passed over here.
        if (!ok || id <= 0 || !estado_.Marcada(id)) continue;
        Flex->Row(f);
        Flex->Col(ColTilde);
        Flex->CellPicture(Tilde());
    }
    if (Flex->Rows() > Flex->FixedRows()) {
        Flex->Row(std::max(filaActual, Flex->FixedRows()));
        Flex->Col(columnaActual);
    }
    for (int r = 0; r < tvTreeView->topLevelItemCount(); ++r) {
        QTreeWidgetItem* raiz = tvTreeView->topLevelItem(r);
        for (int h = 0; h < raiz->childCount(); ++h) {
            QTreeWidgetItem* nodo = raiz->child(h);
            const std::optional<qint64> grupo = Etiqueta(nodo);
            // Marks are only ever added while the window is open.
            if (grupo && estado_.GrupoMarcado(*grupo)) {
                QFont f = nodo->font(0);
                f.setBold(true);
                nodo->setFont(0, f);
            }
        }
    }
    txtObse->setPlainText(estado_.TextoAbierto());
}

// ---- Events ----

void SeccionAntecedentes::tvTreeView_NodeClick(QTreeWidgetItem* nodo) {
    try {
        // The box's text belongs to the group opened until now.
        txtObse_LostFocus();
        nodo->setExpanded(!nodo->isExpanded());
        PreparaGrillaPatologias();
        const std::optional<qint64> grupo = Etiqueta(nodo);
        // A top node only empties the checklist: no group is opened in estado_, so the box goes on
        // showing and storing the text of the last one.
        if (!grupo) return;
        CargaPatologias(*grupo);
        MarcaPatologias();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void SeccionAntecedentes::Flex_Click() {
    try {
        txtObse_LostFocus();
        const int fila = Flex->Row();
        if (fila < Flex->FixedRows() || fila >= Flex->Rows()) return;
        bool ok = false;
        const qint64 id = Flex->TextMatrix(fila, ColId).toLongLong(&ok);
        // The blank row has no number, so a click on it ticks nothing.
        if (!ok) return;
        const int columna = Flex->Col();
        Flex->Col(ColTilde);
        // A click in whichever column toggles the row, and the picture in the cell decides the
        // direction. It must therefore stay in step with estado_, which is why both change in the
        // same branch.
        if (!Flex->CellPicture().isNull()) {
            Flex->CellPicture(QPixmap());
            estado_.Desmarca(id);
        } else {
            Flex->CellPicture(Tilde());
            estado_.Marca(id);
        }
        Flex->Col(columna);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void SeccionAntecedentes::txtObse_LostFocus() {
    estado_.GuardaTexto(txtObse->toPlainText());
}

void SeccionAntecedentes::Graba(qint64 paciente) {
    // A save started from the keyboard need not move the focus out of the box, so its latest text
    // is fetched here.
    txtObse_LostFocus();
    estado_.Graba(paciente, IdUsuarioActual);
}

bool SeccionAntecedentes::eventFilter(QObject* o, QEvent* e) {
    if (o == txtObse && e->type() == QEvent::FocusOut) txtObse_LostFocus();
    // The event is only observed; passing it on lets the box finish its own focus handling.
    return QGroupBox::eventFilter(o, e);
}

void SeccionAntecedentes::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    // Tree on the left, the checklist on the right at its columns' width, the text below.
    const int m = 8, arriba = 18, altoTexto = 84;
    // The 300 is the tick column's width from PreparaGrillaPatologias; the two must change
    // together or the list no longer fits its columns.
    const int anchoLista =
        Px(AnchoNombre + 300) + Flex->verticalScrollBar()->sizeHint().width() + 2 * Flex->frameWidth();
    // The 21 covers most of the label's strip. At a height of 500 the upper part gets 361, the
    // label starts at 383 and the text runs from 402 to 486.
    const int altoArriba = height() - arriba - altoTexto - 21 - 2 * m;
    tvTreeView->setGeometry(m, arriba, width() - anchoLista - 3 * m, altoArriba);
    Flex->setGeometry(width() - anchoLista - m, arriba, anchoLista, altoArriba);
    lblObse->setGeometry(m, arriba + altoArriba + 4, width() - 2 * m, 19);
    txtObse->setGeometry(m, arriba + altoArriba + 23, width() - 2 * m, altoTexto);
}
