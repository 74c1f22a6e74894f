/*
 * Builds, fills and lays out a patient header of nine caption and box pairs inside a frame. The
 * index ties everything together: captions, column names, boxes and visibility all use the same
 * position, so a change of order has to be made in each. Creation comes first, because reading,
 * clearing and placing use the stored widgets.
 */
#include "core/screens/cabecerapaciente.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"

#include <QLabel>
#include <QLineEdit>

namespace ModZelt {

namespace {

const char* const kEtiquetas[] = {
    "Peso:", "Talla:", "Circ. Muñeca:", "Paciente:", "Tipo Doc:", "Nº Doc:", "", "Sexo:", "Edad:"};
// One entry fewer than the captions: box 8 holds the age, which is computed and not read from a
// column. IdPadron fills both box 5 and the hidden box 6.
const char* const kColumnas[] = {"Peso",    "Talla",    "CMu",      "Apellido",
                                 "TipoDoc", "IdPadron", "IdPadron", "Sexo"};

} // namespace

bool CabeceraPaciente::Visible(int i) {
    return i == 3 || i == 5 || i == 7 || i == 8;
}

void CabeceraPaciente::Limpia() const {
    for (QLineEdit* t : cajas)
        t->clear();
}

bool CabeceraPaciente::Lee(const QString& codigo) const {
    bool numero = false;
    // A blank text fails the conversion too, so it ends in the same warning as letters do.
    const qlonglong id = codigo.trimmed().toLongLong(&numero);
    if (!numero) {
        Mensaje(QStringLiteral("Ingrese Código"), Msg::vbExclamation, TituloMensajes);
        return false;
    }
    const RsPtr rs =
        AbreRecordset(QStringLiteral("SELECT IdPadron, TipoDoc, Apellido, Sexo, Talla, Peso, CMu, "
                                     "Fecha_Nacimiento FROM Padron WHERE IdPadron = ?"),
                      {id});
    if (rs->RecordCount() == 0) {
        Mensaje(QStringLiteral("Código no se encuentra"), Msg::vbExclamation, TituloMensajes);
        Limpia();
        return false;
    }
    rs->MoveFirst();
    for (int i = 0; i < 8; ++i)
        cajas[i]->setText(rs->Texto(QString::fromLatin1(kColumnas[i])));
    cajas[8]->setText(QString::number(CalculaEdad(rs->Valor(QStringLiteral("Fecha_Nacimiento")))));
    return true;
}

// Sizes are written in pixels and turned into twips for Ubica; its result comes back through Px
// for the last width. There, 50 is the gap of 10 plus the caption's 40.
void CabeceraPaciente::EnDosFilas(int anchoMarco) const {
    const int m = 8;
    auto t = [](int px) { return static_cast<int>(Twips(px)); };
    const int anchoFila = anchoMarco - 2 * m;
    Ubica(etiquetas[3], cajas[3], t(m), t(22), t(60), t(anchoFila - 60));
    int x = Ubica(etiquetas[5], cajas[5], t(m), t(52), t(54), t(92));
    x = Ubica(etiquetas[7], cajas[7], x + t(10), t(52), t(38), t(78));
    Ubica(etiquetas[8], cajas[8], x + t(10), t(52), t(40), t(anchoFila - Px(x) - 50));
}

// The frame owns the widgets. Copies of the returned struct share them and must not be used once
// the frame is gone.
CabeceraPaciente CreaCabeceraPaciente(QWidget* marco) {
    CabeceraPaciente c;
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(QString::fromUtf8(kEtiquetas[i]), marco);
        l->setObjectName(QStringLiteral("lblConsulta_%1").arg(i));
        auto* t = new QLineEdit(marco);
        t->setObjectName(QStringLiteral("txtConsulta_%1").arg(i));
        t->setReadOnly(true);
        if (!CabeceraPaciente::Visible(i)) {
            l->hide();
            t->hide();
        }
        c.etiquetas.append(l);
        c.cajas.append(t);
    }
    return c;
}

} // namespace ModZelt
