-- Food and nutrient catalogue: food groups, foods, nutrients, nutrient values per food,
-- household measures and their links to foods, stock comments per food group, and the
-- intakes of the day. Row 0 of each catalogue is reserved and ships here.

CREATE TABLE nAlimentosGrupos (
  IdGrupo {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  PRIMARY KEY (IdGrupo)
);

INSERT INTO nAlimentosGrupos (IdGrupo, Descripcion) VALUES (0, '');

-- FactorCorreccion is stored and printed but used in no calculation. Porcion and Pais
-- are read only by the export.
CREATE TABLE nAlimentos (
  IdAlimento {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  DescripcionLarga {TEXTO(255)},
  IdGrupo {ENTERO},
  Orden {ENTERO},
  FactorCorreccion {REAL},
  Unidad {TEXTO(50)},
  Observaciones {MEMO},
  Protector {TEXTO(2)},
  PorcionDesde {ENTERO},
  PorcionHasta {ENTERO},
  Equivalencia {TEXTO(255)},
  Cantidad {ENTERO},
  Porcion {TEXTO(50)},
  Pais {TEXTO(100)},
  PRIMARY KEY (IdAlimento)
);

INSERT INTO nAlimentos (IdAlimento, Descripcion, DescripcionLarga, IdGrupo, Orden, FactorCorreccion, Unidad, Observaciones, Protector, PorcionDesde, PorcionHasta, Equivalencia, Cantidad) VALUES (0, '', '', 0, 0, 1, '', '', 'NO', 0, 0, '', 0);

-- Nutrients. Ids 1 (energy), 4 (protein), 5 (fat) and 11 (carbohydrate) are fixed: every
-- diet, distribution and recipe line carries them. 5, 6, 7, 8, 9 and 14 are compared with
-- recommended intakes as upper limits. Eliminar 'N' marks the ones the system relies on.
-- A nutrient created on the catalogue screen gets no Activo of its own: the default
-- makes it show in the food grids, where it has just been given a zero for every food.
CREATE TABLE nComponentes (
  IdComponente {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  DescripcionCorta {TEXTO(50)},
  Orden {ENTERO},
  IdGrupoIngesta {ENTERO},
  Unidad {TEXTO(50)},
  Ver {TEXTO(1)},
  GrupoIngesta {TEXTO(50)},
  Eliminar {TEXTO(1)},
  Activo {TEXTO(1)} DEFAULT 'S',
  PRIMARY KEY (IdComponente)
);

INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (0, 'Reservado', '', 0, 0, '', 'N', '', 'N', 'N');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (1, 'Energía', 'Kcal', 1, 1, 'Kcal', 'S', 'Macronutrientes', 'N', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (2, 'Agua', 'Agua', 12, 1, 'grs.', 'S', 'Macronutrientes', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (3, 'Fibra dietética', 'Fibra', 11, 1, 'grs.', 'S', 'Macronutrientes', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (4, 'Proteínas', 'Prot.', 2, 1, 'grs.', 'S', 'Macronutrientes', 'N', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (5, 'Grasas totales', 'Grasas', 3, 1, 'grs.', 'S', 'Macronutrientes', 'N', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (6, 'Ácidos grasos saturados', 'AG Sat.', 4, 1, 'grs.', 'S', 'Macronutrientes', 'N', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (7, 'Colesterol', 'Colest.', 8, 1, 'mlgrs.', 'S', 'Macronutrientes', 'N', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (8, 'Sodio', 'Na', 17, 2, 'mlgrs.', 'S', 'Minerales', 'N', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (9, 'Azúcares', 'Azúcares', 10, 1, 'grs.', 'S', 'Macronutrientes', 'N', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (10, 'Ácidos grasos monoinsaturados', 'AG Mono.', 5, 1, 'grs.', 'S', 'Macronutrientes', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (11, 'Hidratos de carbono', 'H. de C.', 9, 1, 'grs.', 'S', 'Macronutrientes', 'N', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (12, 'Ácidos grasos poliinsaturados', 'AG Poli.', 6, 1, 'grs.', 'S', 'Macronutrientes', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (13, 'Potasio', 'K', 18, 2, 'mlgrs.', 'S', 'Minerales', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (14, 'Ácidos grasos trans', 'AG Trans', 7, 1, 'grs.', 'S', 'Macronutrientes', 'N', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (15, 'Calcio', 'Ca', 13, 2, 'mlgrs.', 'S', 'Minerales', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (16, 'Fósforo', 'P', 14, 2, 'mlgrs.', 'S', 'Minerales', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (17, 'Hierro', 'Fe', 15, 2, 'mlgrs.', 'S', 'Minerales', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (18, 'Magnesio', 'Mg', 16, 2, 'mlgrs.', 'S', 'Minerales', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (19, 'Zinc', 'Zn', 19, 2, 'mlgrs.', 'S', 'Minerales', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (20, 'Cobre', 'Cu', 20, 2, 'mlgrs.', 'S', 'Minerales', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (21, 'Selenio', 'Se', 21, 2, 'mcgrs.', 'S', 'Minerales', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (22, 'Yodo', 'I', 22, 2, 'mcgrs.', 'S', 'Minerales', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (23, 'Vitamina A', 'Vit. A', 23, 3, 'mcgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (24, 'Vitamina D', 'Vit. D', 24, 3, 'mcgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (25, 'Vitamina E', 'Vit. E', 25, 3, 'mlgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (26, 'Vitamina K', 'Vit. K', 26, 3, 'mcgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (27, 'Tiamina (B1)', 'Vit. B1', 27, 3, 'mlgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (28, 'Riboflavina (B2)', 'Vit. B2', 28, 3, 'mlgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (29, 'Niacina', 'Niacina', 29, 3, 'mlgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (30, 'Vitamina B6', 'Vit. B6', 30, 3, 'mlgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (31, 'Ácido fólico', 'Folatos', 31, 3, 'mcgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (32, 'Vitamina B12', 'Vit. B12', 32, 3, 'mcgrs.', 'S', 'Vitaminas', 'S', 'S');
INSERT INTO nComponentes (IdComponente, Descripcion, DescripcionCorta, Orden, IdGrupoIngesta, Unidad, Ver, GrupoIngesta, Eliminar, Activo) VALUES (33, 'Vitamina C', 'Vit. C', 33, 3, 'mlgrs.', 'S', 'Vitaminas', 'S', 'S');

-- The amount of a nutrient in 100 units of a food. No key: a food's save replaces all of
-- its rows, and rows of a deleted nutrient may linger until then.
CREATE TABLE nAlimentosComponentes (
  IdAlimento {ENTERO},
  IdComponente {ENTERO},
  Valor {REAL}
);

CREATE INDEX nAlimentosComponentes_IdAlimento ON nAlimentosComponentes (IdAlimento);

-- The reserved food has a value for every active nutrient like any other food.
INSERT INTO nAlimentosComponentes (IdAlimento, IdComponente, Valor) SELECT 0, IdComponente, 0 FROM nComponentes WHERE Activo = 'S';

-- The measure may be saved with its range and quantity empty, yet the foods-and-measures
-- grid shows every one of them as text: an empty box stores 0.
CREATE TABLE nEquivalencias (
  IdEquivalencia {ENTERO} NOT NULL,
  Equivalencia {TEXTO(255)},
  ValorReal {REAL},
  Desde {REAL} DEFAULT 0,
  Hasta {REAL} DEFAULT 0,
  Cantidad {REAL} DEFAULT 0,
  PRIMARY KEY (IdEquivalencia)
);

-- Links of foods to household measures; no key, a pair may repeat.
CREATE TABLE nEquivalenciasyAlimentos (
  IdEquivalencia {ENTERO},
  IdAlimento {ENTERO}
);

-- Stock comments per food group. Row 0 is the empty comment that every diet line
-- without one points to; reports join lines to it, so it must exist.
CREATE TABLE nComentarios (
  IdRegistro {ENTERO} NOT NULL,
  IdGrupo {ENTERO},
  Comentario {MEMO},
  PRIMARY KEY (IdRegistro)
);

INSERT INTO nComentarios (IdRegistro, IdGrupo, Comentario) VALUES (0, 0, '');

-- Intakes of the day.
CREATE TABLE nTablaDiariaDes (
  IdRegistro {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  NroOrden {ENTERO},
  Porcentaje {REAL},
  PRIMARY KEY (IdRegistro)
);

INSERT INTO nTablaDiariaDes (IdRegistro, Descripcion, NroOrden, Porcentaje) VALUES (0, '', 0, 0);
