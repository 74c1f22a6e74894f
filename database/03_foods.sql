-- Food and nutrient catalogue: food groups, foods, nutrients, nutrient values per food,
-- household measures and their links to foods, stock comments per food group, and the
-- intakes of the day and the recommended daily intakes. Row 0 of each catalogue is
-- reserved and ships here.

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
-- The catalogue screen lists the foods by group and order with their descriptions: read
-- through this index, in its order, without sorting them.
CREATE INDEX nAlimentos_Orden ON nAlimentos (IdGrupo, Orden, Descripcion);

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
-- without one points to; reports join lines to it, so it must exist. Its group, -1, is
-- one no food has (the reserved food is in group 0), so no food is offered it.
CREATE TABLE nComentarios (
  IdRegistro {ENTERO} NOT NULL,
  IdGrupo {ENTERO},
  Comentario {MEMO},
  PRIMARY KEY (IdRegistro)
);

INSERT INTO nComentarios (IdRegistro, IdGrupo, Comentario) VALUES (0, -1, '');

-- Intakes of the day with their share of the day's energy in percent. A row saved
-- without a share takes 0, which the daily distribution can still read.
CREATE TABLE nTablaDiariaDes (
  IdRegistro {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  NroOrden {ENTERO},
  Porcentaje {REAL} DEFAULT 0,
  PRIMARY KEY (IdRegistro)
);

INSERT INTO nTablaDiariaDes (IdRegistro, Descripcion, NroOrden, Porcentaje) VALUES (0, '', 0, 0);
INSERT INTO nTablaDiariaDes (IdRegistro, Descripcion, NroOrden, Porcentaje) VALUES
  (1, 'Desayuno', 1, 20),
  (2, 'Media mañana', 2, 10),
  (3, 'Almuerzo', 3, 30),
  (4, 'Merienda', 4, 15),
  (5, 'Cena', 5, 20),
  (6, 'Colación', 6, 5);

-- Recommended daily intakes: one row per population band and nutrient. A band is a
-- category, an age range in whole years (Edad 'A'), inclusive, and a sex (V men, M women,
-- N both); its Orden and OrdenSexo are the same for every nutrient, and within a nutrient
-- ascending Id follows the listing order (Orden, EdadDesde, OrdenSexo). Valor is the daily
-- amount in the nutrient's unit, a plain number with a point.
CREATE TABLE nIngestasRecomendadas (
  Id {ENTERO} NOT NULL,
  Orden {ENTERO},
  Categoria {TEXTO(100)},
  Edad {TEXTO(5)},
  EdadDesde {ENTERO},
  EdadHasta {ENTERO},
  OrdenSexo {ENTERO},
  Sexo {TEXTO(1)},
  IdComponente {ENTERO},
  Valor {TEXTO(50)},
  PRIMARY KEY (Id)
);

-- The composition screen looks a patient's band up by nutrient, age unit, sex and age.
CREATE INDEX nIngestasRecomendadas_Banda ON nIngestasRecomendadas (IdComponente, Edad, Sexo, EdadDesde);

-- The Dietary Reference Intakes of the US National Academies (Food and Nutrition Board):
-- the RDA, or the AI where no RDA is set, for children, men and women, pregnancy and
-- lactation (sodium and potassium as revised in 2019). Pregnancy and lactation are
-- categories of their own, listed first, so that a lookup of a woman's age and sex in
-- Id order ends on the general band. Nutrients the tables give no amount for (energy,
-- total fat, its fatty acids, cholesterol, sugars) have no rows. Amounts are in the units
-- of nComponentes: total water in grams (1 L = 1000 g), copper in milligrams.
-- 2 Agua (grs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (1, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 2, '3000'),
  (2, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 2, '3000'),
  (3, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 2, '3000'),
  (4, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 2, '3800'),
  (5, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 2, '3800'),
  (6, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 2, '3800'),
  (7, 3, 'Población general', 'A', 1, 3, 1, 'N', 2, '1300'),
  (8, 3, 'Población general', 'A', 4, 8, 1, 'N', 2, '1700'),
  (9, 3, 'Población general', 'A', 9, 13, 1, 'V', 2, '2400'),
  (10, 3, 'Población general', 'A', 9, 13, 2, 'M', 2, '2100'),
  (11, 3, 'Población general', 'A', 14, 18, 1, 'V', 2, '3300'),
  (12, 3, 'Población general', 'A', 14, 18, 2, 'M', 2, '2300'),
  (13, 3, 'Población general', 'A', 19, 30, 1, 'V', 2, '3700'),
  (14, 3, 'Población general', 'A', 19, 30, 2, 'M', 2, '2700'),
  (15, 3, 'Población general', 'A', 31, 50, 1, 'V', 2, '3700'),
  (16, 3, 'Población general', 'A', 31, 50, 2, 'M', 2, '2700'),
  (17, 3, 'Población general', 'A', 51, 70, 1, 'V', 2, '3700'),
  (18, 3, 'Población general', 'A', 51, 70, 2, 'M', 2, '2700'),
  (19, 3, 'Población general', 'A', 71, 110, 1, 'V', 2, '3700'),
  (20, 3, 'Población general', 'A', 71, 110, 2, 'M', 2, '2700');

-- 3 Fibra dietética (grs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (21, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 3, '28'),
  (22, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 3, '28'),
  (23, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 3, '28'),
  (24, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 3, '29'),
  (25, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 3, '29'),
  (26, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 3, '29'),
  (27, 3, 'Población general', 'A', 1, 3, 1, 'N', 3, '19'),
  (28, 3, 'Población general', 'A', 4, 8, 1, 'N', 3, '25'),
  (29, 3, 'Población general', 'A', 9, 13, 1, 'V', 3, '31'),
  (30, 3, 'Población general', 'A', 9, 13, 2, 'M', 3, '26'),
  (31, 3, 'Población general', 'A', 14, 18, 1, 'V', 3, '38'),
  (32, 3, 'Población general', 'A', 14, 18, 2, 'M', 3, '26'),
  (33, 3, 'Población general', 'A', 19, 30, 1, 'V', 3, '38'),
  (34, 3, 'Población general', 'A', 19, 30, 2, 'M', 3, '25'),
  (35, 3, 'Población general', 'A', 31, 50, 1, 'V', 3, '38'),
  (36, 3, 'Población general', 'A', 31, 50, 2, 'M', 3, '25'),
  (37, 3, 'Población general', 'A', 51, 70, 1, 'V', 3, '30'),
  (38, 3, 'Población general', 'A', 51, 70, 2, 'M', 3, '21'),
  (39, 3, 'Población general', 'A', 71, 110, 1, 'V', 3, '30'),
  (40, 3, 'Población general', 'A', 71, 110, 2, 'M', 3, '21');

-- 4 Proteínas (grs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (41, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 4, '71'),
  (42, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 4, '71'),
  (43, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 4, '71'),
  (44, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 4, '71'),
  (45, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 4, '71'),
  (46, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 4, '71'),
  (47, 3, 'Población general', 'A', 1, 3, 1, 'N', 4, '13'),
  (48, 3, 'Población general', 'A', 4, 8, 1, 'N', 4, '19'),
  (49, 3, 'Población general', 'A', 9, 13, 1, 'V', 4, '34'),
  (50, 3, 'Población general', 'A', 9, 13, 2, 'M', 4, '34'),
  (51, 3, 'Población general', 'A', 14, 18, 1, 'V', 4, '52'),
  (52, 3, 'Población general', 'A', 14, 18, 2, 'M', 4, '46'),
  (53, 3, 'Población general', 'A', 19, 30, 1, 'V', 4, '56'),
  (54, 3, 'Población general', 'A', 19, 30, 2, 'M', 4, '46'),
  (55, 3, 'Población general', 'A', 31, 50, 1, 'V', 4, '56'),
  (56, 3, 'Población general', 'A', 31, 50, 2, 'M', 4, '46'),
  (57, 3, 'Población general', 'A', 51, 70, 1, 'V', 4, '56'),
  (58, 3, 'Población general', 'A', 51, 70, 2, 'M', 4, '46'),
  (59, 3, 'Población general', 'A', 71, 110, 1, 'V', 4, '56'),
  (60, 3, 'Población general', 'A', 71, 110, 2, 'M', 4, '46');

-- 8 Sodio (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (61, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 8, '1500'),
  (62, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 8, '1500'),
  (63, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 8, '1500'),
  (64, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 8, '1500'),
  (65, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 8, '1500'),
  (66, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 8, '1500'),
  (67, 3, 'Población general', 'A', 1, 3, 1, 'N', 8, '800'),
  (68, 3, 'Población general', 'A', 4, 8, 1, 'N', 8, '1000'),
  (69, 3, 'Población general', 'A', 9, 13, 1, 'V', 8, '1200'),
  (70, 3, 'Población general', 'A', 9, 13, 2, 'M', 8, '1200'),
  (71, 3, 'Población general', 'A', 14, 18, 1, 'V', 8, '1500'),
  (72, 3, 'Población general', 'A', 14, 18, 2, 'M', 8, '1500'),
  (73, 3, 'Población general', 'A', 19, 30, 1, 'V', 8, '1500'),
  (74, 3, 'Población general', 'A', 19, 30, 2, 'M', 8, '1500'),
  (75, 3, 'Población general', 'A', 31, 50, 1, 'V', 8, '1500'),
  (76, 3, 'Población general', 'A', 31, 50, 2, 'M', 8, '1500'),
  (77, 3, 'Población general', 'A', 51, 70, 1, 'V', 8, '1500'),
  (78, 3, 'Población general', 'A', 51, 70, 2, 'M', 8, '1500'),
  (79, 3, 'Población general', 'A', 71, 110, 1, 'V', 8, '1500'),
  (80, 3, 'Población general', 'A', 71, 110, 2, 'M', 8, '1500');

-- 11 Hidratos de carbono (grs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (81, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 11, '175'),
  (82, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 11, '175'),
  (83, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 11, '175'),
  (84, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 11, '210'),
  (85, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 11, '210'),
  (86, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 11, '210'),
  (87, 3, 'Población general', 'A', 1, 3, 1, 'N', 11, '130'),
  (88, 3, 'Población general', 'A', 4, 8, 1, 'N', 11, '130'),
  (89, 3, 'Población general', 'A', 9, 13, 1, 'V', 11, '130'),
  (90, 3, 'Población general', 'A', 9, 13, 2, 'M', 11, '130'),
  (91, 3, 'Población general', 'A', 14, 18, 1, 'V', 11, '130'),
  (92, 3, 'Población general', 'A', 14, 18, 2, 'M', 11, '130'),
  (93, 3, 'Población general', 'A', 19, 30, 1, 'V', 11, '130'),
  (94, 3, 'Población general', 'A', 19, 30, 2, 'M', 11, '130'),
  (95, 3, 'Población general', 'A', 31, 50, 1, 'V', 11, '130'),
  (96, 3, 'Población general', 'A', 31, 50, 2, 'M', 11, '130'),
  (97, 3, 'Población general', 'A', 51, 70, 1, 'V', 11, '130'),
  (98, 3, 'Población general', 'A', 51, 70, 2, 'M', 11, '130'),
  (99, 3, 'Población general', 'A', 71, 110, 1, 'V', 11, '130'),
  (100, 3, 'Población general', 'A', 71, 110, 2, 'M', 11, '130');

-- 13 Potasio (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (101, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 13, '2600'),
  (102, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 13, '2900'),
  (103, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 13, '2900'),
  (104, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 13, '2500'),
  (105, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 13, '2800'),
  (106, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 13, '2800'),
  (107, 3, 'Población general', 'A', 1, 3, 1, 'N', 13, '2000'),
  (108, 3, 'Población general', 'A', 4, 8, 1, 'N', 13, '2300'),
  (109, 3, 'Población general', 'A', 9, 13, 1, 'V', 13, '2500'),
  (110, 3, 'Población general', 'A', 9, 13, 2, 'M', 13, '2300'),
  (111, 3, 'Población general', 'A', 14, 18, 1, 'V', 13, '3000'),
  (112, 3, 'Población general', 'A', 14, 18, 2, 'M', 13, '2300'),
  (113, 3, 'Población general', 'A', 19, 30, 1, 'V', 13, '3400'),
  (114, 3, 'Población general', 'A', 19, 30, 2, 'M', 13, '2600'),
  (115, 3, 'Población general', 'A', 31, 50, 1, 'V', 13, '3400'),
  (116, 3, 'Población general', 'A', 31, 50, 2, 'M', 13, '2600'),
  (117, 3, 'Población general', 'A', 51, 70, 1, 'V', 13, '3400'),
  (118, 3, 'Población general', 'A', 51, 70, 2, 'M', 13, '2600'),
  (119, 3, 'Población general', 'A', 71, 110, 1, 'V', 13, '3400'),
  (120, 3, 'Población general', 'A', 71, 110, 2, 'M', 13, '2600');

-- 15 Calcio (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (121, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 15, '1300'),
  (122, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 15, '1000'),
  (123, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 15, '1000'),
  (124, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 15, '1300'),
  (125, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 15, '1000'),
  (126, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 15, '1000'),
  (127, 3, 'Población general', 'A', 1, 3, 1, 'N', 15, '700'),
  (128, 3, 'Población general', 'A', 4, 8, 1, 'N', 15, '1000'),
  (129, 3, 'Población general', 'A', 9, 13, 1, 'V', 15, '1300'),
  (130, 3, 'Población general', 'A', 9, 13, 2, 'M', 15, '1300'),
  (131, 3, 'Población general', 'A', 14, 18, 1, 'V', 15, '1300'),
  (132, 3, 'Población general', 'A', 14, 18, 2, 'M', 15, '1300'),
  (133, 3, 'Población general', 'A', 19, 30, 1, 'V', 15, '1000'),
  (134, 3, 'Población general', 'A', 19, 30, 2, 'M', 15, '1000'),
  (135, 3, 'Población general', 'A', 31, 50, 1, 'V', 15, '1000'),
  (136, 3, 'Población general', 'A', 31, 50, 2, 'M', 15, '1000'),
  (137, 3, 'Población general', 'A', 51, 70, 1, 'V', 15, '1000'),
  (138, 3, 'Población general', 'A', 51, 70, 2, 'M', 15, '1200'),
  (139, 3, 'Población general', 'A', 71, 110, 1, 'V', 15, '1200'),
  (140, 3, 'Población general', 'A', 71, 110, 2, 'M', 15, '1200');

-- 16 Fósforo (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (141, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 16, '1250'),
  (142, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 16, '700'),
  (143, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 16, '700'),
  (144, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 16, '1250'),
  (145, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 16, '700'),
  (146, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 16, '700'),
  (147, 3, 'Población general', 'A', 1, 3, 1, 'N', 16, '460'),
  (148, 3, 'Población general', 'A', 4, 8, 1, 'N', 16, '500'),
  (149, 3, 'Población general', 'A', 9, 13, 1, 'V', 16, '1250'),
  (150, 3, 'Población general', 'A', 9, 13, 2, 'M', 16, '1250'),
  (151, 3, 'Población general', 'A', 14, 18, 1, 'V', 16, '1250'),
  (152, 3, 'Población general', 'A', 14, 18, 2, 'M', 16, '1250'),
  (153, 3, 'Población general', 'A', 19, 30, 1, 'V', 16, '700'),
  (154, 3, 'Población general', 'A', 19, 30, 2, 'M', 16, '700'),
  (155, 3, 'Población general', 'A', 31, 50, 1, 'V', 16, '700'),
  (156, 3, 'Población general', 'A', 31, 50, 2, 'M', 16, '700'),
  (157, 3, 'Población general', 'A', 51, 70, 1, 'V', 16, '700'),
  (158, 3, 'Población general', 'A', 51, 70, 2, 'M', 16, '700'),
  (159, 3, 'Población general', 'A', 71, 110, 1, 'V', 16, '700'),
  (160, 3, 'Población general', 'A', 71, 110, 2, 'M', 16, '700');

-- 17 Hierro (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (161, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 17, '27'),
  (162, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 17, '27'),
  (163, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 17, '27'),
  (164, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 17, '10'),
  (165, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 17, '9'),
  (166, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 17, '9'),
  (167, 3, 'Población general', 'A', 1, 3, 1, 'N', 17, '7'),
  (168, 3, 'Población general', 'A', 4, 8, 1, 'N', 17, '10'),
  (169, 3, 'Población general', 'A', 9, 13, 1, 'V', 17, '8'),
  (170, 3, 'Población general', 'A', 9, 13, 2, 'M', 17, '8'),
  (171, 3, 'Población general', 'A', 14, 18, 1, 'V', 17, '11'),
  (172, 3, 'Población general', 'A', 14, 18, 2, 'M', 17, '15'),
  (173, 3, 'Población general', 'A', 19, 30, 1, 'V', 17, '8'),
  (174, 3, 'Población general', 'A', 19, 30, 2, 'M', 17, '18'),
  (175, 3, 'Población general', 'A', 31, 50, 1, 'V', 17, '8'),
  (176, 3, 'Población general', 'A', 31, 50, 2, 'M', 17, '18'),
  (177, 3, 'Población general', 'A', 51, 70, 1, 'V', 17, '8'),
  (178, 3, 'Población general', 'A', 51, 70, 2, 'M', 17, '8'),
  (179, 3, 'Población general', 'A', 71, 110, 1, 'V', 17, '8'),
  (180, 3, 'Población general', 'A', 71, 110, 2, 'M', 17, '8');

-- 18 Magnesio (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (181, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 18, '400'),
  (182, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 18, '350'),
  (183, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 18, '360'),
  (184, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 18, '360'),
  (185, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 18, '310'),
  (186, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 18, '320'),
  (187, 3, 'Población general', 'A', 1, 3, 1, 'N', 18, '80'),
  (188, 3, 'Población general', 'A', 4, 8, 1, 'N', 18, '130'),
  (189, 3, 'Población general', 'A', 9, 13, 1, 'V', 18, '240'),
  (190, 3, 'Población general', 'A', 9, 13, 2, 'M', 18, '240'),
  (191, 3, 'Población general', 'A', 14, 18, 1, 'V', 18, '410'),
  (192, 3, 'Población general', 'A', 14, 18, 2, 'M', 18, '360'),
  (193, 3, 'Población general', 'A', 19, 30, 1, 'V', 18, '400'),
  (194, 3, 'Población general', 'A', 19, 30, 2, 'M', 18, '310'),
  (195, 3, 'Población general', 'A', 31, 50, 1, 'V', 18, '420'),
  (196, 3, 'Población general', 'A', 31, 50, 2, 'M', 18, '320'),
  (197, 3, 'Población general', 'A', 51, 70, 1, 'V', 18, '420'),
  (198, 3, 'Población general', 'A', 51, 70, 2, 'M', 18, '320'),
  (199, 3, 'Población general', 'A', 71, 110, 1, 'V', 18, '420'),
  (200, 3, 'Población general', 'A', 71, 110, 2, 'M', 18, '320');

-- 19 Zinc (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (201, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 19, '12'),
  (202, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 19, '11'),
  (203, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 19, '11'),
  (204, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 19, '13'),
  (205, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 19, '12'),
  (206, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 19, '12'),
  (207, 3, 'Población general', 'A', 1, 3, 1, 'N', 19, '3'),
  (208, 3, 'Población general', 'A', 4, 8, 1, 'N', 19, '5'),
  (209, 3, 'Población general', 'A', 9, 13, 1, 'V', 19, '8'),
  (210, 3, 'Población general', 'A', 9, 13, 2, 'M', 19, '8'),
  (211, 3, 'Población general', 'A', 14, 18, 1, 'V', 19, '11'),
  (212, 3, 'Población general', 'A', 14, 18, 2, 'M', 19, '9'),
  (213, 3, 'Población general', 'A', 19, 30, 1, 'V', 19, '11'),
  (214, 3, 'Población general', 'A', 19, 30, 2, 'M', 19, '8'),
  (215, 3, 'Población general', 'A', 31, 50, 1, 'V', 19, '11'),
  (216, 3, 'Población general', 'A', 31, 50, 2, 'M', 19, '8'),
  (217, 3, 'Población general', 'A', 51, 70, 1, 'V', 19, '11'),
  (218, 3, 'Población general', 'A', 51, 70, 2, 'M', 19, '8'),
  (219, 3, 'Población general', 'A', 71, 110, 1, 'V', 19, '11'),
  (220, 3, 'Población general', 'A', 71, 110, 2, 'M', 19, '8');

-- 20 Cobre (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (221, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 20, '1'),
  (222, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 20, '1'),
  (223, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 20, '1'),
  (224, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 20, '1.3'),
  (225, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 20, '1.3'),
  (226, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 20, '1.3'),
  (227, 3, 'Población general', 'A', 1, 3, 1, 'N', 20, '0.34'),
  (228, 3, 'Población general', 'A', 4, 8, 1, 'N', 20, '0.44'),
  (229, 3, 'Población general', 'A', 9, 13, 1, 'V', 20, '0.7'),
  (230, 3, 'Población general', 'A', 9, 13, 2, 'M', 20, '0.7'),
  (231, 3, 'Población general', 'A', 14, 18, 1, 'V', 20, '0.89'),
  (232, 3, 'Población general', 'A', 14, 18, 2, 'M', 20, '0.89'),
  (233, 3, 'Población general', 'A', 19, 30, 1, 'V', 20, '0.9'),
  (234, 3, 'Población general', 'A', 19, 30, 2, 'M', 20, '0.9'),
  (235, 3, 'Población general', 'A', 31, 50, 1, 'V', 20, '0.9'),
  (236, 3, 'Población general', 'A', 31, 50, 2, 'M', 20, '0.9'),
  (237, 3, 'Población general', 'A', 51, 70, 1, 'V', 20, '0.9'),
  (238, 3, 'Población general', 'A', 51, 70, 2, 'M', 20, '0.9'),
  (239, 3, 'Población general', 'A', 71, 110, 1, 'V', 20, '0.9'),
  (240, 3, 'Población general', 'A', 71, 110, 2, 'M', 20, '0.9');

-- 21 Selenio (mcgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (241, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 21, '60'),
  (242, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 21, '60'),
  (243, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 21, '60'),
  (244, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 21, '70'),
  (245, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 21, '70'),
  (246, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 21, '70'),
  (247, 3, 'Población general', 'A', 1, 3, 1, 'N', 21, '20'),
  (248, 3, 'Población general', 'A', 4, 8, 1, 'N', 21, '30'),
  (249, 3, 'Población general', 'A', 9, 13, 1, 'V', 21, '40'),
  (250, 3, 'Población general', 'A', 9, 13, 2, 'M', 21, '40'),
  (251, 3, 'Población general', 'A', 14, 18, 1, 'V', 21, '55'),
  (252, 3, 'Población general', 'A', 14, 18, 2, 'M', 21, '55'),
  (253, 3, 'Población general', 'A', 19, 30, 1, 'V', 21, '55'),
  (254, 3, 'Población general', 'A', 19, 30, 2, 'M', 21, '55'),
  (255, 3, 'Población general', 'A', 31, 50, 1, 'V', 21, '55'),
  (256, 3, 'Población general', 'A', 31, 50, 2, 'M', 21, '55'),
  (257, 3, 'Población general', 'A', 51, 70, 1, 'V', 21, '55'),
  (258, 3, 'Población general', 'A', 51, 70, 2, 'M', 21, '55'),
  (259, 3, 'Población general', 'A', 71, 110, 1, 'V', 21, '55'),
  (260, 3, 'Población general', 'A', 71, 110, 2, 'M', 21, '55');

-- 22 Yodo (mcgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (261, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 22, '220'),
  (262, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 22, '220'),
  (263, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 22, '220'),
  (264, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 22, '290'),
  (265, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 22, '290'),
  (266, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 22, '290'),
  (267, 3, 'Población general', 'A', 1, 3, 1, 'N', 22, '90'),
  (268, 3, 'Población general', 'A', 4, 8, 1, 'N', 22, '90'),
  (269, 3, 'Población general', 'A', 9, 13, 1, 'V', 22, '120'),
  (270, 3, 'Población general', 'A', 9, 13, 2, 'M', 22, '120'),
  (271, 3, 'Población general', 'A', 14, 18, 1, 'V', 22, '150'),
  (272, 3, 'Población general', 'A', 14, 18, 2, 'M', 22, '150'),
  (273, 3, 'Población general', 'A', 19, 30, 1, 'V', 22, '150'),
  (274, 3, 'Población general', 'A', 19, 30, 2, 'M', 22, '150'),
  (275, 3, 'Población general', 'A', 31, 50, 1, 'V', 22, '150'),
  (276, 3, 'Población general', 'A', 31, 50, 2, 'M', 22, '150'),
  (277, 3, 'Población general', 'A', 51, 70, 1, 'V', 22, '150'),
  (278, 3, 'Población general', 'A', 51, 70, 2, 'M', 22, '150'),
  (279, 3, 'Población general', 'A', 71, 110, 1, 'V', 22, '150'),
  (280, 3, 'Población general', 'A', 71, 110, 2, 'M', 22, '150');

-- 23 Vitamina A (mcgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (281, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 23, '750'),
  (282, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 23, '770'),
  (283, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 23, '770'),
  (284, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 23, '1200'),
  (285, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 23, '1300'),
  (286, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 23, '1300'),
  (287, 3, 'Población general', 'A', 1, 3, 1, 'N', 23, '300'),
  (288, 3, 'Población general', 'A', 4, 8, 1, 'N', 23, '400'),
  (289, 3, 'Población general', 'A', 9, 13, 1, 'V', 23, '600'),
  (290, 3, 'Población general', 'A', 9, 13, 2, 'M', 23, '600'),
  (291, 3, 'Población general', 'A', 14, 18, 1, 'V', 23, '900'),
  (292, 3, 'Población general', 'A', 14, 18, 2, 'M', 23, '700'),
  (293, 3, 'Población general', 'A', 19, 30, 1, 'V', 23, '900'),
  (294, 3, 'Población general', 'A', 19, 30, 2, 'M', 23, '700'),
  (295, 3, 'Población general', 'A', 31, 50, 1, 'V', 23, '900'),
  (296, 3, 'Población general', 'A', 31, 50, 2, 'M', 23, '700'),
  (297, 3, 'Población general', 'A', 51, 70, 1, 'V', 23, '900'),
  (298, 3, 'Población general', 'A', 51, 70, 2, 'M', 23, '700'),
  (299, 3, 'Población general', 'A', 71, 110, 1, 'V', 23, '900'),
  (300, 3, 'Población general', 'A', 71, 110, 2, 'M', 23, '700');

-- 24 Vitamina D (mcgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (301, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 24, '15'),
  (302, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 24, '15'),
  (303, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 24, '15'),
  (304, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 24, '15'),
  (305, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 24, '15'),
  (306, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 24, '15'),
  (307, 3, 'Población general', 'A', 1, 3, 1, 'N', 24, '15'),
  (308, 3, 'Población general', 'A', 4, 8, 1, 'N', 24, '15'),
  (309, 3, 'Población general', 'A', 9, 13, 1, 'V', 24, '15'),
  (310, 3, 'Población general', 'A', 9, 13, 2, 'M', 24, '15'),
  (311, 3, 'Población general', 'A', 14, 18, 1, 'V', 24, '15'),
  (312, 3, 'Población general', 'A', 14, 18, 2, 'M', 24, '15'),
  (313, 3, 'Población general', 'A', 19, 30, 1, 'V', 24, '15'),
  (314, 3, 'Población general', 'A', 19, 30, 2, 'M', 24, '15'),
  (315, 3, 'Población general', 'A', 31, 50, 1, 'V', 24, '15'),
  (316, 3, 'Población general', 'A', 31, 50, 2, 'M', 24, '15'),
  (317, 3, 'Población general', 'A', 51, 70, 1, 'V', 24, '15'),
  (318, 3, 'Población general', 'A', 51, 70, 2, 'M', 24, '15'),
  (319, 3, 'Población general', 'A', 71, 110, 1, 'V', 24, '20'),
  (320, 3, 'Población general', 'A', 71, 110, 2, 'M', 24, '20');

-- 25 Vitamina E (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (321, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 25, '15'),
  (322, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 25, '15'),
  (323, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 25, '15'),
  (324, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 25, '19'),
  (325, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 25, '19'),
  (326, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 25, '19'),
  (327, 3, 'Población general', 'A', 1, 3, 1, 'N', 25, '6'),
  (328, 3, 'Población general', 'A', 4, 8, 1, 'N', 25, '7'),
  (329, 3, 'Población general', 'A', 9, 13, 1, 'V', 25, '11'),
  (330, 3, 'Población general', 'A', 9, 13, 2, 'M', 25, '11'),
  (331, 3, 'Población general', 'A', 14, 18, 1, 'V', 25, '15'),
  (332, 3, 'Población general', 'A', 14, 18, 2, 'M', 25, '15'),
  (333, 3, 'Población general', 'A', 19, 30, 1, 'V', 25, '15'),
  (334, 3, 'Población general', 'A', 19, 30, 2, 'M', 25, '15'),
  (335, 3, 'Población general', 'A', 31, 50, 1, 'V', 25, '15'),
  (336, 3, 'Población general', 'A', 31, 50, 2, 'M', 25, '15'),
  (337, 3, 'Población general', 'A', 51, 70, 1, 'V', 25, '15'),
  (338, 3, 'Población general', 'A', 51, 70, 2, 'M', 25, '15'),
  (339, 3, 'Población general', 'A', 71, 110, 1, 'V', 25, '15'),
  (340, 3, 'Población general', 'A', 71, 110, 2, 'M', 25, '15');

-- 26 Vitamina K (mcgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (341, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 26, '75'),
  (342, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 26, '90'),
  (343, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 26, '90'),
  (344, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 26, '75'),
  (345, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 26, '90'),
  (346, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 26, '90'),
  (347, 3, 'Población general', 'A', 1, 3, 1, 'N', 26, '30'),
  (348, 3, 'Población general', 'A', 4, 8, 1, 'N', 26, '55'),
  (349, 3, 'Población general', 'A', 9, 13, 1, 'V', 26, '60'),
  (350, 3, 'Población general', 'A', 9, 13, 2, 'M', 26, '60'),
  (351, 3, 'Población general', 'A', 14, 18, 1, 'V', 26, '75'),
  (352, 3, 'Población general', 'A', 14, 18, 2, 'M', 26, '75'),
  (353, 3, 'Población general', 'A', 19, 30, 1, 'V', 26, '120'),
  (354, 3, 'Población general', 'A', 19, 30, 2, 'M', 26, '90'),
  (355, 3, 'Población general', 'A', 31, 50, 1, 'V', 26, '120'),
  (356, 3, 'Población general', 'A', 31, 50, 2, 'M', 26, '90'),
  (357, 3, 'Población general', 'A', 51, 70, 1, 'V', 26, '120'),
  (358, 3, 'Población general', 'A', 51, 70, 2, 'M', 26, '90'),
  (359, 3, 'Población general', 'A', 71, 110, 1, 'V', 26, '120'),
  (360, 3, 'Población general', 'A', 71, 110, 2, 'M', 26, '90');

-- 27 Tiamina (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (361, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 27, '1.4'),
  (362, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 27, '1.4'),
  (363, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 27, '1.4'),
  (364, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 27, '1.4'),
  (365, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 27, '1.4'),
  (366, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 27, '1.4'),
  (367, 3, 'Población general', 'A', 1, 3, 1, 'N', 27, '0.5'),
  (368, 3, 'Población general', 'A', 4, 8, 1, 'N', 27, '0.6'),
  (369, 3, 'Población general', 'A', 9, 13, 1, 'V', 27, '0.9'),
  (370, 3, 'Población general', 'A', 9, 13, 2, 'M', 27, '0.9'),
  (371, 3, 'Población general', 'A', 14, 18, 1, 'V', 27, '1.2'),
  (372, 3, 'Población general', 'A', 14, 18, 2, 'M', 27, '1'),
  (373, 3, 'Población general', 'A', 19, 30, 1, 'V', 27, '1.2'),
  (374, 3, 'Población general', 'A', 19, 30, 2, 'M', 27, '1.1'),
  (375, 3, 'Población general', 'A', 31, 50, 1, 'V', 27, '1.2'),
  (376, 3, 'Población general', 'A', 31, 50, 2, 'M', 27, '1.1'),
  (377, 3, 'Población general', 'A', 51, 70, 1, 'V', 27, '1.2'),
  (378, 3, 'Población general', 'A', 51, 70, 2, 'M', 27, '1.1'),
  (379, 3, 'Población general', 'A', 71, 110, 1, 'V', 27, '1.2'),
  (380, 3, 'Población general', 'A', 71, 110, 2, 'M', 27, '1.1');

-- 28 Riboflavina (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (381, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 28, '1.4'),
  (382, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 28, '1.4'),
  (383, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 28, '1.4'),
  (384, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 28, '1.6'),
  (385, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 28, '1.6'),
  (386, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 28, '1.6'),
  (387, 3, 'Población general', 'A', 1, 3, 1, 'N', 28, '0.5'),
  (388, 3, 'Población general', 'A', 4, 8, 1, 'N', 28, '0.6'),
  (389, 3, 'Población general', 'A', 9, 13, 1, 'V', 28, '0.9'),
  (390, 3, 'Población general', 'A', 9, 13, 2, 'M', 28, '0.9'),
  (391, 3, 'Población general', 'A', 14, 18, 1, 'V', 28, '1.3'),
  (392, 3, 'Población general', 'A', 14, 18, 2, 'M', 28, '1'),
  (393, 3, 'Población general', 'A', 19, 30, 1, 'V', 28, '1.3'),
  (394, 3, 'Población general', 'A', 19, 30, 2, 'M', 28, '1.1'),
  (395, 3, 'Población general', 'A', 31, 50, 1, 'V', 28, '1.3'),
  (396, 3, 'Población general', 'A', 31, 50, 2, 'M', 28, '1.1'),
  (397, 3, 'Población general', 'A', 51, 70, 1, 'V', 28, '1.3'),
  (398, 3, 'Población general', 'A', 51, 70, 2, 'M', 28, '1.1'),
  (399, 3, 'Población general', 'A', 71, 110, 1, 'V', 28, '1.3'),
  (400, 3, 'Población general', 'A', 71, 110, 2, 'M', 28, '1.1');

-- 29 Niacina (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (401, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 29, '18'),
  (402, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 29, '18'),
  (403, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 29, '18'),
  (404, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 29, '17'),
  (405, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 29, '17'),
  (406, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 29, '17'),
  (407, 3, 'Población general', 'A', 1, 3, 1, 'N', 29, '6'),
  (408, 3, 'Población general', 'A', 4, 8, 1, 'N', 29, '8'),
  (409, 3, 'Población general', 'A', 9, 13, 1, 'V', 29, '12'),
  (410, 3, 'Población general', 'A', 9, 13, 2, 'M', 29, '12'),
  (411, 3, 'Población general', 'A', 14, 18, 1, 'V', 29, '16'),
  (412, 3, 'Población general', 'A', 14, 18, 2, 'M', 29, '14'),
  (413, 3, 'Población general', 'A', 19, 30, 1, 'V', 29, '16'),
  (414, 3, 'Población general', 'A', 19, 30, 2, 'M', 29, '14'),
  (415, 3, 'Población general', 'A', 31, 50, 1, 'V', 29, '16'),
  (416, 3, 'Población general', 'A', 31, 50, 2, 'M', 29, '14'),
  (417, 3, 'Población general', 'A', 51, 70, 1, 'V', 29, '16'),
  (418, 3, 'Población general', 'A', 51, 70, 2, 'M', 29, '14'),
  (419, 3, 'Población general', 'A', 71, 110, 1, 'V', 29, '16'),
  (420, 3, 'Población general', 'A', 71, 110, 2, 'M', 29, '14');

-- 30 Vitamina B6 (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (421, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 30, '1.9'),
  (422, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 30, '1.9'),
  (423, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 30, '1.9'),
  (424, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 30, '2'),
  (425, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 30, '2'),
  (426, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 30, '2'),
  (427, 3, 'Población general', 'A', 1, 3, 1, 'N', 30, '0.5'),
  (428, 3, 'Población general', 'A', 4, 8, 1, 'N', 30, '0.6'),
  (429, 3, 'Población general', 'A', 9, 13, 1, 'V', 30, '1'),
  (430, 3, 'Población general', 'A', 9, 13, 2, 'M', 30, '1'),
  (431, 3, 'Población general', 'A', 14, 18, 1, 'V', 30, '1.3'),
  (432, 3, 'Población general', 'A', 14, 18, 2, 'M', 30, '1.2'),
  (433, 3, 'Población general', 'A', 19, 30, 1, 'V', 30, '1.3'),
  (434, 3, 'Población general', 'A', 19, 30, 2, 'M', 30, '1.3'),
  (435, 3, 'Población general', 'A', 31, 50, 1, 'V', 30, '1.3'),
  (436, 3, 'Población general', 'A', 31, 50, 2, 'M', 30, '1.3'),
  (437, 3, 'Población general', 'A', 51, 70, 1, 'V', 30, '1.7'),
  (438, 3, 'Población general', 'A', 51, 70, 2, 'M', 30, '1.5'),
  (439, 3, 'Población general', 'A', 71, 110, 1, 'V', 30, '1.7'),
  (440, 3, 'Población general', 'A', 71, 110, 2, 'M', 30, '1.5');

-- 31 Ácido fólico (mcgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (441, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 31, '600'),
  (442, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 31, '600'),
  (443, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 31, '600'),
  (444, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 31, '500'),
  (445, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 31, '500'),
  (446, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 31, '500'),
  (447, 3, 'Población general', 'A', 1, 3, 1, 'N', 31, '150'),
  (448, 3, 'Población general', 'A', 4, 8, 1, 'N', 31, '200'),
  (449, 3, 'Población general', 'A', 9, 13, 1, 'V', 31, '300'),
  (450, 3, 'Población general', 'A', 9, 13, 2, 'M', 31, '300'),
  (451, 3, 'Población general', 'A', 14, 18, 1, 'V', 31, '400'),
  (452, 3, 'Población general', 'A', 14, 18, 2, 'M', 31, '400'),
  (453, 3, 'Población general', 'A', 19, 30, 1, 'V', 31, '400'),
  (454, 3, 'Población general', 'A', 19, 30, 2, 'M', 31, '400'),
  (455, 3, 'Población general', 'A', 31, 50, 1, 'V', 31, '400'),
  (456, 3, 'Población general', 'A', 31, 50, 2, 'M', 31, '400'),
  (457, 3, 'Población general', 'A', 51, 70, 1, 'V', 31, '400'),
  (458, 3, 'Población general', 'A', 51, 70, 2, 'M', 31, '400'),
  (459, 3, 'Población general', 'A', 71, 110, 1, 'V', 31, '400'),
  (460, 3, 'Población general', 'A', 71, 110, 2, 'M', 31, '400');

-- 32 Vitamina B12 (mcgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (461, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 32, '2.6'),
  (462, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 32, '2.6'),
  (463, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 32, '2.6'),
  (464, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 32, '2.8'),
  (465, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 32, '2.8'),
  (466, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 32, '2.8'),
  (467, 3, 'Población general', 'A', 1, 3, 1, 'N', 32, '0.9'),
  (468, 3, 'Población general', 'A', 4, 8, 1, 'N', 32, '1.2'),
  (469, 3, 'Población general', 'A', 9, 13, 1, 'V', 32, '1.8'),
  (470, 3, 'Población general', 'A', 9, 13, 2, 'M', 32, '1.8'),
  (471, 3, 'Población general', 'A', 14, 18, 1, 'V', 32, '2.4'),
  (472, 3, 'Población general', 'A', 14, 18, 2, 'M', 32, '2.4'),
  (473, 3, 'Población general', 'A', 19, 30, 1, 'V', 32, '2.4'),
  (474, 3, 'Población general', 'A', 19, 30, 2, 'M', 32, '2.4'),
  (475, 3, 'Población general', 'A', 31, 50, 1, 'V', 32, '2.4'),
  (476, 3, 'Población general', 'A', 31, 50, 2, 'M', 32, '2.4'),
  (477, 3, 'Población general', 'A', 51, 70, 1, 'V', 32, '2.4'),
  (478, 3, 'Población general', 'A', 51, 70, 2, 'M', 32, '2.4'),
  (479, 3, 'Población general', 'A', 71, 110, 1, 'V', 32, '2.4'),
  (480, 3, 'Población general', 'A', 71, 110, 2, 'M', 32, '2.4');

-- 33 Vitamina C (mlgrs.)
INSERT INTO nIngestasRecomendadas (Id, Orden, Categoria, Edad, EdadDesde, EdadHasta, OrdenSexo, Sexo, IdComponente, Valor) VALUES
  (481, 1, 'Embarazo', 'A', 14, 18, 2, 'M', 33, '80'),
  (482, 1, 'Embarazo', 'A', 19, 30, 2, 'M', 33, '85'),
  (483, 1, 'Embarazo', 'A', 31, 50, 2, 'M', 33, '85'),
  (484, 2, 'Lactancia', 'A', 14, 18, 2, 'M', 33, '115'),
  (485, 2, 'Lactancia', 'A', 19, 30, 2, 'M', 33, '120'),
  (486, 2, 'Lactancia', 'A', 31, 50, 2, 'M', 33, '120'),
  (487, 3, 'Población general', 'A', 1, 3, 1, 'N', 33, '15'),
  (488, 3, 'Población general', 'A', 4, 8, 1, 'N', 33, '25'),
  (489, 3, 'Población general', 'A', 9, 13, 1, 'V', 33, '45'),
  (490, 3, 'Población general', 'A', 9, 13, 2, 'M', 33, '45'),
  (491, 3, 'Población general', 'A', 14, 18, 1, 'V', 33, '75'),
  (492, 3, 'Población general', 'A', 14, 18, 2, 'M', 33, '65'),
  (493, 3, 'Población general', 'A', 19, 30, 1, 'V', 33, '90'),
  (494, 3, 'Población general', 'A', 19, 30, 2, 'M', 33, '75'),
  (495, 3, 'Población general', 'A', 31, 50, 1, 'V', 33, '90'),
  (496, 3, 'Población general', 'A', 31, 50, 2, 'M', 33, '75'),
  (497, 3, 'Población general', 'A', 51, 70, 1, 'V', 33, '90'),
  (498, 3, 'Población general', 'A', 51, 70, 2, 'M', 33, '75'),
  (499, 3, 'Población general', 'A', 71, 110, 1, 'V', 33, '90'),
  (500, 3, 'Población general', 'A', 71, 110, 2, 'M', 33, '75');
