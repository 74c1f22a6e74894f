#pragma once
#include <QDialog>
#include <QIcon>
#include <QMap>
#include <memory>

class ConexionCentral;
class QTreeWidget;
class QTreeWidgetItem;

// The version history of the central service, newest version first.
class frmAcercaVersiones : public QDialog {
    Q_OBJECT
  public:
    explicit frmAcercaVersiones(QWidget* parent = nullptr);
    ~frmAcercaVersiones() override;

    // Opens the window's own connection and builds the tree; on an error shows it and
    // returns false (the window is then not to be shown).
    bool Form_Load();

    // The picture key of a node ("Salir", "Agregar", "Reparar", "Fecha1"...; empty: none).
    static QString ClaveImagen(const QTreeWidgetItem* nodo);

    QTreeWidget* tvTreeView = nullptr;
    QMap<QString, QIcon> ImageList2;

    // Unloading closes the window's connection.
    void done(int r) override;

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void ConstruyeArbol();
    void Form_Resize();
    void Form_Unload();
    QTreeWidgetItem* AgregaNodo(QTreeWidgetItem* padre, const QString& texto, const QString& imagen);

    // The window's own connection to the central service, held while it is open.
    std::unique_ptr<ConexionCentral> conexion_;
};
