/*
 * Routes each finished report to a preview window, the default printer or one joint PDF. The
 * current run sits in a static pointer whose state nested Corrida objects share; Entrega works on
 * that state, or opens a run for a single report when none is active. PDF output is only gathered
 * at first and reaches the disk in Termina, so the outermost object must end before the file
 * exists.
 */
#include "core/reports/corrida.h"
#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/reports/dibujo.h"
#include "core/reports/informes.h"
#include "core/reports/vistaprevia.h"
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace ModCrystal {

struct Corrida::Estado {
    QString nombre;
    // The last preview the run opened, and where.
    QPointer<QWidget> vista;
    std::optional<QPoint> esquina;
    // Print mode without a printer: the file and what goes into it.
    QString archivo;
    bool cancelada = false;
    bool terminada = false;
    QList<Informes::Documento> documentos;
    QString titulo; // the first one's caption
};

std::shared_ptr<Corrida::Estado> Corrida::actual_;

namespace {

QList<QPointer<VistaPrevia>> vistas;
bool sinImpresora = false;

} // namespace

Corrida::Corrida(const QString& nombre) {
    // A finished run still held here is not joined: a new one takes its place.
    if (actual_ && !actual_->terminada) {
        estado_ = actual_;
        propia_ = false;
        return;
    }
    estado_ = std::make_shared<Estado>();
    estado_->nombre = nombre;
    actual_ = estado_;
}

Corrida::~Corrida() {
    if (!propia_) return;
    try {
        Termina();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
    // Once Termina has run, a newer run may already hold this pointer, so only our own state is
    // cleared.
    if (actual_ == estado_) actual_.reset();
}

void Corrida::Termina() {
    if (!propia_ || estado_->terminada) return;
    // Set before writing, so that after a failed write the destructor does not try again.
    estado_->terminada = true;
    if (estado_->documentos.isEmpty()) return;
    QList<const Informes::Documento*> documentos;
    for (const Informes::Documento& d : estado_->documentos)
        documentos.append(&d);
    const QString titulo = estado_->nombre.trimmed().isEmpty() ? estado_->titulo : estado_->nombre.trimmed();
    Informes::GuardaPdf(documentos, estado_->archivo, titulo);
}

bool Corrida::Cancelada() const {
    return estado_->cancelada;
}

void Corrida::Entrega(Informes::Documento documento, const QString& titulo, bool imprime) {
    std::optional<Corrida> propia;
    if (!actual_ || actual_->terminada) propia.emplace(titulo);
    Estado& e = *actual_;
    if (imprime) {
        if (e.cancelada) return;
        if (HayImpresora()) {
            QPrinter impresora(ImpresoraPredeterminada(), QPrinter::HighResolution);
            Informes::PreparaImpresora(impresora, documento, titulo);
            Informes::ImprimeDocumento(documento, impresora);
            return;
        }
        if (e.archivo.isEmpty()) {
            e.archivo = EligeArchivoPdf(e.nombre.trimmed().isEmpty() ? titulo : e.nombre);
            if (e.archivo.isEmpty()) {
                // Later reports in print mode return early on this flag, while previews still
                // open.
                e.cancelada = true;
                return;
            }
            e.titulo = titulo;
        }
        e.documentos.append(std::move(documento));
        // Ending the one-report run here lets a write failure reach the caller; the destructor
        // would catch it and only show it.
        if (propia) propia->Termina();
        return;
    }
    auto* v = new VistaPrevia(std::move(documento), titulo);
    vistas.append(v);
    Ventanas::Registra(v);
    // From where the last one stands now: it may have been moved to keep it on the screen.
    QPoint esquina;
    // The first preview of a run passes a null point. When the last window is gone, its stored
    // corner serves instead.
    if (e.esquina)
        esquina = (e.vista ? e.vista->pos() : *e.esquina) +
                  QPoint(VistaPrevia::PasoCascada, VistaPrevia::PasoCascada);
    v->MuestraAlFrente(esquina);
    e.vista = v;
    e.esquina = v->pos();
}

QList<QWidget*> VistasPrevias() {
    QList<QWidget*> r;
    for (const auto& v : vistas)
        if (v) r.append(v.data());
    return r;
}

bool HayImpresora() {
    return !sinImpresora && !QPrinterInfo::defaultPrinter().isNull();
}

void EstableceSinImpresoraPruebas(bool sin) {
    sinImpresora = sin;
}

} // namespace ModCrystal
