/*
 * Sets up a QFileDialog to use Qt's own window, with a proxy model that rewrites size and date
 * texts in the program's default locale and with columns that fit their contents.
 */
#include "core/platform/dialogoarchivos.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

namespace ModZelt {

namespace {

// The file list's columns as the file system model numbers them.
constexpr int kTamano = 1;
constexpr int kFecha = 3;

class ModeloRegional : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& i, int rol) const override {
        auto* archivos = qobject_cast<QFileSystemModel*>(sourceModel());
        // Other roles and columns, and any source that is not a file system model, keep their
        // usual data.
        if (rol != Qt::DisplayRole || !archivos || (i.column() != kTamano && i.column() != kFecha))
            return QIdentityProxyModel::data(i, rol);
        const QModelIndex fuente = mapToSource(i);
        if (i.column() == kFecha)
            return QLocale().toString(archivos->lastModified(fuente), QLocale::ShortFormat);
        return archivos->isDir(fuente) ? QString() : QLocale().formattedDataSize(archivos->size(fuente));
    }
};

} // namespace

void PreparaDialogoArchivos(QFileDialog* dialogo) {
    // This goes first: the proxy and the tree view below belong to Qt's own window, not to a
    // native one.
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setProxyModel(new ModeloRegional(dialogo));
    if (auto* lista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView")))
        for (int c = kTamano; c <= kFecha; ++c)
            lista->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

} // namespace ModZelt
