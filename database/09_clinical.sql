-- Clinical history and eating habits: the patient's habits record, consultations,
-- background header and texts, and laboratory sheets. Observaciones exists in every
-- dated table because the patient's history reads it, even where no screen writes it.

-- One row per patient, created by the register's launcher.
CREATE TABLE nHabitos (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  Observaciones {MEMO},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nAlim',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nHabitos_IdPadron ON nHabitos (IdPadron);

-- The consultation screen writes Tabla itself ('nHist'), so it has no default.
CREATE TABLE nHistoria (
  IdRegistro {ENTERO} NOT NULL,
  IdProfesional {ENTERO},
  IdUsuario {ENTERO},
  Fecha {FECHA},
  Descripcion {MEMO},
  IdPadron {LARGO},
  Tabla {TEXTO(5)},
  Observaciones {MEMO},
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nHistoria_IdPadron ON nHistoria (IdPadron);

-- One background header per patient.
CREATE TABLE nHistoriaAntecedentes (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nAnte',
  Observaciones {MEMO},
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nHistoriaAntecedentes_IdPadron ON nHistoriaAntecedentes (IdPadron);

-- A patient's free text per background group; rewritten as a whole at each save.
CREATE TABLE nHistoriaAnteDescri (
  IdPadron {LARGO},
  IdPatologia {ENTERO},
  Descripcion {MEMO},
  IdSubMenu {ENTERO}
);

CREATE INDEX nHistoriaAnteDescri_IdPadron ON nHistoriaAnteDescri (IdPadron);

-- The laboratory sheet writes Tabla itself ('nLabo'), so it has no default.
CREATE TABLE nHistoriaLaboratorio (
  IdRegistro {ENTERO} NOT NULL,
  IdProfesional {ENTERO},
  IdUsuario {ENTERO},
  Fecha {FECHA},
  Descripcion {MEMO},
  IdPadron {LARGO},
  Tabla {TEXTO(5)},
  ValoresAnormales {MEMO},
  Observaciones {MEMO},
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nHistoriaLaboratorio_IdPadron ON nHistoriaLaboratorio (IdPadron);
