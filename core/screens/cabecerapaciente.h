#pragma once
#include <QString>
#include <QVector>

class QLabel;
class QLineEdit;
class QWidget;

// The reduced patient header of the per-patient screens: nine read-only boxes
// txtConsulta_0 ... _8 (Peso, Talla, CMu, Apellido, TipoDoc, IdPadron, IdPadron, Sexo and the
// age in whole years) with their captions lblConsulta_0 ... _8. Only "Paciente:" (3),
// "Nº Doc:" (5), "Sexo:" (7) and "Edad:" (8) are shown; the screen places them.
namespace ModZelt {

struct CabeceraPaciente {
    QVector<QLabel*> etiquetas;
    QVector<QLineEdit*> cajas;
    // Whether box i is one of the four shown.
    static bool Visible(int i);
    // Empties every box.
    void Limpia() const;
    // SeleccionaDatos: the patient of that number. A blank or non-numeric number gives
    // "Ingrese Código" and leaves the boxes as they are; a number not in Padron gives
    // "Código no se encuentra" and empties them (both warnings, title TituloMensajes).
    // Whether the patient was read.
    bool Lee(const QString& codigo) const;
    // Places the four shown in two rows of a frame that wide (pixels): the surname on the
    // first; the document, the sex and the age on the second. The frame needs 84 pixels.
    void EnDosFilas(int anchoMarco) const;
};

// The captions and boxes, made in the frame; those not shown are hidden.
CabeceraPaciente CreaCabeceraPaciente(QWidget* marco);

} // namespace ModZelt
