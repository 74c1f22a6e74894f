/*
 * Lays out, fills, reads and checks the grids of a diet screen, and builds the entry row where a
 * food number and a quantity are typed. The functions work on the grid they are given, with row 0
 * as header and lines from row 1. A lines grid keeps at least one line row, and a blank row 1
 * means that there are no lines; SinLineas, FilaNueva, FormaLineas and BorraMarcadas all hold to
 * this. The check before a save goes through the quantities first and the calculation second, and
 * opens the editor on the first line that fails. The entry row and the line editors exchange data
 * with the screens they open through shared variables such as CodigoElegido.
 */
#include "energy/grillasdieta.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/formularioabm.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/frmbuscarvariable.h"
#include "energy/iconos.h"
#include "energy/tablas.h"
#include "foods/alimentos.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

using namespace ModZelt;
using namespace Composicion;

namespace GrillasDieta {

// Both tests are needed: a grid with one real line also has 2 rows, and only the empty name tells
// it from a grid without lines.
bool SinLineas(const FlexGrid* Flex) {
    return Flex->Rows() == 2 && Flex->TextMatrix(1, clAlimento).isEmpty();
}

// Returns twips, while the text is measured in pixels with 12 added as margin. If a pixel is 15
// twips, a sample of 60 pixels needs 72 * 15 = 1080: a width of 900 grows to 1080 and one of 1200
// stays.
int Cabe(const QFont& fuente, int twips, const QString& muestra) {
    return std::max(twips, static_cast<int>(Twips(QFontMetrics(fuente).horizontalAdvance(muestra) + 12)));
}

// Only the columns from the quantity to the energy figure are widened, so that 9999.99 with two
// decimals fits in the given font; the others keep the layout's widths.
QVector<int> AnchosLineas(const QFont& fuente) {
    const QString linea = FormatoDosDecimales(9999.99);
    QVector<int> anchos = DisposicionLineas().anchos;
    for (int c = clCantidad; c <= clKcal; ++c)
        anchos[c] = Cabe(fuente, anchos[c], linea);
    return anchos;
}

// The alignments are read by the index of the widths, so the layout needs at least as many
// alignments as widths.
void Aplica(FlexGrid* g, const Disposicion& d) {
    g->FixedCols(0);
    g->FormatString(d.formato);
    for (int c = 0; c < d.anchos.size(); ++c) {
        g->ColWidth(c, d.anchos[c]);
        g->ColAlignment(c, d.alineaciones[c]);
    }
    // A column may have no header item, in which case there is nothing to centre.
    for (int c : d.centradas)
        if (QTableWidgetItem* h = g->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
}

// Each row must reach at least the id column, which is read below without a size check. Rows with
// an empty id are filled but not painted.
void LlenaNutrientes(FlexGrid* g, const QVector<QStringList>& filas) {
    g->Rows(1 + static_cast<int>(filas.size()));
    for (int i = 0; i < filas.size(); ++i) {
        const int fila = i + 1;
        for (int c = 0; c < filas[i].size(); ++c)
            g->TextMatrix(fila, c, filas[i][c]);
        g->RowHeightTexto(fila, cnDescripcion, AltoFila);
        if (filas[i][cnId].isEmpty()) continue;
        g->Row(fila);
        PintaFila(fila, cnDescripcion, g);
    }
    // The loop moved the current row along with the painting; it goes back to the first one.
    g->Row(1);
}

// The cells are listed in the field order of Linea, the same order GrillaDieta::Lineas uses for
// single rows. The blank row of a grid without lines comes back as a line with empty fields.
QVector<Linea> Lineas(const FlexGrid* Flex) {
    QVector<Linea> r;
    // Room for the line an add puts next.
    r.reserve(Flex->Rows());
    for (int f = 1; f < Flex->Rows(); ++f)
        r.append({Flex->TextMatrix(f, clId), Flex->TextMatrix(f, clCantidad), Flex->TextMatrix(f, clHidratos),
                  Flex->TextMatrix(f, clProteinas), Flex->TextMatrix(f, clGrasas),
                  Flex->TextMatrix(f, clKcal), Flex->TextMatrix(f, clProtector)});
    return r;
}

// All the figure cells get the same text, cifra, until a calculation fills them. An empty list
// returns at once and leaves the grid as it was, so clearing old lines is up to the caller.
void MuestraLineas(FlexGrid* Flex, const QVector<LineasDieta::LineaGuardada>& lineas, const QString& cifra,
                   const std::function<QString(const QString&)>& cantidad) {
    if (lineas.isEmpty()) return;
    SinDibujo sin({Flex});
    Flex->Rows(1 + static_cast<int>(lineas.size()));
    for (int i = 0; i < lineas.size(); ++i) {
        const int f = i + 1;
        const LineasDieta::LineaGuardada& l = lineas[i];
        Flex->TextMatrix(f, clId, l.idAlimento);
        Flex->TextMatrix(f, clAlimento, l.descripcion);
        // cantidad is optional: without it the stored quantity is shown unchanged.
        Flex->TextMatrix(f, clCantidad, cantidad ? cantidad(l.cantidad) : l.cantidad);
        for (int c = clHidratos; c <= clKcal; ++c)
            Flex->TextMatrix(f, c, cifra);
        Flex->TextMatrix(f, clProtector, l.protector);
        Flex->TextMatrix(f, clEquivalencia, l.equivalencia);
        Flex->RowHeight(f, AltoFila);
    }
    Flex->Row(1);
}

// Matching is by food id, so a food present on several lines gets the text on each of them; if the
// list repeats a food, the last text stays.
void ReleeEquivalencias(FlexGrid* Flex, const QVector<QPair<QString, QString>>& equivalencias) {
    if (equivalencias.isEmpty()) return;
    SinDibujo sin({Flex});
    for (const auto& [alimento, texto] : equivalencias)
        for (int f = 1; f < Flex->Rows(); ++f)
            if (Flex->TextMatrix(f, clId) == alimento) Flex->TextMatrix(f, clEquivalencia, texto);
}

// Returns the grid row, from 1, of the first refused quantity, or -1 when none is refused. Rows
// without a food id are skipped, so the blank row of an empty grid is not refused.
int CantidadRechazada(const FlexGrid* Flex, const std::function<bool(const QString&)>& valida) {
    for (int f = 1; f < Flex->Rows(); ++f)
        if (!Flex->TextMatrix(f, clId).isEmpty() && !valida(Flex->TextMatrix(f, clCantidad))) return f;
    return -1;
}

// The texts are checked before any figure is calculated. On false the user has already been told
// and the editor is open, so the caller only has to stop the save.
bool CantidadesGuardables(FlexGrid* Flex, EditorCelda* editor,
                          const std::function<bool(const QString&)>& valida, const QString& mensaje,
                          const QString& titulo, const std::function<void(const QVector<Linea>&)>& calcula) {
    const int f = CantidadRechazada(Flex, valida);
    if (f >= 0) {
        Mensaje(mensaje, Msg::vbCritical, titulo);
        // The editor opens on the refused quantity.
        Flex->Row(f);
        Flex->Col(clCantidad);
        editor->Abre();
        return false;
    }
    return LineasCalculables(Flex, editor, calcula);
}

bool LineasCalculables(FlexGrid* Flex, EditorCelda* editor,
                       const std::function<void(const QVector<Linea>&)>& calcula) {
    const QVector<Linea> lineas = Lineas(Flex);
    // The trial runs on the first n lines, so a failure that appears when a line joins points to
    // that line. mid returns a copy, and the grid is not written.
    const auto mala = LineasDieta::PrimeraIncalculable(static_cast<int>(lineas.size()),
                                                       [&](int n) { calcula(lineas.mid(0, n)); });
    if (!mala) return true;
    MuestraError(mala->error);
    // The editor opens on the quantity of the line, as for one that is no number.
    Flex->Row(mala->indice + 1);
    Flex->Col(clCantidad);
    editor->Abre();
    return false;
}

// Swallows only the error of figures that cannot be calculated, so the caller can carry on;
// LineasCalculables is the step that shows it and opens the editor. Any other error is thrown
// again.
void ConfirmaCantidad(EditorCelda* editor) {
    try {
        editor->Confirma();
    } catch (const ErrorTavelo& e) {
        if (!LineasDieta::EsIncalculable(e)) throw;
    }
}

// The picture in the cell is itself the mark that BorraMarcadas looks for; there is no separate
// flag. An empty pixmap takes it away. Rows without a positive food number cannot be marked, which
// rules out the blank row.
void AlternaMarca(FlexGrid* Flex, const QPixmap& marca) {
    if (Flex->Col() != clMarca || Flex->Row() < 1) return;
    const auto id = NumeroAlimento(Flex->TextMatrix(Flex->Row(), clId));
    if (!id || *id <= 0) return;
    Flex->CellPicture(Flex->CellPicture().isNull() ? marca : QPixmap());
}

void BorraMarcadas(FlexGrid* Flex) {
    SinDibujo sin({Flex});
    // fila does not advance after a removal, because the next row moves up into its place. With
    // rows 1 and 2 of three marked, row 1 is removed twice, then the old row 3 is found there
    // unmarked and the loop ends.
    int fila = 1;
    while (fila < Flex->Rows()) {
        Flex->Row(fila);
        Flex->Col(clMarca);
        if (Flex->CellPicture().isNull()) {
            ++fila;
            continue;
        }
        // The grid always keeps one line row.
        if (Flex->Rows() == 2) {
            Flex->Rows(3);
            Flex->RowHeight(2, AltoFila);
        }
        Flex->RemoveItem(fila);
    }
    Flex->Row(1);
}

// The two arrays are paired by position, so the pointers must keep the order in which ArmaIndices
// fills the labels. An index without a value leaves its label's text alone.
void MuestraIndices(const std::array<QLabel*, 4>& etiquetas, const Indices& indices) {
    const std::optional<QString>* valores[] = {&indices.cociente, &indices.densidad, &indices.anticetogeno,
                                               &indices.protectores};
    for (int i = 0; i < 4; ++i)
        if (*valores[i]) etiquetas[i]->setText(**valores[i]);
}

int ArmaIndices(QWidget* padre, int x, int y, std::array<QLabel*, 4>& etiquetas) {
    // y arrives in pixels and x in twips; Ubica is given twips for both.
    const int yIndices = static_cast<int>(Twips(y));
    const std::tuple<const char*, const char*, const char*> indices[] = {
        {"lblCos", "Cociente Grs / Kcal:", "Label5"},
        {"lblDen", "Densidad Calórica:", "Label6"},
        {"lblAnti", "Anticetógeno:", "Label7"},
        {"lblAli", "% Alimentos protectores:", "Label8"}};
    for (int i = 0; i < 4; ++i) {
        const auto& [nombre, texto, nombreRotulo] = indices[i];
        auto* rotulo = new QLabel(QString::fromUtf8(texto), padre);
        rotulo->setObjectName(QString::fromLatin1(nombreRotulo));
        QLabel* etiqueta = new QLabel(QStringLiteral("0"), padre);
        etiqueta->setObjectName(QString::fromLatin1(nombre));
        etiqueta->setTextFormat(Qt::PlainText);
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiqueta->setFrameShape(QFrame::StyledPanel);
        // The bold font is set before the width is measured, since bold digits can be wider and
        // 9999.99 has to fit.
        QFont f = etiqueta->font();
        f.setBold(true);
        etiqueta->setFont(f);
        const int anchoValor =
            static_cast<int>(Twips(QFontMetrics(f).horizontalAdvance(FormatoDosDecimales(9999.99)) + 10));
        // x moves on past each pair plus a gap of 240 twips, so the value returned already
        // includes the gap after the last index.
        x = Ubica(rotulo, etiqueta, x, yIndices, 0, anchoValor) + 240;
        etiquetas[i] = etiqueta;
    }
    return x;
}

std::array<QCheckBox*, 3> ArmaCajasGrupos(QWidget* padre, int x, int y,
                                          const std::function<void(QCheckBox*)>& alCambiar) {
    std::array<QCheckBox*, 3> cajas{};
    const std::tuple<const char*, const char*, const char*> datos[] = {
        {"Ch1", "MacroNut.", "1"}, {"Ch2", "Minerales.", "2"}, {"Ch3", "Vitaminas.", "3"}};
    for (int i = 0; i < 3; ++i) {
        const auto& [nombre, texto, tag] = datos[i];
        auto* c = new QCheckBox(QString::fromLatin1(texto), padre);
        c->setObjectName(QString::fromLatin1(nombre));
        // MuestraGrupo compares this text with the group column of each nutrient row, so it must
        // match the values stored there.
        c->setProperty("Tag", QString::fromLatin1(tag));
        // Ticked before the signal is connected, so building the boxes does not run alCambiar.
        c->setChecked(true);
        // Disabled outside edit mode, still readable.
        LegibleDeshabilitado(c);
        const int anchoCaja = QFontMetrics(c->font()).horizontalAdvance(c->text()) + 26;
        c->setGeometry(x, y, anchoCaja, 21);
        x += anchoCaja + 4;
        // A tick set by the program runs the same step as a click.
        QObject::connect(c, &QCheckBox::toggled, padre, [alCambiar, c] { alCambiar(c); });
        cajas[i] = c;
    }
    return cajas;
}

// Hiding sets the row height to 0 and does not remove the row, so hidden nutrients still get their
// totals and are still there to be saved. Showing works the height out again from the
// description's text.
void MuestraGrupo(FlexGrid* FlexCom, QCheckBox* caja) {
    const QString tag = caja->property("Tag").toString();
    for (int f = 1; f < FlexCom->Rows(); ++f) {
        if (FlexCom->TextMatrix(f, cnGrupo) != tag) continue;
        if (caja->isChecked())
            FlexCom->RowHeightTexto(f, cnDescripcion, AltoFila);
        else
            FlexCom->RowHeight(f, 0);
    }
}

EntradaAlimento::EntradaAlimento(QWidget* padre, int x, int y, int fin, bool limpiaSinAlimento,
                                 std::function<void()> agrega)
    : QObject(padre), padre_(padre), limpia_(limpiaSinAlimento), agrega_(std::move(agrega)) {
    auto rotulo = [padre](const QString& texto, const char* nombre) {
        auto* l = new QLabel(texto, padre);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    txtId = new QLineEdit(padre);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtCantidad = new QLineEdit(padre);
    txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    for (QLineEdit* t : {txtId, txtCantidad}) {
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Keys in both boxes, and the loss of focus in txtId, reach this object through
        // eventFilter.
        t->installEventFilter(this);
    }
    cmdBuscar = BotonImagen(padre, QStringLiteral("cmdBuscar"), IconosEnergia::Lupa(),
                            QStringLiteral("Buscar Alimento"));
    cmdAlimentos = BotonImagen(padre, QStringLiteral("cmdAlimentos"), IconosEnergia::Manzana(),
                               QStringLiteral("Alimentos"));
    cmdAdd = BotonImagen(padre, QStringLiteral("cmdAdd"), IconosEnergia::Agregar(),
                         QStringLiteral("Agregar Alimento"));
    cmdDelete = BotonImagen(padre, QStringLiteral("cmdDelete"), IconosEnergia::Papelera(),
                            QStringLiteral("Eliminar los alimentos marcados"));
    lblDes = new QLineEdit(padre);
    lblDes->setObjectName(QStringLiteral("lblDes"));
    // A read-only line edit made to look like a label: no frame, the window's colour and no focus,
    // so tabbing passes it by.
    lblDes->setReadOnly(true);
    lblDes->setFrame(false);
    lblDes->setFocusPolicy(Qt::NoFocus);
    {
        QPalette p = lblDes->palette();
        p.setColor(QPalette::Base, padre->palette().color(QPalette::Window));
        lblDes->setPalette(p);
        QFont f = lblDes->font();
        f.setBold(true);
        lblDes->setFont(f);
    }
    // x runs through the row in twips, each Ubica call returning where the next control can start.
    x = Ubica(rotulo(QStringLiteral("Nº Alimento:"), "lblId"), txtId, x, y, 0, 780);
    x = Ubica(nullptr, cmdBuscar, x + 45, y, 0, 375, 330);
    x = Ubica(nullptr, cmdAlimentos, x + 30, y, 0, 375, 330);
    x = Ubica(rotulo(QStringLiteral("Cantidad:"), "lblCantidad"), txtCantidad, x + 180, y, 0, 780);
    x = Ubica(nullptr, cmdAdd, x + 45, y, 0, 375, 330);
    x = Ubica(nullptr, cmdDelete, x + 30, y, 0, 375, 330);
    // The name takes what is left up to fin. With x = 5000 and fin = 9000 it starts at 5090 and is
    // 3910 wide, so it ends at 9000.
    Ubica(nullptr, lblDes, x + 90, y, 0, fin - x - 90);
    // From the number, Tab goes to the quantity and then to the add button, passing over the
    // search and foods buttons in between.
    QWidget::setTabOrder(txtId, txtCantidad);
    QWidget::setTabOrder(txtCantidad, cmdAdd);
    connect(cmdBuscar, &QPushButton::clicked, this, &EntradaAlimento::cmdBuscar_Click);
    connect(cmdAlimentos, &QPushButton::clicked, this, &EntradaAlimento::cmdAlimentos_Click);
}

// A text that is no number and a number without a food are treated alike: the name is cleared if
// limpia_ is set, and otherwise the previous name stays.
void EntradaAlimento::TraeAlimento(const QString& numero) {
    // An empty box is food 0, the reserved one, as its number reads.
    const auto id = numero.trimmed().isEmpty() ? std::optional<qint64>(0) : NumeroAlimento(numero);
    const auto descripcion = id ? Tablas::DescripcionAlimento(*id) : std::nullopt;
    if (descripcion)
        lblDes->setText(QStringLiteral(" ") + *descripcion);
    else if (limpia_)
        lblDes->clear();
    // Puts the cursor at the start so that a name longer than the box shows its beginning.
    lblDes->setCursorPosition(0);
}

// 13 is Enter, which moves to the next field. KeyAscii is a reference, so the helpers can change
// the key.
void EntradaAlimento::txtId_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13)
        PasaCampo(KeyAscii);
    else
        SoloNumeros(KeyAscii);
}

void EntradaAlimento::txtId_LostFocus() {
    Protege([this] { TraeAlimento(txtId->text()); });
}

void EntradaAlimento::txtCantidad_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        // The key is cleared before the add runs, and the return keeps Enter away from the decimal
        // filter.
        KeyAscii = 0;
        agrega_();
        return;
    }
    SoloDecimales(KeyAscii);
}

// The dialog gets its settings through shared variables, so they are all set before it is built.
void EntradaAlimento::cmdBuscar_Click() {
    Protege([this] {
        VuelveDeDialogo = true;
        ConsultaBusqueda = Alimentos::ConsultaBusqueda();
        TituloBusqueda = QStringLiteral("Alimentos");
        CampoBusqueda = QStringLiteral("Descripcion");
        AnchoColumnasFijo = true;
        MuestraComposicion = true;
        // Starting from "0" lets a dialog closed without a choice be told from a real one, and
        // stops an earlier code from being taken as the answer.
        CodigoElegido = QStringLiteral("0");
        {
            // The inner block destroys the dialog before its answer is used.
            frmBuscarVariable buscar(padre_);
            buscar.exec();
        }
        if (CodigoElegido.isEmpty() || CodigoElegido == QLatin1String("0")) return;
        txtId->setText(CodigoElegido);
        // Setting the text from the program does not trigger the loss of focus that normally looks
        // up the name, so the lookup is called directly.
        TraeAlimento(CodigoElegido);
        txtCantidad->setFocus();
    });
}

void EntradaAlimento::cmdAlimentos_Click() {
    Protege([] {
        if (!Permisos::MenuHabilitado(QStringLiteral("MnuAlimentos"))) return;
        VuelveDeDialogo = true;
        Ventanas::AbrePantalla(QStringLiteral("frmAlimentos"));
    });
}

void EntradaAlimento::Limpia() {
    txtCantidad->clear();
    txtId->clear();
    lblDes->clear();
    txtId->setFocus();
}

// The first test also makes the cast to QLineEdit valid. For a key, FiltraTecla's result decides
// whether the box still receives it; the loss of focus returns false, so the box handles it as
// usual.
bool EntradaAlimento::eventFilter(QObject* o, QEvent* e) {
    if (o != txtId && o != txtCantidad) return false;
    if (e->type() == QEvent::KeyPress)
        return FiltraTecla(static_cast<QLineEdit*>(o), static_cast<QKeyEvent*>(e), [this, o](int& KeyAscii) {
            if (o == txtId)
                txtId_KeyPress(KeyAscii);
            else
                txtCantidad_KeyPress(KeyAscii);
        });
    if (o == txtId && e->type() == QEvent::FocusOut) txtId_LostFocus();
    return false;
}

std::pair<QPushButton*, QPushButton*> BotonesEditores(QWidget* barra) {
    auto* comentario = new QPushButton(QStringLiteral("&Comentarios"), barra);
    comentario->setObjectName(QStringLiteral("cmdComentario"));
    auto* equi = new QPushButton(QStringLiteral("&Equivalencias"), barra);
    equi->setObjectName(QStringLiteral("cmdEqui"));
    return {comentario, equi};
}

// Places the buttons from left to right in list order, 4 pixels apart. The ampersand marks the
// shortcut and is not drawn, so it is left out of the measurement. A text of 90 pixels gives 90 +
// 16 = 106, unless the minimum Px(1095) is larger.
void AlineaBotones(const QList<QPushButton*>& botones, const QPushButton* deImagen) {
    int x = 8;
    for (QPushButton* b : botones) {
        const int ancho = b == deImagen
                              ? Px(480)
                              : std::max(Px(1095), QFontMetrics(b->font()).horizontalAdvance(
                                                       QString(b->text()).remove(QLatin1Char('&'))) +
                                                       16);
        b->setGeometry(x, 6, ancho, Px(375));
        x += ancho + 4;
    }
}

// Returns the row to write: a grid without lines gives its blank row 1, and a grid of 4 rows grows
// to 5 and gives row 4.
int FilaNueva(FlexGrid* Flex) {
    if (!SinLineas(Flex)) {
        Flex->Rows(Flex->Rows() + 1);
        Flex->RowHeight(Flex->Rows() - 1, AltoFila);
    }
    return Flex->Rows() - 1;
}

void FormaLineas(FlexGrid* Flex, const QVector<int>& anchos) {
    SinDibujo sin({Flex});
    Flex->Clear();
    Disposicion d = DisposicionLineas();
    d.anchos = anchos;
    Aplica(Flex, d);
    // The header and one blank line, the state that SinLineas recognises as having no lines.
    Flex->Rows(2);
    Flex->Row(1);
    Flex->RowHeight(1, AltoFila);
}

// rechazo must hold a function, because it is called on each validation and an empty std::function
// would throw.
EditorCelda::Reglas ReglasCantidad(std::function<bool()> habilitado,
                                   std::function<QString(const QString&)> rechazo) {
    EditorCelda::Reglas r;
    r.columnas = {clCantidad};
    r.columnaLlena = clAlimento;
    r.filtro = SoloDecimales;
    r.vacio = QStringLiteral("0");
    r.apertura = EditorCelda::Apertura::AlHacerClic;
    r.desplazamiento = EditorCelda::Desplazamiento::Confirma;
    r.confirmaAlEnfocarGrilla = true;
    r.recortaAlAbrir = true;
    r.habilitado = std::move(habilitado);
    r.valida = [rechazo = std::move(rechazo)](QString& texto) {
        // texto is a reference, so a blank entry is judged, and handed back to the editor, as "0".
        if (texto.trimmed().isEmpty()) texto = QStringLiteral("0");
        const QString mensaje = rechazo(texto);
        if (mensaje.isEmpty()) return true;
        Mensaje(mensaje, Msg::vbCritical, QStringLiteral("Error"));
        return false;
    };
    return r;
}

// The checks run from the record to the permission. CodigoElegido is set before the screen opens
// so that the screen can find the record's number there.
bool AbreEditorLinea(const QString& numero, const QString& menu, const QString& pantalla) {
    VuelveDeDialogo = true;
    if (FormularioABM::ValorNumerico(numero) == 0) {
        Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
        return false;
    }
    CodigoElegido = numero;
    if (!Permisos::MenuHabilitado(menu)) return false;
    // A screen not yet part of the program opens nothing.
    return Ventanas::AbrePantalla(pantalla) != nullptr;
}

} // namespace GrillasDieta
