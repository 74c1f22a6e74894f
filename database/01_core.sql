-- Core: the practice data edited in the settings dialog.
-- The table holds exactly one row (IdRegistro 1): the login reads the first row and the
-- dialog updates row 1, so no second row may ever be added.

CREATE TABLE DatosEmpresa (
  IdRegistro {ENTERO} NOT NULL,
  Apellido {TEXTO(255)},
  NOMBRE {TEXTO(255)},
  cuit {TEXTO(50)},
  EMAIL {TEXTO(255)},
  DIRECCION {TEXTO(255)},
  CODPOSTAL {TEXTO(50)},
  LOCALIDAD {TEXTO(255)},
  PROVINCIA {TEXTO(255)},
  TELEFONO {TEXTO(100)},
  CELULAR {TEXTO(100)},
  FAX {TEXTO(100)},
  IVA {TEXTO(100)},
  OBSERVACIONES {MEMO},
  PantallaPrincipal {MEMO},
  TituloInforme {MEMO},
  AgrandaFuente {TEXTO(5)} DEFAULT 'FALSE',
  VerDif {TEXTO(5)} DEFAULT 'FALSE',
  PRIMARY KEY (IdRegistro)
);

INSERT INTO DatosEmpresa (IdRegistro, Apellido, NOMBRE, cuit, EMAIL, DIRECCION, CODPOSTAL, LOCALIDAD, PROVINCIA, TELEFONO, CELULAR, FAX, IVA, OBSERVACIONES, PantallaPrincipal, TituloInforme, AgrandaFuente, VerDif) VALUES (1, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', 'FALSE', 'FALSE');
