#include "energy/grillasdieta.h"

#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/ubica.h"
#include "core/shell/frmbuscarvariable.h"
#include "energy/iconos.h"
#include "energy/tablas.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

using namespace ModZelt;
using namespace Composicion;

namespace GrillasDieta {

int Cabe(const QFont& fuente, int twips, const QString& muestra) {
    return std::max(twips, static_cast<int>(Twips(QFontMetrics(fuente).horizontalAdvance(muestra) + 12)));
}

QVector<int> AnchosLineas(const QFont& fuente) {
    const QString linea = FormatoDosDecimales(9999.99);
    QVector<int> anchos = DisposicionLineas().anchos;
    for (int c = clCantidad; c <= clKcal; ++c)
        anchos[c] = Cabe(fuente, anchos[c], linea);
    return anchos;
}

void Aplica(FlexGrid* g, const Disposicion& d) {
    g->FixedCols(0);
    g->FormatString(d.formato);
    for (int c = 0; c < d.anchos.size(); ++c) {
        g->ColWidth(c, d.anchos[c]);
        g->ColAlignment(c, d.alineaciones[c]);
    }
    for (int c : d.centradas)
        if (QTableWidgetItem* h = g->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
}

void LlenaNutrientes(FlexGrid* g, const QVector<QStringList>& filas) {
    g->Rows(1 + static_cast<int>(filas.size()));
    for (int i = 0; i < filas.size(); ++i) {
        const int fila = i + 1;
        for (int c = 0; c < filas[i].size(); ++c)
            g->TextMatrix(fila, c, filas[i][c]);
        g->RowHeight(fila, AltoFila);
        if (filas[i][cnId].isEmpty()) continue;
        g->Row(fila);
        PintaFila(fila, cnDescripcion, g);
    }
    g->Row(1);
}

QVector<Linea> Lineas(const FlexGrid* Flex) {
    QVector<Linea> r;
    r.reserve(Flex->Rows() - 1);
    for (int f = 1; f < Flex->Rows(); ++f)
        r.append({Flex->TextMatrix(f, clId), Flex->TextMatrix(f, clCantidad), Flex->TextMatrix(f, clHidratos),
                  Flex->TextMatrix(f, clProteinas), Flex->TextMatrix(f, clGrasas),
                  Flex->TextMatrix(f, clKcal), Flex->TextMatrix(f, clProtector)});
    return r;
}

void EscribeFiguras(FlexGrid* Flex, const QVector<Linea>& lineas) {
    for (int i = 0; i < lineas.size() && i + 1 < Flex->Rows(); ++i) {
        const Linea& l = lineas[i];
        const int f = i + 1;
        Flex->TextMatrix(f, clHidratos, l.hidratos);
        Flex->TextMatrix(f, clProteinas, l.proteinas);
        Flex->TextMatrix(f, clGrasas, l.grasas);
        Flex->TextMatrix(f, clKcal, l.kcal);
    }
}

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
        Flex->TextMatrix(f, clCantidad, cantidad ? cantidad(l.cantidad) : l.cantidad);
        for (int c = clHidratos; c <= clKcal; ++c)
            Flex->TextMatrix(f, c, cifra);
        Flex->TextMatrix(f, clProtector, l.protector);
        Flex->TextMatrix(f, clEquivalencia, l.equivalencia);
        Flex->RowHeight(f, AltoFila);
    }
    Flex->Row(1);
}

void ReleeEquivalencias(FlexGrid* Flex, const QVector<QPair<QString, QString>>& equivalencias) {
    if (equivalencias.isEmpty()) return;
    SinDibujo sin({Flex});
    for (const auto& [alimento, texto] : equivalencias)
        for (int f = 1; f < Flex->Rows(); ++f)
            if (Flex->TextMatrix(f, clId) == alimento) Flex->TextMatrix(f, clEquivalencia, texto);
}

int CantidadRechazada(const FlexGrid* Flex, const std::function<bool(const QString&)>& valida) {
    for (int f = 1; f < Flex->Rows(); ++f)
        if (!Flex->TextMatrix(f, clId).isEmpty() && !valida(Flex->TextMatrix(f, clCantidad))) return f;
    return -1;
}

void AlternaMarca(FlexGrid* Flex, const QPixmap& marca) {
    if (Flex->Col() != clMarca || Flex->Row() < 1) return;
    const auto id = NumeroAlimento(Flex->TextMatrix(Flex->Row(), clId));
    if (!id || *id <= 0) return;
    Flex->CellPicture(Flex->CellPicture().isNull() ? marca : QPixmap());
}

void BorraMarcadas(FlexGrid* Flex) {
    SinDibujo sin({Flex});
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

void MuestraIndices(const std::array<QLabel*, 4>& etiquetas, const Indices& indices) {
    const std::optional<QString>* valores[] = {&indices.cociente, &indices.densidad, &indices.anticetogeno,
                                               &indices.protectores};
    for (int i = 0; i < 4; ++i)
        if (*valores[i]) etiquetas[i]->setText(**valores[i]);
}

int ArmaIndices(QWidget* padre, int x, int y, std::array<QLabel*, 4>& etiquetas) {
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
        QFont f = etiqueta->font();
        f.setBold(true);
        etiqueta->setFont(f);
        const int anchoValor =
            static_cast<int>(Twips(QFontMetrics(f).horizontalAdvance(FormatoDosDecimales(9999.99)) + 10));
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
        c->setProperty("Tag", QString::fromLatin1(tag));
        c->setChecked(true);
        const int anchoCaja = QFontMetrics(c->font()).horizontalAdvance(c->text()) + 26;
        c->setGeometry(x, y, anchoCaja, 21);
        x += anchoCaja + 4;
        // A tick set by the program runs the same step as a click.
        QObject::connect(c, &QCheckBox::toggled, padre, [alCambiar, c] { alCambiar(c); });
        cajas[i] = c;
    }
    return cajas;
}

void MuestraGrupo(FlexGrid* FlexCom, QCheckBox* caja) {
    const QString tag = caja->property("Tag").toString();
    const int alto = caja->isChecked() ? AltoFila : 0;
    for (int f = 1; f < FlexCom->Rows(); ++f)
        if (FlexCom->TextMatrix(f, cnGrupo) == tag) FlexCom->RowHeight(f, alto);
}

FilaAlimento ArmaFilaAlimento(QWidget* padre, int x, int y, int fin, QObject* filtro) {
    FilaAlimento r;
    auto rotulo = [padre](const QString& texto, const char* nombre) {
        auto* l = new QLabel(texto, padre);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    r.txtId = new QLineEdit(padre);
    r.txtId->setObjectName(QStringLiteral("txtId"));
    r.txtCantidad = new QLineEdit(padre);
    r.txtCantidad->setObjectName(QStringLiteral("txtCantidad"));
    for (QLineEdit* t : {r.txtId, r.txtCantidad}) {
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->installEventFilter(filtro);
    }
    r.cmdBuscar = BotonImagen(padre, QStringLiteral("cmdBuscar"), IconosEnergia::Lupa(),
                              QStringLiteral("Buscar Alimento"));
    r.cmdAlimentos = BotonImagen(padre, QStringLiteral("cmdAlimentos"), IconosEnergia::Manzana(),
                                 QStringLiteral("Alimentos"));
    r.cmdAdd = BotonImagen(padre, QStringLiteral("cmdAdd"), IconosEnergia::Agregar(),
                           QStringLiteral("Agregar Alimento"));
    r.cmdDelete = BotonImagen(padre, QStringLiteral("cmdDelete"), IconosEnergia::Papelera(),
                              QStringLiteral("Eliminar los alimentos marcados"));
    r.lblDes = new QLineEdit(padre);
    r.lblDes->setObjectName(QStringLiteral("lblDes"));
    r.lblDes->setReadOnly(true);
    r.lblDes->setFrame(false);
    r.lblDes->setFocusPolicy(Qt::NoFocus);
    {
        QPalette p = r.lblDes->palette();
        p.setColor(QPalette::Base, padre->palette().color(QPalette::Window));
        r.lblDes->setPalette(p);
        QFont f = r.lblDes->font();
        f.setBold(true);
        r.lblDes->setFont(f);
    }
    x = Ubica(rotulo(QStringLiteral("Nº Alimento:"), "lblId"), r.txtId, x, y, 0, 780);
    x = Ubica(nullptr, r.cmdBuscar, x + 45, y, 0, 375, 330);
    x = Ubica(nullptr, r.cmdAlimentos, x + 30, y, 0, 375, 330);
    x = Ubica(rotulo(QStringLiteral("Cantidad:"), "lblCantidad"), r.txtCantidad, x + 180, y, 0, 780);
    x = Ubica(nullptr, r.cmdAdd, x + 45, y, 0, 375, 330);
    x = Ubica(nullptr, r.cmdDelete, x + 30, y, 0, 375, 330);
    Ubica(nullptr, r.lblDes, x + 90, y, 0, fin - x - 90);
    QWidget::setTabOrder(r.txtId, r.txtCantidad);
    QWidget::setTabOrder(r.txtCantidad, r.cmdAdd);
    return r;
}

void TraeAlimento(QLineEdit* lblDes, const QString& numero, bool limpia) {
    // An empty box is food 0, the reserved one, as its number reads.
    const auto id = numero.trimmed().isEmpty() ? std::optional<qint64>(0) : NumeroAlimento(numero);
    const auto descripcion = id ? Tablas::DescripcionAlimento(*id) : std::nullopt;
    if (descripcion)
        lblDes->setText(QStringLiteral(" ") + *descripcion);
    else if (limpia)
        lblDes->clear();
    lblDes->setCursorPosition(0);
}

bool BuscaAlimento(QWidget* padre) {
    VuelveDeDialogo = true;
    ConsultaBusqueda = QStringLiteral("SELECT IdAlimento AS Codigo, Descripcion FROM nAlimentos WHERE "
                                      "IdAlimento <> 0 ORDER BY IdGrupo, Orden");
    TituloBusqueda = QStringLiteral("Alimentos");
    CampoBusqueda = QStringLiteral("Descripcion");
    AnchoColumnasFijo = true;
    MuestraComposicion = true;
    CodigoElegido = QStringLiteral("0");
    {
        frmBuscarVariable buscar(padre);
        buscar.exec();
    }
    return !CodigoElegido.isEmpty() && CodigoElegido != QLatin1String("0");
}

} // namespace GrillasDieta
