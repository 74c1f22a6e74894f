#include "core/screens/formularioequivalencias.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"
#include "core/screens/activacion.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/lineastexto.h"
#include "core/screens/permisos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

using namespace ModZelt;

namespace {

constexpr int MaxTwips = 32767; // a row's height is a signed 16-bit number of twips

// A stored value as a cell shows it: numbers in the workstation's plain form.
QString TextoCelda(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    return EsNumero(v) ? NumeroPlano(v) : v.toString();
}

std::optional<qint64> Numero(const QString& texto) {
    return LeeEntero(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

} // namespace

FormularioEquivalencias::FormularioEquivalencias(DefinicionEquivalencias definicion, QWidget* parent)
    : QWidget(parent), def_(std::move(definicion)) {
    setObjectName(def_.nombre);
    Arma();
    Form_Load();
    VigilaActivacion(this, [this] { Protege([this] { Form_Activate(); }); });
}

void FormularioEquivalencias::Arma() {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(def_.titulo);
    setFixedSize(Px(def_.ancho), Px(def_.alto));
    if (def_.fondo.isValid()) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, def_.fondo);
        setPalette(p);
    }
    const QFont arial(QStringLiteral("Arial"), 9);
    constexpr int margen = 120, anchoBoton = 1215, altoBoton = 375;
    const int abajo = def_.alto - margen - altoBoton;

    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setGeometry(Px(margen), Px(margen), Px(def_.ancho - 2 * margen), Px(abajo - 2 * margen));
    Flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Flex->WordWrap(true);
    Flex->ColumnaAyuda(ColNombre);

    EditorCelda::Reglas r;
    r.columnas = {ColEquivalencia};
    r.columnaLlena = ColNombre;
    editor = new EditorCelda(Flex, r);
    txt = editor->Caja();
    txt->setFont(arial);
    txt->setAlignment(Qt::AlignCenter);

    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo->hide();
    Text4 = new QPlainTextEdit(this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setFont(arial);
    Text4->resize(Px(def_.anchoMedida), Px(600));
    Text4->hide();

    const int xBotones = def_.ancho - margen - 2 * anchoBoton - 90;
    Label1 = new QLabel(
        QStringLiteral("Hacer doble click sobre la descripción del alimento para ver su equivalencia"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette rojo = Label1->palette();
    rojo.setColor(QPalette::WindowText, QColor(0x80, 0, 0)); // &H00000080
    Label1->setPalette(rojo);
    Label1->setGeometry(Px(margen), Px(abajo - 90), Px(xBotones - 2 * margen), Px(altoBoton + 180));

    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setGeometry(Px(xBotones), Px(abajo), Px(anchoBoton), Px(altoBoton));
    cmdSalir = new QPushButton(QStringLiteral("&Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setGeometry(Px(xBotones + anchoBoton + 90), Px(abajo), Px(anchoBoton), Px(altoBoton));

    FormaGrilla();

    connect(Flex, &FlexGrid::DblClick, this, &FormularioEquivalencias::Flex_DblClick);
    connect(cmdAceptar, &QPushButton::clicked, this, &FormularioEquivalencias::cmdAceptar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &FormularioEquivalencias::cmdSalir_Click);
}

void FormularioEquivalencias::Form_Load() {
    // No lines yet: the first activation reads them.
    if (def_.permisoAlCargar)
        Protege([this] {
            Permisos::AplicaPermisosCarga(this, {{QStringLiteral("cmdAceptar"), QStringLiteral("Guardar")}});
        });
}

void FormularioEquivalencias::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (centrada_) return;
    centrada_ = true;
    CentraEnPantalla(this);
}

void FormularioEquivalencias::Form_Activate() {
    if (VuelveDeEquivalencia) {
        // Back from the picker: the grid keeps what it holds, the picked text included.
        VuelveDeEquivalencia = false;
        return;
    }
    if (CodigoElegido.isEmpty() || CodigoElegido == QLatin1String("0")) return;
    txtCodigo->setText(CodigoElegido);
    CargaLineas();
}

void FormularioEquivalencias::FormaGrilla() {
    Flex->Clear();
    Flex->FixedCols(0);
    Flex->Rows(2);
    Flex->FormatString(def_.formato);
    for (int c = 0; c < def_.anchos.size() && c < Flex->Cols(); ++c)
        Flex->ColWidth(c, def_.anchos.at(c));
    for (int c = 0; c < def_.alineaciones.size() && c < Flex->Cols(); ++c)
        Flex->ColAlignment(c, def_.alineaciones.at(c));
    Flex->RowHeight(1, def_.altoLinea);
    Flex->Row(1);
}

void FormularioEquivalencias::CargaLineas() {
    // The rows show the texts as stored, whatever the box held.
    editor->Oculta();
    SinDibujo sin({Flex});
    FormaGrilla();
    const auto registro = Numero(txtCodigo->text());
    if (!registro) return;
    const RsPtr rs = AbreRecordset(def_.consulta, {*registro});
    if (rs->RecordCount() == 0) return;
    QVector<int> campos;
    for (const QString& c : def_.columnas)
        campos << (c.isEmpty() ? -1 : rs->IndiceCampo(c));
    const int campoNombre = campos.value(ColNombre, -1);
    const int anchoTexto = AnchoTexto(Text4);
    const int maxLineas = std::max(1, MaxTwips / std::max(def_.altoLinea, 1));
    Flex->Rows(1 + rs->RecordCount());
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++fila) {
        for (int c = 0; c < campos.size() && c < Flex->Cols(); ++c)
            if (campos.at(c) >= 0) Flex->TextMatrix(fila, c, TextoCelda(rs->Valor(campos.at(c))));
        const QString nombre = campoNombre >= 0 ? TextoCelda(rs->Valor(campoNombre)) : QString();
        const int lineas = std::min(LineasTexto(nombre, Text4->font(), anchoTexto), maxLineas);
        Flex->RowHeight(fila, def_.altoLinea * lineas);
    }
    Flex->Row(1);
}

void FormularioEquivalencias::GrabaRegistro() {
    const auto registro = Numero(txtCodigo->text());
    if (!registro) return;
    for (int f = Flex->FixedRows(); f < Flex->Rows(); ++f) {
        if (Flex->TextMatrix(f, def_.columnaGraba).isEmpty()) continue;
        QString sql =
            QStringLiteral("UPDATE %1 SET Equivalencia = ? WHERE %2 = ?").arg(def_.tabla, def_.campoRegistro);
        // The text goes as typed: a bound value, apostrophes and all; an empty one as '', not Null.
        const QString texto = Flex->TextMatrix(f, ColEquivalencia);
        QVariantList valores{texto.isNull() ? QStringLiteral("") : texto, *registro};
        for (const auto& clave : def_.claves) {
            const QString celda = Flex->TextMatrix(f, clave.columna).trimmed();
            if (celda.isEmpty()) {
                sql += QStringLiteral(" AND %1 IS NULL").arg(clave.campo);
                continue;
            }
            const auto n = Numero(celda);
            if (!n)
                throw ErrorTavelo(QStringLiteral("Valor no válido: %1").arg(celda),
                                  ErrorTavelo::TipoIncompatible);
            sql += QStringLiteral(" AND %1 = ?").arg(clave.campo);
            valores << *n;
        }
        Ejecuta(sql, valores);
    }
}

void FormularioEquivalencias::Flex_DblClick() {
    Protege([this] {
        const int fila = Flex->Row();
        if (fila < Flex->FixedRows() || fila >= Flex->Rows()) return;
        const QString celda = Flex->TextMatrix(fila, ColAlimento).trimmed();
        if (celda.isEmpty() && !def_.pickerSinAlimento) return;
        const auto codigo = LeeEntero(celda, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
        CodigoAlimento = codigo ? QString::number(*codigo) : QStringLiteral("0");
        EquivalenciaElegida.clear();
        Ventanas::AbreModal(QStringLiteral("frmAliyEqui"), [this](QWidget* selector) {
            // Over this window, so the window system gives the activation back to it; that
            // activation is the return from the picker.
            selector->setParent(this, selector->windowFlags());
            VuelveDeEquivalencia = true;
        });
        // Nothing accepted leaves the row as it was.
        if (EquivalenciaElegida.isEmpty() || fila >= Flex->Rows()) return;
        if (editor->Abierto() && editor->Fila() == fila) editor->Oculta();
        Flex->TextMatrix(fila, ColEquivalencia, EquivalenciaElegida);
    });
}

void FormularioEquivalencias::cmdAceptar_Click() {
    Protege([this] {
        // A text still in the box is saved with the rest.
        if (editor->Abierto()) editor->Confirma();
        {
            Transaccion t;
            GrabaRegistro();
            t.Confirma();
        }
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
        if (def_.ocultaAlGrabar) editor->Oculta();
    });
}

void FormularioEquivalencias::cmdSalir_Click() {
    close();
}
