-- Appointments: the bookings (dated per-patient records), the professionals' weekly
-- schedule blocks, absences, holidays and day reminders. Times of day are "hh:nn" texts
-- compared as text. No foreign keys: deleting a patient, a professional or a block
-- leaves the bookings in place.

-- One booking per day, professional and time: the unique index refuses a second booking
-- of a slot even when two workstations save it at the same moment.
CREATE TABLE nTurnos (
  IdRegistro {ENTERO} NOT NULL,
  Hora {TEXTO(5)},
  Horario {TEXTO(5)},
  NroTurno {ENTERO},
  Fecha {FECHA},
  IdProfesional {ENTERO},
  IdPadron {LARGO},
  Asistio {TEXTO(2)},
  IdUsuario {ENTERO},
  TipoTurno {TEXTO(20)},
  ObraSocial {TEXTO(255)},
  NroDia {ENTERO},
  Observaciones {MEMO},
  Observaciones1 {MEMO},
  Tabla {TEXTO(5)} DEFAULT 'nTurn',
  IdEspecialidad {ENTERO},
  PRIMARY KEY (IdRegistro)
);

CREATE UNIQUE INDEX nTurnos_Turno ON nTurnos (Fecha, IdProfesional, Hora);
CREATE INDEX nTurnos_IdPadron ON nTurnos (IdPadron);

-- One weekly block of a professional on one weekday. Numero is the weekday (1 = Sunday
-- to 7 = Saturday), as nTurnos.NroDia; Dia its Spanish name. CantidadTurnos and Turno are
-- written by no screen but read by the free-slot search.
CREATE TABLE nHorarios (
  IdHorario {ENTERO} NOT NULL,
  IdProfesional {ENTERO},
  IdEspecialidad {ENTERO},
  Dia {TEXTO(20)},
  Consultorio {TEXTO(50)},
  HoraInicio {TEXTO(5)},
  HoraFin {TEXTO(5)},
  Duracion {ENTERO},
  Sobreturnos {ENTERO} DEFAULT 0,
  Periodicidad {TEXTO(20)},
  Numero {ENTERO},
  Observaciones {MEMO},
  CantidadTurnos {ENTERO},
  Turno {ENTERO},
  PRIMARY KEY (IdHorario)
);

CREATE INDEX nHorarios_Profesional ON nHorarios (IdProfesional, Numero);

-- A professional's absence period; both ends are days of the absence.
CREATE TABLE Vacaciones (
  IdRegistro {ENTERO} NOT NULL,
  IdProfesional {ENTERO},
  Motivo {TEXTO(50)},
  Desde {FECHA},
  Hasta {FECHA},
  Observaciones {MEMO},
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX Vacaciones_Profesional ON Vacaciones (IdProfesional, Desde);

-- Days without appointments for every professional; a day may be named twice.
CREATE TABLE Feriados (
  IdRegistro {ENTERO} NOT NULL,
  Dia {FECHA},
  Descripcion {TEXTO(255)},
  Observaciones {MEMO},
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX Feriados_Dia ON Feriados (Dia);

-- Reminders of a day. Row 0 is reserved: it has no day, so no day lists it.
CREATE TABLE nRecordatorio (
  Id {ENTERO} NOT NULL,
  Descripcion {MEMO},
  Fecha {FECHA},
  PRIMARY KEY (Id)
);

CREATE INDEX nRecordatorio_Fecha ON nRecordatorio (Fecha);

INSERT INTO nRecordatorio (Id, Descripcion, Fecha) VALUES (0, '', NULL);
