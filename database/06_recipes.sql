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

-- The seven day texts of one intake of a weekly menu; a menu holds at most one row per
-- intake (IdIngesta = nTablaDiariaDes.IdRegistro). Empty days are empty texts, never Null.
CREATE TABLE nMosaicoDetalles (
  IdRegistro {ENTERO} NOT NULL,
  IdIngesta {ENTERO},
  Dia1 {MEMO},
  Dia2 {MEMO},
  Dia3 {MEMO},
  Dia4 {MEMO},
  Dia5 {MEMO},
  Dia6 {MEMO},
  Dia7 {MEMO}
);

CREATE INDEX nMosaicoDetalles_IdRegistro ON nMosaicoDetalles (IdRegistro);

-- Recipe groups. Row 0 is reserved and never listed; the others are a start the dietitian
-- may change.
CREATE TABLE nRecetasGrupos (
  IdGrupo {ENTERO} NOT NULL,
  Descripcion {TEXTO(100)},
  PRIMARY KEY (IdGrupo)
);

INSERT INTO nRecetasGrupos (IdGrupo, Descripcion) VALUES (0, '');
INSERT INTO nRecetasGrupos (IdGrupo, Descripcion) VALUES (1, 'Entradas');
INSERT INTO nRecetasGrupos (IdGrupo, Descripcion) VALUES (2, 'Sopas');
INSERT INTO nRecetasGrupos (IdGrupo, Descripcion) VALUES (3, 'Platos principales');
INSERT INTO nRecetasGrupos (IdGrupo, Descripcion) VALUES (4, 'Postres');
INSERT INTO nRecetasGrupos (IdGrupo, Descripcion) VALUES (5, 'Panes');
INSERT INTO nRecetasGrupos (IdGrupo, Descripcion) VALUES (6, 'Bebidas');

-- The practice's recipes; they belong to no patient. Porciones is the digits as typed.
CREATE TABLE nRecetas (
  IdReceta {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  IdGrupo {ENTERO},
  Porciones {TEXTO(10)},
  Pais {TEXTO(100)},
  IdUsuario {ENTERO},
  Preparacion {MEMO},
  TiempoElaboracion {TEXTO(100)},
  TiempoCoccion {TEXTO(100)},
  PRIMARY KEY (IdReceta)
);

CREATE INDEX nRecetas_IdGrupo ON nRecetas (IdGrupo);
-- The recipe lookup's order, read a stretch at a time, and its "begins with" filter.
CREATE INDEX nRecetas_Descripcion ON nRecetas (Descripcion, IdReceta);

-- A recipe's ingredient lines in Linea order, written as a whole set. Cantidad 0 is "c/n".
-- The line editors find a line by (IdReceta, IdAlimento), so one food shares one comment.
CREATE TABLE nRecetasDetalles (
  IdReceta {ENTERO} NOT NULL,
  IdAlimento {ENTERO},
  Cantidad {REAL},
  Hidratos {REAL},
  Proteinas {REAL},
  Grasas {REAL},
  Calorias {REAL},
  Linea {ENTERO},
  Equivalencia {TEXTO(255)},
  IdComentario {ENTERO},
  OtroComentario {MEMO}
);

CREATE INDEX nRecetasDetalles_IdReceta ON nRecetasDetalles (IdReceta);

-- A recipe's total of each shown nutrient at its last save.
CREATE TABLE nRecetasComponentes (
  IdReceta {ENTERO} NOT NULL,
  IdComponente {ENTERO},
  Total {REAL}
);

CREATE INDEX nRecetasComponentes_IdReceta ON nRecetasComponentes (IdReceta);
