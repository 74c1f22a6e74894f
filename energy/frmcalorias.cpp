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
#include "foods/filtros.h"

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
    cIdRegistro = 0,
    cPractico = 1,
    cMifflin = 2,
    cHarris = 3,
    cCalorias = 4,
    cHidratos = 5,
    cProteinas = 6,
    cGrasas = 7,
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
        CajaABM caja = CajaABM::De(c.etiqueta, c.columna, c.letra, 0, 900);
        caja.oculta = !c.visible;
        d.cajas.append(caja);
    }
    d.cajaFecha = cFecha;
    d.cajaPadron = cPadron;
    d.cajaUsuario = cUsuario;
    d.consultaLista = QStringLiteral("SELECT * FROM nCalorias WHERE IdPadron = ? ORDER BY Fecha DESC");
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1020},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 2610}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar los cálculos del ");
    d.tituloPreguntaBorrar = QStringLiteral("Atención");
    return d;
}

// The grid's columns.
constexpr int colId = 0, colFormula = 1, colReposo = 2, colTotal = 3, colActivo = 4;

// Which box stores which formula's cell.
struct Destino {
    int formula, columna, caja;
};
constexpr Destino Destinos[] = {
    {Ecuaciones::FormulaCaloricaPractico, colReposo, cPractico},
    {Ecuaciones::FormulaCaloricaMifflin, colReposo, cMifflin},
    {Ecuaciones::FormulaCaloricaHarris, colReposo, cHarris},
    {Ecuaciones::FormulaCaloricaFAO, colReposo, cFAO},
    {Ecuaciones::FormulaCaloricaInstituto, colReposo, cInstituto},
    {Ecuaciones::FormulaCaloricaPromedio, colReposo, cGastoMeta},
    {Ecuaciones::FormulaCaloricaPromedio, colTotal, cGastoMetaTotal},
};

bool EsNumerica(const QString& letra) {
    return letra == QLatin1String("N") || letra == QLatin1String("D");
}

void Legible(QWidget* w) {
    QPalette p = w->palette();
    for (auto rol : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(QPalette::Disabled, rol, p.color(QPalette::Active, rol));
    w->setPalette(p);
}

} // namespace

frmCalorias::frmCalorias(QWidget* parent) : FormularioABMPaciente(DefinicionCalorias(), parent) {
    Arma();
}

void frmCalorias::Arma() {
    const int m = 8, alto = 21;
    QFontMetrics fm(font());
    auto ancho = [&](QWidget* w) {
        if (auto* l = qobject_cast<QLabel*>(w)) return fm.horizontalAdvance(l->text()) + 8;
        return w->width();
    };
    // A caption and its box, left to right; returns the x after the box.
    auto coloca = [&](int i, int x, int y, int anchoCaja) {
        QLabel* l = lblLabels[i];
        l->setGeometry(x, y, ancho(l), alto);
        txtFields[i]->setGeometry(x + ancho(l), y, anchoCaja, alto);
        return x + ancho(l) + anchoCaja;
    };
    auto botonFactor = [&](const char* nombre, int x, int y) {
        auto* b = new QPushButton(Frame1);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setIcon(IconosEnergia::Tabla());
        b->setGeometry(x + 2, y, 24, alto);
        return b;
    };

    // The three split captions are links.
    enlaces_ = new GrupoEnlaces(this);
    enlaces_->AgregaSuperficie(Frame1);
    for (int i : {cHidratos, cProteinas, cGrasas}) {
        auto* e = new EtiquetaEnlace(lblLabels[i]->text(), Frame1);
        e->setObjectName(lblLabels[i]->objectName());
        delete lblLabels[i];
        lblLabels[i] = e;
        enlaces_->Agrega(e);
        connect(e, &EtiquetaEnlace::Click, this, [this, i] { lblLabels_Click(i); });
    }

    // First row: the date (placed by the pattern), the weight and the two factors.
    int y = 20;
    int x = coloca(cPeso, DT1->geometry().right() + 16, y, 60);
    x = coloca(cFactorAct, x + 16, y, 50);
    cmdFA = botonFactor("cmdFA", x, y);
    cmdFA->setToolTip(QStringLiteral("Ver Factor Actividad"));
    x = coloca(cFactorInj, x + 40, y, 50);
    cmdFI = botonFactor("cmdFI", x, y);

    // Second row: the two method lists.
    y += 28;
    lblMP = new QLabel(QStringLiteral("Método Práctico:"), Frame1);
    lblMP->setObjectName(QStringLiteral("lblMP"));
    lblMP->setGeometry(m, y, ancho(lblMP), alto);
    cboMP = new QComboBox(Frame1);
    cboMP->setObjectName(QStringLiteral("cboMP"));
    cboMP->addItems({QStringLiteral("Bajar de Peso"), QStringLiteral("Peso Normal"),
                     QStringLiteral("Subir (Cat. Leve)"), QStringLiteral("Subir (Cat. Grave)")});
    cboMP->setGeometry(m + ancho(lblMP), y, 150, alto);
    lblIM = new QLabel(QStringLiteral("Inst. Medicina:"), Frame1);
    lblIM->setObjectName(QStringLiteral("lblIM"));
    lblIM->setGeometry(cboMP->x() + cboMP->width() + 24, y, ancho(lblIM), alto);
    cboIM = new QComboBox(Frame1);
    cboIM->setObjectName(QStringLiteral("cboIM"));
    cboIM->addItems({QStringLiteral("Peso Normal"), QStringLiteral("Sobrep. u Obesidad")});
    cboIM->setGeometry(lblIM->x() + lblIM->width(), y, 150, alto);
    for (QComboBox* c : {cboMP, cboIM}) {
        c->setCurrentIndex(-1);
        c->installEventFilter(this);
        Legible(c);
    }

    // The formula grid and its "&Calcular".
    y += 30;
    Flex = new FlexGrid(Frame1);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flex->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Legible(Flex);
    const int anchoGrilla = Px(3245 + 2500 + 2500) + 4;
    Flex->setGeometry(m, y, anchoGrilla, Px(255) * 7 + 6);
    XpBs1 = new QPushButton(QStringLiteral("&Calcular"), Frame1);
    XpBs1->setObjectName(QStringLiteral("XpBs1"));
    XpBs1->setGeometry(m + anchoGrilla + 12, y, Px(1095), Px(375));

    // The chosen total and its split, then the warning and the observations.
    y = Flex->geometry().bottom() + 12;
    coloca(cCalorias, m, y, 80);
    // The links are measured bold, as they show while lit.
    QFont negrita = font();
    negrita.setBold(true);
    const QFontMetrics fmNegrita(negrita);
    int anchoEnlaces = 0;
    for (int i : {cHidratos, cProteinas, cGrasas})
        anchoEnlaces = std::max(anchoEnlaces, fmNegrita.horizontalAdvance(lblLabels[i]->text()) + 8);
    const int xPorcentaje = m + anchoEnlaces + 6;
    for (int k = 0; k < 3; ++k) {
        y += 26;
        const int i = cHidratos + k;
        lblLabels[i]->setGeometry(m, y, xPorcentaje - m, alto);
        txtFields[i]->setGeometry(xPorcentaje, y, 56, alto);
        auto* pct = new QLabel(QStringLiteral("%"), Frame1);
        pct->setObjectName(QStringLiteral("lblPorciento_%1").arg(k));
        pct->setGeometry(xPorcentaje + 60, y, 16, alto);
        int xr = xPorcentaje + 84;
        for (int cajaResultado : {cKHidratos + k, cKHidratos + 3 + k}) {
            txtFields[cajaResultado]->setGeometry(xr, y, 70, alto);
            lblLabels[cajaResultado]->setGeometry(xr + 74, y, ancho(lblLabels[cajaResultado]), alto);
            auto* t = static_cast<QLineEdit*>(txtFields[cajaResultado]);
            t->setReadOnly(true);
            t->setFocusPolicy(Qt::NoFocus);
            QPalette p = t->palette();
            p.setColor(QPalette::Base, QColor(255, 255, 192));
            p.setColor(QPalette::Disabled, QPalette::Base, QColor(255, 255, 192));
            t->setPalette(p);
            xr += 120;
        }
        if (k == 1) {
            XpBs2 = new QPushButton(QStringLiteral("&Calcular"), Frame1);
            XpBs2->setObjectName(QStringLiteral("XpBs2"));
            XpBs2->setGeometry(xr + 12, y - 2, Px(1095), Px(375));
        }
    }
    y += 26;
    lblCaloria = new QLabel(QStringLiteral("La suma de los % de Nutrientes es distinto de 100"), Frame1);
    lblCaloria->setObjectName(QStringLiteral("lblCaloria"));
    QPalette rojo = lblCaloria->palette();
    rojo.setColor(QPalette::WindowText, Qt::red);
    rojo.setColor(QPalette::Disabled, QPalette::WindowText, Qt::red);
    lblCaloria->setPalette(rojo);
    lblCaloria->setStyleSheet(QStringLiteral("color: red;"));
    lblCaloria->setGeometry(xPorcentaje, y, fm.horizontalAdvance(lblCaloria->text()) + 8, alto);
    lblCaloria->hide();
    y += 28;
    coloca(cObservaciones, m, y, Frame1->width() - 2 * m - ancho(lblLabels[cObservaciones]));

    // The frame, the window and the button bar follow the content.
    QRect r = Frame1->geometry();
    r.setHeight(y + alto + 12);
    Frame1->setGeometry(r);
    const int altoTotal = r.bottom() + 6 + PanelBotones->height();
    resize(width(), altoTotal);
    PanelBotones->setGeometry(0, altoTotal - PanelBotones->height(), width(), PanelBotones->height());

    // "&Fórmulas" stands before "&Salir".
    cmdFormulas = new QPushButton(QStringLiteral("&Fórmulas"), PanelBotones);
    cmdFormulas->setObjectName(QStringLiteral("cmdFormulas"));
    cmdFormulas->setGeometry(cmdSalir->geometry());
    cmdSalir->move(cmdSalir->x() + cmdSalir->width() + 4, cmdSalir->y());

    // Key filters: decimals in the number boxes, Enter in the percentages runs the split.
    for (int i : {cCalorias, cHidratos, cProteinas, cGrasas, cPeso, cFactorAct, cFactorInj, cIdRegistro})
        txtFields[i]->installEventFilter(this);

    connect(XpBs1, &QPushButton::clicked, this, &frmCalorias::XpBs1_Click);
    connect(XpBs2, &QPushButton::clicked, this, &frmCalorias::XpBs2_Click);
    connect(cmdFA, &QPushButton::clicked, this, &frmCalorias::cmdFA_Click);
    connect(cmdFI, &QPushButton::clicked, this, &frmCalorias::cmdFI_Click);
    connect(cmdFormulas, &QPushButton::clicked, this, &frmCalorias::cmdFormulas_Click);
    connect(Flex, &FlexGrid::Click, this, &frmCalorias::Flex_Click);
}

// ---- The grid ----

void frmCalorias::CargaFormulas() {
    const RsPtr rs = Calorias::Formulas();
    Flex->Redraw(false);
    Flex->Clear();
    Flex->FormatString(
        QStringLiteral("|<Fórmulas|^Gasto Metabólico en Reposo|^Gasto Metabólico Total|Activo"));
    const int anchos[] = {0, 3245, 2500, 2500, 0};
    for (int c = 0; c < 5; ++c)
        Flex->ColWidth(c, anchos[c]);
    Flex->ColAlignment(colFormula, Qt::AlignLeft | Qt::AlignVCenter);
    Flex->Rows(2);
    Flex->Row(1);
    int fila = 1;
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
    for (int f = 1; f < Flex->Rows(); ++f)
        Flex->RowHeight(f, Flex->TextMatrix(f, colActivo) == QLatin1String("N") ? 0 : 255);
    Flex->Redraw(true);
}

void frmCalorias::Calculo(bool desdeBoton) {
    auto foco = [desdeBoton](QWidget* w) {
        if (desdeBoton && w->isEnabled() && w->isVisible()) w->setFocus();
    };
    if (Caja(cPeso).trimmed().isEmpty()) {
        Mensaje(QStringLiteral("Ingrese Peso"), Msg::vbExclamation, TituloMensajes);
        foco(txtFields[cPeso]);
        return;
    }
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
    const Ecuaciones::Datos datos =
        Ecuaciones::LeeDatos(Caja(cPeso), txtConsulta[cabTalla]->text(), txtConsulta[cabEdad]->text(),
                             txtConsulta[cabSexo]->text(), Caja(cFactorAct), Caja(cFactorInj),
                             cboMP->currentIndex(), cboIM->currentIndex());
    // Each method is written as it is computed; the averages come last.
    QVector<Ecuaciones::Fila> filas;
    for (int f = 1; f < Flex->Rows(); ++f) {
        Ecuaciones::Fila fila{Flex->TextMatrix(f, colId).toInt(), Flex->TextMatrix(f, colActivo), {}};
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
        if (txtConsulta[cabEdad]->text() == QLatin1String("0") ||
            txtConsulta[cabTalla]->text() == QLatin1String("0"))
            SeleccionaDatos();
        Calculo(true);
    });
}

void frmCalorias::Flex_Click() {
    Protege([this] {
        const int fila = Flex->Row();
        if (fila < 1 || fila >= Flex->Rows()) return;
        const QString formula = Flex->TextMatrix(fila, colFormula);
        frmCaloriasFormulas tarjetas(this);
        tarjetas.MuestraTarjeta(formula);
        if (formula != QLatin1String("Promedio")) tarjetas.exec();
    });
}

// ---- The split ----

void frmCalorias::XpBs2_Click() {
    Protege([this] { Reparte(); });
}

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
    for (int k = 0; k < 9; ++k)
        PoneCaja(cHidratos + k, textos[k]);
    lblCaloria->setVisible(r.sumaDistinta);
}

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
        if (indice == cGrasas) {
            PoneCaja(cGrasas, Reparto::GrasasRestantes(Caja(cHidratos), Caja(cProteinas)));
            return;
        }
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
        inactivoPorMensaje_ = qobject_cast<QMessageBox*>(activa) != nullptr;
        inactivoPorOtraAplicacion_ = activa == nullptr;
        return;
    }
    const bool cuenta = !inactivoPorMensaje_ && !inactivoPorOtraAplicacion_;
    inactivoPorMensaje_ = inactivoPorOtraAplicacion_ = false;
    if (cuenta) Protege([this] { Form_Activate(); });
}

// ---- Factors and formulas ----

void frmCalorias::cmdFA_Click() {
    Protege([this] {
        frmCaloriasFA fa(this);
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
            frmCaloriasFormulasActivar orden(this);
            orden.exec();
        }
        CargaPaciente();
    });
}

// ---- Records ----

void frmCalorias::Form_Load() {
    Protege([this] {
        L1_EstableceTabla();
        ModoEdicion(false);
        LimpiaCajas();
        // The patient is read once; the window keeps it while it stays open.
        paciente_ = IdPadronActual;
        CargaPaciente();
    });
}

void frmCalorias::CargaPaciente() {
    if (paciente_ == QLatin1String("0")) return;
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

void frmCalorias::SeleccionaCodigo() {
    try {
        if (!RsLista || !RsLista->Abierto()) return;
        if (!cmdModificar->isEnabled() || RsLista->RecordCount() == 0 || RsLista->Eof() || RsLista->Bof())
            return;
        Text1->setText(RsLista->Texto(CampoClave));
        const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nCalorias WHERE IdRegistro = ?"),
                                       {static_cast<qlonglong>(ValorNumerico(Text1->text()))});
        if (rs->RecordCount() == 0) return;
        rs->MoveFirst();
        for (int i = 0; i <= UltimoCampo; ++i) {
            const CajaABM& c = Definicion().cajas[i];
            const QVariant v = rs->Valor(c.columna);
            QString t = rs->Texto(c.columna);
            if (EsNumerica(c.letra)) {
                // A stored number shows in the workstation's plain form.
                if (const auto d = Decimal4::DeValor(v)) t = d->Texto();
            } else if (c.letra == QLatin1String("F")) {
                const QDate fecha = ComoFecha(v);
                t = fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString();
                if (fecha.isValid()) DT1->setDate(fecha);
            }
            PoneCaja(i, t);
        }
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
        ResultadosACajas();
        PoneCaja(cFecha, DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
        PoneCaja(cPadron, paciente_);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

bool frmCalorias::ValidaCampos() {
    auto falta = [this](int i) {
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(i) + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        txtFields[i]->setFocus();
        return false;
    };
    auto cero = [this](int i) {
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

ModZelt::Entradas frmCalorias::EntradasNumericas() const {
    Entradas e;
    for (int i = 0; i <= UltimoCampo; ++i) {
        const CajaABM& c = Definicion().cajas[i];
        Entrada entrada;
        entrada.letra = c.letra;
        const QString t = Caja(i);
        if (!t.isEmpty()) {
            entrada.columna = c.columna;
            // Numbers go as numbers, whatever the workstation's separator.
            if (EsNumerica(c.letra))
                entrada.valor = Decimal4::DeTexto(t).Valor();
            else
                entrada.valor = t;
        }
        e.append(entrada);
    }
    return e;
}

void frmCalorias::GrabaRegistro() {
    if (Agregando) {
        Ejecuta(ArmaInsert(NombreTabla, EntradasNumericas(), UltimoCampo));
    } else if (Modificando) {
        Entradas condicion(1);
        condicion[0].columna = CampoClave;
        condicion[0].valor = Caja(cIdRegistro);
        condicion[0].letra = QStringLiteral("N");
        Ejecuta(ArmaUpdate(NombreTabla, EntradasNumericas(), condicion, UltimoCampo, 1));
    }
}

void frmCalorias::cmdAceptar_Click() {
    try {
        ResultadosACajas();
        PoneCaja(cFecha, DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
        PoneCaja(cPadron, paciente_);
        PoneCaja(cMetodoFormula, QString::number(cboMP->currentIndex()));
        PoneCaja(cUsuario, QString::number(IdUsuarioActual));
        PoneCaja(cMetodoInstituto, QString::number(cboIM->currentIndex()));
        for (int i : {cGrPRo, cPor, cGrHC})
            if (Caja(i).trimmed().isEmpty()) PoneCaja(i, QStringLiteral("0"));
        if (!ValidaCampos()) return;
    } catch (const std::exception& e) {
        MuestraError(e);
        return;
    }
    try {
        // Nothing is shown while the transaction holds its locks; a failure rolls it back
        // and leaves the screen editing what was typed.
        Transaccion t;
        TransaccionAbierta = true;
        GrabaRegistro();
        t.Confirma();
        TransaccionAbierta = false;
    } catch (const std::exception& e) {
        TransaccionAbierta = false;
        MuestraError(e);
        return;
    }
    // Saved: a failure from here on is shown without undoing the record.
    Protege([this] {
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
        LimpiaCajas();
        ModoEdicion(false);
        CargaFormulas();
        CargaHistorial();
        SeleccionaCodigo();
    });
}

void frmCalorias::cmdImprimir_Click() {
    // Nothing is printed; without a record it asks for one.
    Protege([this] { D1_HayRegistro(); });
}

void frmCalorias::M3_HabilitaControles(bool modo) {
    FormularioABMPaciente::M3_HabilitaControles(modo);
    cmdFormulas->setEnabled(!modo);
}

void frmCalorias::N4_ProponeClave() {
    PoneCaja(cIdRegistro, QString::number(Calorias::ProximoRegistro()));
}

void frmCalorias::E4_BloqueaClave() {
    FormularioABMPaciente::E4_BloqueaClave();
    txtFields[cPeso]->setFocus();
}

bool frmCalorias::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The lists take no typed text: their entries are chosen from them.
        if ((o == cboMP || o == cboIM) && !k->text().isEmpty() && k->text().at(0).isPrint()) return true;
        const int i = static_cast<int>(txtFields.indexOf(static_cast<QWidget*>(o)));
        if (i == cIdRegistro)
            return Filtros::FiltraTecla(static_cast<QLineEdit*>(o), k, [](int& t) { SoloNumeros(t); });
        if (i >= 0) {
            if (Filtros::FiltraTecla(static_cast<QLineEdit*>(o), k, [](int& t) { SoloDecimales(t); }))
                return true;
            if ((i == cHidratos || i == cProteinas || i == cGrasas) &&
                (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                XpBs2_Click();
                return true;
            }
        }
    }
    return FormularioABMPaciente::eventFilter(o, e);
}
