/*
 * Keeps a grid of food lines, its totals and a nutrient grid in step with one calculation. Edits
 * reach the lines grid's model, whose signals note the rows to read again; Lineas refreshes the
 * copy kept in lineas_, Computa works on that copy, and Muestra writes the results back to the
 * grids. escribiendo_ mutes the signals while the class writes lines or figures itself, and
 * releer_ asks for a full reread after rows came or went or a calculation failed. ArmaEntrada has
 * to run before ArmaGrillas, which connects the entry row's delete button, and the forming and
 * calculating methods need the grids that ArmaGrillas creates.
 */
#include "energy/grilladieta.h"

#include "core/base/mensajes.h"
#include "core/database/constructores.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/formularioabm.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "energy/iconos.h"
#include "energy/tablas.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <utility>

using namespace Composicion;
using namespace ModZelt;

namespace {

// The label is a hidden holder of a pixmap, found by its object name; the marks are drawn from its
// pixmap(). The parent widget owns it.
QLabel* Imagen(QWidget* padre, const char* nombre, const QPixmap& px) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setPixmap(px);
    l->hide();
    return l;
}

} // namespace

// calculo_ takes its rules from def_, since d has been moved from by then. This relies on def_
// being declared before calculo_ in the class, because members are initialised in declaration
// order.
GrillaDieta::GrillaDieta(QWidget* pantalla, Definicion d, std::function<bool()> editando)
    : QObject(pantalla), pantalla_(pantalla), def_(std::move(d)), editando_(std::move(editando)),
      calculo_(def_.reglas,
               [](const QList<qint64>& alimentos) { return Tablas::ValoresAlimentos(alimentos); }) {
    // Without marcas, Image1 and Image3 stay null. MarcaIDR reads their pixmaps, so the callers
    // here test def_.marcas first.
    if (def_.marcas) Image1 = Imagen(pantalla, "Image1", IconosEnergia::PuntoVerde());
    Image2 = Imagen(pantalla, "Image2", IconosEnergia::CruzRoja());
    if (def_.marcas) Image3 = Imagen(pantalla, "Image3", IconosEnergia::PuntoNaranja());
}

// ---- Layout ----

int GrillaDieta::MarcoGrilla() const {
    return 2 * pantalla_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
}

// The widths are twips and the result is pixels: each column is converted, then the scroll bar and
// the frame are added, so the columns still fit when the vertical bar shows.
int GrillaDieta::AnchoGrilla(const QVector<int>& anchos) const {
    int px = 0;
    for (int a : anchos)
        px += Px(a);
    return px + pantalla_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + MarcoGrilla();
}

// Creates entrada, which ArmaGrillas, HabilitaControles and AgregaLinea use without a null check,
// so it has to come first.
void GrillaDieta::ArmaEntrada(int x, int y, int fin, std::function<void()> agrega) {
    entrada =
        new GrillasDieta::EntradaAlimento(pantalla_, x, y, fin, def_.limpiaSinAlimento, std::move(agrega));
}

int GrillaDieta::ArmaGrillas(int x, int y, int anchoLineas, int altoLineas, int xNutrientes,
                             int anchoNutrientes) {
    Flex = new FlexGrid(pantalla_);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setGeometry(x, y, anchoLineas, altoLineas);
    Flex2 = new FlexGrid(pantalla_);
    Flex2->setObjectName(QStringLiteral("Flex2"));
    Flex2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flex2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flex2->setFocusPolicy(Qt::NoFocus);
    Flex2->setGeometry(x, y + altoLineas + 2, anchoLineas, 44);
    FlexCom = new FlexGrid(pantalla_);
    FlexCom->setObjectName(QStringLiteral("FlexCom"));
    FlexCom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The nutrient grid ends level with the totals grid. With y = 100 and altoLineas = 200, Flex2
    // starts at 302 and its bottom is 345, so the height here is 345 - 100 + 1 = 246, which is 200
    // + 2 + 44.
    FlexCom->setGeometry(xNutrientes, y, anchoNutrientes, Flex2->geometry().bottom() - y + 1);
    // Names longer than their column show whole under the pointer.
    Flex->ColumnaAyuda(clAlimento);
    FlexCom->ColumnaAyuda(cnDescripcion);
    // Connects to the model of Flex, so the grid must exist. It belongs here, once per grid: a
    // second call would connect the signals twice.
    Vigila();

    // The quantity editor over column 2.
    EditorCelda::Reglas r = GrillasDieta::ReglasCantidad(editando_, def_.rechazo);
    // When the screen opts out of recomputing as the grid takes the focus back, the edited row is
    // still noted through the model's signal, and the next calculation reads it.
    r.alConfirmar = [this](int, int, EditorCelda::Causa causa) {
        if (def_.recalculaAlEnfocarGrilla || causa != EditorCelda::Causa::FocoGrilla) Recalcula();
    };
    editor = new EditorCelda(Flex, r);
    txt = editor->Caja();
    txt->setFont(Flex->font());
    txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The group check boxes under the nutrient grid.
    const int yCajas = FlexCom->geometry().bottom() + 4;
    // The boxes run this on a change of state, whether the user or the program made it.
    grupos = GrillasDieta::ArmaCajasGrupos(pantalla_, xNutrientes, yCajas, [this](QCheckBox* c) {
        Protege([this, c] { GrillasDieta::MuestraGrupo(FlexCom, c); });
    });
    connect(Flex, &FlexGrid::Click, this,
            [this] { Protege([this] { GrillasDieta::AlternaMarca(Flex, Image2->pixmap()); }); });
    connect(entrada->cmdDelete, &QPushButton::clicked, this,
            [this] { Protege([this] { BorraMarcadas(); }); });
    // 21 is the height ArmaCajasGrupos gives the boxes and 6 the gap below them. Continuing the
    // example of y = 100, the boxes sit at 349 and 376 is returned.
    return yCajas + 21 + 6;
}

// Works in twips and can only widen the name column. With 6000 free and 3500 taken by the other
// columns, a name column of 2000 grows to 6000 - 3500 - 30 = 2470, while one of 3000 keeps its
// width. It reads FlexCom's width, so ArmaGrillas must have run.
void GrillaDieta::AjustaNombres(QVector<int>& anchos, int marco) const {
    const int libre = static_cast<int>(
        Twips(FlexCom->width() - marco - pantalla_->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    int otras = 0;
    for (int c = 0; c < anchos.size(); ++c)
        if (c != cnDescripcion) otras += anchos[c];
    anchos[cnDescripcion] = std::max(anchos[cnDescripcion], libre - otras - 30);
}

int GrillaDieta::ArmaIndices(int x, int y) {
    return GrillasDieta::ArmaIndices(pantalla_, x, y, indices);
}

// The buttons are made before they are aligned, because AlineaBotones places them in list order
// and picks out cmdRegistros by its pointer to give it the narrow picture width.
void GrillaDieta::ArmaBotones(QWidget* barra, const QList<QPushButton*>& patron, QPushButton* salir,
                              const QIcon& icono, const QString& ayuda) {
    std::tie(cmdComentario, cmdEqui) = GrillasDieta::BotonesEditores(barra);
    cmdRegistros = BotonImagen(barra, QStringLiteral("cmdRegistros"), icono, ayuda);
    GrillasDieta::AlineaBotones(patron + QList<QPushButton*>{cmdComentario, cmdEqui, cmdRegistros, salir},
                                cmdRegistros);
}

void GrillaDieta::FormaLineas(const QVector<int>& anchos) {
    // The editor lies over a cell of the grid about to be cleared, so it is closed first.
    editor->Oculta();
    GrillasDieta::FormaLineas(Flex, anchos);
}

void GrillaDieta::FormaTotales(const QVector<int>& anchos) {
    const QVector<QStringList> filas = def_.filasTotales();
    SinDibujo sin({Flex2});
    Flex2->Clear();
    Disposicion d = DisposicionTotales();
    // Takes as many of the line widths as the totals layout has columns, so the totals stand under
    // the columns they add up.
    d.anchos = anchos.mid(0, d.anchos.size());
    GrillasDieta::Aplica(Flex2, d);
    Flex2->Rows(2);
    // Both rows are read by the length of the first, so filasTotales must give a second row at
    // least as long. Column 0 of row 0 is left as the layout made it.
    for (int c = 0; c < filas[0].size(); ++c) {
        if (c > 0) Flex2->TextMatrix(0, c, filas[0][c]);
        Flex2->TextMatrix(1, c, filas[1][c]);
    }
    for (int c = clAlimento; c <= clKcal; ++c)
        Flex2->EstableceFondo(0, c, Dibujos::ColorVB(0xC0E0FF));
    Flex2->RowHeight(1, GrillasDieta::AltoFila);
    Flex2->Row(1);
}

void GrillaDieta::FormaNutrientes(const Disposicion& d, const QVector<QStringList>& filas) {
    FlexCom->Clear();
    GrillasDieta::Aplica(FlexCom, d);
    GrillasDieta::LlenaNutrientes(FlexCom, filas);
}

// The grids are not touched here; FormaLineas and FormaTotales are what reset them.
void GrillaDieta::Limpia() {
    for (QLabel* l : indices)
        l->setText(QStringLiteral("0"));
    editor->Oculta();
}

void GrillaDieta::HabilitaMarcos(bool modo) {
    for (QCheckBox* c : grupos)
        c->setEnabled(modo);
}

void GrillaDieta::HabilitaControles(bool modo) {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdComentario, cmdEqui})
        w->setEnabled(!modo);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdRegistros, entrada->cmdBuscar, entrada->cmdAlimentos,
                                                      entrada->cmdAdd, entrada->cmdDelete,
                                                      entrada->txtCantidad, entrada->txtId})
        w->setEnabled(modo);
}

// A box emits toggled only when its state changes, so the boxes that were off show their rows
// again through MuestraGrupo and those already ticked do nothing.
void GrillaDieta::TildaGrupos() {
    for (QCheckBox* c : grupos)
        c->setChecked(true);
}

// ---- Figures ----

void GrillaDieta::Vigila() {
    QAbstractItemModel* m = Flex->model();
    // Model rows do not count the header: model row r is lineas_[r] and grid row r + 1. A row may
    // be noted several times, which only means it is read again more than once. With a full reread
    // pending there is no need to note rows.
    connect(m, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
        if (escribiendo_ || releer_) return;
        for (int r = a.row(); r <= b.row(); ++r)
            cambiadas_.append(r);
    });
    // Once rows or columns move, the noted row numbers may point at other lines, so the whole grid
    // is read again.
    const auto todas = [this] {
        if (!escribiendo_) releer_ = true;
    };
    connect(m, &QAbstractItemModel::rowsInserted, this, todas);
    connect(m, &QAbstractItemModel::rowsRemoved, this, todas);
    connect(m, &QAbstractItemModel::rowsMoved, this, todas);
    connect(m, &QAbstractItemModel::columnsInserted, this, todas);
    connect(m, &QAbstractItemModel::columnsRemoved, this, todas);
    connect(m, &QAbstractItemModel::modelReset, this, todas);
    connect(m, &QAbstractItemModel::layoutChanged, this, todas);
}

// Returns the kept copy itself, not a snapshot: callers change it in place, and MuestraCalculo
// later reads the results from lineas_. Rows() counts the header, so a grid of 4 rows must match 3
// kept lines; any other size forces a full read even if no signal asked for one.
QVector<Linea>& GrillaDieta::Lineas() {
    if (releer_ || lineas_.size() != Flex->Rows() - 1) {
        lineas_ = GrillasDieta::Lineas(Flex);
        releer_ = false;
        cambiadas_.clear();
        return lineas_;
    }
    for (int r : cambiadas_) {
        const int f = r + 1;
        if (r >= lineas_.size()) continue;
        // The cells follow the same field order as GrillasDieta::Lineas; a change to one has to be
        // made in the other.
        lineas_[r] = {Flex->TextMatrix(f, clId),       Flex->TextMatrix(f, clCantidad),
                      Flex->TextMatrix(f, clHidratos), Flex->TextMatrix(f, clProteinas),
                      Flex->TextMatrix(f, clGrasas),   Flex->TextMatrix(f, clKcal),
                      Flex->TextMatrix(f, clProtector)};
    }
    cambiadas_.clear();
    return lineas_;
}

// The calculation writes its figures into the lines passed in, and cambiadas tells which ones
// differ from before. Nothing is shown yet, so an exception leaves the grids untouched.
GrillaDieta::Figuras GrillaDieta::Computa(QVector<Linea>& lineas) {
    Figuras f;
    try {
        f.sumas = calculo_.Calcula(lineas, f.cambiadas);
        f.componentes = calculo_.CalculaComponentes(lineas, FilasComponentes());
    } catch (...) {
        // Lines before the one that cannot be computed may hold figures the grid does not.
        releer_ = true;
        throw;
    }
    return f;
}

void GrillaDieta::Muestra(const Figuras& figuras) {
    MuestraCalculo(figuras.sumas, figuras.cambiadas);
    MuestraComponentes(figuras.componentes);
}

// Covers the lines, the totals and the indices but not the nutrient grid; Recalcula does both, and
// BorraMarcadas calls the two halves in turn.
void GrillaDieta::Calcula() {
    QVector<bool> cambiadas;
    QVector<Linea>& lineas = Lineas();
    CalculoLineas::Sumas sumas;
    try {
        sumas = calculo_.Calcula(lineas, cambiadas);
    } catch (...) {
        // The copy may be partly updated by now, so the next Lineas call discards it and reads the
        // grid, while the error goes on to the caller.
        releer_ = true;
        throw;
    }
    MuestraCalculo(sumas, cambiadas);
}

void GrillaDieta::CalculaComponentes() {
    MuestraComponentes(calculo_.CalculaComponentes(Lineas(), FilasComponentes()));
}

void GrillaDieta::Recalcula() {
    // Both computed before either is shown: a failure leaves the grids as they were.
    Muestra(Computa(Lineas()));
}

// Nothing is recomputed here: the figures on screen stay until the next calculation.
void GrillaDieta::Olvida() {
    calculo_.Olvida();
}

// The food values are dropped even when relee is false. The function equivalencias is called only
// with relee set and a number that is neither blank nor unreadable.
void GrillaDieta::Activa(bool relee, const QString& numero,
                         QVector<QPair<QString, QString>> (*equivalencias)(qint64)) {
    Olvida();
    if (!relee) return;
    const auto id = FormularioABM::ClaveNumerica(numero);
    if (numero.trimmed().isEmpty() || !id) return;
    GrillasDieta::ReleeEquivalencias(Flex, equivalencias(*id));
}

// The sums come as arguments but the line figures are taken from lineas_, so the calculation must
// have run on the reference that Lineas returned, with no reread in between.
void GrillaDieta::MuestraCalculo(const CalculoLineas::Sumas& sumas, const QVector<bool>& cambiadas) {
    SinDibujo sin({Flex, Flex2});
    // Only the lines whose figures changed are written, as they stand computed in lineas_.
    escribiendo_ = true;
    // While escribiendo_ is set, these writes are not noted as edits; otherwise each recomputation
    // would make its own rows look changed. Line i stands on grid row i + 1.
    for (int i = 0; i < cambiadas.size() && i + 1 < Flex->Rows(); ++i) {
        if (!cambiadas[i]) continue;
        const Linea& l = lineas_[i];
        Flex->TextMatrix(i + 1, clHidratos, l.hidratos);
        Flex->TextMatrix(i + 1, clProteinas, l.proteinas);
        Flex->TextMatrix(i + 1, clGrasas, l.grasas);
        Flex->TextMatrix(i + 1, clKcal, l.kcal);
    }
    // The flag can drop here because the totals below go to Flex2, whose model is not watched.
    escribiendo_ = false;
    // The totals row: the quantity then the four figures, or (a recipe, on row 1 under its
    // totals per portion) the four figures.
    const bool receta = static_cast<bool>(def_.porciones);
    const QStringList totales = CalculoLineas::Totales(sumas, !receta);
    const int desde = receta ? clHidratos : clCantidad;
    for (int c = 0; c < totales.size(); ++c)
        Flex2->TextMatrix(receta ? 1 : 0, desde + c, totales[c]);
    // When PorPorcion gives no value, row 0 keeps the texts it had.
    if (receta)
        if (const auto porcion = CalculoLineas::PorPorcion(sumas, def_.porciones()))
            for (int c = 0; c < porcion->size(); ++c)
                Flex2->TextMatrix(0, clHidratos + c, porcion->at(c));
    GrillasDieta::MuestraIndices(indices, CalculoLineas::IndicesDe(sumas));
}

// Entry i is grid row i + 1, hidden groups included, and MuestraComponentes relies on that order
// to place the totals. Without marcas the intake column is not read and goes in empty.
QVector<FilaNutriente> GrillaDieta::FilasComponentes() const {
    QVector<FilaNutriente> filas;
    filas.reserve(FlexCom->Rows() - 1);
    for (int f = 1; f < FlexCom->Rows(); ++f)
        filas.append({FlexCom->TextMatrix(f, cnId), FlexCom->TextMatrix(f, cnTotal),
                      def_.marcas ? FlexCom->TextMatrix(f, cnIngesta) : QString()});
    return filas;
}

void GrillaDieta::MuestraComponentes(const QStringList& totales) {
    SinDibujo sin({FlexCom});
    // MarcaIDR moves the current cell, so the position is saved here and restored at the end.
    const int fila = FlexCom->Row(), columna = FlexCom->Col();
    for (int i = 0; i < totales.size(); ++i) {
        // A total that stays as shown keeps its mark too: the intakes change only with the
        // nutrient rows, which start at a total of "0".
        if (FlexCom->TextMatrix(i + 1, cnTotal) == totales[i]) continue;
        FlexCom->TextMatrix(i + 1, cnTotal, totales[i]);
        // A row whose id does not read as a nutrient number gets its total but no mark.
        if (def_.marcas && NumeroNutriente(FlexCom->TextMatrix(i + 1, cnId))) MarcaIDR(i + 1);
    }
    // The marks are set cell by cell; the user's place in the grid stays.
    FlexCom->Row(fila);
    FlexCom->Col(columna);
}

void GrillaDieta::MarcaIDR(int fila) {
    const Comparacion::Marca m =
        Comparacion::MarcaIDR(FlexCom->TextMatrix(fila, cnId), FlexCom->TextMatrix(fila, cnTotal),
                              FlexCom->TextMatrix(fila, cnIngesta));
    if (m == Comparacion::Marca::Ninguna) return;
    // CellPicture acts on the current cell, so the row and column are set first. They are not
    // restored here; a caller that must keep the user's place has to do it.
    FlexCom->Row(fila);
    FlexCom->Col(cnMarca);
    FlexCom->CellPicture(m == Comparacion::Marca::Cumple ? Image1->pixmap() : Image3->pixmap());
}

// ---- Lines ----

void GrillaDieta::AgregaLinea(const Linea& nueva, const QString& descripcion) {
    // Computed first, on the lines kept with the new one: a line whose figures cannot be
    // computed is not added (and the lines are read from the grid again).
    QVector<Linea>& lineas = Lineas();
    // Asked before the grid changes, because FilaNueva makes the same test later and both must
    // agree. Without lines the new one takes index 0 and grid row 1; with three lines it takes
    // index 3 and grid row 4.
    const bool sinLineas = GrillasDieta::SinLineas(Flex);
    if (sinLineas)
        lineas[0] = nueva;
    else
        lineas.append(nueva);
    Figuras figuras = Computa(lineas);
    {
        SinDibujo sin({Flex});
        // The copy already holds the new line, so the row inserted and the cells written here must
        // not trigger a reread.
        escribiendo_ = true;
        const int fila = GrillasDieta::FilaNueva(Flex);
        Flex->TextMatrix(fila, clId, nueva.id);
        Flex->TextMatrix(fila, clAlimento, descripcion);
        Flex->TextMatrix(fila, clCantidad, nueva.cantidad);
        Flex->TextMatrix(fila, clProtector, nueva.protector);
        escribiendo_ = false;
        // Its figure cells are still empty.
        figuras.cambiadas[fila - 1] = true;
    }
    // The figure cells as computed.
    Muestra(figuras);
    // Reached only after success: when the calculation throws, the entry row keeps what was typed.
    entrada->Limpia();
}

// Resets just the rows that MuestraCalculo fills: both with portions, row 0 alone without them.
// The texts come from the same source as in FormaTotales.
void GrillaDieta::TotalesACero() {
    const QVector<QStringList> filas = def_.filasTotales();
    const QList<int> escritas = def_.porciones ? QList<int>{0, 1} : QList<int>{0};
    for (int f : escritas)
        for (int c = clCantidad; c <= clKcal; ++c)
            Flex2->TextMatrix(f, c, filas[f][c]);
}

void GrillaDieta::BorraMarcadas() {
    editor->Oculta();
    GrillasDieta::BorraMarcadas(Flex);
    // An empty food name on row 1 means that no line is left. The nutrient totals are computed in
    // both cases, so they follow the deletion as well.
    if (!Flex->TextMatrix(1, clAlimento).isEmpty())
        Calcula();
    else
        TotalesACero();
    CalculaComponentes();
}

// Ids are compared as text. A total goes to every row with its id, and one whose id is not in the
// grid is passed over.
void GrillaDieta::MuestraTotales(const QVector<QPair<QString, double>>& totales, QString (*formato)(double)) {
    SinDibujo sin({FlexCom});
    const int fila = FlexCom->Row(), columna = FlexCom->Col();
    for (const auto& [componente, total] : totales)
        for (int f = 1; f < FlexCom->Rows(); ++f) {
            if (FlexCom->TextMatrix(f, cnId) != componente) continue;
            FlexCom->TextMatrix(f, cnTotal, formato(total));
            if (def_.marcas) MarcaIDR(f);
        }
    FlexCom->Row(fila);
    FlexCom->Col(columna);
}

bool GrillaDieta::CantidadesGuardables(const std::function<bool(const QString&)>& valida,
                                       const QString& mensaje, const QString& titulo) {
    // Both calculations run only to find out whether they throw: their results are discarded and
    // no grid is written.
    return GrillasDieta::CantidadesGuardables(Flex, editor, valida, mensaje, titulo,
                                              [this](const QVector<Linea>& lineas) {
                                                  calculo_.Calcula(lineas);
                                                  calculo_.CalculaComponentes(lineas, FilasComponentes());
                                              });
}

// Reads the grid and not lineas_, whose lines do not hold the equivalence text. The blank row of a
// grid without lines is returned as an entry too.
QVector<LineasDieta::LineaGrilla> GrillaDieta::LineasGrilla() const {
    QVector<LineasDieta::LineaGrilla> lineas;
    lineas.reserve(Flex->Rows() - 1);
    for (int f = 1; f < Flex->Rows(); ++f)
        lineas.append({Flex->TextMatrix(f, clId), Flex->TextMatrix(f, clCantidad),
                       Flex->TextMatrix(f, clHidratos), Flex->TextMatrix(f, clProteinas),
                       Flex->TextMatrix(f, clGrasas), Flex->TextMatrix(f, clKcal),
                       Flex->TextMatrix(f, clEquivalencia)});
    return lineas;
}

QVector<LineasDieta::TotalGrilla> GrillaDieta::TotalesGrilla() const {
    QVector<LineasDieta::TotalGrilla> totales;
    totales.reserve(FlexCom->Rows() - 1);
    for (int f = 1; f < FlexCom->Rows(); ++f)
        totales.append({FlexCom->TextMatrix(f, cnId), FlexCom->TextMatrix(f, cnTotal)});
    return totales;
}

bool GrillaDieta::AbreEditorLinea(const QString& numero, const QString& menu, const QString& pantalla) {
    return GrillasDieta::AbreEditorLinea(numero, menu, pantalla);
}
