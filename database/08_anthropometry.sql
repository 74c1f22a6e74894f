-- Anthropometry: the patient's evaluations.

CREATE TABLE nAntropometria (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  PesoIdeal {REAL},
  PICorregido {REAL},
  Observaciones {MEMO},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nAntr',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nAntropometria_IdPadron ON nAntropometria (IdPadron);
