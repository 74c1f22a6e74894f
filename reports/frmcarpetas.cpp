/*
 * Builds and prints a patient's diet folder from a cover and the parts that Carpeta describes. The
 * tick number, 0 to 6, ties everything together: it indexes Chk1, selects a list through Lista and
 * finds the part through Carpeta::ParteDe. The constructor lays out the controls, then loads the
 * patient and after that the lists, which depend on the patient's number. On printing, the cover
 * and the parts become actions beside their ticks; each one opens RsInforme with its key and hands
 * it to ModCrystal.
 */
#include "reports/frmcarpetas.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/recordset.h"
#include "core/reports/informes.h"
#include "core/screens/ubica.h"
#include "reports/carpeta.h"
#include "reports/listaregistros.h"
#include "reports/secuencia.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace ModZelt;

namespace {

// The lists of the parts by tick: the visible list and its twin of record numbers, and
// whether dropping it down reads it again.
struct ListaParte {
    int tilde;
    const char* lista;
    const char* claves;
    bool releeAlDesplegar;
};
// The order matters: Dispone pairs these entries by position with its array of member pointers, so
// moving an entry in one means moving it in the other. Tick 4 is absent because it has no list.
constexpr ListaParte kListas[] = {{1, "cboCal", "cboIdCal", true},
                                  {2, "cboDiaria", "cboDiariaId", true},
                                  {3, "cboReem", "cboReemId", true},
                                  {5, "cboMos", "cboIdMos", true},
                                  {6, "cboPla", "cboIdPla", false}};

} // namespace

frmCarpetas::frmCarpetas(QWidget* parent)
    : ImpresionPaciente(QStringLiteral("frmCarpetas"), QStringLiteral(" Imprimir Dieta."), 580,
                        QStringLiteral("cboId"), parent) {
    Dispone();
    Form_Load();
}

// Tick 0 answers with the professionals' list. Tick 4 and numbers outside 0 to 6 give null, which
// CargaParte and Dispone test for. The members are also null until Dispone has created the lists.
ListaRegistros* frmCarpetas::Lista(int tilde) const {
    switch (tilde) {
    case 0:
        return cbo;
    case 1:
        return cboCal;
    case 2:
        return cboDiaria;
    case 3:
        return cboReem;
    case 5:
        return cboMos;
    case 6:
        return cboPla;
    default:
        return nullptr;
    }
}

// ---- Layout ----

void frmCarpetas::Dispone() {
    const int m = 8, interior = width() - 2 * m;

    Chk1.resize(7);
    for (int i = 0; i < 7; ++i) {
        // Made without a parent: box 0 goes to Frame2 and boxes 1 to 6 to Frame3 further down, and
        // those frames then own them.
        Chk1[i] = new QCheckBox(Carpeta::Leyendas()[std::size_t(i)]);
        Chk1[i]->setObjectName(QStringLiteral("Chk1_%1").arg(i));
    }

    // The cover: its tick and the output choice, then the title, the date and the professional.
    Frame2 = new QGroupBox(QStringLiteral("Carátula"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Chk1[0]->setParent(Frame2);
    Chk1[0]->setGeometry(12, 24, Ancho(Chk1[0]), kAlto);
    auto* salida = new QWidget(Frame2);
    salida->setObjectName(QStringLiteral("Frame5"));
    Opt1->setParent(salida);
    Opt2->setParent(salida);
    Opt1->setGeometry(0, 0, Ancho(Opt1), kAlto);
    Opt2->setGeometry(Ancho(Opt1) + 16, 0, Ancho(Opt2), kAlto);
    // The container is exactly as wide as both options and their gap, so placing it once aligns
    // the pair to the right: widths 60 and 70 give 146, and the container ends 12 before the
    // frame's inner width.
    const int anchoSalida = Ancho(Opt1) + 16 + Ancho(Opt2);
    salida->setGeometry(interior - 12 - anchoSalida, 24, anchoSalida, kAlto);
    lblTitulo = Etiqueta(Frame2, "lblTitulo", QStringLiteral(" Título:"));
    txt = new QLineEdit(Frame2);
    txt->setObjectName(QStringLiteral("txt"));
    lblFecha = Etiqueta(Frame2, "lblFecha", QStringLiteral(" Fecha:"));
    DT1 = SelectorFecha("DT1", Frame2);
    lblProfesional->setParent(Frame2);
    cbo->setParent(Frame2);
    // Both captions take the wider width plus 4, so the title and the date start at the same x:
    // widths of 40 and 45 give 49, and both fields start at 61.
    const int anchoCaption = std::max({Ancho(lblTitulo), Ancho(lblFecha)}) + 4;
    lblTitulo->setGeometry(12, 24 + kFila, anchoCaption, kAlto);
    txt->setGeometry(12 + anchoCaption, 24 + kFila, interior - 24 - anchoCaption, kAlto);
    lblFecha->setGeometry(12, 24 + 2 * kFila, anchoCaption, kAlto);
    // At least 110, and more where the style or font needs it. The professional's label and list
    // are placed after this width, so they shift with it.
    const int anchoFecha = std::max(110, DT1->sizeHint().width());
    DT1->setGeometry(12 + anchoCaption, 24 + 2 * kFila, anchoFecha, kAlto);
    const int xProfesional = 12 + anchoCaption + anchoFecha + 20;
    lblProfesional->setGeometry(xProfesional, 24 + 2 * kFila, Ancho(lblProfesional), kAlto);
    const int xLista = xProfesional + Ancho(lblProfesional) + 4;
    cbo->setGeometry(xLista, 24 + 2 * kFila, interior - 12 - xLista, kAlto);
    Frame2->setGeometry(m, Frame4->geometry().bottom() + 1 + m, interior, 24 + 3 * kFila);

    // The reports: a tick and the list of the records of its kind per row.
    Frame3 = new QGroupBox(QStringLiteral("Informes"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // The widest caption of ticks 1 to 6 sets one column for them all, so the lists beside them
    // start at the same x.
    int anchoTilde = 0;
    for (int i = 1; i < 7; ++i)
        anchoTilde = std::max(anchoTilde, Ancho(Chk1[i]) + 8);
    for (int i = 1; i < 7; ++i) {
        Chk1[i]->setParent(Frame3);
        // Tick i stands on row i - 1. The lists below use the same formula with their own tick, so
        // tick 5 and its list share the fifth row and the fourth has no list beside it.
        Chk1[i]->setGeometry(12, 24 + (i - 1) * kFila, anchoTilde, kAlto);
    }
    ListaRegistros** listas[] = {&cboCal, &cboDiaria, &cboReem, &cboMos, &cboPla};
    for (std::size_t k = 0; k < std::size(kListas); ++k) {
        const ListaParte& l = kListas[k];
        auto* lista = new ListaRegistros(QString::fromLatin1(l.lista), QString::fromLatin1(l.claves), Frame3);
        lista->setGeometry(12 + anchoTilde, 24 + (l.tilde - 1) * kFila, interior - 24 - anchoTilde, kAlto);
        if (l.releeAlDesplegar) {
            // Copied for the closure, which runs when the list drops down, long after this turn of
            // the loop has ended.
            const int tilde = l.tilde;
            lista->alDesplegar = [this, tilde] { Protege([&] { CargaParte(tilde); }); };
        }
        *listas[k] = lista;
    }
    Frame3->setGeometry(m, Frame2->geometry().bottom() + 1 + m, interior, 24 + 6 * kFila);
    // A part this build does not print cannot be ticked.
    for (int i = 1; i < 7; ++i) {
        const bool hay = Carpeta::ParteDe(i) != nullptr;
        Chk1[i]->setEnabled(hay);
        if (ListaRegistros* l = Lista(i)) l->setEnabled(hay);
    }

    PoneBotones(Frame3->geometry().bottom() + 1 + m);
}

// ---- Load ----

void frmCarpetas::Form_Load() {
    // The patient goes ahead of the lists because CargaParte binds the number found in txtCodigo.
    Protege([this] {
        DT1->setDate(QDate::currentDate());
        CargaPaciente();
    });
    // Each list reports its own failure and the next is still read.
    Protege([this] { CargaProfesionales(); });
    Protege([this] { CargaTablas(); });
    Protege([this] { CargaDistribuciones(); });
    Protege([this] { CargaReemplazos(); });
    Protege([this] { CargaMosaicos(); });
    Protege([this] { CargaPlatos(); });
}

void frmCarpetas::CargaParte(int tilde) {
    const Carpeta::Parte* parte = Carpeta::ParteDe(tilde);
    ListaRegistros* lista = Lista(tilde);
    // A tick without a part, a list or a list statement is left as it is, without an error, so the
    // loaders can be called for parts that are not there.
    if (!parte || !lista || parte->consultaLista.isEmpty()) return;
    // Copied so that the row formatter holds a plain value and not the part. On the next
    // statement, a txtCodigo that is not a number is bound as 0, where ImprimeParte raises an
    // error instead.
    const bool observaciones = parte->conObservaciones;
    lista->Llena(
        AbreRecordset(parte->consultaLista, {txtCodigo->text().trimmed().toLongLong()}),
        [observaciones](const Recordset& f) { return Carpeta::EntradaLista(f, observaciones); },
        QStringLiteral("IdRegistro"));
}

// These five loaders pass tick numbers, not list positions, which is why the sequence 1, 2, 3, 5,
// 6 skips 4.
void frmCarpetas::CargaTablas() {
    CargaParte(1);
}
void frmCarpetas::CargaDistribuciones() {
    CargaParte(2);
}
void frmCarpetas::CargaReemplazos() {
    CargaParte(3);
}
void frmCarpetas::CargaMosaicos() {
    CargaParte(5);
}
void frmCarpetas::CargaPlatos() {
    CargaParte(6);
}

// ---- Printing ----

void frmCarpetas::cmdImprimir_Click() {
    Protege([this] {
        QVector<Secuencia::Parte> partes{{Chk1[0], [this] { ImprimeCaratula(); }}};
        // The closures hold p by reference, so the elements of Partes() must outlast the Imprime
        // call below. Each tilde must be a valid index of Chk1.
        for (const Carpeta::Parte& p : Carpeta::Partes())
            partes.append({Chk1[p.tilde], [this, &p] { ImprimeParte(p); }});
        if (!Secuencia::HayTildadas(partes)) {
            Mensaje(QStringLiteral("Seleccione informe para imprimir."), Msg::vbInformation, TituloMensajes);
            return;
        }
        Secuencia::Imprime(partes);
    });
}

// The number chosen in cbo selects the cover's record, while the title and date travel as text: 5
// March 2024 is passed as 05/03/2024.
void frmCarpetas::ImprimeCaratula() {
    RsInforme = AbreRecordset(Carpeta::ConsultaCaratula(), {cbo->Numero()});
    ModCrystal::ImprimeInformePaciente(RsInforme, ModCrystal::RutaInforme(QStringLiteral("Caratula.rpt")),
                                       Modo(), QStringLiteral("Carátula"), txt->text(),
                                       DT1->date().toString(QStringLiteral("dd/MM/yyyy")),
                                       txtConsulta[3]->text());
}

void frmCarpetas::ImprimeParte(const Carpeta::Parte& parte) {
    QVariant clave;
    if (parte.clave == Carpeta::Clave::Registro) {
        clave = Lista(parte.tilde)->Numero();
    } else {
        // The header's number: without a patient there is none to select by.
        bool numero = false;
        // Text such as "12a", or none at all, leaves numero false, and the error is raised before
        // a recordset is opened.
        clave = txtConsulta[5]->text().trimmed().toLongLong(&numero);
        if (!numero)
            throw ErrorTavelo(QStringLiteral("No coinciden los tipos"), ErrorTavelo::TipoIncompatible);
    }
    RsInforme = AbreRecordset(parte.consulta, {clave});
    // The parts preview whatever the choice; only a print without a printer takes them into
    // the run's one file with the cover, so the folder is handed over whole.
    const int modo = Modo() == 1 && ModCrystal::ImprimeEnArchivo() ? 1 : -1;
    // modo is 1 only when Modo() is 1 and ImprimeEnArchivo() holds; with Modo() at 1 and a printer
    // at hand it is still -1.
    ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(parte.plantilla), parte.titulo,
                               parte.titulo, TituloInformes, modo);
}
