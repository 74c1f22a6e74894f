#pragma once
#include "core/base/mensajes.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/screens/permisos.h"

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>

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
// Declaring a member (a few dozen lines; see patients/frmlocalidades.cpp):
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
// base's accessor) fills a DefinicionABM with what differs from its defaults: table, key,
// boxes, list query and columns, delete question, report, and the fields below for the
// variants of the pattern's steps. Every step of the pattern is a virtual member named
// after its step (L4_AbreLista, V2_Requeridas, G4_Informa ...); a member overrides only
// the steps its definition cannot say, and may call the base step inside its override.
// Widgets a member adds go in its constructor; a pick list that feeds a hidden box takes
// that box's place with ReemplazaCaja().
//
// The form loads (Form_Load) when it is first shown, or when Carga() is called.

// The key filter of a box (core/base/teclas.h).
enum class FiltroTeclas { Ninguno, Numeros, Decimales };

// One data box: txtFields_i with its caption lblLabels_i. Declared as
//   CajaABM::De("Código Postal:", "CodPostal", "N").Fila(1).Ancho(1500)
// each modifier returning the box changed; what is not said keeps its default.
struct CajaABM {
    QString etiqueta;        // caption, exactly as shown ("Código :")
    QString columna;         // bound column
    QString letra;           // type letter: N, C, F or D
    int fila = 0;            // row in the data frame; boxes of a row go left to right
    int ancho = 1500;        // width in twips
    int alto = 0;            // height in twips; 0 = one line of text
    bool multilinea = false; // a multi-line box
    bool oculta = false;     // holds a key chosen elsewhere (a pick list in its place); its caption stays
    bool interna = false;    // holds a value the screen sets; neither it nor its caption is shown
    bool azul = false;       // blue text
    bool negrita = false;    // bold text
    FiltroTeclas filtro = FiltroTeclas::Ninguno;

    static CajaABM De(const char* etiqueta, const char* columna, const char* letra) {
        CajaABM c;
        c.etiqueta = QString::fromUtf8(etiqueta);
        c.columna = QString::fromLatin1(columna);
        c.letra = QString::fromLatin1(letra);
        return c;
    }
    CajaABM Fila(int f) const { return Con(&CajaABM::fila, f); }
    CajaABM Ancho(int twips) const { return Con(&CajaABM::ancho, twips); }
    CajaABM Multilinea(int altoTwips) const {
        return Con(&CajaABM::multilinea, true).Con(&CajaABM::alto, altoTwips);
    }
    CajaABM Oculta() const { return Con(&CajaABM::oculta, true); }
    CajaABM Interna() const { return Con(&CajaABM::interna, true); }
    CajaABM Azul() const { return Con(&CajaABM::azul, true); }
    CajaABM Negrita() const { return Con(&CajaABM::negrita, true); }
    CajaABM Filtro(FiltroTeclas f) const { return Con(&CajaABM::filtro, f); }

  private:
    template <class T, class V> CajaABM Con(T CajaABM::*campo, V valor) const {
        CajaABM c = *this;
        c.*campo = valor;
        return c;
    }
};

// One column of the list: header, field of the list query, width in twips.
struct ColumnaListaABM {
    QString titulo;
    QString campo;
    int ancho = 1000;
};

// How the printed listing matches the filter box's text (literally, letter case aside).
enum class Coincidencia { Contiene, Empieza };

// The printed listing: the rows whose filter column matches the filter box's text.
struct InformeABM {
    QString consulta;    // SELECT ... WHERE ... without ORDER BY; the filter is added with AND
    QString campoFiltro; // column compared with the filter text (as a bound value)
    QString orden;       // ORDER BY list
    QString plantilla;   // template file in Informes ("Localidades.rpt")
    QString titulo;      // preview caption and report title
    Coincidencia coincidencia = Coincidencia::Contiene;
};

// Rows of 'tabla' that name a row of the screen's table by its key in 'columna': while
// one does, the row is not deleted.
struct UsoABM {
    QString tabla;
    QString columna;
    // A table that a later subsystem adds: while the database lacks it, no row there names
    // this one.
    bool posterior = false;
};

// Titles of the pattern's messages where a screen differs. Unset: TituloMensajes; an empty
// text: the program's own title.
struct TitulosABM {
    std::optional<QString> grabado;          // "Operación realizada" after a save (G4)
    std::optional<QString> seleccioneBorrar; // "Seleccione registro" of "&Eliminar" (D1)
    std::optional<QString> preguntaBorrar;   // the delete question (D2)
    std::optional<QString> errorBorrado;     // the error of a refused delete (BorraRegistro)
};

// When the count label lbltotal shows the number of listed rows, besides each change of the
// filter box: also at load and after every save and delete, at load only, or never.
enum class CuentaLista { Siempre, AlCargar, SoloFiltro };

struct DefinicionABM {
    QString nombre;                // object name of the window; empty: the class name
    QString titulo;                // window caption
    int ancho = 9975, alto = 6855; // inner size in twips
    QString tabla;                 // NombreTabla
    QString campoClave;            // CampoClave, bound column of box 0
    QString tituloMarco;           // caption of the data frame Frame1
    QString nombreMarcoFiltro = QStringLiteral("Frame2");
    QString etiquetaFiltro = QStringLiteral("Que el campo Descripción contenga:"); // Label4
    QString nombreLista;     // object name of the list grid ("DgLocalidades")
    QVector<CajaABM> cajas;  // txtFields_0 ... ; UltimoCampo is the last index
    QVector<int> requeridas; // boxes that must not be blank, in the order checked
    QString consultaLista;   // the list query
    // Columns of the list read from the table by key only for the rows in view, so a long
    // list opens at once; the list query then gives the key and what the filter needs.
    QStringList columnasDiferidas;
    QString consultaRegistro; // loads one row, key bound to '?'; empty = SELECT * by key
    QVector<ColumnaListaABM> columnas;
    QString campoFiltro = QStringLiteral("Descripcion");
    // The delete question; %1 is the text of box cajaPregunta ("¿Desea eliminar la
    // Localidad %1?").
    QString preguntaBorrar;
    int cajaPregunta = 1;
    TitulosABM titulos;
    // "&Editar" first checks that the code box holds the key of the row shown ("Los Códigos
    // para Modificar no coinciden."); "&Eliminar" acts on the row shown in any case.
    bool codigosCoinciden = false;
    // "Seleccione registro" (E1, D1) and a list click (R1) put the focus into the code box.
    bool focoAlCodigo = true;
    bool codigoOculto = false; // lblCodigo and txtCodigo are hidden
    FiltroTeclas filtroCodigo = FiltroTeclas::Ninguno;
    bool filtroEnEdicion = false; // the filter frame stays enabled while adding or editing
    QVector<UsoABM> usos;         // rows that name this table's rows (in-use delete refusal)
    QStringList botonesOcultos;   // buttons the screen does not show ("cmdImprimir"); the rest close up
    InformeABM informe;
    bool redimensiona = false; // controls follow the window's size (RedimensionaForm)
    CuentaLista cuenta = CuentaLista::Siempre;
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
    // True only while the save's transaction is open.
    bool EnTransaccion() const { return TransaccionAbierta; }

    // How the code box's text is read as a key: the number the text begins with, blanks
    // skipped; 0 when it begins with no number ("12abc" is 12).
    static double ValorNumerico(const QString& texto);
    // The same reading as a whole-number key, never converted out of range: none when the
    // number has a fraction or lies beyond 64 bits, since no key equals it.
    static std::optional<qint64> ClaveNumerica(const QString& texto);

  protected:
    // Form variables.
    QString NombreTabla;
    QString CampoClave;
    int UltimoCampo = 0;
    bool Agregando = false;
    bool Modificando = false;
    bool TransaccionAbierta = false;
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
    // its date as shown (dd/mm/yyyy), read as such; a number box that holds one number
    // (as VN_Numeros reads it) gives that number, any other text goes as typed.
    ModZelt::Entradas EntradasCajas(int desde) const;
    // Reads the list again and shows its count when the definition says so (after a save
    // or a delete).
    void RefrescaLista();
    // The title a message carries: the definition's, else TituloMensajes.
    static QString Titulo(const std::optional<QString>& titulo);
    // The button map of the rights.
    virtual Permisos::MapaBotones MapaPermisos() const { return Permisos::MapaEstandar(); }

    // The shared procedures.
    virtual void LimpiaCajas();
    virtual bool ValidaDatos();
    // The save: G1/G2, GE (an edit) and G3 in a transaction, then G4 and G5 after the
    // commit. Errors (after the rollback) go to the caller, cmdAceptar_Click, which hands
    // them to GF_Falla.
    virtual void GrabaRegistro();
    // The delete: BE and B1 in a transaction, then B2 and B3 after the commit; an error is
    // shown (after the rollback) under the definition's title.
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
    // A key typed into a line data box: the box's key filter.
    virtual void txtFields_KeyPress(int Index, int& KeyAscii);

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
    // The number a new row takes, as box 0 shows it: MAX(key) + 1 by default. "&Nuevo"
    // proposes it (N4), and a save takes it again when another workstation has taken the
    // proposed one meanwhile.
    virtual QString NC_ProximaClave();
    // Box 0 takes the next number (NC_ProximaClave) as the screen's proposal.
    void PoneProximaClave();
    // While adding, whether box 0 still holds the number the screen proposed: a number
    // the user typed instead is his, and a clash with it is refused.
    bool ClavePropuesta() const;
    // Runs 'escribe', the statements of a save, so that a proposed number that another
    // workstation took meanwhile is taken again inside the save's transaction (the database
    // refusing the duplicate key): box 0 shows the new number and 'escribe' runs again,
    // told so (it builds G1 again). Otherwise 'escribe' runs once.
    void EscribeConClaveNueva(const std::function<void(bool otraVez)>& escribe);
    // Editar; E1 and D1 return false when no row is shown (E1 also checks the codes
    // when the definition asks).
    virtual bool E1_HayRegistro();
    virtual void E2_ModoEdicion();
    virtual void E3_Modificando();
    virtual void E4_BloqueaClave();
    // Eliminar; DU refuses the delete of a row that other rows name (definition's usos).
    virtual bool D1_HayRegistro();
    virtual bool DU_EnUso();
    virtual bool D2_Confirma();
    virtual void D3_Borra();
    virtual void D4_RefrescaLista();
    // BorraRegistro.
    virtual void BE_Existe();
    virtual void B1_Borra();
    virtual void B2_Informa();
    virtual void B3_LimpiaCajas();
    // Aceptar. A0 completes the boxes the screen fills itself before the checks. An error
    // raised by the checks ends the edit with empty boxes; a failed save goes to GF_Falla.
    virtual void A0_CompletaCajas() {}
    virtual bool A1_Valida();
    virtual void A2_Graba();
    virtual void A3_RefrescaLista();
    virtual void A4_ModoNavegacion();
    // A failed save, after its rollback: the error is shown and the screen stays in edit
    // mode with everything entered, so nothing typed is lost.
    virtual void GF_Falla(const std::exception& e);
    // Cancelar.
    virtual void Q1_ModoNavegacion();
    virtual void Q2_LimpiaCajas();
    // ValidaDatos; each returns false when its check fails (after its message).
    virtual bool V1_ClaveDuplicada();
    virtual bool V2_Requeridas();
    // Every number box (letters N and D) that is not empty holds one number in the
    // workstation's form, whole and within range when its column holds whole numbers;
    // otherwise "El valor debe ser un número" and the focus to the box.
    virtual bool VN_Numeros();
    virtual bool V3_Resultado();
    // GrabaRegistro.
    virtual QString G1_SentenciaAlta();
    virtual QString G2_SentenciaCambio();
    // GE (the save of an edit) and BE (a delete): another workstation may have deleted the
    // record since it was shown. Inside the transaction its row is looked up and held until
    // the end (ExigeFila, core/database/vigencia.h); a row gone raises "Seleccione
    // registro", so nothing is written, the work rolls back and what was typed stays. Both
    // look for the table's row whose key box 0 holds; a screen whose record is kept
    // elsewhere says where.
    virtual void GE_Existe();
    virtual void G3_Ejecuta(const QString& sentencia);
    virtual void G4_Informa();
    virtual void G5_LimpiaCajas();
    // SeleccionaCodigo; S3 shows every box by MuestraCaja.
    virtual bool S1_HayCodigo();
    virtual RsPtr S2_LeeRegistro();
    virtual void S3_MuestraRegistro(const RsPtr& rs);
    virtual void S4_NoEncontrado();
    // Box i shows the row's value of its column: a date as dd/mm/yyyy, a number in the
    // workstation's plain form (NumeroPlano), any other value as stored.
    virtual void MuestraCaja(int i, const RsPtr& rs);
    // Code box.
    virtual void K1_SeleccionaTexto();
    virtual void K2_Enter(int& KeyAscii);
    // List click, filter, print, exit, resize, unload. P0 returns false when there is
    // nothing to print.
    virtual void R1_CargaFila();
    virtual void F1_Filtra();
    virtual bool P0_HayQueImprimir() { return true; }
    virtual void P1_AbreInforme();
    virtual void P2_Imprime();
    virtual void P3_CierraInforme();
    virtual void X1_Descarga();
    virtual void Z1_Redimensiona();
    virtual void U1_LiberaLista();

    // The key of a row as it enters SQL: a bound value (a number for N keys; Null, which
    // matches no row, for an N key no row can have).
    QVariant ValorClave(const QString& texto) const;
    // The columns of the list: only those of the definition, in its order and widths.
    void AplicaColumnas();
    // The same for any list over a result set (a screen's second list).
    static void AplicaColumnas(QTableView* lista, RecordsetModel* modelo, const RsPtr& rs,
                               const QVector<ColumnaListaABM>& columnas);
    // A browse list as the pattern's: whole rows picked one at a time, nothing edited, over
    // a result-set model of its own.
    static QTableView* CreaLista(QWidget* padre, const QString& nombre, RecordsetModel*& modelo);

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Arma();
    // G1 while adding, G2 while editing, empty otherwise.
    QString SentenciaGrabacion();
    // "Seleccione registro" when box 0 is empty, under the given title.
    bool HayRegistro(const QString& titulo);
    // Box i's text as the number its column takes; none when it is not one.
    std::optional<QVariant> NumeroCaja(int i) const;

    DefinicionABM def_;
    QString clavePropuesta_; // what N4 put in box 0 at the last "&Nuevo"
    bool cargado_ = false;
    bool descargado_ = false;
};
