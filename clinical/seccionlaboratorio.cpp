/*
 * Shows and edits one laboratory sheet: date, observations and a grid of analyses whose results
 * are coloured against their normal range. CargaAnalisis builds the rows, and
 * SeleccionaCodigoLaboratorio then writes stored results into them by analysis number, so the grid
 * has to be built first. Typed results enter through the cell editor, and each commit runs
 * EvaluaValor, which sets the colour and a hidden flag. CompletaHoja collects the sheet from the
 * cells and builds the abnormal results' text from those flags, so an open editor must be
 * committed before it. The grid's hidden columns are the working data shared by these steps.
 */
#include "clinical/seccionlaboratorio.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/teclas.h"
#include "core/database/numeros.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/ubica.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <limits>

using namespace ModZelt;
using namespace Laboratorio;

namespace {

// Colours as the sheet names them, &HBBGGRR.
const QColor ColorCabecera(0x53, 0x87, 0xA6); // &HA68753
// The hex names run blue, green, red and QColor takes red, green, blue: &H8080FF becomes (FF, 80,
// 80), a light red.
const QColor ColorFuera(0xFF, 0x80, 0x80);    // &H8080FF
const QColor ColorLimite(0xFF, 0xC0, 0x80);   // &H80C0FF
const QColor Blanco(0xFF, 0xFF, 0xFF);

// One caption per column in the order of Columna, with an empty one for ColVacia; a leading <, >
// or ^ aligns the column left, right or centre. A change to the enum needs the same change here
// and in Anchos.
const char* const Formato =
    "IdAnalisis|<Descripción|>Valor|^Unidad|^Valores Normales||Desde|Hasta|Grupo|FueraDeValorNormal";
// Widths in twips, by column; the hidden ones hold what the rules read.
constexpr int Anchos[Columnas] = {0, 2600, 800, 900, 4100, 0, 0, 0, 0, 0};
constexpr int AltoCabecera = 280;

// Whatever is neither up nor down counts as Enter, so a new cause in the editor would move the
// cursor as Enter does.
Tecla ATecla(EditorCelda::Causa c) {
    return c == EditorCelda::Causa::Arriba  ? Tecla::Arriba
           : c == EditorCelda::Causa::Abajo ? Tecla::Abajo
                                            : Tecla::Enter;
}

QLabel* Muestra(QWidget* padre, const QColor& color, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    // Without this a label does not paint its Window colour, and the swatch would stay plain.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, color);
    l->setPalette(p);
    return l;
}

} // namespace

SeccionLaboratorio::SeccionLaboratorio(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Laboratorio"));

    Frame3 = new QGroupBox(QStringLiteral("Laboratorio"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setStyleSheet(QStringLiteral("QGroupBox#Frame3::title { color: #0000FF; }"));
    lblFecha = new QLabel(QStringLiteral("Fecha"), Frame3);
    lblFecha->setObjectName(QStringLiteral("lblFecha2"));
    DT2 = new QDateEdit(QDate::currentDate(), Frame3);
    DT2->setObjectName(QStringLiteral("DT2"));
    DT2->setCalendarPopup(true);
    DT2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lblObservaciones = new QLabel(QStringLiteral("Observaciones"), Frame3);
    lblObservaciones->setObjectName(QStringLiteral("lblObservaciones"));
    txtObservaciones = new QPlainTextEdit(Frame3);
    txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
    txtObservaciones->setTabChangesFocus(true);
    txtObservaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LegibleDeshabilitado(Frame3);

    lblResultados = new QLabel(QStringLiteral("Resultados"), this);
    lblResultados->setObjectName(QStringLiteral("lblResultados"));
    FlexAnalisis = new FlexGrid(this);
    FlexAnalisis->setObjectName(QStringLiteral("FlexAnalisis"));
    FlexAnalisis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FlexAnalisis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Group headers rely on this mode: AgregaFilaGrupo repeats one text across neighbouring cells
    // and merges them.
    FlexAnalisis->MergeCells(FlexGrid::flexMergeRestrictRows);

    shpFuera = Muestra(this, ColorFuera, "shpFuera");
    lblFuera = new QLabel(QStringLiteral("Fuera del valor normal."), this);
    lblFuera->setObjectName(QStringLiteral("lblFuera"));
    lblFuera->setWordWrap(true);
    shpLimite = Muestra(this, ColorLimite, "shpLimite");
    lblLimite = new QLabel(QStringLiteral("Al límite del valor normal."), this);
    lblLimite->setObjectName(QStringLiteral("lblLimite"));
    lblLimite->setWordWrap(true);
    lblAnormales = new QLabel(QStringLiteral("Valores fuera de los límites normales"), this);
    lblAnormales->setObjectName(QStringLiteral("lblAnormales"));
    lblAnormales->setWordWrap(true);
    txtAnormales = new QPlainTextEdit(this);
    txtAnormales->setObjectName(QStringLiteral("txtAnormales"));
    txtAnormales->setReadOnly(true);
    txtAnormales->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The editor: opened by a click on a result in edit mode; Up, Down and Enter walk the
    // analyses; every commit classifies its row; a text that is no number is refused.
    EditorCelda::Reglas r;
    r.columnas = {ColValor};
    r.filaEditable = [this](int fila) { return !EsCabecera(fila); };
    r.filtro = SoloDecimales;
    r.vacio = QStringLiteral("0");
    r.apertura = EditorCelda::Apertura::AlHacerClic;
    r.desplazamiento = EditorCelda::Desplazamiento::Confirma;
    r.confirmaAlEnfocarGrilla = true;
    r.recortaAlAbrir = true;
    // An empty std::function throws when called, so it is tested first; until EstableceEdicion
    // supplies a condition, nothing can be edited.
    r.habilitado = [this] { return editando_ && editando_(); };
    r.acepta = [](const QString& texto, EditorCelda::Causa causa) {
        // An empty text passes, since LeeValor reads blank as 0.
        if (LeeValor(texto)) return true;
        // Leaving for another control keeps the text in the box, to be refused at its commit.
        if (causa != EditorCelda::Causa::PierdeFoco)
            Mensaje(QStringLiteral("El valor debe ser un número"), Msg::vbCritical,
                    QStringLiteral("Atención"));
        return false;
    };
    r.mueve = [this](int fila, EditorCelda::Causa tecla) {
        return Mueve(fila, ATecla(tecla), FlexAnalisis->Rows(), [this](int f) { return EsCabecera(f); });
    };
    // Runs after each confirmed value, keeping the colour and flag in step with the cell;
    // CompletaHoja trusts the flag and does not classify again.
    r.alConfirmar = [this](int fila, int, EditorCelda::Causa) { EvaluaValor(fila); };
    editor_ = new EditorCelda(FlexAnalisis, r);
    // The box belongs to the editor; txt is only a shortcut to it.
    txt = editor_->Caja();
    txt->setAlignment(Qt::AlignRight);

    Dispone();
    CargaVacia();
}

void SeccionLaboratorio::EstableceEdicion(std::function<bool()> editando) {
    editando_ = std::move(editando);
}

void SeccionLaboratorio::HabilitaMarco(bool habilitado) {
    Frame3->setEnabled(habilitado);
}

bool SeccionLaboratorio::EsCabecera(int fila) const {
    // Rows are told apart by their texts alone. The single blank row of an empty catalogue has two
    // equal empty texts, so it counts as a header and is closed to editing.
    return Laboratorio::EsCabecera(FlexAnalisis->TextMatrix(fila, ColDescripcion),
                                   FlexAnalisis->TextMatrix(fila, ColValor));
}

// ---- The grid ----

void SeccionLaboratorio::CargaVacia() {
    FlexAnalisis->Clear();
    FlexAnalisis->FormatString(QString::fromUtf8(Formato));
    for (int c = 0; c < Columnas; ++c)
        FlexAnalisis->ColWidth(c, Anchos[c]);
    // Leaves the column header and one blank row, dropping the rows of an earlier build.
    FlexAnalisis->Rows(2);
}

void SeccionLaboratorio::CargaAnalisis() {
    // Read first: a failing read leaves the grid as it was.
    const QVector<QStringList> filas = Laboratorio::Filas(AnalisisListados());
    FlexAnalisis->Redraw(false);
    // The destructor turns drawing back on however the method is left, so an exception can't leave
    // the grid frozen.
    struct Reanuda {
        FlexGrid* g;
        ~Reanuda() { g->Redraw(true); }
    } reanuda{FlexAnalisis};
    CargaVacia();
    // Without analyses the header and one empty row stay; the empty row takes no editor.
    FlexAnalisis->Rows(1 + std::max<int>(1, filas.size()));
    for (int i = 0; i < filas.size(); ++i) {
        const int fila = i + 1;
        const QStringList& celdas = filas[i];
        // Only analysis rows carry a number, so an empty one marks a group header.
        const bool cabecera = celdas[ColId].isEmpty();
        for (int c = 0; c < Columnas; ++c)
            if (!celdas[c].isEmpty()) FlexAnalisis->TextMatrix(fila, c, celdas[c]);
        if (cabecera) {
            AgregaFilaGrupo(fila, celdas[ColDescripcion]);
        } else {
            // Row 1 outlives CargaVacia and may have been a merged header with its own height;
            // both settings are put back to those of a normal row.
            FlexAnalisis->MergeRow(fila, false);
            FlexAnalisis->RowHeight(fila, -1);
        }
    }
    // Runs only when there are no analyses: with none it resets row 1, while with five the grid
    // has 6 rows and the loop would start at 6.
    for (int fila = filas.size() + 1; fila < FlexAnalisis->Rows(); ++fila) {
        FlexAnalisis->MergeRow(fila, false);
        FlexAnalisis->RowHeight(fila, -1);
    }
}

void SeccionLaboratorio::AgregaFilaGrupo(int fila, const QString& grupo) {
    // The name goes into the value column too. That equality is what EsCabecera looks for, and
    // equal neighbours are what the row merge joins.
    for (int c = ColDescripcion; c <= ColVacia; ++c)
        FlexAnalisis->TextMatrix(fila, c, grupo);
    FlexAnalisis->MergeRow(fila, true);
    // The Cell calls below act on the current cell, so the cursor has to be placed first.
    FlexAnalisis->Row(fila);
    FlexAnalisis->Col(ColDescripcion);
    FlexAnalisis->CellFontBold(true);
    FlexAnalisis->CellForeColor(Blanco);
    FlexAnalisis->CellBackColor(ColorCabecera);
    FlexAnalisis->RowHeight(fila, AltoCabecera);
}

void SeccionLaboratorio::EvaluaValor(int fila) {
    // With bounds 70 and 110, a result of 110 is at the limit, 115 is outside and 90 is unmarked.
    const Marca m =
        Clasifica(FlexAnalisis->TextMatrix(fila, ColValor), FlexAnalisis->TextMatrix(fila, ColDesde),
                  FlexAnalisis->TextMatrix(fila, ColHasta));
    // White is set explicitly so that a corrected result loses its earlier colour.
    FlexAnalisis->EstableceFondo(fila, ColValor,
                                 m == Marca::Fuera    ? ColorFuera
                                 : m == Marca::Limite ? ColorLimite
                                                      : Blanco);
    // Both marks give "S", so a result exactly at a bound is also listed by TextoAnormales.
    FlexAnalisis->TextMatrix(fila, ColMarcado,
                             m == Marca::Ninguna ? QStringLiteral("N") : QStringLiteral("S"));
}

RsPtr SeccionLaboratorio::SeleccionaCodigoLaboratorio(qint64 id) {
    const RsPtr hoja = LeeHoja(id);
    // Raised before any box is touched, so the section keeps what it was showing.
    if (hoja->RecordCount() == 0) throw ErrorTavelo(QStringLiteral("No hay ningún registro activo."), 3021);
    hoja->MoveFirst();
    txtObservaciones->setPlainText(hoja->Texto(QStringLiteral("Descripcion")));
    // This is the text as saved; the marks below are worked out again, so the two can differ until
    // CompletaHoja rebuilds it.
    txtAnormales->setPlainText(hoja->Texto(QStringLiteral("ValoresAnormales")));
    // Only the date part is parsed: "2024-03-05 00:00:00" is cut to "2024-03-05". A value that
    // doesn't parse leaves the date box unchanged.
    const QDate fecha = QDate::fromString(hoja->Texto(QStringLiteral("Fecha")).left(10), Qt::ISODate);
    if (fecha.isValid()) DT2->setDate(fecha);

    const RsPtr resultados = LeeResultados(id);
    FlexAnalisis->Redraw(false);
    struct Reanuda {
        FlexGrid* g;
        ~Reanuda() { g->Redraw(true); }
    } reanuda{FlexAnalisis};
    const int columnaId = resultados->IndiceCampo(QStringLiteral("IdAnalisis")),
              columnaValor = resultados->IndiceCampo(QStringLiteral("Valor"));
    for (int i = 0; i < resultados->RecordCount(); ++i) {
        // Numbers are compared as text, so the stored one is brought to the plain form the grid's
        // cells must also have. A result whose analysis is not in the grid is not shown.
        const QString analisis = NumeroPlano(resultados->ValorEn(i, columnaId));
        for (int fila = 1; fila < FlexAnalisis->Rows(); ++fila) {
            if (FlexAnalisis->TextMatrix(fila, ColId) != analisis) continue;
            FlexAnalisis->TextMatrix(fila, ColValor, NumeroPlano(resultados->ValorEn(i, columnaValor)));
            EvaluaValor(fila);
        }
    }
    FlexAnalisis->Col(ColDescripcion);
    return hoja;
}

bool SeccionLaboratorio::ConfirmaEditor() {
    // A closed editor has nothing pending and counts as confirmed.
    return !editor_->Abierto() || editor_->Confirma();
}

void SeccionLaboratorio::OcultaEditor() {
    editor_->Oculta();
}

void SeccionLaboratorio::Limpia() {
    // The editor goes first, so its box is not left open over rows that are being rebuilt. The
    // grid comes last because its read can fail; the boxes are already empty by then.
    editor_->Oculta();
    txtObservaciones->clear();
    txtAnormales->clear();
    DT2->setDate(QDate::currentDate());
    CargaAnalisis();
}

// Inside the class this name hides the function of the same name in Laboratorio, so CargaAnalisis
// has to qualify its call. Group headers and the blank row are returned as well, and callers must
// filter them.
QVector<QStringList> SeccionLaboratorio::Filas() const {
    QVector<QStringList> filas;
    filas.reserve(FlexAnalisis->Rows());
    for (int f = 1; f < FlexAnalisis->Rows(); ++f) {
        QStringList celdas;
        for (int c = 0; c < Columnas; ++c)
            celdas << FlexAnalisis->TextMatrix(f, c);
        filas.append(celdas);
    }
    return filas;
}

void SeccionLaboratorio::CompletaHoja(Hoja& hoja) {
    const QVector<QStringList> filas = Filas();
    // Must precede the reading of txtAnormales below, or the sheet would be given the previous
    // text.
    txtAnormales->setPlainText(TextoAnormales(filas));
    hoja.fecha = DT2->date();
    hoja.observaciones = txtObservaciones->toPlainText();
    hoja.anormales = txtAnormales->toPlainText();
    // Makes the call repeatable on the same Hoja; its number, patient and users are left untouched
    // for the caller to fill.
    hoja.resultados.clear();
    for (const QStringList& f : filas) {
        // Group headers and the blank row have no number from 1 up, so they yield nothing here and
        // are left out.
        const std::optional<qint64> id = LeeEntero(f[ColId], 1, std::numeric_limits<qint32>::max());
        // The result stays as shown text; GrabaResultados turns it into a number.
        if (id) hoja.resultados.append({*id, f[ColValor]});
    }
}

// ---- Layout ----

void SeccionLaboratorio::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Dispone();
}

// The frame across the top; under it the grid, as wide as its columns, and beside the grid
// the legend and the marked results.
void SeccionLaboratorio::Dispone() {
    const int m = 8, ancho = width(), alto = height();
    // Ubica is given twips here while the rest of the layout is in pixels, so its arguments pass
    // through this conversion.
    auto t = [](int px) { return static_cast<int>(Twips(px)); };
    const int altoMarco = 104;
    Frame3->setGeometry(0, 0, ancho, altoMarco);
    Ubica(lblFecha, DT2, t(m), t(22), t(42), t(110));
    const int xObs = m + 42 + 110 + 20;
    Ubica(lblObservaciones, nullptr, t(xObs), t(22), 0, 0);
    // The label is placed first because the box starts where the label's width ends.
    const int xCaja = xObs + lblObservaciones->width() + 4;
    Ubica(nullptr, txtObservaciones, t(xCaja), t(20), 0, t(ancho - xCaja - m), t(altoMarco - 20 - m));

    const int yResultados = altoMarco + 4;
    lblResultados->setGeometry(0, yResultados, 200, 18);
    // The grid is sized to its visible columns plus frame and scroll bar; hidden columns have a
    // width of 0 in Anchos.
    int anchoGrilla = 2 * FlexAnalisis->frameWidth() + FlexAnalisis->verticalScrollBar()->sizeHint().width();
    for (int w : Anchos)
        anchoGrilla += Px(w);
    // The title starts at 104 + 4 = 108 and the grid at 126, so a height of 500 leaves the grid
    // 374. The minimums here and below keep sizes positive when the window is very small.
    const int yGrilla = yResultados + 18;
    FlexAnalisis->setGeometry(0, yGrilla, anchoGrilla, std::max(60, alto - yGrilla));

    const int x = anchoGrilla + m, anchoLado = std::max(60, ancho - x);
    int y = yGrilla;
    // Captions that do not fit the side wrap onto a second line.
    for (auto [muestra, texto] : {std::pair{shpFuera, lblFuera}, std::pair{shpLimite, lblLimite}}) {
        // This alto is the caption's height and hides the section's height of the same name inside
        // the loop; the last line of the method uses the outer one. The 18 is the 12-pixel swatch
        // plus a gap of 6.
        const int alto = std::max(20, texto->heightForWidth(anchoLado - 18));
        muestra->setGeometry(x, y + 4, 12, 12);
        texto->setGeometry(x + 18, y, anchoLado - 18, alto);
        y += alto + 2;
    }
    y += 6;
    const int altoEtiqueta = lblAnormales->heightForWidth(anchoLado);
    lblAnormales->setGeometry(x, y, anchoLado, altoEtiqueta);
    y += altoEtiqueta + 2;
    txtAnormales->setGeometry(x, y, anchoLado, std::max(40, alto - y));
}
