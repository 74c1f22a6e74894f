-- Plate charts: the patient's plate records and the picture gallery.

CREATE TABLE nPlatos (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  Observaciones {MEMO},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nPlat',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nPlatos_IdPadron ON nPlatos (IdPadron);

-- Imagen holds the whole bytes of a bitmap file.
CREATE TABLE nPlatosImagenes (
  IdRegistro {ENTERO} NOT NULL,
  Imagen {BLOB},
  PRIMARY KEY (IdRegistro)
);
