-- Daily distribution, replacements and recommendations: the patient's headers.

-- IdTablaCalorias 0 means a direct table: any food, no amount limit.
CREATE TABLE nTablaDiaria (
  IdRegistro {ENTERO} NOT NULL,
  Observaciones {MEMO},
  Fecha {FECHA},
  IdPadron {LARGO},
  IdTablaCalorias {ENTERO},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nDist',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nTablaDiaria_IdPadron ON nTablaDiaria (IdPadron);

-- The amounts a distribution places in the intakes of the day. No key of their own: a save
-- replaces a distribution's set, numbered 1 to n (Linea) in the screen's order. IdDiaria is
-- the intake (nTablaDiariaDes.IdRegistro); amounts are numbers in the food's unit.
CREATE TABLE nTablaDiariaDetalles (
  IdRegistro {ENTERO} NOT NULL,
  IdAlimento {ENTERO},
  IdDiaria {ENTERO},
  Cantidad {REAL},
  Equivalencia {TEXTO(255)},
  Linea {ENTERO}
);

CREATE INDEX nTablaDiariaDetalles_IdRegistro ON nTablaDiariaDetalles (IdRegistro);

-- A replacement list shares its number with the composition table it was made from.
CREATE TABLE nReemplazos (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  Observaciones {MEMO},
  IdUsuario {ENTERO},
  PRIMARY KEY (IdRegistro)
);

-- The recommendations ticked for a patient; the set is replaced as a whole at each save.
CREATE TABLE nRecomendacionesDetalles (
  IdRegistro {ENTERO},
  IdPadron {LARGO},
  IdUsuario {ENTERO}
);

CREATE INDEX nRecomendacionesDetalles_IdPadron ON nRecomendacionesDetalles (IdPadron);
