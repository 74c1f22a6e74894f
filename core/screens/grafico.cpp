/*
 * Draws rows of two labels and a value as bars, lines, areas, pies, steps or points. Type codes
 * are translated to list positions for the combo box and to a Forma for drawing. Grafico keeps the
 * rows and the type code, and a change of either goes through Redibuja, which has Construye fill a
 * new chart and then swaps it for the old one. Dibuja reuses the chart on screen for a painter,
 * changing its size for the time of the drawing.
 */
#include "core/screens/grafico.h"

#include "core/base/error.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QSet>
#include <QValueAxis>

namespace Graficos {

namespace {

// The order here is the order of the list, and the codes do not follow it: position 6 is code 14
// and position 11 is code 16. A new entry also needs a case in FormaDe, or choosing it raises an
// error.
constexpr std::array<TipoGrafico, 12> kTipos{{{"BARRAS 2D", 1},
                                              {"BARRAS 3D", 0},
                                              {"LINEA 2D", 3},
                                              {"LINEA 3D", 2},
                                              {"AREA 2D", 5},
                                              {"AREA 3D", 4},
                                              {"CIRCULAR 2D", 14},
                                              {"PASO 2D", 7},
                                              {"PASO 3D", 6},
                                              {"COMB. 2D", 9},
                                              {"COMB. 3D", 8},
                                              {"XY 2D", 16}}};

const QColor Serie(0x20, 0x60, 0xC0);

// The categories of the rows; rows that read alike (one date and value twice) get
// invisible marks, since the category axis keeps a text only once.
QStringList Categorias(const QVector<Fila>& filas) {
    QStringList r;
    QSet<QString> vistas;
    for (const Fila& f : filas) {
        QString c = Categoria(f);
        // One more mark is added until the text is new: of three equal rows the first stays bare,
        // the second gets one mark and the third two. With a category missing, the later values
        // would stand over the wrong labels.
        while (vistas.contains(c))
            c += QChar(0x200B);
        vistas.insert(c);
        r << c;
    }
    return r;
}

QValueAxis* EjeValores(QChart* chart, Qt::Alignment lado) {
    auto* eje = new QValueAxis;
    // As few decimals as the ticks need (80, 72,5, 0,85).
    eje->setLabelFormat(QStringLiteral("%.4g"));
    // The chart takes ownership of the axis, so it goes when the chart is deleted.
    chart->addAxis(eje, lado);
    return eje;
}

// The value axis around the values, 0 included as the bars and areas start there.
void Rango(QValueAxis* eje, const QVector<Fila>& filas) {
    // Starting both limits at 0 keeps the zero line in view: 72 and 80 give 0 to 80, while -5 and
    // 3 give -5 to 3.
    double minimo = 0, maximo = 0;
    for (const Fila& f : filas) {
        minimo = std::min(minimo, f.valor);
        maximo = std::max(maximo, f.valor);
    }
    // The limits are equal when no value differs from 0; the range then becomes 0 to 1, so that
    // the axis has a length.
    if (minimo == maximo) maximo = minimo + 1;
    eje->setRange(minimo, maximo);
    eje->applyNiceNumbers();
}

} // namespace

const std::array<TipoGrafico, 12>& Tipos() {
    return kTipos;
}

void LlenaTipos(QComboBox* combo) {
    for (const TipoGrafico& t : kTipos)
        combo->addItem(QString::fromLatin1(t.entrada));
}

int CodigoEnPosicion(int posicion) {
    if (posicion < 0 || posicion >= int(kTipos.size())) return -1;
    return kTipos[std::size_t(posicion)].codigo;
}

int PosicionDeCodigo(int codigo) {
    // Each code stands once in the table, so the first match is the only one.
    for (std::size_t i = 0; i < kTipos.size(); ++i)
        if (kTipos[i].codigo == codigo) return int(i);
    return -1;
}

// Codes 0 to 9 go in pairs, the flat type and its three-dimensional one sharing a form; 14 and 16
// stand alone. Other codes, such as 10, raise the error.
Forma FormaDe(int codigo) {
    switch (codigo) {
    case 0:
    case 1:
        return Forma::Barras;
    case 2:
    case 3:
        return Forma::Linea;
    case 4:
    case 5:
        return Forma::Area;
    case 14:
        return Forma::Circular;
    case 6:
    case 7:
        return Forma::Paso;
    case 8:
    case 9:
        return Forma::Combinada;
    case 16:
        return Forma::XY;
    default:
        throw ErrorTavelo(QStringLiteral("Valor no válido: tipo de gráfica %1").arg(codigo),
                          ErrorTavelo::ValorInvalido);
    }
}

// The labels are escaped and the line break is not, so the break is the only markup in the result
// and a label such as "a<b" reads as written.
QString Categoria(const Fila& fila) {
    return fila.nivel1.toHtmlEscaped() + QStringLiteral("<br>") + fila.nivel2.toHtmlEscaped();
}

Grafico::Grafico(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    Redibuja();
}

void Grafico::FijaFilas(QVector<Fila> filas) {
    filas_ = std::move(filas);
    Redibuja();
}

void Grafico::FijaTipo(int codigo) {
    FormaDe(codigo); // an unknown code changes nothing
    tipo_ = codigo;
    Redibuja();
}

void Grafico::Redibuja() {
    // A chart of its own for each drawing: the old one leaves the scene whole and at once,
    // where removed series and axes would stay drawn until their deferred deletion.
    auto* c = new QChart;
    c->legend()->hide();
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale());
    c->setAnimationOptions(QChart::NoAnimation);
    c->layout()->setContentsMargins(0, 0, 0, 0);
    Construye(c);
    // setChart gives the ownership of the previous chart back to the caller. It is therefore
    // fetched before the swap and deleted after it, when the view no longer uses it.
    QChart* anterior = chart();
    setChart(c);
    delete anterior;
}

void Grafico::Construye(QChart* c) {
    // Does not throw here: tipo_ starts at 1 and FijaTipo stores a code after FormaDe has accepted
    // it.
    const Forma forma = FormaDe(tipo_);
    const int n = int(filas_.size());
    // Without rows the chart stays blank, with no axes either; the code below can count on at
    // least one row.
    if (n == 0) return;

    if (forma == Forma::Circular) {
        auto* s = new QPieSeries;
        // The values 30 and -10 give slices of three quarters and one quarter. Above 24 rows the
        // labels are left out.
        for (const Fila& f : filas_) {
            // A slice is as large as the value; the sign stays in its label.
            QPieSlice* porcion = s->append(f.nivel1 + QLatin1Char('\n') + f.nivel2, std::abs(f.valor));
            porcion->setLabelVisible(n <= 24);
        }
        c->addSeries(s);
        return;
    }

    if (forma == Forma::XY) {
        auto* s = new QScatterSeries;
        s->setColor(Serie);
        s->setMarkerSize(9);
        // Rows are numbered from 1 here, unlike the category forms below, which start at 0. Five
        // rows stand at 1 to 5 on an axis from 0 to 6 before the limits are rounded, so no point
        // lies on the edge.
        for (int i = 0; i < n; ++i)
            s->append(i + 1, filas_[i].valor);
        c->addSeries(s);
        QValueAxis* x = EjeValores(c, Qt::AlignBottom);
        x->setRange(0, n + 1);
        x->setLabelFormat(QStringLiteral("%.0f"));
        x->applyNiceNumbers();
        QValueAxis* y = EjeValores(c, Qt::AlignLeft);
        Rango(y, filas_);
        // A series can be attached to an axis once both belong to the chart, so this follows
        // addSeries and addAxis.
        s->attachAxis(x);
        s->attachAxis(y);
        return;
    }

    // The remaining forms share this axis. Category i is centred on the number i and reaches half
    // a unit to each side, and the positions used below rely on that.
    auto* categorias = new QBarCategoryAxis;
    categorias->append(Categorias(filas_));
    c->addAxis(categorias, Qt::AlignBottom);
    QValueAxis* y = EjeValores(c, Qt::AlignLeft);
    Rango(y, filas_);
    QList<QAbstractSeries*> series;

    // The combined form passes through this block and the next, and so gets both series; its bars
    // are paler to set the line off.
    if (forma == Forma::Barras || forma == Forma::Combinada) {
        auto* conjunto = new QBarSet(QString());
        conjunto->setColor(forma == Forma::Combinada ? Serie.lighter(160) : Serie);
        for (const Fila& f : filas_)
            *conjunto << f.valor;
        auto* s = new QBarSeries;
        s->append(conjunto);
        series << s;
    }
    if (forma == Forma::Linea || forma == Forma::Combinada || forma == Forma::Area) {
        auto* s = new QLineSeries;
        // The position i puts each point in the middle of its category, in line with the bar of
        // the same row.
        for (int i = 0; i < n; ++i)
            s->append(i, filas_[i].valor);
        s->setColor(Serie);
        s->setPointsVisible(n <= 60);
        s->setMarkerSize(6);
        // For an area the line serves as its upper edge, and the area is what joins the list in
        // its place.
        if (forma == Forma::Area) {
            auto* area = new QAreaSeries(s);
            area->setColor(Serie.lighter(150));
            area->setBorderColor(Serie);
            series << area;
        } else {
            series << s;
        }
    }
    if (forma == Forma::Paso) {
        // Each row's value holds across its category; the line rises or falls between.
        auto* s = new QLineSeries;
        // Two points per row, at the edges of its category: 80 and 75 give (-0.5, 80), (0.5, 80),
        // (0.5, 75), (1.5, 75), so the change is upright at the border between them.
        for (int i = 0; i < n; ++i) {
            s->append(i - 0.5, filas_[i].valor);
            s->append(i + 0.5, filas_[i].valor);
        }
        s->setColor(Serie);
        series << s;
    }
    for (QAbstractSeries* s : series) {
        c->addSeries(s);
        s->attachAxis(categorias);
        s->attachAxis(y);
    }
}

// Resizes the chart on screen, renders it and puts its size back. The empty box is refused first
// because its width is a divisor below.
void Grafico::Dibuja(QPainter& p, const QRectF& caja) {
    if (caja.isEmpty()) return;
    QChart* c = chart();
    const QSizeF antes = c->size();
    const double ancho = std::max<double>(width(), 200);
    // A view 800 wide and a box of 400 by 200 lay the chart out at 800 by 400. The proportions
    // match, so ignoring the aspect ratio in the rendering does not distort it.
    const QSizeF tamano(ancho, ancho * caja.height() / caja.width());
    c->resize(tamano);
    // A layout is otherwise recomputed later by an event, and the rendering would show the parts
    // where the old size had them. The same is done after the size is restored.
    if (QGraphicsLayout* l = c->layout()) l->activate();
    scene()->render(&p, caja, QRectF(c->pos(), tamano), Qt::IgnoreAspectRatio);
    c->resize(antes);
    if (QGraphicsLayout* l = c->layout()) l->activate();
}

} // namespace Graficos
