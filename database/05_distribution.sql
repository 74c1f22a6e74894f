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
