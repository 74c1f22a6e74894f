#pragma once
// What the tests of the line household-measure editors share: the household-measure picker
// "frmAliyEqui" as a test scripts it, and the activations the editors tell apart (another
// window of the program, another application, the editor opened again by name).
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class FormularioEquivalencias;

namespace Prueba {

// The picker as a test scripts it, one way or the other: a stand-in screen, or answers
// given to the program's own picker.
class SelectorEquivalencias {
  public:
    // From now on a stand-in opens under the picker's name: it notes the food it was asked
    // for (CodigoAlimento) and the result it found (EquivalenciaElegida), hands back
    // 'respuesta' (nothing when empty) and closes at once.
    void Sustituye();
    // The program's own picker, the next time it appears: the quantity typed (none when
    // null) and Enter, then "&Aceptar" or "&Salir". 'visto' gets the food code it showed,
    // "<sin selector>" until it appears.
    void Contesta(const QString& cantidad, bool acepta = true);
    // Forgets what the stand-in saw and its answer.
    void Limpia();

    QStringList pedidos;
    QStringList elegidasAlAbrir;
    QString respuesta;
    QString visto;
};

// Makes the window the active one; false when it does not become so.
bool Activa(QWidget* w);
// Shows a window the test built (deleted when it closes) and makes it the active one; false
// when it does not become so.
bool MuestraActiva(QWidget* w);
// Another application takes the activation from the window and gives it back; false when
// either step does not happen.
bool OtraAplicacionYVuelve(QWidget* w);

// Another window of the program (shown when first needed), to take the activation from an
// editor and give it back.
class OtraVentana {
  public:
    explicit OtraVentana(const QString& nombre = QStringLiteral("otraVentana"));
    ~OtraVentana();
    OtraVentana(const OtraVentana&) = delete;
    OtraVentana& operator=(const OtraVentana&) = delete;

    // It becomes the active window; false when it does not.
    bool Activa();
    // It takes the activation and gives it back to 'editor'.
    bool VaYVuelve(QWidget* editor);
    // The editor opened again by name from this window with another record handed over:
    // the same window comes back, active, for that record, whose household texts are
    // 'textos'; a "0" handed over at the next activation (a lookup cancelled meanwhile)
    // keeps that record.
    void CompruebaReapertura(FormularioEquivalencias* editor, const QString& registro,
                             const QStringList& textos);

  private:
    QString nombre_;
    QPointer<QWidget> ventana_;
};

} // namespace Prueba
