-- Appointments: the bookings (dated per-patient records). Hora and Horario are "hh:nn"
-- texts compared as text. At most one booking per day, professional and time is kept by
-- the booking's own check, not by a constraint.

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

CREATE INDEX nTurnos_Fecha ON nTurnos (Fecha, IdProfesional);
CREATE INDEX nTurnos_IdPadron ON nTurnos (IdPadron);
