#pragma once
#include <QHash>
#include <QMainWindow>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolBar;

// The main window: menus, toolbar, status bar and the decorated background. Every screen
// it opens is a window of its own, owned by it (Ventanas::Duenio).
class frmPrincipal : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmPrincipal(QWidget* parent = nullptr);

    // A menu item by its name (top-level menus, separators and hidden items included).
    QAction* Item(const QString& nombre) const;
    // Every menu item in menu order.
    QList<QAction*> Items() const;
    QAction* BotonBarra(const QString& clave) const;
    QString TextoBarra() const;

    QToolBar* Toolbar1 = nullptr;
    QStatusBar* barra = nullptr;
    QLabel* lblpantallaprincipal = nullptr;
    QLabel* Label1 = nullptr;

    void Toolbar1_ButtonClick(const QString& clave);
    void MnuSalir_Click();
    void MnuPermisos_Click();
    void MnuAcercaDe_Click();
    void MnuDieta_Click();
    void MnuManual_Click();
    void MnuActualizacion_Click();

    // The frame that is never shown: the separate module catalogue's editor and two loaders
    // of the menu items into it.
    QFrame* Frame1 = nullptr;
    QPushButton* cmdModulos = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command24 = nullptr;
    void cmdModulos_Click();
    void Command1_Click();
    void Command24_Click();

    // Opens a document of the program folder with its viewer; tests replace it.
    static void EstableceVisorDocumentos(std::function<void(const QString& ruta)> visor);

  protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void ArmaMenues();
    void ArmaBarra();
    void ArmaFondo();
    void ArmaMarcoOculto();
    // One UsuariosModulos row per menu item, captions upper-cased or as they are.
    void CargaNombresMenu(bool mayusculas);
    void UbicaFondo();
    void Form_Load();
    void Form_Activate();
    void AbreDocumento(const QString& archivo);
    QMenu* Menu(const QString& nombre, const QString& texto, QMenu* padre = nullptr);
    QAction* Opcion(QMenu* menu, const QString& nombre, const QString& texto,
                    const QString& pantalla = QString());
    QAction* Linea(QMenu* menu, const QString& nombre);

    QHash<QString, QAction*> items_;
    QList<QAction*> orden_;
    QHash<QString, QAction*> botones_;
    QWidget* fondo_ = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* ucImage1 = nullptr;
    QLabel* panel_ = nullptr;
};
