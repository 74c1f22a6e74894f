/*
 * Builds the fixed window shared by the line editors and gives derived classes the steps they
 * combine: read the record number, fill the grid, save. The constructor creates the grid, its
 * in-cell editor, the hidden boxes and the two buttons, placing them by the window's own size.
 * LlenaLineas copies a recordset into the grid and sizes each row through AltoFila. Guarda wraps
 * the derived class's writing in a transaction, so that class supplies the statements but not the
 * commit.
 */
#include "core/screens/formulariolineas.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/lineastexto.h"
#include "core/screens/permisos.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

using namespace ModZelt;

namespace {
constexpr int Margen = 120, AnchoBoton = 1215, AltoBoton = 375;

// A stored value as a cell shows it: numbers in the workstation's plain form.
QString TextoCelda(const QVariant& v) {
    // A Null can be a valid QVariant that carries a numeric type and would then read as 0, so both
    // tests come before the number is formatted.
    if (!v.isValid() || v.isNull()) return {};
    return EsNumero(v) ? NumeroPlano(v) : v.toString();
}
} // namespace

FormularioLineas::FormularioLineas(const Ventana& ventana, EditorCelda::Reglas reglas, QWidget* parent)
    : QWidget(parent) {
    setObjectName(ventana.nombre);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ventana.titulo);
    // The size must be set before the grid and buttons are placed, because XBotones and YBotones
    // compute from width() and height().
    setFixedSize(Px(ventana.ancho), Px(ventana.alto));
    if (ventana.fondo.isValid()) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, ventana.fondo);
        setPalette(p);
    }
    const QFont arial(QStringLiteral("Arial"), 9);

    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    // For a height of 7695 twips the buttons start at 7200, so the grid is 6960 high and ends at
    // 7080, leaving one margin above them.
    Flex->setGeometry(Px(Margen), Px(Margen), Px(ventana.ancho - 2 * Margen), Px(YBotones() - 2 * Margen));
    // Qt's own item editing is off, so that typing in a cell goes through EditorCelda and its
    // rules.
    Flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Flex->WordWrap(true);
    editor = new EditorCelda(Flex, std::move(reglas));
    txt = editor->Caja();
    txt->setFont(arial);

    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo->hide();
    Text4 = new QPlainTextEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setFont(arial);
    // The width decides where a text wraps and so how high its row is; AltoFila does not use the
    // height given here.
    Text4->resize(Px(ventana.anchoMedida), Px(600));
    Text4->hide();

    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Px(XBotones()), Px(YBotones()), Px(AnchoBoton), Px(AltoBoton));
    cmdSalir = new QPushButton(QStringLiteral("&Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setGeometry(Px(XBotones() + AnchoBoton + 90), Px(YBotones()), Px(AnchoBoton), Px(AltoBoton));
    connect(cmdSalir, &QPushButton::clicked, this, &FormularioLineas::cmdSalir_Click);

    // The right is applied to the button by its name, so this has to follow the creation of
    // cmdAceptar.
    if (ventana.permisoAlCargar)
        Protege([this] {
            Permisos::AplicaPermisosCarga(this, {{QStringLiteral("cmdAceptar"), QStringLiteral("Guardar")}});
        });
    CentraEnPantalla(this);
}

// Counts back from the right edge: margin, two buttons and the gap of 90 between them. At 7935
// twips "&Aceptar" begins at 5295 and "&Salir" at 6600, ending at 7815, one margin from the edge.
int FormularioLineas::XBotones() const {
    return static_cast<int>(Twips(width())) - Margen - 2 * AnchoBoton - 90;
}

int FormularioLineas::YBotones() const {
    return static_cast<int>(Twips(height())) - Margen - AltoBoton;
}

std::optional<qint64> FormularioLineas::Registro() const {
    return LeeEntero(txtCodigo->text(), std::numeric_limits<qint64>::min(),
                     std::numeric_limits<qint64>::max());
}

int FormularioLineas::AltoFila(const QString& texto, int twipsPorLinea) const {
    return AltoTexto(texto, Text4->font(), AnchoTexto(Text4), twipsPorLinea);
}

void FormularioLineas::LlenaLineas(const RsPtr& rs, const QStringList& columnas, int columnaAlto,
                                   int twipsPorLinea) {
    if (rs->RecordCount() == 0) return;
    // The field indexes are looked up once, before the rows are walked; -1 marks a grid column
    // that shows no field and is left untouched.
    QVector<int> campos;
    for (const QString& c : columnas)
        campos << (c.isEmpty() ? -1 : rs->IndiceCampo(c));
    // The grid gets all its rows before any cell is written. With one header row and 5 records it
    // has 6 rows, and the records go to rows 1 to 5.
    Flex->Rows(Flex->FixedRows() + rs->RecordCount());
    int fila = Flex->FixedRows();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++fila) {
        for (int c = 0; c < campos.size() && c < Flex->Cols(); ++c)
            if (campos.at(c) >= 0) Flex->TextMatrix(fila, c, TextoCelda(rs->Valor(campos.at(c))));
        // The height is taken from the cell just filled, so columnaAlto has to be one of the
        // columns that 'columnas' fills.
        Flex->RowHeight(fila, AltoFila(Flex->TextMatrix(fila, columnaAlto), twipsPorLinea));
    }
}

void FormularioLineas::Guarda(const std::function<void()>& graba) {
    // 'graba' reads the grid, so a text still being typed has to reach its cell first.
    if (editor->Abierto()) editor->Confirma();
    {
        // The transaction's block closes before the message appears, so it is not held open while
        // the user reads it. An error in 'graba' skips both the commit and the message.
        Transaccion t;
        graba();
        t.Confirma();
    }
    Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
}

void FormularioLineas::cmdSalir_Click() {
    close();
}
