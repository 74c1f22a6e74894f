/*
 * Builds the captioned lines that identify one food and fills them from the database. The
 * constructor creates the widgets under the given parent, which owns them through Qt; Ubica places
 * them, with a caption width that AnchoEtiquetas can work out, and Muestra refills them for each
 * food. The composition rows read for the heading are handed back, so a caller can list the
 * nutrients without asking again.
 */
#include "foods/cabeceraalimento.h"

#include "core/screens/escala.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "foods/alimentos.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace ModZelt;

void ColoreaTitulo(QWidget* w) {
    // Without this a QLabel leaves its background to the parent and the colour would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    // Both roles are set because a label paints its background with Window and a line edit with
    // Base; the text roles below pair up likewise.
    for (auto rol : {QPalette::Window, QPalette::Base})
        p.setColor(rol, Dibujos::ColorVB(0xA68753));
    for (auto rol : {QPalette::WindowText, QPalette::Text})
        p.setColor(rol, Qt::white);
    w->setPalette(p);
}

CabeceraAlimento::CabeceraAlimento(QWidget* padre, const QString& nombreGrupo, const QString& nombreNombre)
    : padre_(padre) {
    const char* rotulos[] = {" Código:", " Grupo:", " Descripción:"};
    for (int i = 0; i < 3; ++i) {
        etiquetas_[i] = new QLabel(QString::fromUtf8(rotulos[i]), padre);
        etiquetas_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    }
    lbl1 = new QLabel(padre);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    // Keeps a text that looks like markup from being rendered as rich text.
    lbl1->setTextFormat(Qt::PlainText);
    lbl1->setAlignment(Qt::AlignCenter);
    lbl1->setFrameShape(QFrame::Box);
    ColoreaTitulo(lbl1);
    grupo = new QLineEdit(padre);
    grupo->setObjectName(nombreGrupo);
    nombre = new QLineEdit(padre);
    nombre->setObjectName(nombreNombre);
    for (QLineEdit* t : {grupo, nombre}) {
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::NoFocus);
        ColoreaTitulo(t);
    }
}

int CabeceraAlimento::AnchoEtiquetas(const QStringList& otras, int minimo) const {
    const QFontMetrics fm(padre_->font());
    QStringList textos = otras;
    for (QLabel* l : etiquetas_)
        textos << l->text();
    int ancho = minimo;
    // Eight pixels of margin are added before the conversion, since 'minimo' and the result are in
    // twips.
    for (const QString& t : textos)
        ancho = std::max(ancho, static_cast<int>(Twips(fm.horizontalAdvance(t) + 8)));
    return ancho;
}

void CabeceraAlimento::Ubica(int x, int y, int anchoEtiqueta, int anchoCaja) {
    // Qualified because this member function hides the one of the same name in ModZelt.
    ModZelt::Ubica(etiquetas_[0], lbl1, x, y, anchoEtiqueta, 1000, 300);
    ModZelt::Ubica(etiquetas_[1], grupo, x, y + 360, anchoEtiqueta, anchoCaja, 300);
    ModZelt::Ubica(etiquetas_[2], nombre, x, y + 720, anchoEtiqueta, anchoCaja, 300);
}

void CabeceraAlimento::Limpia() {
    lbl1->clear();
    grupo->clear();
    nombre->clear();
}

RsPtr CabeceraAlimento::Muestra(qint64 idAlimento) {
    Limpia();
    const RsPtr rs = Alimentos::Composicion(idAlimento);
    // The second query runs only when the composition is empty.
    const RsPtr quien = rs->RecordCount() > 0 ? rs : Alimentos::AlimentoYGrupo(idAlimento);
    if (quien->RecordCount() == 0) return rs;
    quien->MoveFirst();
    lbl1->setText(quien->Texto(QStringLiteral("IdAlimento")));
    grupo->setText(QStringLiteral(" ") + quien->Texto(QStringLiteral("Grupo")));
    nombre->setText(QStringLiteral(" ") + quien->Texto(QStringLiteral("Descripcion")));
    // setText leaves the cursor at the end; moving it back shows the beginning of a text longer
    // than its box.
    grupo->setCursorPosition(0);
    nombre->setCursorPosition(0);
    // When there are values, this is the same recordset as 'quien' and stands on its first row.
    return rs;
}
