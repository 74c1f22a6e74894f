#pragma once
#include "core/base/mensajes.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/screens/permisos.h"

#include <QString>
#include <QVector>
#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RecordsetModel;

// The record-maintenance screen: one table, its rows in a list, one row in the data boxes,
// the modes browse / adding / editing, and the buttons governed by the user's rights.
//
// Declaring a member (a few dozen lines; see patients/frmobra.cpp):
//
//   class frmlocalidades : public FormularioABM {          // the class name is the screen's
//       Q_OBJECT
//   public:
//       explicit frmlocalidades(QWidget* parent = nullptr);
//   };
//   frmlocalidades::frmlocalidades(QWidget* parent)
//       : FormularioABM(DefinicionLocalidades(), parent) {}
//
// where DefinicionLocalidades() (any name but Definicion, which inside the class means the
// base's accessor) fills a DefinicionABM: table, key, boxes (caption, column, letter,
// place), list query and columns, filter column, delete question and report. Every step of
// the pattern is a virtual member named after its step (L4_AbreLista, V2_Requeridas,
// G4_Informa ...); a member overrides only the steps it changes, and may call the base step
// inside its override to add to it. Widgets a member adds go in its constructor; a pick list
// that feeds a hidden box takes that box's place with ReemplazaCaja().
//
// The form loads (Form_Load) when it is first shown, or when Carga() is called.

// One data box: txtFields_i with its caption lblLabels_i.
struct CajaABM {
    QString etiqueta;        // caption, exactly as shown ("Código :")
    QString columna;         // bound column
    QString letra;           // type letter: N, C, F or D
    int fila = 0;            // row in the data frame; boxes of a row go left to right
    int ancho = 1500;        // width in twips
    int alto = 0;            // height in twips; 0 = one line of text
    bool multilinea = false; // a multi-line box
    bool oculta = false;     // holds a key chosen elsewhere; its caption stays
    bool azul = false;       // blue text
    bool negrita = false;    // bold text

    // A box from its caption (UTF-8), column and type letter, on a row with a width.
    static CajaABM De(const char* etiqueta, const char* columna, const char* letra, int fila = 0,
                      int ancho = 1500) {
        CajaABM c;
        c.etiqueta = QString::fromUtf8(etiqueta);
        c.columna = QString::fromLatin1(columna);
        c.letra = QString::fromLatin1(letra);
        c.fila = fila;
        c.ancho = ancho;
        return c;
    }
};

// One column of the list: header, field of the list query, width in twips.
struct ColumnaListaABM {
    QString titulo;
    QString campo;
    int ancho = 1000;
};

// The printed listing: rows whose filter column contains the filter box's text.
struct InformeABM {
    QString consulta;    // SELECT ... WHERE ... without ORDER BY; the filter is added with AND
    QString campoFiltro; // column compared with the filter text (as a bound value)
    QString orden;       // ORDER BY list
    QString plantilla;   // template file in Informes ("Localidades.rpt")
    QString titulo;      // preview caption and report title
};

struct DefinicionABM {
    QString nombre;                // object name of the window (the class name)
    QString titulo;                // window caption
    int ancho = 9975, alto = 6855; // inner size in twips
    QString tabla;                 // NombreTabla
    QString campoClave;            // CampoClave, bound column of box 0
    QString tituloMarco;           // caption of the data frame Frame1
    QString nombreMarcoFiltro = QStringLiteral("Frame2");
    QString nombreLista;      // object name of the list grid ("DgLocalidades")
    QVector<CajaABM> cajas;   // txtFields_0 ... ; UltimoCampo is the last index
    QVector<int> requeridas;  // boxes that must not be blank, in the order checked
    QString consultaLista;    // the list query
    QString consultaRegistro; // loads one row, key bound to '?'; empty = SELECT * by key
    QVector<ColumnaListaABM> columnas;
    QString campoFiltro = QStringLiteral("Descripcion");
    QString preguntaBorrar; // the delete question, followed by box 1's text and "?"
    InformeABM informe;
    bool redimensiona = false; // controls follow the window's size (RedimensionaForm)
};

class FormularioABM : public QWidget {
    Q_OBJECT
  public:
    explicit FormularioABM(DefinicionABM definicion, QWidget* parent = nullptr);
    ~FormularioABM() override;

    // Runs Form_Load once (showing the window the first time does it).
    void Carga();
    const DefinicionABM& Definicion() const { return def_; }

    // The form state, read-only.
    bool EstaAgregando() const { return Agregando; }
    bool EstaModificando() const { return Modificando; }
    RsPtr Lista() const { return RsLista; }

    // How the code box's text is read as a key: the number the text begins with, blanks
    // skipped; 0 when it begins with no number ("12abc" is 12).
    static double ValorNumerico(const QString& texto);

  protected:
    // Form variables.
    QString NombreTabla;
    QString CampoClave;
    int UltimoCampo = 0;
    bool Agregando = false;
    bool Modificando = false;
    RsPtr RsLista;

    // Controls (object names as the screens name them).
    QLabel* lblCodigo = nullptr;
    QLineEdit* txtCodigo = nullptr;
    QGroupBox* Frame1 = nullptr;
    QVector<QWidget*> txtFields; // QLineEdit, or QPlainTextEdit for multi-line boxes
    QVector<QLabel*> lblLabels;
    QTableView* Grilla = nullptr; // the list; its object name comes from the definition
    RecordsetModel* ModeloLista = nullptr;
    QGroupBox* MarcoFiltro = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtfiltro = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lbltotal = nullptr;
    QFrame* PanelBotones = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;
    QPushButton* cmdModificar = nullptr;
    QPushButton* cmdEliminar = nullptr;
    QPushButton* cmdImprimir = nullptr;
    QPushButton* cmdSalir = nullptr;
    QPushButton* cmdVisualiza = nullptr; // never shown

    // Box helpers: the text of a data box, line or multi-line alike.
    QString Caja(int i) const;
    void PoneCaja(int i, const QString& texto);
    // The caption less its last character, as the messages quote it.
    QString EtiquetaCorta(int i) const;
    // Puts a widget (a pick list) where box i stands and hides the box.
    void ReemplazaCaja(int i, QWidget* w);
    // Entries of the boxes from 'desde' to UltimoCampo that are not empty; a date box gives
    // its date as shown (dd/mm/yyyy), read as such.
    ModZelt::Entradas EntradasCajas(int desde) const;
    // Reads the list again and shows its count (after a save or a delete).
    void RefrescaLista();
    // The button map of the rights.
    virtual Permisos::MapaBotones MapaPermisos() const { return Permisos::MapaEstandar(); }

    // Runs an event's work: every event catches, an error is shown and never leaves the handler.
    template <class F> static void Protege(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            MuestraError(e);
        }
    }

    // The shared procedures.
    virtual void LimpiaCajas();
    virtual bool ValidaDatos();
    virtual void GrabaRegistro(); // reports its own errors; see GrabaPasos
    void GrabaPasos();            // the save's steps, letting errors through to the caller
    virtual void BorraRegistro();
    virtual void ModoEdicion(bool modo);
    virtual void SeleccionaCodigo();

    // Events.
    virtual void Form_Load();
    virtual void Form_Resize();
    virtual void Form_Unload();
    virtual void cmdAgregar_Click();
    virtual void cmdAceptar_Click();
    virtual void cmdCancelar_Click();
    virtual void cmdModificar_Click();
    virtual void cmdEliminar_Click();
    virtual void cmdImprimir_Click();
    virtual void cmdSalir_Click();
    virtual void Grilla_Click();
    virtual void txtfiltro_Change();
    virtual void txtCodigo_GotFocus();
    virtual void txtCodigo_KeyPress(int& KeyAscii);

    // Load.
    virtual void L1_EstableceTabla();
    virtual void L2_ModoNavegacion();
    virtual void L3_LimpiaCajas();
    virtual void L4_AbreLista();
    virtual void L5_MuestraTotal();
    virtual void L6_ReiniciaTamano();
    // ModoEdicion.
    virtual void M1_HabilitaMarcos(bool modo);
    virtual void M2_AplicaPermisos(bool modo);
    virtual void M3_HabilitaControles(bool modo);
    virtual void M4_TerminaEdicion(bool modo);
    // LimpiaCajas.
    virtual void C1_VaciaCajas();
    virtual void C2_VaciaCodigo();
    virtual void C3_HabilitaClave();
    // Nuevo.
    virtual void N1_ModoEdicion();
    virtual void N2_Agregando();
    virtual void N3_LimpiaCajas();
    virtual void N4_ProponeClave();
    virtual void N5_Foco();
    // Editar; E1 and D1 return false when no row is shown.
    virtual bool E1_HayRegistro();
    virtual void E2_ModoEdicion();
    virtual void E3_Modificando();
    virtual void E4_BloqueaClave();
    // Eliminar.
    virtual bool D1_HayRegistro();
    virtual bool D2_Confirma();
    virtual void D3_Borra();
    virtual void D4_RefrescaLista();
    // BorraRegistro.
    virtual void B1_Borra();
    virtual void B2_Informa();
    virtual void B3_LimpiaCajas();
    // Aceptar.
    virtual bool A1_Valida();
    virtual void A2_Graba();
    virtual void A3_RefrescaLista();
    virtual void A4_ModoNavegacion();
    // Cancelar.
    virtual void Q1_ModoNavegacion();
    virtual void Q2_LimpiaCajas();
    // ValidaDatos; each returns false when its check fails (after its message).
    virtual bool V1_ClaveDuplicada();
    virtual bool V2_Requeridas();
    virtual bool V3_Resultado();
    // GrabaRegistro.
    virtual QString G1_SentenciaAlta();
    virtual QString G2_SentenciaCambio();
    virtual void G3_Ejecuta(const QString& sentencia);
    virtual void G4_Informa();
    virtual void G5_LimpiaCajas();
    // SeleccionaCodigo.
    virtual bool S1_HayCodigo();
    virtual RsPtr S2_LeeRegistro();
    virtual void S3_MuestraRegistro(const RsPtr& rs);
    virtual void S4_NoEncontrado();
    // Code box.
    virtual void K1_SeleccionaTexto();
    virtual void K2_Enter(int& KeyAscii);
    // List click, filter, print, exit, resize, unload.
    virtual void R1_CargaFila();
    virtual void F1_Filtra();
    virtual void P1_AbreInforme();
    virtual void P2_Imprime();
    virtual void P3_CierraInforme();
    virtual void X1_Descarga();
    virtual void Z1_Redimensiona();
    virtual void U1_LiberaLista();

    // The key of a row as it enters SQL: a bound value (a number for N keys).
    QVariant ValorClave(const QString& texto) const;
    // The columns of the list: only those of the definition, in its order and widths.
    void AplicaColumnas();

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Arma();

    DefinicionABM def_;
    bool cargado_ = false;
    bool descargado_ = false;
};
