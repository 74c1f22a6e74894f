/*
 * Builds and runs a maintenance window for one database table from a definition that lists its
 * boxes, queries, titles and options. The constructor lays out the widgets; the first show loads
 * the screen, which takes the table and key names, enters browse mode and opens the list. A row
 * clicked in the list and a code entered in the code box go through the same lookup, which fills
 * the boxes, and box 0 then holds the key that editing, deleting and saving act on. Two flags,
 * Agregando and Modificando, decide whether a save inserts or updates. Saves and deletes run in a
 * transaction that is committed before the user is told, after which the boxes are emptied and the
 * list is read again. Handlers are split into short prefixed steps whose order matters.
 */
#include "core/screens/formularioabm.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/database/clavenueva.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordsetmodel.h"
#include "core/database/vigencia.h"
#include "core/reports/informes.h"
#include "core/screens/activacion.h"
#include "core/screens/dibujolista.h"
#include "core/screens/escala.h"
#include "core/screens/filasenvueltas.h"
#include "core/screens/listas.h"
#include "core/screens/numeroscompletos.h"
#include "core/screens/ubica.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <limits>

using namespace ModZelt;

namespace {

const QColor GrisFondo(0xC0, 0xC0, 0xC0);      // &HC0C0C0
const QColor AmarilloPalido(0xFF, 0xFF, 0xC0); // &HC0FFFF, blue-green-red
const QColor GrisPanel(0x80, 0x80, 0x80);      // &H808080

// Changes one role in a copy of the widget's palette and leaves its other colours as they were. A
// Window colour shows on a child widget only when autoFillBackground is on, so callers turn that
// on as well.
void Colorea(QWidget* w, QPalette::ColorRole rol, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(rol, c);
    w->setPalette(p);
}

const QString kNoEsNumero = QStringLiteral("El valor debe ser un número");

// Boxes with letter N or D must read as numbers: they are checked by VN_Numeros, saved as numbers
// and shown through NumeroPlano. Letter F is treated as a date elsewhere, and other letters as
// plain text.
bool EsLetraNumero(const QString& letra) {
    return letra == QLatin1String("N") || letra == QLatin1String("D");
}

// Marks the screen's transaction open while it lives.
struct Abierta {
    // Held by reference, so the flag must outlive this object.
    bool& marca;
    explicit Abierta(bool& m) : marca(m) { marca = true; }
    // Runs also when an exception leaves the block, so a failed save or delete cannot leave the
    // flag set.
    ~Abierta() { marca = false; }
};

} // namespace

// Only the widgets are built here. Reading data waits for Carga, because during this constructor a
// derived class is not yet complete and metaObject() would still give this class's name.
FormularioABM::FormularioABM(DefinicionABM definicion, QWidget* parent)
    : QWidget(parent), def_(std::move(definicion)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // A member without a name of its own gets its class name when it loads (Carga).
    if (!def_.nombre.isEmpty()) setObjectName(def_.nombre);
    setWindowTitle(def_.titulo);
    Arma();
}

FormularioABM::~FormularioABM() = default;

// Lays the window out from both ends: code box and data frame from the top, button bar and filter
// from the bottom, and the list in what remains between them. Sizes in the definition go through
// Px, while the literal offsets are already pixels.
void FormularioABM::Arma() {
    const int ancho = Px(def_.ancho);
    const int alto = Px(def_.alto);
    resize(ancho, alto);
    setAutoFillBackground(true);
    Colorea(this, QPalette::Window, GrisFondo);
    const int m = 8;
    QFont negrita = font();
    negrita.setBold(true);

    lblCodigo = new QLabel(QStringLiteral("Código:"), this);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    lblCodigo->setFont(negrita);
    lblCodigo->setAutoFillBackground(true);
    Colorea(lblCodigo, QPalette::Window, AmarilloPalido);
    lblCodigo->setGeometry(m, m, 56, 21);
    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo->setFont(negrita);
    txtCodigo->setToolTip(QStringLiteral("Ingrese el Código"));
    Colorea(txtCodigo, QPalette::Base, AmarilloPalido);
    txtCodigo->setGeometry(m + 60, m, 90, 21);
    // The filter lets eventFilter select the text on focus and see keys before the box does, Enter
    // included.
    txtCodigo->installEventFilter(this);
    if (def_.codigoOculto) {
        lblCodigo->hide();
        txtCodigo->hide();
    }

    // The data frame: rows of caption and box, left to right.
    Frame1 = new QGroupBox(def_.tituloMarco, this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1::title { color: #0000FF; }"));
    const QFontMetrics fm(font());
    // Rows are at least one line high, so a row of internal boxes keeps its place.
    int y = 20, fila = -1, x = m, altoFila = 21;
    // A change of row number against the previous box starts a new line, so boxes of one row must
    // be adjacent in the definition. With a first row 21 pixels high, the second starts at 20 + 21
    // + 6 = 47.
    for (int i = 0; i < def_.cajas.size(); ++i) {
        const CajaABM& c = def_.cajas[i];
        if (c.fila != fila) {
            if (fila >= 0) y += altoFila + 6;
            fila = c.fila;
            x = m;
            altoFila = 21;
        }
        auto* lbl = new QLabel(c.etiqueta, Frame1);
        lbl->setObjectName(QStringLiteral("lblLabels_%1").arg(i));
        QWidget* caja;
        if (c.multilinea) {
            auto* t = new QPlainTextEdit(Frame1);
            // Without this, Tab would be typed into the multi-line box instead of moving to the
            // next one.
            t->setTabChangesFocus(true);
            caja = t;
        } else {
            caja = new QLineEdit(Frame1);
            // Only single-line boxes get a key filter; one set on a multi-line box has no effect.
            if (c.filtro != FiltroTeclas::Ninguno) caja->installEventFilter(this);
        }
        caja->setObjectName(QStringLiteral("txtFields_%1").arg(i));
        caja->setProperty("columna", c.columna);
        caja->setProperty("letra", c.letra);
        if (c.negrita) {
            QFont f = caja->font();
            f.setBold(true);
            caja->setFont(f);
        }
        if (c.azul) Colorea(caja, QPalette::Text, Qt::blue);
        // Appended before any skip below, so index i means the same box in txtFields, lblLabels
        // and def_.cajas. The rest of the class relies on that match.
        txtFields.append(caja);
        lblLabels.append(lbl);
        if (c.interna) {
            lbl->hide();
            caja->hide();
            // An internal box takes no room in the row but still exists, so it is loaded, checked
            // and saved like the others.
            continue;
        }
        // Ubica takes twips while x and y are pixels, so the position is converted on the way in
        // and the result on the way back. The 12 pixels added are the gap before the next caption.
        x = Px(Ubica(lbl, caja, static_cast<int>(Twips(x)), static_cast<int>(Twips(y)), 0, c.ancho, c.alto)) +
            12;
        // Unlike an internal box, this one has been placed first: its caption stays visible and
        // its space stays reserved, for instance for a control put there by ReemplazaCaja.
        if (c.oculta) caja->hide();
        altoFila = std::max(altoFila, caja->height());
    }
    // One row of the minimum height gives 20 + 21 + 10 = 51 pixels; a definition without boxes
    // gets a fixed 40.
    const int altoMarco = def_.cajas.isEmpty() ? 40 : y + altoFila + 10;
    Frame1->setGeometry(m, m + 30, ancho - 2 * m, altoMarco);

    // Bottom up: the button bar, the filter frame with the count, the list.
    PanelBotones = new QFrame(this);
    PanelBotones->setObjectName(QStringLiteral("PanelBotones"));
    PanelBotones->setAutoFillBackground(true);
    Colorea(PanelBotones, QPalette::Window, GrisPanel);
    PanelBotones->setGeometry(0, alto - 37, ancho, 37);
    // The table holds the addresses of the button members, so the loop below creates the buttons
    // and fills the members in one pass. The names become object names, which is how
    // M2_AplicaPermisos finds the buttons.
    const struct {
        QPushButton** boton;
        const char* nombre;
        const char* texto;
    } botones[] = {
        {&cmdAgregar, "cmdAgregar", "&Nuevo"},      {&cmdAceptar, "cmdAceptar", "&Aceptar"},
        {&cmdCancelar, "cmdCancelar", "&Cancelar"}, {&cmdModificar, "cmdModificar", "&Editar"},
        {&cmdEliminar, "cmdEliminar", "&Eliminar"}, {&cmdImprimir, "cmdImprimir", "&Imprimir"},
        {&cmdSalir, "cmdSalir", "&Salir"},          {&cmdVisualiza, "cmdVisualiza", "&Visualizar"}};
    int bx = m;
    for (const auto& b : botones) {
        *b.boton = new QPushButton(QString::fromUtf8(b.texto), PanelBotones);
        const QString nombre = QString::fromLatin1(b.nombre);
        (*b.boton)->setObjectName(nombre);
        (*b.boton)->setGeometry(bx, 6, Px(1095), Px(375));
        // The buttons the screen does not show leave no gap.
        if (def_.botonesOcultos.contains(nombre)) {
            (*b.boton)->hide();
            continue;
        }
        bx += Px(1095) + 4;
    }
    cmdVisualiza->hide();

    // Leaves the 37 pixel bar, a gap of 6 and the frame's own 46. In a window 500 high the filter
    // starts at 411, ends at 457, and the bar begins at 463.
    const int yFiltro = alto - 37 - 6 - 46;
    MarcoFiltro = new QGroupBox(QStringLiteral("Filtro"), this);
    MarcoFiltro->setObjectName(def_.nombreMarcoFiltro);
    LegibleDeshabilitado(MarcoFiltro);
    MarcoFiltro->setGeometry(m, yFiltro, ancho * 3 / 5, 46);
    Label4 = new QLabel(def_.etiquetaFiltro, MarcoFiltro);
    Label4->setObjectName(QStringLiteral("Label4"));
    const int anchoLabel4 = fm.horizontalAdvance(Label4->text()) + 6;
    txtfiltro = new QLineEdit(MarcoFiltro);
    txtfiltro->setObjectName(QStringLiteral("txtfiltro"));
    Ubica(Label4, txtfiltro, static_cast<int>(Twips(m)), static_cast<int>(Twips(18)),
          static_cast<int>(Twips(anchoLabel4)),
          static_cast<int>(Twips(std::max(60, ancho * 3 / 5 - anchoLabel4 - 2 * m))));
    Label1 = new QLabel(QStringLiteral("Total de Registros:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    const int xTotal = m + ancho * 3 / 5 + 12;
    const int anchoLabel1 = fm.horizontalAdvance(Label1->text()) + 6;
    Label1->setGeometry(xTotal, yFiltro + 18, anchoLabel1, 21);
    lbltotal = new QLabel(this);
    lbltotal->setObjectName(QStringLiteral("lbltotal"));
    lbltotal->setTextFormat(Qt::PlainText);
    lbltotal->setGeometry(xTotal + anchoLabel1, yFiltro + 18, 80, 21);

    // CreaLista also sets ModeloLista, which L4_AbreLista and U1_LiberaLista use without a null
    // check, so the list must be built before any load.
    Grilla = CreaLista(this, def_.nombreLista, ModeloLista);
    const int yLista = m + 30 + altoMarco + 6;
    // The list takes the height left between the data frame and the filter, with a floor of 60
    // pixels. With a window of 500 and a data frame of 51, it starts at 95 and is 411 - 6 - 95 =
    // 310 high.
    Grilla->setGeometry(m, yLista, ancho - 2 * m, std::max(60, yFiltro - 6 - yLista));

    connect(cmdAgregar, &QPushButton::clicked, this, [this] { cmdAgregar_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(cmdModificar, &QPushButton::clicked, this, [this] { cmdModificar_Click(); });
    connect(cmdEliminar, &QPushButton::clicked, this, [this] { cmdEliminar_Click(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
    connect(Grilla, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // The grid's current row is the list's current row, as in a bound grid.
        if (RsLista && RsLista->Abierto()) RsLista->MueveA(i.row());
        // R1_CargaFila reads the key from the recordset's current row, so the move above has to
        // come first.
        Grilla_Click();
    });
    connect(txtfiltro, &QLineEdit::textChanged, this, [this] { txtfiltro_Change(); });
}

// Loads the screen once, however often it is shown. The flag is set before Form_Load, so a show
// event or a second call arriving during the load does not start another.
void FormularioABM::Carga() {
    if (cargado_) return;
    cargado_ = true;
    // The rights and the window registry know the screen by this name.
    if (objectName().isEmpty()) setObjectName(QString::fromLatin1(metaObject()->className()));
    Form_Load();
}

// Reads the leading number of a text, skipping blanks even between digits and stopping at the
// first character that does not fit. Thus "1 234.5x" gives 1234.5, "1.2.3" gives 1.2, and text
// that starts with a letter gives 0. The point is the decimal mark whatever the locale.
double FormularioABM::ValorNumerico(const QString& texto) {
    QString t;
    int i = 0;
    const int n = texto.size();
    auto saltaBlancos = [&] {
        while (i < n && (texto[i] == QLatin1Char(' ') || texto[i] == QLatin1Char('\t') ||
                         texto[i] == QLatin1Char('\n') || texto[i] == QLatin1Char('\r')))
            ++i;
    };
    saltaBlancos();
    if (i < n && (texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char('+'))) t += texto[i++];
    bool punto = false, digitos = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            continue;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            t += c;
            digitos = true;
        } else if (c == QLatin1Char('.') && !punto) {
            t += c;
            punto = true;
        } else {
            break;
        }
    }
    // A lone sign or point has no digits and counts as 0.
    if (!digitos) return 0;
    return t.toDouble();
}

// "12", "12.0" and "12abc" all give 12, "12.5" gives no value, and empty text gives 0. A double
// holds whole numbers exactly only up to 2^53, so 9007199254740993 would come back as
// 9007199254740992 and select another row.
std::optional<qint64> FormularioABM::ClaveNumerica(const QString& texto) {
    // The digits ValorNumerico reads, taken as a whole number without passing a double.
    QString signo, entero;
    bool punto = false;
    for (QChar c : texto) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            continue;
        if (entero.isEmpty() && !punto && signo.isEmpty() &&
            (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            signo = c;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (punto && c != QLatin1Char('0')) return std::nullopt; // a fraction: no key equals it
            if (!punto) entero += c;
        } else if (c == QLatin1Char('.') && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (entero.isEmpty()) return 0;
    // The sign is joined before the conversion because the lowest qint64 has no positive
    // counterpart that would fit.
    return LeeEntero(signo + entero, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

// Gives the key the type its column is compared with: text unless box 0 has letter N, then a whole
// number. The lookup, the usage check, the existence checks and the delete take their key from
// here.
QVariant FormularioABM::ValorClave(const QString& texto) const {
    if (def_.cajas.value(0).letra != QLatin1String("N")) return texto;
    if (const auto v = ClaveNumerica(texto)) return QVariant::fromValue<qlonglong>(*v);
    // A null of integer type: in SQL a comparison with NULL is not true for any row, so a key such
    // as "12.5" finds nothing instead of finding 12.
    return QVariant(QMetaType::fromType<qlonglong>());
}

QString FormularioABM::Titulo(const std::optional<QString>& titulo) {
    return titulo ? *titulo : TituloMensajes;
}

// An empty result means the text does not read as a number for that column, which is how
// VN_Numeros detects a bad entry.
std::optional<QVariant> FormularioABM::NumeroCaja(int i) const {
    return LeeNumeroColumna(Caja(i), def_.tabla, def_.cajas.value(i).columna);
}

// An index out of range gives a null widget, both casts then fail, and the result is an empty
// string. PoneCaja does nothing in the same case.
QString FormularioABM::Caja(int i) const {
    QWidget* w = txtFields.value(i);
    if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    return {};
}

void FormularioABM::PoneCaja(int i, const QString& texto) {
    QWidget* w = txtFields.value(i);
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(texto);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        t->setPlainText(texto);
}

// Drops the last character of the caption, so "Nombre:" becomes "Nombre" in messages. Captions are
// therefore expected to end in a colon or another character that can be lost.
QString FormularioABM::EtiquetaCorta(int i) const {
    const QString e = lblLabels.value(i) ? lblLabels[i]->text() : QString();
    return e.left(e.size() - 1);
}

// Puts another control in the place of box i. The old box is hidden but stays in txtFields, so
// loading and saving still go through it: the new control has to follow its text and write its own
// choice back there.
void FormularioABM::ReemplazaCaja(int i, QWidget* w) {
    QWidget* caja = txtFields.value(i);
    if (!caja || !w) return;
    w->setParent(Frame1);
    w->setGeometry(caja->geometry());
    LegibleDeshabilitado(w);
    w->show();
    caja->hide();
}

void FormularioABM::RefrescaLista() {
    if (RsLista && RsLista->Abierto()) {
        RsLista->Requery();
        // The rows read again keep the filter the box shows.
        if (!txtfiltro->text().isEmpty()) F1_Filtra();
        // Set after the filter has been applied again, so this count is the last one written to
        // the label.
        if (def_.cuenta == CuentaLista::Siempre) lbltotal->setText(QString::number(RsLista->RecordCount()));
    }
}

void FormularioABM::AplicaColumnas() {
    AplicaColumnas(Grilla, ModeloLista, RsLista, def_.columnas);
}

// The model is created as a child of the list and goes away with it; the caller receives it
// through modelo but does not own it.
QTableView* FormularioABM::CreaLista(QWidget* padre, const QString& nombre, RecordsetModel*& modelo) {
    auto* lista = new QTableView(padre);
    DibujoLista(lista);
    lista->setObjectName(nombre);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lista->verticalHeader()->setDefaultSectionSize(QFontMetrics(padre->font()).height() + 6);
    lista->horizontalHeader()->setSectionsMovable(false);
    modelo = new RecordsetModel(lista);
    lista->setModel(modelo);
    // A number is never elided: its column widens instead; a text wraps in its row.
    NumerosCompletos(lista);
    FilasEnvueltas(lista);
    return lista;
}

// Shows the listed columns in the listed order, with their titles and widths, and hides the rest.
// It must run after the recordset is in place, since columns are looked up by field name.
void FormularioABM::AplicaColumnas(QTableView* lista, RecordsetModel* modelo, const RsPtr& rs,
                                   const QVector<ColumnaListaABM>& columnas) {
    if (!rs) return;
    // The model's columns: the set's own and any it reads on demand.
    const bool delModelo = modelo->Rs() == rs;
    // When the model shows this same set, its own column count is used, because deferred columns
    // exist in the model and not in the set. The indexes below must come from the same source as
    // this count.
    const int cuantas = delModelo ? modelo->columnCount() : rs->CantidadCampos();
    QStringList titulos;
    for (int c = 0; c < cuantas; ++c)
        titulos << QString();
    QVector<int> orden, anchos;
    for (const ColumnaListaABM& col : columnas) {
        const int c = delModelo ? modelo->IndiceColumna(col.campo) : rs->IndiceCampo(col.campo);
        // A field the set does not have is skipped, so a definition may name one that the query
        // leaves out.
        if (c < 0) continue;
        titulos[c] = col.titulo;
        orden.append(c);
        anchos.append(col.ancho);
    }
    modelo->EstableceTitulos(titulos);
    QHeaderView* h = lista->horizontalHeader();
    for (int c = 0; c < cuantas; ++c)
        lista->setColumnHidden(c, !orden.contains(c));
    for (int k = 0; k < orden.size(); ++k) {
        // The visual position is looked up again for each column because every move shifts the
        // others. For the order 3, 0: column 3 goes to place 0, which pushes column 0 to place 1,
        // where the second step leaves it.
        h->moveSection(h->visualIndex(orden[k]), k);
        lista->setColumnWidth(orden[k], Px(anchos[k]));
    }
}

// ---- Procedures ----

void FormularioABM::LimpiaCajas() {
    C1_VaciaCajas();
    C2_VaciaCodigo();
    // Undoes the lock that E4_BloqueaClave puts on the key, so the next Nuevo can type in it.
    C3_HabilitaClave();
}

// Stops at the first check that fails, so the user gets one message at a time. The duplicate check
// comes first and may replace a proposed key, so the later checks see the new one.
bool FormularioABM::ValidaDatos() {
    if (!V1_ClaveDuplicada()) return false;
    if (!V2_Requeridas()) return false;
    if (!VN_Numeros()) return false;
    return V3_Resultado();
}

QString FormularioABM::SentenciaGrabacion() {
    // Adding and editing exclude each other: the buttons that would mix them are off
    // while either runs, and adding wins should both ever be set.
    if (Agregando) return G1_SentenciaAlta();
    if (Modificando) return G2_SentenciaCambio();
    return {};
}

// Writes the boxes as one insert or update. An exception skips the message and the clearing below,
// so the typed data stays in the boxes. With neither flag set there is no statement and nothing
// happens.
void FormularioABM::GrabaRegistro() {
    const QString sentencia = SentenciaGrabacion();
    if (sentencia.isEmpty()) return;
    {
        // Rolled back when an error leaves the block; no message box waits inside it.
        Transaccion t;
        Abierta abierta(TransaccionAbierta);
        // An UPDATE that matches no row is not an error in SQL, so the row is looked for first,
        // inside the same transaction.
        if (Modificando && !Agregando) GE_Existe();
        // A retry needs a newly built INSERT, because the statement prepared above still carries
        // the key that was taken.
        EscribeConClaveNueva([&](bool otraVez) { G3_Ejecuta(otraVez ? G1_SentenciaAlta() : sentencia); });
        t.Confirma();
    }
    G4_Informa();
    G5_LimpiaCajas();
}

// Handles its own errors, so they appear under the delete title and cmdEliminar_Click goes on to
// refresh the list either way. The message waits for the user and therefore comes after the
// commit, when no transaction is open.
void FormularioABM::BorraRegistro() {
    try {
        {
            Transaccion t;
            Abierta abierta(TransaccionAbierta);
            BE_Existe();
            B1_Borra();
            t.Confirma();
        }
        B2_Informa();
        B3_LimpiaCajas();
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e), Msg::vbCritical, Titulo(def_.titulos.errorBorrado));
    }
}

// Switches the window between browsing (false) and editing (true). M3 runs after the rights, so
// its state for Aceptar, Cancelar and Salir is the final one. Entering edit mode does not set
// Agregando or Modificando; the callers do that next.
void FormularioABM::ModoEdicion(bool modo) {
    M1_HabilitaMarcos(modo);
    M2_AplicaPermisos(modo);
    M3_HabilitaControles(modo);
    M4_TerminaEdicion(modo);
}

// Looks up the code in txtCodigo and fills the boxes with the first row found. Without a match the
// boxes and the code are cleared, so an earlier record cannot be edited or deleted by mistake.
void FormularioABM::SeleccionaCodigo() {
    Protege([&] {
        if (!S1_HayCodigo()) return;
        const RsPtr rs = S2_LeeRegistro();
        if (rs && rs->Abierto() && rs->RecordCount() > 0) {
            rs->MoveFirst();
            S3_MuestraRegistro(rs);
        } else {
            S4_NoEncontrado();
        }
    });
}

// ---- Events ----

void FormularioABM::Form_Load() {
    Protege([this] {
        // Must be first: the following steps use the table name, the key name and UltimoCampo set
        // here.
        L1_EstableceTabla();
        L2_ModoNavegacion();
        L3_LimpiaCajas();
        L4_AbreLista();
        L5_MuestraTotal();
        L6_ReiniciaTamano();
    });
}

void FormularioABM::Form_Resize() {
    Protege([this] { Z1_Redimensiona(); });
}

void FormularioABM::Form_Unload() {
    Protege([this] { U1_LiberaLista(); });
}

// The boxes are emptied before the key is proposed, or the proposal would be wiped as well.
void FormularioABM::cmdAgregar_Click() {
    Protege([this] {
        N1_ModoEdicion();
        N2_Agregando();
        N3_LimpiaCajas();
        N4_ProponeClave();
        // Taken from the box itself, so ClavePropuesta compares against the text that was really
        // shown.
        clavePropuesta_ = Caja(0);
        N5_Foco();
    });
}

void FormularioABM::cmdModificar_Click() {
    Protege([this] {
        if (!E1_HayRegistro()) return;
        E2_ModoEdicion();
        E3_Modificando();
        E4_BloqueaClave();
    });
}

// The usage check comes before the question, so the user is not asked to confirm a delete that
// would then be refused.
void FormularioABM::cmdEliminar_Click() {
    Protege([this] {
        if (!D1_HayRegistro()) return;
        if (!DU_EnUso()) return;
        if (!D2_Confirma()) return;
        D3_Borra();
        D4_RefrescaLista();
    });
}

// Has three stages that treat errors differently. A failed check returns with the edit still open;
// an exception while checking, or after the save, ends the edit; an exception while saving keeps
// the boxes and edit mode, so the user can correct and press Aceptar again.
void FormularioABM::cmdAceptar_Click() {
    // An error of the checks or of what follows the save ends the edit with empty boxes.
    auto termina = [this](const std::exception& e) {
        MuestraError(e);
        Protege([this] {
            ModoEdicion(false);
            LimpiaCajas();
        });
    };
    try {
        A0_CompletaCajas();
        if (!A1_Valida()) return;
    } catch (const std::exception& e) {
        termina(e);
        return;
    }
    try {
        A2_Graba();
    } catch (const std::exception& e) {
        // The transaction did not complete, so the edit stays open. Once the save is committed,
        // staying in edit mode would invite saving the same record twice, which is why the last
        // stage ends the edit instead.
        GF_Falla(e);
        return;
    }
    try {
        A3_RefrescaLista();
        A4_ModoNavegacion();
    } catch (const std::exception& e) {
        termina(e);
    }
}

void FormularioABM::cmdCancelar_Click() {
    Protege([this] {
        Q1_ModoNavegacion();
        Q2_LimpiaCajas();
    });
}

void FormularioABM::cmdImprimir_Click() {
    Protege([this] {
        if (!P0_HayQueImprimir()) return;
        P1_AbreInforme();
        P2_Imprime();
        P3_CierraInforme();
    });
}

void FormularioABM::cmdSalir_Click() {
    X1_Descarga();
}

void FormularioABM::Grilla_Click() {
    Protege([this] { R1_CargaFila(); });
}

void FormularioABM::txtfiltro_Change() {
    Protege([this] { F1_Filtra(); });
}

void FormularioABM::txtCodigo_GotFocus() {
    K1_SeleccionaTexto();
}

void FormularioABM::txtCodigo_KeyPress(int& KeyAscii) {
    Protege([&] {
        if (def_.filtroCodigo == FiltroTeclas::Numeros) SoloNumeros(KeyAscii);
        if (def_.filtroCodigo == FiltroTeclas::Decimales) SoloDecimales(KeyAscii);
        K2_Enter(KeyAscii);
    });
}

void FormularioABM::txtFields_KeyPress(int Index, int& KeyAscii) {
    const FiltroTeclas filtro = def_.cajas.value(Index).filtro;
    if (filtro == FiltroTeclas::Numeros) SoloNumeros(KeyAscii);
    if (filtro == FiltroTeclas::Decimales) SoloDecimales(KeyAscii);
}

// ---- Load ----

void FormularioABM::L1_EstableceTabla() {
    NombreTabla = def_.tabla;
    CampoClave = def_.campoClave;
    // With no boxes this is -1, so the loops that run up to UltimoCampo do nothing.
    UltimoCampo = static_cast<int>(def_.cajas.size()) - 1;
}

void FormularioABM::L2_ModoNavegacion() {
    ModoEdicion(false);
}

void FormularioABM::L3_LimpiaCajas() {
    LimpiaCajas();
}

// Closes the old list and opens a new one. AplicaColumnas comes last because it checks that the
// model already shows RsLista and counts the deferred columns, which are declared before the set
// is attached.
void FormularioABM::L4_AbreLista() {
    if (RsLista) RsLista->Cierra();
    ModeloLista->EstableceRecordset(nullptr);
    RsLista = AbreRecordset(def_.consultaLista);
    ModeloLista->ColumnasDiferidas(NombreTabla, CampoClave, def_.columnasDiferidas);
    ModeloLista->EstableceRecordset(RsLista);
    AplicaColumnas();
}

void FormularioABM::L5_MuestraTotal() {
    // With SoloFiltro the total is left to F1_Filtra, so the label stays empty until a filter is
    // typed.
    if (def_.cuenta == CuentaLista::SoloFiltro) return;
    lbltotal->setText(QString::number(RsLista ? RsLista->RecordCount() : 0));
}

void FormularioABM::L6_ReiniciaTamano() {
    if (!def_.redimensiona) return;
    AnchoFormaAnterior = 0;
    AltoFormaAnterior = 0;
}

// ---- ModoEdicion ----

void FormularioABM::M1_HabilitaMarcos(bool modo) {
    // In browse mode the data boxes are for display only. The filter works while browsing and
    // stays on during an edit only if the definition allows it.
    Frame1->setEnabled(modo);
    MarcoFiltro->setEnabled(!modo || def_.filtroEnEdicion);
}

void FormularioABM::M2_AplicaPermisos(bool modo) {
    const Permisos::MapaBotones mapa = MapaPermisos();
    auto pone = [&](bool habilitado) {
        // Buttons are found by object name; a mapped name with no widget in this window is passed
        // over.
        for (const auto& e : mapa)
            if (auto* b = findChild<QWidget*>(e.boton)) b->setEnabled(habilitado);
    };
    // Browse mode starts from the design state (enabled), which the rights then narrow;
    // edit mode turns the mapped buttons off whatever the rights, so adding and editing
    // can never be started over one another.
    if (!modo) pone(true);
    Permisos::AplicaPermisos(this, modo, mapa);
    if (modo) pone(false);
}

void FormularioABM::M3_HabilitaControles(bool modo) {
    cmdAceptar->setEnabled(modo);
    cmdCancelar->setEnabled(modo);
    cmdSalir->setEnabled(!modo);
    txtCodigo->setEnabled(!modo);
    Grilla->setEnabled(!modo);
}

void FormularioABM::M4_TerminaEdicion(bool modo) {
    // The flags are cleared only on the way back to browsing, so a save can still read them until
    // A4_ModoNavegacion runs.
    if (modo) return;
    Agregando = false;
    Modificando = false;
}

// ---- LimpiaCajas ----

void FormularioABM::C1_VaciaCajas() {
    for (int i = 0; i <= UltimoCampo && i < txtFields.size(); ++i)
        PoneCaja(i, QString());
}

void FormularioABM::C2_VaciaCodigo() {
    txtCodigo->clear();
}

void FormularioABM::C3_HabilitaClave() {
    if (!txtFields.isEmpty()) txtFields[0]->setEnabled(true);
}

// ---- Nuevo ----

void FormularioABM::N1_ModoEdicion() {
    ModoEdicion(true);
}
void FormularioABM::N2_Agregando() {
    Agregando = true;
}
void FormularioABM::N3_LimpiaCajas() {
    LimpiaCajas();
}

void FormularioABM::N4_ProponeClave() {
    PoneProximaClave();
}

QString FormularioABM::NC_ProximaClave() {
    return QString::number(TraeProximoId(NombreTabla, CampoClave));
}

// Remembers the text it writes, so ClavePropuesta can later tell an untouched proposal from a key
// typed by the user.
void FormularioABM::PoneProximaClave() {
    PoneCaja(0, NC_ProximaClave());
    clavePropuesta_ = Caja(0);
}

// If 27 was proposed and the box still holds 27, the key may be exchanged for the next free one.
// If the user typed 30, it is their choice, and a duplicate has to be reported instead of
// renumbered.
bool FormularioABM::ClavePropuesta() const {
    return Agregando && !clavePropuesta_.trimmed().isEmpty() &&
           Caja(0).trimmed() == clavePropuesta_.trimmed();
}

// A key chosen by the user, or an update, is written in a single attempt. For a proposed key,
// attempt 0 uses the key as shown, and later attempts first put a fresh one in the box, so the box
// and the saved row agree.
void FormularioABM::EscribeConClaveNueva(const std::function<void(bool otraVez)>& escribe) {
    if (!ClavePropuesta()) return escribe(false);
    ReintentaClaveNueva([&](int intento) {
        if (intento > 0) PoneProximaClave();
        escribe(intento > 0);
    });
}

void FormularioABM::N5_Foco() {
    // The key already has a proposal, so typing starts in the next box.
    if (txtFields.size() > 1) txtFields[1]->setFocus();
}

// ---- Editar ----

bool FormularioABM::HayRegistro(const QString& titulo) {
    // A record counts as loaded when the key box has text.
    if (!Caja(0).isEmpty()) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, titulo);
    if (def_.focoAlCodigo) txtCodigo->setFocus();
    return false;
}

bool FormularioABM::E1_HayRegistro() {
    // The code box can be changed after a record was loaded. With 12 in box 0 and 15 typed as the
    // code, it would be unclear which record is meant, so editing is refused.
    if (def_.codigosCoinciden && Caja(0) != txtCodigo->text()) {
        Mensaje(QStringLiteral("Los Códigos para Modificar no coinciden."), Msg::vbInformation,
                TituloMensajes);
        txtCodigo->setFocus();
        return false;
    }
    return HayRegistro(TituloMensajes);
}

void FormularioABM::E2_ModoEdicion() {
    ModoEdicion(true);
}
void FormularioABM::E3_Modificando() {
    Modificando = true;
}
void FormularioABM::E4_BloqueaClave() {
    // The UPDATE finds its row by the text of box 0, so a change there would write over a
    // different record.
    txtFields[0]->setEnabled(false);
}

// ---- Eliminar ----

bool FormularioABM::D1_HayRegistro() {
    return HayRegistro(Titulo(def_.titulos.seleccioneBorrar));
}

// Counts the rows that refer to this key in the tables the definition lists, and refuses the
// delete at the first one that has any.
bool FormularioABM::DU_EnUso() {
    const QVariant clave = ValorClave(Caja(0));
    QStringList tablas;
    for (const UsoABM& u : def_.usos) {
        if (u.posterior) {
            // The table names are read once, and only when a use is marked posterior. Such a table
            // may not exist in this database, and counting in it would then raise an error.
            if (tablas.isEmpty()) tablas = Conexion().tables();
            if (!tablas.contains(u.tabla)) continue;
        }
        const QVariant n = ValorUnico(QStringLiteral("SELECT COUNT(*) FROM ") + u.tabla +
                                          QStringLiteral(" WHERE ") + u.columna + QStringLiteral(" = ?"),
                                      {clave});
        if (n.toLongLong() == 0) continue;
        Mensaje(QStringLiteral("No se puede eliminar: el registro está en uso."), Msg::vbExclamation,
                TituloMensajes);
        return false;
    }
    return true;
}

bool FormularioABM::D2_Confirma() {
    // The text of box cajaPregunta replaces the placeholder in the question, so the user sees
    // which record is about to go.
    return Mensaje(def_.preguntaBorrar.arg(Caja(def_.cajaPregunta)), Msg::vbYesNo + Msg::vbQuestion,
                   Titulo(def_.titulos.preguntaBorrar)) == Msg::vbYes;
}

void FormularioABM::D3_Borra() {
    BorraRegistro();
}
void FormularioABM::D4_RefrescaLista() {
    RefrescaLista();
}

// ---- BorraRegistro ----

void FormularioABM::BE_Existe() {
    // A DELETE that matches no row succeeds silently; demanding the row first keeps "Operación
    // realizada" from being shown for a record already gone.
    ExigeFila(NombreTabla, CampoClave, ValorClave(Caja(0)));
}

void FormularioABM::B1_Borra() {
    Ejecuta(QStringLiteral("DELETE FROM ") + NombreTabla + QStringLiteral(" WHERE ") + CampoClave +
                QStringLiteral(" = ?"),
            {ValorClave(Caja(0))});
}

void FormularioABM::B2_Informa() {
    Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
}
void FormularioABM::B3_LimpiaCajas() {
    LimpiaCajas();
}

// ---- Aceptar ----

bool FormularioABM::A1_Valida() {
    return ValidaDatos();
}
void FormularioABM::A2_Graba() {
    GrabaRegistro();
}
void FormularioABM::A3_RefrescaLista() {
    RefrescaLista();
}
void FormularioABM::A4_ModoNavegacion() {
    ModoEdicion(false);
}

void FormularioABM::GF_Falla(const std::exception& e) {
    MuestraError(e);
}

// ---- Cancelar ----

void FormularioABM::Q1_ModoNavegacion() {
    ModoEdicion(false);
}
void FormularioABM::Q2_LimpiaCajas() {
    LimpiaCajas();
}

// ---- ValidaDatos ----

bool FormularioABM::V1_ClaveDuplicada() {
    // Only a new record can clash, since the key is locked while editing. A blank key passes here
    // and is left to the check of required boxes.
    if (!Agregando || Caja(0).trimmed().isEmpty()) return true;
    // A numeric key is looked up as the number it reads as; one that reads as none enters
    // the query only as a plain number, and anything else raises.
    QString sql =
        QStringLiteral("SELECT COUNT(*) FROM ") + NombreTabla + QStringLiteral(" WHERE ") + CampoClave;
    QVariantList valores;
    if (def_.cajas.value(0).letra != QLatin1String("N"))
        valores << Caja(0);
    else if (const auto v = NumeroCaja(0))
        valores << *v;
    else
        sql += QStringLiteral(" = ") + LiteralNumero(Caja(0));
    if (!valores.isEmpty()) sql += QStringLiteral(" = ?");
    if (ValorUnico(sql, valores).toLongLong() == 0) return true;
    // The screen's own proposal, taken meanwhile by another workstation: the next free one.
    if (ClavePropuesta()) {
        // The new key is not looked up again here; should it be taken before the save,
        // EscribeConClaveNueva proposes another.
        PoneProximaClave();
        return true;
    }
    Mensaje(QStringLiteral("El ") + EtiquetaCorta(0) + QStringLiteral(" ") + Caja(0) +
                QStringLiteral(" ya existe."),
            Msg::vbCritical, QStringLiteral("Error"));
    txtFields[0]->setFocus();
    return false;
}

bool FormularioABM::V2_Requeridas() {
    // The numbers are positions in def_.cajas, and each must name an existing box because
    // txtFields is indexed directly below.
    for (int i : def_.requeridas) {
        if (!Caja(i).trimmed().isEmpty()) continue;
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(i) + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        // A hidden box is fed by a pick list: the focus stays where it is.
        if (!txtFields[i]->isHidden()) txtFields[i]->setFocus();
        return false;
    }
    return true;
}

bool FormularioABM::VN_Numeros() {
    for (int i = 0; i <= UltimoCampo && i < def_.cajas.size(); ++i) {
        const QString& letra = def_.cajas[i].letra;
        // An empty box is acceptable here; whether it may be empty is decided by V2_Requeridas.
        if (!EsLetraNumero(letra) || Caja(i).isEmpty() || NumeroCaja(i)) continue;
        Mensaje(kNoEsNumero, Msg::vbCritical,
                letra == QLatin1String("D") ? QStringLiteral("Atención") : TituloMensajes);
        if (!txtFields[i]->isHidden()) txtFields[i]->setFocus();
        return false;
    }
    return true;
}

bool FormularioABM::V3_Resultado() {
    return true;
}

// ---- GrabaRegistro ----

Entradas FormularioABM::EntradasCajas(int desde) const {
    // One entry per box, at the same index. Skipped boxes keep their place with a letter but no
    // column or value.
    Entradas entradas(UltimoCampo + 1);
    for (int i = 0; i <= UltimoCampo && i < Definicion().cajas.size(); ++i) {
        const CajaABM& c = Definicion().cajas[i];
        entradas[i].letra = c.letra;
        // Boxes before desde are left out: 0 includes the key for an insert, 1 keeps it out of an
        // update.
        if (i < desde || Caja(i).isEmpty()) continue;
        entradas[i].columna = c.columna;
        if (c.letra == QLatin1String("F")) {
            // Shown dates are dd/mm/yyyy whatever the workstation's date order.
            const QDate d = QDate::fromString(Caja(i).trimmed(), QStringLiteral("dd/MM/yyyy"));
            // "05/03/2024" becomes the date 5 March 2024. Text that is no valid date in that form
            // is passed on as typed.
            entradas[i].valor = d.isValid() ? QVariant(d) : QVariant(Caja(i));
        } else if (const auto n = EsLetraNumero(c.letra) ? NumeroCaja(i) : std::nullopt) {
            entradas[i].valor = *n;
        } else {
            entradas[i].valor = Caja(i);
        }
    }
    return entradas;
}

QString FormularioABM::G1_SentenciaAlta() {
    return ArmaInsert(NombreTabla, EntradasCajas(0), UltimoCampo);
}

QString FormularioABM::G2_SentenciaCambio() {
    // An emptied box gives no entry, so it never blanks its column.
    const Entradas entradas = EntradasCajas(1);
    Entradas condicion(1);
    condicion[0].columna = CampoClave;
    // The key goes into the condition and not among the changed columns; E4_BloqueaClave keeps it
    // equal to the loaded record's.
    condicion[0].valor = Caja(0);
    condicion[0].letra = def_.cajas[0].letra;
    return ArmaUpdate(NombreTabla, entradas, condicion, UltimoCampo, 1);
}

void FormularioABM::GE_Existe() {
    ExigeFila(NombreTabla, CampoClave, ValorClave(Caja(0)));
}

void FormularioABM::G3_Ejecuta(const QString& sentencia) {
    Ejecuta(sentencia);
}

void FormularioABM::G4_Informa() {
    Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, Titulo(def_.titulos.grabado));
}

void FormularioABM::G5_LimpiaCajas() {
    LimpiaCajas();
}

// ---- SeleccionaCodigo ----

bool FormularioABM::S1_HayCodigo() {
    if (!txtCodigo->text().trimmed().isEmpty()) return true;
    Mensaje(QStringLiteral("Ingrese Código"), Msg::vbExclamation, TituloMensajes);
    txtCodigo->setFocus();
    return false;
}

RsPtr FormularioABM::S2_LeeRegistro() {
    const QString sql = def_.consultaRegistro.isEmpty()
                            ? QStringLiteral("SELECT * FROM ") + NombreTabla + QStringLiteral(" WHERE ") +
                                  CampoClave + QStringLiteral(" = ?")
                            : def_.consultaRegistro;
    // One value is bound, so a consultaRegistro of the definition's own must contain exactly one
    // placeholder, for the key.
    return AbreRecordset(sql, {ValorClave(txtCodigo->text())});
}

void FormularioABM::S3_MuestraRegistro(const RsPtr& rs) {
    for (int i = 0; i <= UltimoCampo && i < def_.cajas.size(); ++i)
        MuestraCaja(i, rs);
}

// Turns a column value into the text that EntradasCajas can read back, so a record saved without
// changes keeps its values.
void FormularioABM::MuestraCaja(int i, const RsPtr& rs) {
    const CajaABM& c = def_.cajas[i];
    QString t;
    if (EsLetraNumero(c.letra)) {
        t = NumeroPlano(rs->Valor(c.columna));
    } else {
        t = rs->Texto(c.columna);
        if (c.letra == QLatin1String("F") && !t.isEmpty()) {
            // The first ten characters hold the date when a time follows: "2024-03-05T00:00:00" is
            // shown as "05/03/2024". Text that is not an ISO date stays as it came.
            const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
            if (d.isValid()) t = d.toString(QStringLiteral("dd/MM/yyyy"));
        }
    }
    PoneCaja(i, t);
}

void FormularioABM::S4_NoEncontrado() {
    Mensaje(QStringLiteral("Código no se encuentra"), Msg::vbExclamation, TituloMensajes);
    LimpiaCajas();
}

// ---- Code box ----

void FormularioABM::K1_SeleccionaTexto() {
    // After the focus change settles, so a mouse click does not undo the selection.
    QTimer::singleShot(0, txtCodigo, [c = txtCodigo] { c->selectAll(); });
    // Selected at once as well, so the selection is already there before the timer fires.
    txtCodigo->selectAll();
}

void FormularioABM::K2_Enter(int& KeyAscii) {
    if (KeyAscii != 13) return;
    // Zero marks the key as used, so eventFilter does not pass Enter on to the box.
    KeyAscii = 0;
    SeleccionaCodigo();
}

// ---- List, filter, print, exit, resize, unload ----

void FormularioABM::R1_CargaFila() {
    // An empty list, or one positioned outside its rows, has no key to read.
    if (!RsLista || !RsLista->Abierto() || RsLista->Eof() || RsLista->Bof()) return;
    // While Editar is disabled a click leaves the boxes alone, so it cannot overwrite data being
    // typed.
    if (!cmdModificar->isEnabled()) return;
    // The row gives only its key. SeleccionaCodigo reads the record again from the database, so
    // the boxes can hold columns that the list does not show.
    txtCodigo->setText(RsLista->Texto(CampoClave));
    SeleccionaCodigo();
    if (def_.focoAlCodigo) txtCodigo->setFocus();
}

void FormularioABM::F1_Filtra() {
    FiltraGrilla(RsLista, txtfiltro, def_.campoFiltro, lbltotal, 0);
}

void FormularioABM::P1_AbreInforme() {
    QString sql = def_.informe.consulta;
    QVariantList valores;
    // The filter text is a value of the query, matched literally.
    if (!txtfiltro->text().isEmpty()) {
        // Joined with AND, so the report's query must already have a WHERE clause and must not end
        // in an ORDER BY; the order is added after this condition.
        sql += QStringLiteral(" AND ") + def_.informe.campoFiltro + QStringLiteral(" LIKE ? ESCAPE '!'");
        valores << (def_.informe.coincidencia == Coincidencia::Empieza ? PatronEmpieza(txtfiltro->text())
                                                                       : PatronContiene(txtfiltro->text()));
    }
    if (!def_.informe.orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + def_.informe.orden;
    RsInforme = AbreRecordset(sql, valores);
}

void FormularioABM::P2_Imprime() {
    ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(def_.informe.plantilla),
                               def_.informe.titulo, def_.informe.titulo, TituloInformes);
}

void FormularioABM::P3_CierraInforme() {
    if (RsInforme) RsInforme->Cierra();
    RsInforme.reset();
}

void FormularioABM::X1_Descarga() {
    close();
}

void FormularioABM::Z1_Redimensiona() {
    if (def_.redimensiona) RedimensionaForm(this);
}

void FormularioABM::U1_LiberaLista() {
    // The model lets go of the set before it is closed, so the view has nothing left to read from
    // it.
    ModeloLista->EstableceRecordset(nullptr);
    if (RsLista) RsLista->Cierra();
    RsLista.reset();
}

// ---- Window events ----

void FormularioABM::showEvent(QShowEvent* e) {
    if (!cargado_) {
        // Centred before the load, so the window is already in place if the load shows a message.
        CentraEnPantalla(this);
        Carga();
    }
    QWidget::showEvent(e);
}

void FormularioABM::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Before the load there is nothing recorded to compare with.
    if (cargado_ && !descargado_) Form_Resize();
}

// Releases the list once, even if the window is closed again. The flag is set first, which also
// keeps resizeEvent from acting on an unloaded screen.
void FormularioABM::closeEvent(QCloseEvent* e) {
    if (!descargado_) {
        descargado_ = true;
        Form_Unload();
    }
    QWidget::closeEvent(e);
}

// Returning true swallows the event and false lets the box handle it. Focus events fall through to
// the base class, so the box still receives them.
bool FormularioABM::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCodigo) {
        if (e->type() == QEvent::FocusIn) {
            txtCodigo_GotFocus();
        } else if (e->type() == QEvent::KeyPress) {
            int KeyAscii = CodigoTecla(static_cast<QKeyEvent*>(e));
            // A negative code means the key gives no character to check, so the box handles it as
            // usual.
            if (KeyAscii < 0) return false;
            const int antes = KeyAscii;
            txtCodigo_KeyPress(KeyAscii);
            // A handler can replace a character: the original key is swallowed and the new one
            // inserted here. Enter goes from 13 to 0, so it is swallowed with nothing inserted; an
            // unchanged key is left to the box.
            if (KeyAscii != 0 && KeyAscii != antes) txtCodigo->insert(QString(QChar(KeyAscii)));
            return KeyAscii != antes;
        }
    } else if (e->type() == QEvent::KeyPress) {
        const int i = static_cast<int>(txtFields.indexOf(qobject_cast<QWidget*>(o)));
        // Objects that are not in txtFields give -1 and fall through to the base class.
        if (i >= 0 && qobject_cast<QLineEdit*>(txtFields[i]))
            return FiltraTecla(qobject_cast<QLineEdit*>(txtFields[i]), static_cast<QKeyEvent*>(e),
                               [this, i](int& KeyAscii) { txtFields_KeyPress(i, KeyAscii); });
    }
    return QWidget::eventFilter(o, e);
}
