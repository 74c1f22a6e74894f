/*
 * Gives the patient register's tests three shortcuts: choosing a combo box text, inserting a
 * patient row with SQL, and reading one number back. The rows go in without passing through a
 * screen, so a test can set up its data before opening one.
 */
#pragma once
// Helpers of the patient register's tests.
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/prueba.h"

#include <QComboBox>
#include <QTest>
#include <QVariant>
#include <QWidget>

namespace RegistroPrueba {

using AbmPrueba::Caja;
using AbmPrueba::Escribe;
using Prueba::CuentaDesdeOtraConexion;
using Prueba::FallaDisposicion;
using Prueba::OrdenTab;

// An editable combo takes the text as it is. A fixed one selects the matching item, and a text it
// does not hold leaves nothing selected, since findText gives -1.
inline void Lista(QWidget* f, const char* nombre, const QString& texto) {
    auto* c = f->findChild<QComboBox*>(QString::fromLatin1(nombre));
    QVERIFY2(c, nombre);
    if (c->isEditable()) {
        c->setEditText(texto);
    } else {
        c->setCurrentIndex(c->findText(texto));
    }
}

inline void Paciente(qlonglong id, const QString& apellido, int localidad = 0, int obra = 0,
                     const QVariant& nacimiento = QVariant(), const QString& foto = QStringLiteral(" ")) {
    ModZelt::Ejecuta(
        QStringLiteral("INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, Fecha_Nacimiento, Sexo, "
                       "Telefono, IdLocalidad, IdObra, IdCategoria, ImagenRuta) VALUES "
                       "(?, 'DNI', ?, '', ?, 'VARON', '4455-6677', ?, ?, 1, ?)"),
        {id, apellido, nacimiento, localidad, obra, foto});
}

// A result that cannot be read as a number, a null included, comes back as 0.
inline qlonglong Cuenta(const QString& sql, const QVariantList& valores = {}) {
    return ModZelt::ValorUnico(sql, valores).toLongLong();
}

} // namespace RegistroPrueba
