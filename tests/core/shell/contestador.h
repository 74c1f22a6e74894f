#pragma once
// Answers every modal window the remote mode opens while it lives: notes which opened and
// what they showed (the message text, the versions listed), then closes them as the user
// would.
#include "core/shell/frmacercaversiones.h"
#include "core/shell/frmmensaje.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

struct Contestador {
    QStringList vistas;
    QString mensaje;
    QStringList versiones;
    QTimer timer;
    Contestador() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            vistas << w->objectName();
            if (auto* f = qobject_cast<frmMensaje*>(w)) {
                mensaje = f->Text1->toPlainText();
                f->cmdImprimir->click();
            } else if (auto* v = qobject_cast<frmAcercaVersiones*>(w)) {
                QTreeWidgetItem* raiz = v->tvTreeView->topLevelItem(0);
                for (int i = 0; raiz && i < raiz->childCount(); ++i)
                    versiones << raiz->child(i)->text(0);
                v->close();
            } else {
                w->close();
            }
        });
        timer.start();
    }
};
