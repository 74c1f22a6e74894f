/*
 * Shows one reminder's full text in a read-only modal dialog centred on the primary screen. The
 * constructor itself calls Form_Load(), so ModZelt::TextoRecordatorio must be filled before the
 * dialog is created.
 */
#include "appointments/frmturnosrecordatoriover.h"

#include "core/base/modzelt.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using ModZelt::Px;

frmTurnosRecordatorioVer::frmTurnosRecordatorioVer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTurnosRecordatorioVer"));
    setWindowTitle(QStringLiteral(" Recordatorio."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(Px(6000), Px(3600));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(9);
    Text1->setFont(arial);
    Text1->setGeometry(Px(120), Px(120), Px(5760), Px(2760));
    cmdAceptar = ModZelt::Boton(this, QStringLiteral("cmdAceptar"), QStringLiteral("&Aceptar"));
    cmdAceptar->setGeometry(Px(4665), Px(3030), Px(1215), Px(375));
    cmdAceptar->setDefault(true);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmTurnosRecordatorioVer::cmdAceptar_Click);

    // Without a primary screen the dialog keeps its default position. Half the width and height
    // are subtracted because move() places the top left corner.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    Form_Load();
}

// setPlainText() shows any markup in the reminder as typed. Text1 must already exist, hence the
// call at the constructor's end.
void frmTurnosRecordatorioVer::Form_Load() {
    Text1->setPlainText(ModZelt::TextoRecordatorio);
}

void frmTurnosRecordatorioVer::cmdAceptar_Click() {
    accept();
}
