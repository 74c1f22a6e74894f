-- Central account service, database nIngresos: the access log. One row per answered login
-- attempt ("Entrada") and per exit from the main window ("Salida"); the program writes
-- it and never reads it back.
CREATE TABLE nUsuariosAccesos (
  Id {ENTERO} NOT NULL,
  IdUsuario {ENTERO} NOT NULL DEFAULT 0,
  NombreUsuario {MEMO},
  TipoAcceso {TEXTO(10)} NOT NULL,
  Ip {TEXTO(45)},
  NombrePc {TEXTO(255)},
  Observaciones {MEMO},
  BaseDeDatos {TEXTO(64)},
  PRIMARY KEY (Id)
);
