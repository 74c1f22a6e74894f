/*
 * Shared tools for tests that work on patients: they seed Padron, set list boxes, inspect a
 * dialog's layout and Tab order, and read results back from the database. The two inspection
 * functions return what they find and leave the comparison to the caller. Mensajes takes the place
 * of the message box handler for as long as it lives, so code that would stop for an answer runs
 * on and its boxes can be examined later.
 */
#pragma once
// Helpers of the patient register's tests.
#include "tests/common/abm_prueba.h"
#include "core/database/conexion.h"
#include "core/base/modzelt.h"
#include "core/base/mensajes.h"
#include "tests/common/prueba.h"

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>

namespace RegistroPrueba {

using AbmPrueba::Caja;
using AbmPrueba::Escribe;

inline void Lista(QWidget* f, const char* nombre, const QString& texto) {
    auto* c = f->findChild<QComboBox*>(QString::fromLatin1(nombre));
    // On failure the macro returns from this function, so the null pointer is not used below.
    QVERIFY2(c, nombre);
    if (c->isEditable()) {
        c->setEditText(texto);
    } else {
        // A text that is not in the list gives -1 and clears the selection.
        c->setCurrentIndex(c->findText(texto));
    }
}

inline void Paciente(qlonglong id, const QString& apellido, int localidad = 0, int obra = 0,
                     const QVariant& nacimiento = QVariant(), const QString& foto = QStringLiteral(" ")) {
    // The default birth date is an invalid QVariant, which is bound as NULL. Locality and insurer
    // default to 0. The insurer matters to readers: Padron::LeePaciente returns nothing when its
    // row is missing.
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, Sexo, "
                       "Telefono, IdLocalidad, IdObra, IdCategoria, ImagenRuta) VALUES "
                       "(?, 'DNI', ?, '', ?, 'VARON', '4455-6677', ?, ?, 1, ?)"),
        {id, apellido, nacimiento, localidad, obra, foto});
}

// The visible elements directly inside 'marco' lie within it and do not overlap, and each
// caption is shown whole. Empty when all is well, else what is wrong.
inline QString FallaDisposicion(QWidget* marco) {
    QList<QWidget*> visibles;
    // isVisibleTo answers for the state inside 'marco', even if 'marco' itself is hidden. Child
    // dialogs and popups are windows of their own, with positions that are not relative to it, so
    // they are left out.
    for (QWidget* w : marco->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(marco) && !w->isWindow()) visibles << w;
    for (QWidget* w : visibles) {
        // A label that shows a picture has no caption to cut and is skipped.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty() && l->pixmap().isNull())
            if (l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width())
                return QStringLiteral("cortado: ") + l->text();
        // The mnemonic mark takes no room and is removed before measuring. 8 pixels are kept for
        // the border: a caption 70 wide needs a button of at least 78.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            if (b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) + 8 >
                b->width())
                return QStringLiteral("cortado: ") + b->text();
        if (!marco->rect().contains(w->geometry()))
            return QStringLiteral("fuera: %1 (%2,%3 %4x%5 en %6x%7)")
                .arg(w->objectName())
                .arg(w->x())
                .arg(w->y())
                .arg(w->width())
                .arg(w->height())
                .arg(marco->width())
                .arg(marco->height());
        // Widgets that merely touch pass: one at x 0 with width 50 and one at x 50 have an empty
        // intersection.
        for (QWidget* o : visibles)
            if (o != w && !(o->geometry() & w->geometry()).isEmpty())
                return QStringLiteral("encima: ") + w->objectName() + QStringLiteral(" / ") + o->objectName();
    }
    return {};
}

// The names of the elements that Tab visits from 'desde', in order (a list or a date picker
// once, by its own name), up to 'cuantos'.
inline QStringList OrdenTab(QWidget* desde, int cuantos) {
    QStringList r;
    QWidget* ventana = desde->window();
    ventana->activateWindow();
    // Keyboard focus needs an active window. The marker returned here is not an object name, so
    // the caller's comparison fails and shows the reason.
    if (!QTest::qWaitForWindowActive(ventana)) return {QStringLiteral("<ventana inactiva>")};
    desde->setFocus(Qt::OtherFocusReason);
    // One stop can take several Tabs, as a date does for its sections, so there are more steps
    // than names: 11 names allow 44. The limit ends the loop if focus gets stuck, and the list
    // then comes out short.
    for (int i = 0; r.size() < cuantos && i < 4 * cuantos; ++i) {
        QWidget* w = QApplication::focusWidget();
        if (!w) return r << QStringLiteral("<sin foco>");
        // Focus can sit on an inner editor, which has no name or one that Qt gave it; its parent
        // is the element the dialog knows.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            w = w->parentWidget();
        if (r.isEmpty() || r.last() != w->objectName()) r << w->objectName(); // a date's sections
        // The key goes to the widget that really has the focus, not to the parent whose name was
        // noted.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return r;
}

inline qlonglong Cuenta(const QString& sql, const QVariantList& valores = {}) {
    // NULL or a text that is not a number becomes 0, the same as a real zero.
    return ModZelt::ValorUnico(sql, valores).toLongLong();
}

// What another workstation sees: a second connection, so only committed rows count.
inline qlonglong CuentaDesdeOtraConexion(const Prueba::Entorno& e, const QString& sql) {
    const QString nombre = QStringLiteral("otra-estacion");
    // Returned when the connection or the query fails, so an error cannot be mistaken for a count
    // of 0.
    qlonglong n = -1;
    {
        // The handle and the query live in this inner block because removeDatabase needs them
        // destroyed first; otherwise Qt warns that the connection is still in use.
        QSqlDatabase db;
        if (Prueba::EnMariaDB()) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre);
            db.setHostName(QStringLiteral("127.0.0.1"));
            // The variable reads as 0 when it is unset or not a number, and the default port is
            // taken then.
            db.setPort(qEnvironmentVariableIntValue("TAVELO_PRUEBA_PUERTO") ?: 33306);
            db.setUserName(QStringLiteral("root"));
            db.setDatabaseName(e.BaseMariaDB());
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
            db.setDatabaseName(QDir(e.Carpeta()).filePath(QStringLiteral("Tavelo.db")));
            // Waits up to 2000 ms for a lock held by the connection under test before giving up.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        }
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                n = q.value(0).toLongLong();
            else
                qWarning("otra conexión: %s", qPrintable(q.lastError().text()));
        } else {
            qWarning("otra conexión: %s", qPrintable(db.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return n;
}

// Records the message boxes and scripts their answers, like Prueba::GrabadorMensajes, and
// runs a check at the moment a box appears.
class Mensajes {
  public:
    Mensajes() {
        // The handler keeps a pointer to this object, so the object must stay where it is until
        // the destructor removes the handler.
        EstableceManejadorMensajes([this](const QString& texto, int estilo, const QString& titulo) {
            vistos.append({texto, estilo, titulo});
            // The box is already in vistos at this point, so the callback can call Ultimo. It can
            // also queue an answer, which the next line uses for this same box.
            if (alVer) alVer(texto);
            if (!respuestas.isEmpty()) return respuestas.takeFirst();
            // The low three bits of the style select the buttons. Style 64 leaves 0 there and gets
            // OK; a yes/no question gets Yes.
            return (estilo & 0x7) == Msg::vbYesNo ? Msg::vbYes : Msg::vbOK;
        });
    }
    ~Mensajes() { EstableceManejadorMensajes(nullptr); }
    QStringList Textos() const {
        QStringList r;
        for (const auto& m : vistos)
            r << m.texto;
        return r;
    }
    // With no box seen this gives a blank record, because last() must not be called on an empty
    // list.
    Prueba::MensajeVisto Ultimo() const { return vistos.isEmpty() ? Prueba::MensajeVisto{} : vistos.last(); }
    QList<Prueba::MensajeVisto> vistos;
    // Used up from the front, one per box; once empty, the default answers apply.
    QList<int> respuestas;
    std::function<void(const QString&)> alVer;
};

} // namespace RegistroPrueba
