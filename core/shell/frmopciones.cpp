/*
 * Edits row 1 of DatosEmpresa through eighteen boxes whose index is also the index of their column
 * in kColumnas. The constructor creates the boxes in cajas_, then Form_Load reads the row into
 * them; cmdAceptar_Click collects the same boxes into one UPDATE. TextoCaja and EstableceTextoCaja
 * hide whether a box has one line or several, so both loops can run over all of them. A new column
 * needs its name, its box and UltimoCampo changed together.
 */
#include "core/shell/frmopciones.h"
#include "core/screens/ubica.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/screens/escala.h"
#include "core/shell/chequea.h"
#include "core/shell/dibujos.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

using namespace ModZelt;

namespace {
// Box i: its column (every box but 0 is text).
const char* const kColumnas[frmOpciones::UltimoCampo + 1] = {
    "IdRegistro",        "Apellido",      "NOMBRE",        "cuit",    "EMAIL", "DIRECCION", "CODPOSTAL",
    "LOCALIDAD",         "PROVINCIA",     "TELEFONO",      "CELULAR", "FAX",   "IVA",       "OBSERVACIONES",
    "PantallaPrincipal", "TituloInforme", "AgrandaFuente", "VerDif"};
// Caption k belongs to box k + 1, since box 0 is the hidden key. The accented texts are decoded
// with fromUtf8.
const char* const kCaptions[13] = {
    "Apellido:",  "Nombre:",   "Nº CUIT:", "E-Mail:", "Dirección:", "Código Postal:", "Localidad:",
    "Provincia:", "Teléfono:", "Celular:", "Fax:",    "Cond. IVA:", "Observaciones:"};

// setPointSizeF is needed for 8.25, as the QFont constructor takes only whole point sizes.
QFont Tahoma() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    return f;
}
} // namespace

frmOpciones::frmOpciones(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmOpciones"));
    setWindowTitle(QStringLiteral(" Opciones ..."));
    resize(Px(9135), Px(4590));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Dibujos::ColorVB(0xE0E0E0));
    setPalette(pal);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setFont(QFont(QStringLiteral("Tahoma")));
    SSTab1->setGeometry(Px(120), Px(120), width() - Px(240), Px(3600));

    // The pages start without a parent; addTab gives them to the tab widget, which then owns them.
    auto* pagina1 = new QWidget;
    auto* Frame1 = new QFrame(pagina1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Px(60), Px(60), SSTab1->width() - Px(180), Px(3060));
    SSTab1->addTab(pagina1, QStringLiteral("Datos del Usuario"));
    auto* pagina2 = new QWidget;
    auto* Frame2 = new QFrame(pagina2);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(Frame1->geometry());
    SSTab1->addTab(pagina2, QStringLiteral("Opciones"));

    // Two columns of label and box; "Observaciones:" alone on the last line.
    const int anchoEtiqueta = Px(1400), anchoCaja = Px(2700), alto = Px(300), paso = Px(420);
    const int x1 = Px(60), x2 = Px(4380);
    for (int i = 1; i <= 13; ++i) {
        const int k = i - 1;
        const bool ultima = i == 13;
        const int x = ultima ? x1 : (k % 2 == 0 ? x1 : x2);
        const int y = Px(120) + (ultima ? 6 : k / 2) * paso;
        auto* l = new QLabel(QString::fromUtf8(kCaptions[k]), Frame1);
        l->setObjectName(QStringLiteral("lblLabels_%1").arg(k));
        l->setGeometry(x, y, anchoEtiqueta, alto);
        l->setAlignment(Qt::AlignCenter);
        auto* t = new QLineEdit(Frame1);
        t->setObjectName(QStringLiteral("txtFields_%1").arg(i));
        t->setFont(Tahoma());
        t->setAlignment(Qt::AlignCenter);
        // In the twips given above, the last box is 2 * 2700 plus the gap between the columns,
        // 4380 - 60 - 1400 - 2700 = 220, that is 5620 wide.
        t->setGeometry(x + anchoEtiqueta, y,
                       ultima ? anchoCaja * 2 + (x2 - x1 - anchoEtiqueta - anchoCaja) : anchoCaja, alto);
        cajas_[i] = t;
    }

    auto* l14 = new QLabel(QStringLiteral(" Título de la pantalla principal:"), Frame2);
    l14->setObjectName(QStringLiteral("Label1"));
    l14->setGeometry(Px(60), Px(60), Px(4000), alto);
    auto* t14 = new QPlainTextEdit(Frame2);
    t14->setObjectName(QStringLiteral("txtFields_14"));
    t14->setGeometry(Px(60), Px(400), Frame2->width() - Px(120), Px(1000));
    t14->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cajas_[14] = t14;
    auto* l15 = new QLabel(QStringLiteral(" Título del encabezado de los Informes:"), Frame2);
    l15->setObjectName(QStringLiteral("Label2"));
    l15->setGeometry(Px(60), Px(1500), Px(4000), alto);
    auto* t15 = new QPlainTextEdit(Frame2);
    t15->setObjectName(QStringLiteral("txtFields_15"));
    t15->setGeometry(Px(60), Px(1840), Frame2->width() - Px(120), Px(1000));
    t15->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cajas_[15] = t15;

    // Hidden: the key and the two stored options, carried through a save.
    for (int i : {0, 16, 17}) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtFields_%1").arg(i));
        t->setVisible(false);
        cajas_[i] = t;
    }
    // A starting value only: Form_Load replaces it with the row's key, or empties it if the row is
    // missing, and cmdAceptar_Click relies on that to refuse the save.
    static_cast<QLineEdit*>(cajas_[0])->setText(QStringLiteral("1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("SI"), QStringLiteral("NO")});
    Combo1->setVisible(false);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems({QStringLiteral("SI"), QStringLiteral("NO")});
    Combo2->setVisible(false);

    QWidget* banda = Dibujos::BandaBotones(this, QRect(0, height() - Px(700), width(), Px(700)));
    cmdAceptar = Boton(banda, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    cmdAceptar->setGeometry(banda->width() - Px(2700), Px(160), Px(1215), Px(375));
    cmdCancelar = Boton(banda, QStringLiteral("cmdCancelar"), QStringLiteral("&Salir"));
    cmdCancelar->setGeometry(banda->width() - Px(1380), Px(160), Px(1215), Px(375));
    connect(cmdAceptar, &QPushButton::clicked, this, &frmOpciones::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmOpciones::cmdCancelar_Click);

    if (QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    // Comes last because it writes to the boxes and combos made above.
    Protege([&] { Form_Load(); });
}

frmOpciones::~frmOpciones() {
    // Either pointer may be null; rs_ is when the query in Form_Load threw.
    if (rs_) rs_->Cierra();
    if (RsEmpresa) RsEmpresa->Cierra();
}

// The caller must keep i within 0 to UltimoCampo. qobject_cast gives null for the wrong type, so a
// box answers to just one of the two tests.
QString frmOpciones::TextoCaja(int i) const {
    if (auto* t = qobject_cast<QLineEdit*>(cajas_[i])) return t->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(cajas_[i])) return t->toPlainText();
    return {};
}

void frmOpciones::EstableceTextoCaja(int i, const QString& texto) {
    if (auto* t = qobject_cast<QLineEdit*>(cajas_[i]))
        t->setText(texto);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(cajas_[i]))
        t->setPlainText(texto);
}

void frmOpciones::Form_Load() {
    NombreTabla = QStringLiteral("DatosEmpresa");
    CampoClave = QStringLiteral("IdRegistro");
    SSTab1->setCurrentIndex(0);
    if (rs_) rs_->Cierra();
    rs_ = AbreRecordset(QStringLiteral("SELECT * FROM DatosEmpresa WHERE IdRegistro = 1"));
    const bool hayFila = rs_->RecordCount() > 0;
    if (hayFila) rs_->MoveFirst();
    // Without the row every box is emptied, the key included.
    for (int i = 0; i <= UltimoCampo; ++i)
        EstableceTextoCaja(i, hayFila ? rs_->Texto(QString::fromUtf8(kColumnas[i])) : QString());
    // The stored options are read without regard to letter case.
    const auto esFalso = [](const QString& t) {
        // Just the word FALSE, in whatever mix of capitals, counts as NO; other text, an empty one
        // too, shows as SI.
        return t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0;
    };
    Combo1->setCurrentText(esFalso(TextoCaja(16)) ? QStringLiteral("NO") : QStringLiteral("SI"));
    Combo2->setCurrentText(esFalso(TextoCaja(17)) ? QStringLiteral("NO") : QStringLiteral("SI"));
}

void frmOpciones::cmdAceptar_Click() {
    Protege([&] {
        // Set before box 17 is worked out, so VerDif is saved as FALSE whatever was loaded.
        // AgrandaFuente, in box 16, follows Combo1.
        Combo2->setCurrentText(QStringLiteral("NO"));
        EstableceTextoCaja(16, Combo1->currentText() == QLatin1String("SI") ? QStringLiteral("TRUE")
                                                                            : QStringLiteral("FALSE"));
        EstableceTextoCaja(17, Combo2->currentText() == QLatin1String("SI") ? QStringLiteral("TRUE")
                                                                            : QStringLiteral("FALSE"));

        Entradas columnas(UltimoCampo + 1);
        for (int i = 0; i <= UltimoCampo; ++i) {
            columnas[i].columna = QString::fromUtf8(kColumnas[i]);
            columnas[i].valor = TextoCaja(i);
            // N marks the numeric key, C the text columns.
            columnas[i].letra = i == 0 ? QStringLiteral("N") : QStringLiteral("C");
        }
        Entradas condiciones(2);
        if (!TextoCaja(0).isEmpty()) {
            condiciones[0].columna = CampoClave;
            condiciones[0].valor = TextoCaja(0);
            condiciones[0].letra = QStringLiteral("N");
        } else {
            // Without row 1 there is nothing to save; an UPDATE without its condition
            // would write every row.
            throw ErrorTavelo(QStringLiteral("No existe el registro 1 de DatosEmpresa"), 3021);
        }
        // The two counts are the last indexes, not the sizes: 17 for eighteen columns and 1 for
        // two conditions, of which the second stays empty.
        Ejecuta(ArmaUpdate(NombreTabla, columnas, condiciones, UltimoCampo, 1));

        // Reached only if the UPDATE did not throw; otherwise Protege takes the error and neither
        // this nor the message runs.
        LeeDatosEmpresa(false);
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
    });
}

// Changes not yet accepted are dropped, since only cmdAceptar_Click writes to the table.
void frmOpciones::cmdCancelar_Click() {
    close();
}
