#pragma once
#include <QLabel>
#include <QList>
#include <QPointer>

class GrupoEnlaces;

// A caption that acts as a link. The pointer moving onto it lights it (bold, blue &HFF0000,
// underlined) and gives its window the hand cursor (Cursores::CursorMano); it stays lit,
// even while the pointer passes over other controls, until the pointer crosses one of its
// group's surfaces (the window's background, a data frame), which puts every link of the
// group and the pointer back. A disabled link does not light. Click() follows a left click.
class EtiquetaEnlace : public QLabel {
    Q_OBJECT
  public:
    explicit EtiquetaEnlace(const QString& texto, QWidget* parent = nullptr);

    bool Encendida() const { return encendida_; }
    // Lit or plain; lighting also sets the window's hand cursor.
    void Enciende();
    void Apaga();

  signals:
    void Click();

  protected:
    void enterEvent(QEnterEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void Muestra(bool encendida);
    bool encendida_ = false;
    bool pulsada_ = false;
};

// The links of one window and the surfaces whose bare background (the pointer over the
// surface itself, not over a control on it) puts them all back, with the window's cursor.
// The window is always a surface.
class GrupoEnlaces : public QObject {
    Q_OBJECT
  public:
    explicit GrupoEnlaces(QWidget* ventana);

    void Agrega(EtiquetaEnlace* enlace);
    void AgregaSuperficie(QWidget* superficie);
    void ApagaTodos();
    const QList<QPointer<EtiquetaEnlace>>& Enlaces() const { return enlaces_; }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QWidget* ventana_;
    QList<QPointer<EtiquetaEnlace>> enlaces_;
};
