-- Recipes and weekly menus: the patient's weekly menus.

CREATE TABLE nMosaico (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  Observaciones {MEMO},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nMosa',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nMosaico_IdPadron ON nMosaico (IdPadron);
