/*
 * Lays out a fixed-size window, fills its lists and charts the evolution of one datum or one
 * index. Dispone creates the widgets, then Form_Load loads both pairs of combos and draws the
 * first datum. A pick in either list ends in Dibuja, which turns the selected position into a key,
 * queries the patient's evolution and hands the points to MSC1. Each list of names has a hidden
 * twin holding the keys at the same positions, and that pairing must hold for the right record to
 * be drawn.
 */
#include "anthropometry/frmgrafica.h"

#include "anthropometry/antropometria.h"
#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/database/numeros.h"
#include "core/screens/escala.h"
#include "core/screens/grafico.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <limits>

using namespace ModZelt;
using Dibujos::ColorVB;

namespace {

QRect Twips(int x, int y, int ancho, int alto) {
    return {Px(x), Px(y), Px(ancho), Px(alto)};
}

// The evaluation screen's box of that name; empty when the screen is closed.
QString CajaEvaluacion(QWidget* evaluacion, const char* nombre) {
    if (!evaluacion) return QString();
    auto* caja = evaluacion->findChild<QLineEdit*>(QString::fromLatin1(nombre));
    return caja ? caja->text() : QString();
}

// Names and keys are added in the same pass, so position n of one combo belongs to position n of
// the other. Sorting or filtering just one of them would make Dibuja query the wrong record.
void Llena(QComboBox* nombres, QComboBox* claves, const RsPtr& rs) {
    nombres->clear();
    claves->clear();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        claves->addItem(rs->Texto(QStringLiteral("IdRegistro")));
        nombres->addItem(rs->Texto(QStringLiteral("Descripcion")));
    }
    // Qt selects the first item added to an empty combo; -1 undoes that, so nothing counts as
    // picked until a caller or the user chooses.
    nombres->setCurrentIndex(-1);
    claves->setCurrentIndex(-1);
}

} // namespace

frmGrafica::frmGrafica(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmGrafica"));
    setWindowTitle(QStringLiteral(" Gráficas"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The widgets must exist before Form_Load, which uses their pointers without checking them.
    Dispone();
    Form_Load();
}

void frmGrafica::Dispone() {
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorVB(0xE0E0E0));
    setPalette(fondo);
    setFixedSize(Px(10695), Px(7455));

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    auto etiqueta = [&](const QString& texto, const char* nombre, const QRect& lugar) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        // One of these labels shows the patient's surname; plain text keeps a character such as <
        // from being taken for markup.
        l->setTextFormat(Qt::PlainText);
        l->setFont(arial);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ColorVB(0xC0C0C0));
        l->setPalette(p);
        l->setGeometry(lugar);
        return l;
    };
    lbl_4 = etiqueta(QStringLiteral("Paciente:"), "lbl_4", Twips(120, 120, 855, 255));
    lbl_0 = etiqueta(QString(), "lbl_0", Twips(1080, 120, 4215, 255));
    QPalette azul = lbl_0->palette();
    // ColorVB takes blue in the high byte, so 0xFF0000 is blue here, not red.
    azul.setColor(QPalette::WindowText, ColorVB(0xFF0000));
    lbl_0->setPalette(azul);

    Label2 = new QLabel(QStringLiteral("Tipo de Gráfica:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Twips(7320, 120, 1575, 255));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(Twips(9000, 90, 1575, 315));
    Graficos::LlenaTipos(Combo1);

    MSC1 = new Graficos::Grafico(this);
    MSC1->setObjectName(QStringLiteral("MSC1"));
    MSC1->setGeometry(Twips(120, 600, 10455, 6015));

    opt1 = new QRadioButton(QStringLiteral("Graficar s/ Datos Antropométricos:"), this);
    opt1->setObjectName(QStringLiteral("opt1"));
    opt1->setGeometry(Twips(120, 6840, 3615, 255));
    opt2 = new QRadioButton(QStringLiteral("Graficar s/ Evaluación Antropométrica:"), this);
    opt2->setObjectName(QStringLiteral("opt2"));
    opt2->setGeometry(Twips(120, 7110, 3615, 255));
    // The lists are wider than the screen was drawn, so that the longest names show whole.
    cboDatos = new QComboBox(this);
    cboDatos->setObjectName(QStringLiteral("cboDatos"));
    cboDatos->setGeometry(Twips(3840, 6810, 3075, 315));
    cboEva = new QComboBox(this);
    cboEva->setObjectName(QStringLiteral("cboEva"));
    cboEva->setGeometry(Twips(3840, 7080, 3075, 315));
    // Starts hidden because opt1 is the option chosen at load; opt1_Click and opt2_Click then show
    // one list and hide the other.
    cboEva->hide();
    cboId = new QComboBox(this);
    cboId->setObjectName(QStringLiteral("cboId"));
    cboId->hide();
    cboIdEva = new QComboBox(this);
    cboIdEva->setObjectName(QStringLiteral("cboIdEva"));
    cboIdEva->hide();

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette gris = Shape1->palette();
    gris.setColor(QPalette::Window, ColorVB(0x808080));
    Shape1->setPalette(gris);
    Shape1->setGeometry(Twips(8040, 6720, 2535, 615));
    // The buttons stand on the band.
    cmdImprimir = Boton(Shape1, QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"));
    // A child's position counts from its parent's corner, so the band's origin is subtracted from
    // the window coordinates: 8160 - 8040 puts the button 120 from the band's left edge.
    cmdImprimir->setGeometry(Twips(8160 - 8040, 6840 - 6720, 1095, 375));
    cmdSalir = Boton(Shape1, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"));
    cmdSalir->setGeometry(Twips(9360 - 8040, 6840 - 6720, 1095, 375));
    cmdVisualiza = Boton(this, QStringLiteral("cmdVisualiza"), QStringLiteral("&Visualizar"));
    cmdVisualiza->hide();

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->hide();
    lstFecha = new QListWidget(this);
    lstFecha->setObjectName(QStringLiteral("lstFecha"));
    lstFecha->hide();
    txtTitulo = new QLineEdit(this);
    txtTitulo->setObjectName(QStringLiteral("txtTitulo"));
    txtTitulo->hide();

    for (QComboBox* c : {Combo1, cboDatos, cboEva})
        c->installEventFilter(this);
    // 'activated' and 'clicked' come from the user's action, not from setCurrentIndex or
    // setChecked. Code that changes a selection itself therefore has to call the matching click
    // method, as Form_Load and the option handlers do.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(cboDatos, &QComboBox::activated, this, [this] { cboDatos_Click(); });
    connect(cboEva, &QComboBox::activated, this, [this] { cboEva_Click(); });
    connect(opt1, &QRadioButton::clicked, this, [this] { opt1_Click(); });
    connect(opt2, &QRadioButton::clicked, this, [this] { opt2_Click(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });

    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void frmGrafica::Form_Load() {
    // The chart belongs to the evaluation screen beneath it.
    evaluacion_ = Ventanas::Busca(QStringLiteral("frmAntropometriaNuevo"));
    // Without the evaluation screen there is nothing to follow and the window simply stays open.
    // evaluacion_ is a QPointer, so it turns null when that screen is destroyed and CajaEvaluacion
    // then gives an empty text.
    if (evaluacion_) connect(evaluacion_, &QObject::destroyed, this, &QWidget::close);
    lbl_0->setText(QLatin1Char(' ') + CajaEvaluacion(evaluacion_, "txtConsulta_3"));
    // The combo works with positions and the chart with type codes; both are set from code 3 so
    // that they start in agreement.
    Combo1->setCurrentIndex(Graficos::PosicionDeCodigo(3));
    MSC1->FijaTipo(3);
    opt1->setChecked(true);
    ResaltaOpcion();
    Protege([this] {
        Llena(cboDatos, cboId, Antropometria::DatosActivos());
        // With no data the combo stays at -1 and nothing is drawn. The indices are loaded
        // afterwards but left unselected until opt2 is clicked.
        if (cboDatos->count() > 0) {
            cboDatos->setCurrentIndex(0);
            cboDatos_Click();
        }
        Llena(cboEva, cboIdEva, Antropometria::FormulasDelGrafico());
    });
    Protege([this] {
        Permisos::AplicaPermisosCarga(this, {{QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")},
                                             {QStringLiteral("cmdVisualiza"), QStringLiteral("Imprimir")}});
    });
}

// 'indice' tells which table the key belongs to: true queries a formula's evolution, false a
// datum's. It has to match the pair of combos passed in.
void frmGrafica::Dibuja(QComboBox* nombres, QComboBox* claves, bool indice) {
    const int i = nombres->currentIndex();
    // With no selection the title, the working lists and the chart keep their contents, which is
    // why the option handlers empty the chart beforehand.
    if (i < 0) return;
    claves->setCurrentIndex(i);
    const qint64 id = LeeEntero(claves->currentText(), std::numeric_limits<qint64>::min(),
                                std::numeric_limits<qint64>::max())
                          .value_or(0);
    txtTitulo->setText(QStringLiteral("Paciente: ") + CajaEvaluacion(evaluacion_, "txtConsulta_3"));
    // A closed evaluation screen or an unreadable code gives patient 0, and the query still runs
    // with it.
    const qint64 paciente = LeeEntero(CajaEvaluacion(evaluacion_, "txtCodigo"),
                                      std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max())
                                .value_or(0);
    const RsPtr rs =
        indice ? Antropometria::EvolucionFormula(paciente, id) : Antropometria::EvolucionDato(paciente, id);
    const QVector<Antropometria::PuntoEvolucion> puntos = Antropometria::PuntosEvolucion(rs);
    List1->clear();
    lstFecha->clear();
    QVector<Graficos::Fila> filas;
    for (const Antropometria::PuntoEvolucion& p : puntos) {
        List1->addItem(p.valor);
        lstFecha->addItem(p.fecha);
        // Each row carries the date, a caption such as "Valor: 70" and the number to plot.
        filas.append({p.fecha, QStringLiteral("Valor: ") + p.valor, p.numero});
    }
    MSC1->FijaFilas(filas);
}

void frmGrafica::cboDatos_Click() {
    Protege([this] { Dibuja(cboDatos, cboId, false); });
}

void frmGrafica::cboEva_Click() {
    Protege([this] { Dibuja(cboEva, cboIdEva, true); });
}

void frmGrafica::Combo1_Click() {
    Protege([this] {
        const int codigo = Graficos::CodigoEnPosicion(Combo1->currentIndex());
        // A negative code means that the position has no type; the chart then keeps the one it
        // has.
        if (codigo >= 0) MSC1->FijaTipo(codigo);
    });
}

void frmGrafica::opt1_Click() {
    // Already true after a real click, but it lets a direct call of this public method end in the
    // same state.
    opt1->setChecked(true);
    ResaltaOpcion();
    cboEva->hide();
    cboEva->setCurrentIndex(-1);
    cboDatos->show();
    // The first datum, whatever was picked before; none leaves the chart empty.
    MSC1->FijaFilas({});
    cboDatos->setCurrentIndex(cboDatos->count() > 0 ? 0 : -1);
    cboDatos_Click();
}

void frmGrafica::opt2_Click() {
    opt2->setChecked(true);
    ResaltaOpcion();
    cboDatos->hide();
    cboDatos->setCurrentIndex(-1);
    cboEva->show();
    // Emptied first, so that the last datum's curve does not remain under this option when there
    // are no indices to select.
    MSC1->FijaFilas({});
    cboEva->setCurrentIndex(cboEva->count() > 0 ? 0 : -1);
    cboEva_Click();
}

// The chosen option's caption in blue and bold, the other plain.
void frmGrafica::ResaltaOpcion() {
    for (QRadioButton* o : {opt1, opt2}) {
        const bool elegida = o->isChecked();
        // Starting from the window's own palette and font at each call is what returns the option
        // no longer chosen to its plain look.
        QPalette p = palette();
        if (elegida) {
            p.setColor(QPalette::WindowText, ColorVB(0xFF0000));
            p.setColor(QPalette::ButtonText, ColorVB(0xFF0000));
        }
        o->setPalette(p);
        QFont f = font();
        f.setBold(elegida);
        o->setFont(f);
    }
}

void frmGrafica::cmdImprimir_Click() {
    // The name must be the one registered in RegistraPantallasAntropometria.
    Protege([] { Ventanas::AbreModal(QStringLiteral("frmGraficaImp")); });
}

void frmGrafica::cmdSalir_Click() {
    close();
}

bool frmGrafica::eventFilter(QObject* objeto, QEvent* evento) {
    // Entries are only picked from the lists: typed characters are swallowed.
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Returning true stops the key before the combo sees it. Letters, digits and the space
        // count as printable; arrows, Enter and Tab do not, so moving through the list by keyboard
        // still works.
        if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint()) return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
