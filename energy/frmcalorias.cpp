/*
 * Runs the screen where a patient's calorie needs are computed, chosen, split into nutrients and
 * stored. A table of boxes tells the base form which column each box keeps, and Arma then places
 * the controls and adds the formula grid. Calculo reads the weight, the patient's header, the
 * factors and the two lists and writes its results into the grid; ResultadosACajas copies them
 * from there into hidden boxes, both on loading and on saving. The grid must therefore be filled
 * by CargaFormulas before Calculo runs. The total typed by the user is split apart from that by
 * Reparte, and the helper dialogs hand back their choice through shared variables.
 */
#include "energy/frmcalorias.h"

#include "core/base/decimal4.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/screens/enlaces.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "energy/calorias.h"
#include "energy/ecuaciones.h"
#include "energy/frmcaloriasfa.h"
#include "energy/frmcaloriasfi.h"
#include "energy/frmcaloriasformulas.h"
#include "energy/frmcaloriasformulasactivar.h"
#include "energy/frmcaloriashc.h"
#include "energy/frmcaloriaspro.h"
#include "energy/iconos.h"
#include "energy/reparto.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using namespace ModZelt;

namespace {

// Boxes of the screen.
enum Caja : int {
    // These numbers are positions in the list of DefinicionCalorias, so a box added or moved there
    // has to be moved here as well.
    cIdRegistro = 0,
    cPractico = 1,
    cMifflin = 2,
    cHarris = 3,
    cCalorias = 4,
    cHidratos = 5,
    cProteinas = 6,
    cGrasas = 7,
    // Boxes 9 to 12 are reached by offset from this one: 8 to 10 hold the kcal and 11 to 13 the
    // grams, both in the order carbohydrates, proteins, fats.
    cKHidratos = 8,
    cGGrasas = 13,
    cPeso = 14,
    cFactorAct = 15,
    cFecha = 16,
    cObservaciones = 17,
    cPadron = 18,
    cGastoMeta = 19,
    cGastoMetaTotal = 20,
    cFAO = 21,
    // Holds the position chosen in cboMP, as cMetodoInstituto does for cboIM; the text of the
    // entry is not stored.
    cMetodoFormula = 22,
    cFactorInj = 23,
    cGrPRo = 24,
    cPor = 25,
    cUsuario = 26,
    cMetodoInstituto = 27,
    cInstituto = 28,
    cGrHC = 29,
};

// Header boxes filled by SeleccionaDatos.
constexpr int cabTalla = 1, cabSexo = 7, cabEdad = 8;

// The order of the rows gives the box numbers: "PesoIdeal" is the fifteenth row and so box 14,
// cPeso. Rows marked false become internal boxes, which carry a column of the record without a
// place in Arma.
DefinicionABMPaciente DefinicionCalorias() {
    DefinicionABMPaciente d;
    d.nombre = QStringLiteral("frmCalorias");
    d.titulo = QStringLiteral(" Determinación de las necesidades Nutricionales.");
    d.ancho = 10800;
    d.tabla = QStringLiteral("nCalorias");
    d.campoClave = QStringLiteral("IdRegistro");
    d.tituloMarco = QStringLiteral("Cálculo");
    d.nombreLista = QStringLiteral("DG1");
    const struct {
        const char* etiqueta;
        const char* columna;
        const char* letra;
        bool visible;
    } cajas[] = {
        {"", "IdRegistro", "N", false},
        {"", "MetodoPractico", "D", false},
        {"", "EcuMiffin", "D", false},
        {"", "EcuHarris", "D", false},
        {"Valor calórico total:", "Calorias", "D", true},
        {"Hid. Carbono:", "Hidratos", "D", true},
        {"Proteínas:", "Proteinas", "D", true},
        {"Grasas:", "Grasas", "D", true},
        {"Kcal", "KHidratos", "D", true},
        {"Kcal", "KProteinas", "D", true},
        {"Kcal", "KGrasas", "D", true},
        {"grs.", "GHidratos", "D", true},
        {"grs.", "GProteinas", "D", true},
        {"grs.", "GGrasas", "D", true},
        {"Peso:", "PesoIdeal", "D", true},
        {"Factor Actividad:", "FactorAct", "D", true},
        {"", "Fecha", "F", false},
        {"Observaciones:", "Observaciones", "C", true},
        {"", "IdPadron", "N", false},
        {"", "GastoMeta", "D", false},
        {"", "GastoMetaTotal", "D", false},
        {"", "EcuFAO", "D", false},
        {"", "MetodoFormula", "N", false},
        {"Factor Injuria:", "FactorInj", "D", true},
        {"", "GrPRo", "D", false},
        {"", "Por", "D", false},
        {"", "IdUsuario", "N", false},
        {"", "MetodoInstituto", "N", false},
        {"", "InstitutoMedicina", "D", false},
        {"", "GrHC", "D", false},
    };
    for (const auto& c : cajas) {
        CajaABM caja = CajaABM::De(c.etiqueta, c.columna, c.letra);
        if (!c.visible) caja = caja.Interna();
        d.cajas.append(caja);
    }
    // The seven boxes where amounts are typed accept decimals. The kcal and gram boxes need no
    // filter, because Arma makes them read-only.
    for (int i : {cCalorias, cHidratos, cProteinas, cGrasas, cPeso, cFactorAct, cFactorInj})
        d.cajas[i] = d.cajas[i].Filtro(FiltroTeclas::Decimales);
    d.cajas[cIdRegistro] = d.cajas[cIdRegistro].Filtro(FiltroTeclas::Numeros);
    d.cajaFecha = cFecha;
    d.cajaPadron = cPadron;
    d.cajaUsuario = cUsuario;
    d.consultaLista = QStringLiteral("SELECT * FROM nCalorias WHERE IdPadron = ? ORDER BY Fecha DESC");
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1020},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 2610}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar los cálculos del %1 ?");
    return d;
}

// The grid's columns.
constexpr int colId = 0, colFormula = 1, colReposo = 2, colTotal = 3, colActivo = 4;

// Which box stores which formula's cell.
struct Destino {
    int formula, columna, caja;
};
// The single methods keep just their resting value, while the average keeps both resting and
// total, hence its two entries. ResultadosACajas walks this list, so a new stored result needs a
// line here and a box in the enum.
constexpr Destino Destinos[] = {
    {Ecuaciones::FormulaCaloricaPractico, colReposo, cPractico},
    {Ecuaciones::FormulaCaloricaMifflin, colReposo, cMifflin},
    {Ecuaciones::FormulaCaloricaHarris, colReposo, cHarris},
    {Ecuaciones::FormulaCaloricaFAO, colReposo, cFAO},
    {Ecuaciones::FormulaCaloricaInstituto, colReposo, cInstituto},
    {Ecuaciones::FormulaCaloricaPromedio, colReposo, cGastoMeta},
    {Ecuaciones::FormulaCaloricaPromedio, colTotal, cGastoMetaTotal},
};

} // namespace

// The base constructor has to come first: Arma moves, replaces and measures labels, boxes and
// buttons that already exist by then.
frmCalorias::frmCalorias(QWidget* parent) : FormularioABMPaciente(DefinicionCalorias(), parent) {
    Arma();
}

// Lays the screen out from top to bottom. y is the current row and x carries what Ubica returns,
// so that the next control starts after the previous one; widening one control pushes the rest of
// its row to the right.
void frmCalorias::Arma() {
    // Positions in twips, as the placement helper takes them.
    const int m = 120, linea = 390;
    auto twips = [](int px) { return static_cast<int>(Twips(px)); };
    // Measures a caption in twips with 8 pixels to spare, in bold or normal type whatever the
    // label's present font.
    auto anchoTexto = [](QLabel* l, bool negrita) {
        QFont f = l->font();
        f.setBold(negrita);
        return static_cast<int>(Twips(QFontMetrics(f).horizontalAdvance(l->text()) + 8));
    };
    auto rotulo = [this](const QString& texto, const QString& nombre) {
        auto* l = new QLabel(texto, Frame1);
        l->setObjectName(nombre);
        return l;
    };
    auto boton = [this](const QString& texto, const char* nombre) {
        auto* b = new QPushButton(texto, Frame1);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };

    // The three split captions are links.
    enlaces_ = new GrupoEnlaces(this);
    enlaces_->AgregaSuperficie(Frame1);
    // The plain label is swapped for a link with the same text and object name. The new pointer
    // goes back into lblLabels, so the placement code below finds the link and not the deleted
    // label.
    for (int i : {cHidratos, cProteinas, cGrasas}) {
        auto* e = new EtiquetaEnlace(lblLabels[i]->text(), Frame1);
        e->setObjectName(lblLabels[i]->objectName());
        delete lblLabels[i];
        lblLabels[i] = e;
        enlaces_->Agrega(e);
        connect(e, &EtiquetaEnlace::Click, this, [this, i] { lblLabels_Click(i); });
    }

    // First row: the date (placed by the pattern), the weight and the two factors with
    // their pickers.
    int y = twips(DT1->y());
    int x = Ubica(lblLabels[cPeso], txtFields[cPeso], twips(DT1->x() + DT1->width()) + 240, y, 0, 900);
    x = Ubica(lblLabels[cFactorAct], txtFields[cFactorAct], x + 240, y, 0, 750);
    cmdFA = boton(QString(), "cmdFA");
    cmdFA->setToolTip(QStringLiteral("Ver Factor Actividad"));
    x = Ubica(nullptr, cmdFA, x + 30, y, 0, 360);
    x = Ubica(lblLabels[cFactorInj], txtFields[cFactorInj], x + 300, y, 0, 750);
    cmdFI = boton(QString(), "cmdFI");
    Ubica(nullptr, cmdFI, x + 30, y, 0, 360);
    for (QPushButton* b : {cmdFA, cmdFI})
        b->setIcon(IconosEnergia::Tabla());

    // Second row: the two method lists, which take no typed text.
    y += 420;
    lblMP = rotulo(QStringLiteral("Método Práctico:"), QStringLiteral("lblMP"));
    cboMP = new QComboBox(Frame1);
    cboMP->setObjectName(QStringLiteral("cboMP"));
    cboMP->addItems({QStringLiteral("Bajar de Peso"), QStringLiteral("Peso Normal"),
                     QStringLiteral("Subir (Cat. Leve)"), QStringLiteral("Subir (Cat. Grave)")});
    x = Ubica(lblMP, cboMP, m, y, 0, 2250);
    lblIM = rotulo(QStringLiteral("Inst. Medicina:"), QStringLiteral("lblIM"));
    cboIM = new QComboBox(Frame1);
    cboIM->setObjectName(QStringLiteral("cboIM"));
    cboIM->addItems({QStringLiteral("Peso Normal"), QStringLiteral("Sobrep. u Obesidad")});
    Ubica(lblIM, cboIM, x + 360, y, 0, 2250);
    for (QComboBox* c : {cboMP, cboIM}) {
        // No entry is chosen at first, so the current text is empty and Calculo can tell that the
        // user still has to pick one.
        c->setCurrentIndex(-1);
        c->installEventFilter(this);
    }

    // The formula grid, its three visible columns whole, and its "&Calcular".
    y += 450;
    Flex = new FlexGrid(Frame1);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flex->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width adds up the three visible columns set in CargaFormulas plus 60 for the border,
    // 8305 twips. The height has room for seven rows of 255. Both scroll bars are off, so a wider
    // column or more visible rows need a larger grid here.
    const int anchoGrilla = 3245 + 2500 + 2500 + 60, altoGrilla = 255 * 7 + 90;
    x = Ubica(nullptr, Flex, m, y, 0, anchoGrilla, altoGrilla);
    XpBs1 = boton(QStringLiteral("&Calcular"), "XpBs1");
    Ubica(nullptr, XpBs1, x + 180, y, 0, 1095, 375);

    // The chosen total and its split: percentage, kcal and grams of each nutrient.
    y += altoGrilla + 180;
    Ubica(lblLabels[cCalorias], txtFields[cCalorias], m, y, 0, 1200);
    // The links are measured bold, as they show while lit.
    int anchoEnlaces = 0;
    for (int i : {cHidratos, cProteinas, cGrasas})
        anchoEnlaces = std::max(anchoEnlaces, anchoTexto(lblLabels[i], true));
    // One row per nutrient. For proteins k is 1: the percentage is box 6, the kcal box 9 and the
    // grams box 12.
    for (int k = 0; k < 3; ++k) {
        y += linea;
        const int i = cHidratos + k;
        x = Ubica(lblLabels[i], txtFields[i], m, y, anchoEnlaces + 90, 840);
        x = Ubica(rotulo(QStringLiteral("%"), QStringLiteral("lblPorciento_%1").arg(k)), nullptr, x + 60, y,
                  0, 0);
        for (int caja : {cKHidratos + k, cKHidratos + 3 + k}) {
            x = Ubica(nullptr, txtFields[caja], x + 120, y, 0, 1050);
            x = Ubica(lblLabels[caja], nullptr, x + 60, y, anchoTexto(lblLabels[cKHidratos], false), 0);
            // The kcal and grams are results of Reparte, so they take neither typing nor focus.
            auto* t = static_cast<QLineEdit*>(txtFields[caja]);
            t->setReadOnly(true);
            t->setFocusPolicy(Qt::NoFocus);
            QPalette p = t->palette();
            // The colour is set for the three states, or the box would lose it when the window is
            // inactive or the box disabled.
            for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                p.setColor(grupo, QPalette::Base, Dibujos::ColorVB(0xC0FFFF));
            t->setPalette(p);
        }
        // The button goes beside the middle row, raised by 30 twips because it is taller than a
        // text box.
        if (k == 1) {
            XpBs2 = boton(QStringLiteral("&Calcular"), "XpBs2");
            Ubica(nullptr, XpBs2, x + 180, y - 30, 0, 1095, 375);
        }
    }
    // The warning, red, under the percentages; then the observations.
    y += linea;
    lblCaloria = rotulo(QStringLiteral("La suma de los % de Nutrientes es distinto de 100"),
                        QStringLiteral("lblCaloria"));
    QPalette rojo = lblCaloria->palette();
    rojo.setColor(QPalette::WindowText, Qt::red);
    lblCaloria->setPalette(rojo);
    Ubica(lblCaloria, nullptr, m + anchoEnlaces + 90, y, 0, 0);
    lblCaloria->hide();
    y += 420;
    const int anchoObs = anchoTexto(lblLabels[cObservaciones], false);
    Ubica(lblLabels[cObservaciones], txtFields[cObservaciones], m, y, anchoObs,
          twips(Frame1->width()) - 2 * m - anchoObs);

    // The frame, the window and the button bar follow the content.
    QRect r = Frame1->geometry();
    // y is still the row of the observations, so one more line and a margin of 180 twips close the
    // frame. The window height is then worked out from the frame's new bottom, and the button bar
    // is set against that height.
    r.setHeight(Px(y + linea + 180));
    Frame1->setGeometry(r);
    const int altoTotal = r.bottom() + 6 + PanelBotones->height();
    resize(width(), altoTotal);
    PanelBotones->setGeometry(0, altoTotal - PanelBotones->height(), width(), PanelBotones->height());

    // "&Fórmulas" stands before "&Salir".
    cmdFormulas = new QPushButton(QStringLiteral("&Fórmulas"), PanelBotones);
    cmdFormulas->setObjectName(QStringLiteral("cmdFormulas"));
    // The new button takes the place of "&Salir" before that one moves right by its own width and
    // 4 pixels; moving it first would put both at the new place.
    cmdFormulas->setGeometry(cmdSalir->geometry());
    cmdSalir->move(cmdSalir->x() + cmdSalir->width() + 4, cmdSalir->y());

    connect(XpBs1, &QPushButton::clicked, this, &frmCalorias::XpBs1_Click);
    connect(XpBs2, &QPushButton::clicked, this, &frmCalorias::XpBs2_Click);
    connect(cmdFA, &QPushButton::clicked, this, &frmCalorias::cmdFA_Click);
    connect(cmdFI, &QPushButton::clicked, this, &frmCalorias::cmdFI_Click);
    connect(cmdFormulas, &QPushButton::clicked, this, &frmCalorias::cmdFormulas_Click);
    connect(Flex, &FlexGrid::Click, this, &frmCalorias::Flex_Click);
}

// ---- The grid ----

void frmCalorias::CargaFormulas() {
    // Rebuilding the grid also discards the results in it, so LimpiaCajas uses this to empty the
    // grid, and a record has to be computed again afterwards.
    const RsPtr rs = Calorias::Formulas();
    Flex->Redraw(false);
    Flex->Clear();
    Flex->FormatString(
        QStringLiteral("|<Fórmulas|^Gasto Metabólico en Reposo|^Gasto Metabólico Total|Activo"));
    // The Id and the active mark have width 0: nobody sees them, but Calculo and ResultadosACajas
    // find their rows through the Id, and the mark decides the row height below.
    const int anchos[] = {0, 3245, 2500, 2500, 0};
    for (int c = 0; c < 5; ++c)
        Flex->ColWidth(c, anchos[c]);
    Flex->ColAlignment(colFormula, Qt::AlignLeft | Qt::AlignVCenter);
    Flex->Rows(2);
    Flex->Row(1);
    int fila = 1;
    // The grid stays one row ahead of the data, because a row must exist before it can be made
    // current. Six formulas end with 8 rows, header and spare one included, and the cut after the
    // loop leaves 7.
    for (rs->MoveFirst(); rs->RecordCount() > 0 && !rs->Eof(); rs->MoveNext()) {
        Flex->TextMatrix(fila, colId, rs->Texto(QStringLiteral("Id")));
        Flex->TextMatrix(fila, colFormula, rs->Texto(QStringLiteral("Formula")));
        Flex->TextMatrix(fila, colActivo, rs->Texto(QStringLiteral("Activo")));
        PintaFila(fila, 0, Flex);
        Flex->Rows(fila + 2);
        ++fila;
        Flex->Row(fila);
    }
    // The empty row after the last one goes, unless it is the only data row left.
    if (Flex->Rows() > 3) Flex->Rows(Flex->Rows() - 1);
    Flex->Row(Flex->Rows() - 1);
    for (int c = 1; c <= 4; ++c)
        Flex->EstableceFondo(Flex->Row(), c, QColor(255, 224, 192));
    // A formula marked "N" is hidden by a height of 0 but keeps its row, so Calculo still goes
    // through it and passes its mark on to the average.
    for (int f = 1; f < Flex->Rows(); ++f)
        Flex->RowHeight(f, Flex->TextMatrix(f, colActivo) == QLatin1String("N") ? 0 : 255);
    Flex->Redraw(true);
}

// Checks the inputs in order and stops at the first one missing, leaving the grid as it was.
// desdeBoton tells a click from the loading of a record: only a click may move the focus, and just
// to a control that can take it.
void frmCalorias::Calculo(bool desdeBoton) {
    auto foco = [desdeBoton](QWidget* w) {
        if (desdeBoton && w->isEnabled() && w->isVisible()) w->setFocus();
    };
    if (Caja(cPeso).trimmed().isEmpty()) {
        Mensaje(QStringLiteral("Ingrese Peso"), Msg::vbExclamation, TituloMensajes);
        foco(txtFields[cPeso]);
        return;
    }
    // An empty factor is written into its box as 1, so the user sees the value used and
    // ValidaCampos later finds the activity factor filled.
    if (Caja(cFactorAct).trimmed().isEmpty()) PoneCaja(cFactorAct, QStringLiteral("1"));
    if (Caja(cFactorInj).trimmed().isEmpty()) PoneCaja(cFactorInj, QStringLiteral("1"));
    if (cboMP->currentText().trimmed().isEmpty()) {
        Mensaje(QStringLiteral("Ingrese valor para Método Práctico"), Msg::vbExclamation, TituloMensajes);
        foco(cboMP);
        return;
    }
    if (cboIM->currentText().trimmed().isEmpty()) {
        Mensaje(QStringLiteral("Ingrese valor para la fórmula"), Msg::vbExclamation, TituloMensajes);
        foco(cboIM);
        return;
    }
    // The lists go in by position, and the same positions are saved with the record. Reordering
    // the entries in Arma would give stored records another method.
    const Ecuaciones::Datos datos =
        Ecuaciones::LeeDatos(Caja(cPeso), txtConsulta[cabTalla]->text(), txtConsulta[cabEdad]->text(),
                             txtConsulta[cabSexo]->text(), Caja(cFactorAct), Caja(cFactorInj),
                             cboMP->currentIndex(), cboIM->currentIndex());
    // Each method is written as it is computed; the averages come last.
    QVector<Ecuaciones::Fila> filas;
    for (int f = 1; f < Flex->Rows(); ++f) {
        Ecuaciones::Fila fila{Flex->TextMatrix(f, colId).toInt(), Flex->TextMatrix(f, colActivo), {}};
        // A row whose Id yields no result keeps its cells and joins the list with an empty result;
        // the average's own row is filled further down.
        if (const auto r = Ecuaciones::Formula(fila.id, datos)) {
            fila.resultado = *r;
            Flex->TextMatrix(f, colReposo, r->reposo);
            Flex->TextMatrix(f, colTotal, r->total);
        }
        filas.append(fila);
    }
    const Ecuaciones::Resultado promedio = Ecuaciones::Promedio(filas);
    for (int f = 1; f < Flex->Rows(); ++f)
        if (Flex->TextMatrix(f, colId).toInt() == Ecuaciones::FormulaCaloricaPromedio) {
            Flex->TextMatrix(f, colReposo, promedio.reposo);
            Flex->TextMatrix(f, colTotal, promedio.total);
        }
}

// Looks each result up by formula Id, so the order of the grid rows does not matter. A formula
// without a row leaves its box empty instead of keeping an older value. The average's row is read
// twice: its resting cell goes to cGastoMeta and its total to cGastoMetaTotal.
void frmCalorias::ResultadosACajas() {
    for (const Destino& d : Destinos) {
        QString valor;
        for (int f = 1; f < Flex->Rows(); ++f)
            if (Flex->TextMatrix(f, colId).toInt() == d.formula) {
                valor = Flex->TextMatrix(f, d.columna);
                break;
            }
        PoneCaja(d.caja, valor);
    }
}

void frmCalorias::XpBs1_Click() {
    Protege([this] {
        // An age or height of "0" means the header has no usable data yet, so it is read again
        // before computing.
        if (txtConsulta[cabEdad]->text() == QLatin1String("0") ||
            txtConsulta[cabTalla]->text() == QLatin1String("0"))
            SeleccionaDatos();
        Calculo(true);
    });
}

void frmCalorias::Flex_Click() {
    Protege([this] {
        const int fila = Flex->Row();
        // Row 0 is the header and opens nothing.
        if (fila < 1 || fila >= Flex->Rows()) return;
        const QString formula = Flex->TextMatrix(fila, colFormula);
        frmCaloriasFormulas tarjetas(this);
        tarjetas.MuestraTarjeta(formula);
        // The average has no card to show. The test is on the exact text of the formula's name,
        // not on its Id.
        if (formula != QLatin1String("Promedio")) tarjetas.exec();
    });
}

// ---- The split ----

void frmCalorias::XpBs2_Click() {
    Protege([this] { Reparte(); });
}

// Takes the total and the three percentages as texts and puts back nine texts, the percentages
// among them. Only an empty total is stopped here.
void frmCalorias::Reparte() {
    if (Caja(cCalorias).trimmed().isEmpty()) {
        Mensaje(QStringLiteral("Ingrese Calorias."), Msg::vbExclamation, TituloMensajes);
        txtFields[cCalorias]->setFocus();
        return;
    }
    const Reparto::Resultado r =
        Reparto::Reparte({Caja(cCalorias), Caja(cHidratos), Caja(cProteinas), Caja(cGrasas)});
    const QString textos[] = {r.hidratos, r.proteinas, r.grasas,     r.kHidratos, r.kProteinas,
                              r.kGrasas,  r.gHidratos, r.gProteinas, r.gGrasas};
    // The nine texts follow the box order from cHidratos to cGGrasas: textos[4], the kcal of
    // proteins, goes to box 9. Changing either order alone would put figures in the wrong boxes.
    for (int k = 0; k < 9; ++k)
        PoneCaja(cHidratos + k, textos[k]);
    // Set on each run, so the warning also goes away once the sum is right.
    lblCaloria->setVisible(r.sumaDistinta);
}

// Carbohydrates and proteins open a calculator that works from the weight, the stored grams per
// kilo and the total. Both weight and total must read as numbers first, and that check applies to
// the fats link too.
void frmCalorias::lblLabels_Click(int indice) {
    Protege([this, indice] {
        if (!Decimal4::Lee(Caja(cPeso))) {
            Mensaje(QStringLiteral("Ingrese Peso."), Msg::vbExclamation, TituloMensajes);
            txtFields[cPeso]->setFocus();
            return;
        }
        if (!Decimal4::Lee(Caja(cCalorias))) {
            Mensaje(QStringLiteral("Ingrese Calorias."), Msg::vbExclamation, TituloMensajes);
            txtFields[cCalorias]->setFocus();
            return;
        }
        PorcentajeElegido = QStringLiteral("0");
        GramosPorKiloElegido = QStringLiteral("0");
        // Fats take what the other two percentages leave, without a dialog. This comes before
        // VuelveDeDialogo is raised, so no later activation is mistaken for a return.
        if (indice == cGrasas) {
            PoneCaja(cGrasas, Reparto::GrasasRestantes(Caja(cHidratos), Caja(cProteinas)));
            return;
        }
        // Raised before the dialog opens, because the activation can arrive as soon as it closes.
        // Whichever comes first, the event or the call below, lowers the flag, so the result is
        // taken once.
        VuelveDeDialogo = true;
        if (indice == cHidratos) {
            frmCaloriasHC hc(Caja(cPeso), Caja(cGrHC), Caja(cCalorias), this);
            hc.exec();
        } else {
            frmCaloriasPro pro(Caja(cPeso), Caja(cGrPRo), Caja(cCalorias), this);
            pro.exec();
        }
        // Coming back from the calculator is an activation; when the window system has not
        // reported it yet, it is taken here.
        if (VuelveDeDialogo) Form_Activate();
    });
}

// Copies the calculator's percentage and grams per kilo into the boxes of the nutrient whose flag
// is up. With neither flag up the boxes stay as they were, and just the return flag is lowered.
void frmCalorias::Form_Activate() {
    if (VuelveDeDialogo) {
        if (VuelveDeHidratos) {
            PoneCaja(cHidratos, PorcentajeElegido);
            PoneCaja(cGrHC, GramosPorKiloElegido);
            VuelveDeHidratos = false;
        } else if (VuelveDeProteinas) {
            PoneCaja(cProteinas, PorcentajeElegido);
            PoneCaja(cGrPRo, GramosPorKiloElegido);
            VuelveDeProteinas = false;
        }
    }
    VuelveDeDialogo = false;
}

void frmCalorias::changeEvent(QEvent* e) {
    FormularioABMPaciente::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // Closing one of its own message boxes, or coming back from another program, is no
        // activation: only the program's other windows and the screen's dialogs count.
        QWidget* activa = QApplication::activeWindow();
        // With no active window the cast gives null, so this mark stays down and the next line
        // raises the other one.
        inactivoPorMensaje_ = qobject_cast<QMessageBox*>(activa) != nullptr;
        inactivoPorOtraAplicacion_ = activa == nullptr;
        return;
    }
    // Worked out before the two marks are lowered on the next line; they describe a single
    // deactivation and must not reach the next one.
    const bool cuenta = !inactivoPorMensaje_ && !inactivoPorOtraAplicacion_;
    inactivoPorMensaje_ = inactivoPorOtraAplicacion_ = false;
    if (cuenta) Protege([this] { Form_Activate(); });
}

// ---- Factors and formulas ----

void frmCalorias::cmdFA_Click() {
    Protege([this] {
        frmCaloriasFA fa(this);
        // The chosen factor is read from a shared variable once the dialog is accepted; leaving it
        // otherwise keeps the factor in the box. cmdFI_Click works the same way for the injury
        // factor.
        if (fa.exec() == QDialog::Accepted) PoneCaja(cFactorAct, FactorActividadElegido.Texto());
    });
}

void frmCalorias::cmdFI_Click() {
    Protege([this] {
        frmCaloriasFI fi(this);
        if (fi.exec() == QDialog::Accepted) PoneCaja(cFactorInj, FactorInjuriaElegido.Texto());
    });
}

void frmCalorias::cmdFormulas_Click() {
    Protege([this] {
        {
            // The inner block destroys the dialog before the screen is loaded again.
            frmCaloriasFormulasActivar orden(this);
            orden.exec();
        }
        // Reads the formulas again and recomputes the selected record. Without a patient
        // CargaPaciente returns at once and the grid stays as it is.
        CargaPaciente();
    });
}

// ---- Records ----

void frmCalorias::Form_Load() {
    Protege([this] {
        L1_EstableceTabla();
        ModoEdicion(false);
        // Clearing also fills the grid, so the formulas are listed even when there is no patient
        // to load.
        LimpiaCajas();
        // The patient is read once; the window keeps it while it stays open.
        paciente_ = IdPadronActual;
        CargaPaciente();
    });
}

// The order matters: SeleccionaCodigo computes from the header boxes and writes into the grid
// rows, so both must be filled before it. An empty or "0" patient loads nothing.
void frmCalorias::CargaPaciente() {
    if (paciente_.isEmpty() || paciente_ == QLatin1String("0")) return;
    txtCodigo->setText(paciente_);
    SeleccionaDatos();
    CargaHistorial();
    CargaFormulas();
    SeleccionaCodigo();
}

void frmCalorias::LimpiaCajas() {
    FormularioABMPaciente::LimpiaCajas();
    CargaFormulas();
}

// Loads the current row of the list, unless cmdModificar is disabled or the list has no current
// row. The row supplies just the key; the record is read again by it, and if it is gone the boxes
// stay untouched.
void frmCalorias::SeleccionaCodigo() {
    try {
        if (!RsLista || !RsLista->Abierto()) return;
        if (!cmdModificar->isEnabled() || RsLista->RecordCount() == 0 || RsLista->Eof() || RsLista->Bof())
            return;
        Text1->setText(RsLista->Texto(CampoClave));
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nCalorias WHERE IdRegistro = ?"),
                                       {ValorClave(Text1->text())});
        if (rs->RecordCount() == 0) return;
        rs->MoveFirst();
        // Every box (numbers in the plain form, the date into the picker).
        S3_MuestraRegistro(rs);
        // Turns a stored number into a list position, or -1 when it does not fit. A 3 is the last
        // entry of cboMP, but in cboIM, with two entries, it becomes -1, and Calculo then asks for
        // a choice.
        auto posicion = [](const QString& t, int cuantos) {
            const int p = static_cast<int>(ValorNumerico(t));
            return p >= 0 && p < cuantos ? p : -1;
        };
        cboMP->setCurrentIndex(posicion(Caja(cMetodoFormula), cboMP->count()));
        cboIM->setCurrentIndex(posicion(Caja(cMetodoInstituto), cboIM->count()));
        // The results come from the stored inputs and the patient as the header now shows;
        // a calculation that cannot run shows why and the load goes on.
        try {
            Calculo(false);
        } catch (const std::exception& e) {
            MuestraError(e);
        }
        // Overwrites the result boxes just read from the record with the grid's cells, so they
        // follow the patient's present header data and not the figures stored earlier.
        ResultadosACajas();
        PoneCaja(cFecha, DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
        PoneCaja(cPadron, paciente_);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

// Stops at the first box that fails, names it and gives it the focus. The total, the weight and
// the activity factor must not be blank; the three percentages must also be numbers other than
// zero.
bool frmCalorias::ValidaCampos() {
    auto falta = [this](int i) {
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(i) + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        txtFields[i]->setFocus();
        return false;
    };
    auto cero = [this](int i) {
        // Text that does not read as a number counts as zero, so an empty percentage and a "0" are
        // refused alike.
        const auto v = Decimal4::Lee(Caja(i));
        return !v || v->EsCero();
    };
    if (Caja(cCalorias).trimmed().isEmpty()) return falta(cCalorias);
    for (int i : {cHidratos, cProteinas, cGrasas})
        if (cero(i)) return falta(i);
    if (Caja(cPeso).trimmed().isEmpty()) return falta(cPeso);
    if (Caja(cFactorAct).trimmed().isEmpty()) return falta(cFactorAct);
    return true;
}

void frmCalorias::A0_CompletaCajas() {
    // The grid's results by formula Id, whatever the order; not computed again.
    ResultadosACajas();
    FormularioABMPaciente::A0_CompletaCajas();
    PoneCaja(cPadron, paciente_);
    // With nothing chosen the position is -1, which SeleccionaCodigo turns back into an empty
    // choice.
    PoneCaja(cMetodoFormula, QString::number(cboMP->currentIndex()));
    PoneCaja(cMetodoInstituto, QString::number(cboIM->currentIndex()));
    // These boxes belong to numeric columns and can be blank if no calculator was used, so they
    // are saved as 0.
    for (int i : {cGrPRo, cPor, cGrHC})
        if (Caja(i).trimmed().isEmpty()) PoneCaja(i, QStringLiteral("0"));
}

bool frmCalorias::A1_Valida() {
    // The screen's own checks run first, and the base ones are skipped when they fail, so the user
    // gets one message at a time.
    return ValidaCampos() && FormularioABMPaciente::A1_Valida();
}

bool frmCalorias::P0_HayQueImprimir() {
    // Nothing is printed; without a record it asks for one.
    D1_HayRegistro();
    return false;
}

void frmCalorias::txtFields_KeyPress(int Index, int& KeyAscii) {
    FormularioABMPaciente::txtFields_KeyPress(Index, KeyAscii);
    // Enter in a percentage runs the split.
    if (KeyAscii == 13 && (Index == cHidratos || Index == cProteinas || Index == cGrasas)) {
        // KeyAscii is passed by reference; setting it to 0 tells the caller that the key has been
        // used up.
        KeyAscii = 0;
        XpBs2_Click();
    }
}

void frmCalorias::M3_HabilitaControles(bool modo) {
    FormularioABMPaciente::M3_HabilitaControles(modo);
    // The button is off while modo is true, because its click ends by rebuilding the grid, and
    // saving takes the results from there.
    cmdFormulas->setEnabled(!modo);
}

QString frmCalorias::NC_ProximaClave() {
    return QString::number(Calorias::ProximoRegistro());
}

void frmCalorias::E4_BloqueaClave() {
    FormularioABMPaciente::E4_BloqueaClave();
    // Once the key is locked, entry starts at the weight, the first value Calculo asks for.
    txtFields[cPeso]->setFocus();
}

// A combo box would otherwise jump to the entry starting with the typed letter. Arrows, Tab and
// Enter carry no printable text, so they pass on to the base form and still work; the space bar
// counts as printable and is held back.
bool frmCalorias::eventFilter(QObject* o, QEvent* e) {
    // The lists take no typed text: their entries are chosen from them.
    if (e->type() == QEvent::KeyPress && (o == cboMP || o == cboIM)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!k->text().isEmpty() && k->text().at(0).isPrint()) return true;
    }
    return FormularioABMPaciente::eventFilter(o, e);
}
