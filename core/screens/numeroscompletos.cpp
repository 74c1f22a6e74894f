#include "core/screens/numeroscompletos.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <array>

namespace ModZelt {

namespace {

// Watches one grid; a child of the grid, found again by its name. Changes come in bursts
// (a grid filled cell by cell): one pass after them.
class Vigia : public QObject {
  public:
    Vigia(QTableView* grilla, const QString& nombre, std::function<void()> paso, bool altos)
        : QObject(grilla), paso_(std::move(paso)) {
        setObjectName(nombre);
        if (QAbstractItemModel* m = grilla->model()) {
            connect(m, &QAbstractItemModel::modelReset, this, &Vigia::Programa);
            connect(m, &QAbstractItemModel::layoutChanged, this, &Vigia::Programa);
            connect(m, &QAbstractItemModel::rowsInserted, this, &Vigia::Programa);
            connect(m, &QAbstractItemModel::dataChanged, this, &Vigia::Programa);
        }
        connect(grilla->horizontalHeader(), &QHeaderView::sectionResized, this, &Vigia::Programa);
        if (altos) connect(grilla->verticalHeader(), &QHeaderView::sectionResized, this, &Vigia::Programa);
        connect(grilla->verticalScrollBar(), &QScrollBar::valueChanged, this, &Vigia::Programa);
        grilla->viewport()->installEventFilter(this);
        Programa();
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show) Programa();
        return QObject::eventFilter(o, e);
    }

  private:
    void Programa() {
        if (pendiente_) return;
        pendiente_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pendiente_ = false;
                paso_();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> paso_;
    bool pendiente_ = false;
};

} // namespace

bool EsTextoNumero(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?[.,]?\\d[\\d.,]*\\s*$"));
    return !texto.isEmpty() && numero.match(texto).hasMatch();
}

int MargenesCelda(const QTableView* grilla) {
    // As the style lays out an item's text: one focus-frame margin and a pixel each side.
    const int margen = grilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grilla) + 1;
    return 2 * margen + (grilla->showGrid() ? 1 : 0);
}

namespace {

// The characters of a number, and what a font makes of them: their advances and whether
// a row of them is as wide as their advances added (no pair of them kerned), so that a
// number's width is told without laying it out.
constexpr QStringView CaracteresCifra = u"0123456789.,+- ";

struct Cifras {
    std::array<qreal, 128> avance{}; // by character code, below 0 for no character of a number
    int maximo = 0;                  // the widest a character can be
    bool sumable = false;
};

const Cifras& CifrasDe(const QFont& fuente) {
    // Most calls ask for the font of the call before (a grid's cells, one after another).
    static QFont ultima;
    static Cifras deUltima;
    static bool hayUltima = false;
    if (hayUltima && fuente == ultima) return deUltima;
    static QHash<QFont, Cifras> cifras;
    auto it = cifras.constFind(fuente);
    if (it == cifras.cend()) {
        if (cifras.size() > 64) cifras.clear();
        const QFontMetrics fm(fuente);
        const QFontMetricsF fmf(fuente);
        Cifras c;
        c.avance.fill(-1);
        for (QChar a : CaracteresCifra) {
            c.maximo = std::max(c.maximo, fm.horizontalAdvance(a));
            c.avance[a.unicode()] = fmf.horizontalAdvance(QString(a));
        }
        c.sumable = true;
        for (QChar a : CaracteresCifra)
            for (QChar b : CaracteresCifra)
                if (fmf.horizontalAdvance(QString(a) + b) != c.avance[a.unicode()] + c.avance[b.unicode()])
                    c.sumable = false;
        it = cifras.insert(fuente, c);
    }
    ultima = fuente;
    deUltima = *it;
    hayUltima = true;
    return deUltima;
}

// The widest a character of a number can be in a font: digits, separators, signs, blank.
int AnchoMaximoCifra(const QFont& fuente) {
    return CifrasDe(fuente).maximo;
}

// The width of a text in a font as laid out: for a number in a font that kerns none of its
// characters, the sum of their advances (a grid's totals, long numbers that change at every
// line entered, are not laid out each time).
int AnchoEnFuente(const QFont& fuente, const QString& texto) {
    const Cifras& c = CifrasDe(fuente);
    if (c.sumable && texto.size() > 1) {
        qreal ancho = 0;
        bool cifras = true;
        for (QChar ch : texto) {
            const qreal a = ch.unicode() < c.avance.size() ? c.avance[ch.unicode()] : -1;
            if (a < 0) {
                cifras = false;
                break;
            }
            ancho += a;
        }
        if (cifras) return qRound(ancho);
    }
    return QFontMetrics(fuente).horizontalAdvance(texto);
}

int AnchoTexto(const QTableView* grilla, const QFont& fuente, const QString& texto) {
    return AnchoEnFuente(fuente, texto) + MargenesCelda(grilla);
}

} // namespace

int AnchoTextoCelda(const QTableView* grilla, const QModelIndex& indice) {
    const QVariant fuente = indice.data(Qt::FontRole);
    return AnchoTexto(grilla, fuente.isValid() ? fuente.value<QFont>() : grilla->font(),
                      indice.data(Qt::DisplayRole).toString());
}

int AnchoTextoGrilla(const QTableView* grilla, const QString& texto) {
    return AnchoTexto(grilla, grilla->font(), texto);
}

void AnchoMinimoColumna(QTableView* grilla, int columna, const QString& texto) {
    if (columna < 0 || grilla->isColumnHidden(columna)) return;
    const int ancho = AnchoTextoGrilla(grilla, texto);
    if (grilla->columnWidth(columna) < ancho) grilla->setColumnWidth(columna, ancho);
}

bool PodriaNoCaber(const QTableView* grilla, int columna, const QString& texto, const QFont& fuente) {
    bool blancos = false;
    for (QChar c : texto) {
        if (CaracteresCifra.contains(c)) continue;
        if (!c.isSpace()) return false; // no number
        blancos = true;
    }
    if (blancos) return true; // a tab or a line break has no width to bound
    // A pixel more a character for rounding.
    const int cota = int(texto.size()) * (AnchoMaximoCifra(fuente) + 1) + MargenesCelda(grilla);
    return cota > grilla->columnWidth(columna);
}

bool EnsanchaParaNumero(QTableView* grilla, const QModelIndex& indice) {
    if (!indice.isValid() || grilla->isColumnHidden(indice.column())) return false;
    const QString texto = indice.data(Qt::DisplayRole).toString();
    const QVariant rol = indice.data(Qt::FontRole);
    const QFont fuente = rol.isValid() ? rol.value<QFont>() : grilla->font();
    if (!PodriaNoCaber(grilla, indice.column(), texto, fuente)) return false;
    // Its width first: a text that fits needs no telling whether it is a number.
    const int ancho = AnchoTexto(grilla, fuente, texto);
    if (ancho <= grilla->columnWidth(indice.column()) || !EsTextoNumero(texto)) return false;
    grilla->horizontalHeader()->resizeSection(indice.column(), ancho);
    return true;
}

void RevisaNumerosVisibles(QTableView* grilla) {
    const QAbstractItemModel* m = grilla ? grilla->model() : nullptr;
    if (!m) return;
    const QModelIndex raiz = grilla->rootIndex();
    const int filas = m->rowCount(raiz);
    if (filas == 0) return;
    // The rows in view only: a list of 100,000 rows costs no more than one of 20.
    const int primera = std::max(grilla->rowAt(0), 0);
    int ultima = grilla->rowAt(grilla->viewport()->height() - 1);
    if (ultima < 0) ultima = std::min(filas - 1, primera + 64);
    for (int c = 0; c < m->columnCount(raiz); ++c) {
        if (grilla->isColumnHidden(c)) continue;
        for (int f = primera; f <= ultima; ++f)
            if (!grilla->isRowHidden(f)) EnsanchaParaNumero(grilla, m->index(f, c, raiz));
    }
}

void VigilaGrilla(QTableView* grilla, const QString& nombre, std::function<void()> paso, bool altos) {
    if (!grilla || grilla->findChild<QObject*>(nombre, Qt::FindDirectChildrenOnly)) return;
    new Vigia(grilla, nombre, std::move(paso), altos);
}

void NumerosCompletos(QTableView* grilla) {
    VigilaGrilla(
        grilla, QStringLiteral("NumerosCompletos"), [grilla] { RevisaNumerosVisibles(grilla); }, true);
}

} // namespace ModZelt
