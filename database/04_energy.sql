-- Energy requirements and diet composition: the patient's energy-requirement records
-- and composition tables (dated per-patient records).

-- The methods of the energy screen's formula grid: their order (Orden ascending) and
-- whether they are shown and averaged (Activo "S" or "N"). The six rows ship here and are
-- never inserted or deleted by the program; row 6, the average, always stays active.
CREATE TABLE nCaloriasFormulas (
  Id {ENTERO} NOT NULL,
  Formula {TEXTO(100)},
  Orden {ENTERO},
  Activo {TEXTO(1)},
  PRIMARY KEY (Id)
);

INSERT INTO nCaloriasFormulas (Id, Formula, Orden, Activo) VALUES (1, 'Metodo Práctico', 1, 'S');
INSERT INTO nCaloriasFormulas (Id, Formula, Orden, Activo) VALUES (2, 'Ecuación de Miffin', 2, 'S');
INSERT INTO nCaloriasFormulas (Id, Formula, Orden, Activo) VALUES (3, 'Ecuación de Harris Benedict', 3, 'S');
INSERT INTO nCaloriasFormulas (Id, Formula, Orden, Activo) VALUES (4, 'Ecuación de F.A.O / O.M.S', 4, 'S');
INSERT INTO nCaloriasFormulas (Id, Formula, Orden, Activo) VALUES (5, 'Instituto de Medicina', 5, 'S');
INSERT INTO nCaloriasFormulas (Id, Formula, Orden, Activo) VALUES (6, 'Promedio', 6, 'S');

-- Resting-energy columns hold the values of the formula grid (GastoMetaTotal the average's
-- total); the K... and G... columns are the macronutrient split's kcal and grams, stored as
-- numbers.
CREATE TABLE nCalorias (
  IdRegistro {ENTERO} NOT NULL,
  MetodoPractico {REAL},
  EcuMiffin {REAL},
  EcuHarris {REAL},
  Calorias {REAL},
  Hidratos {REAL},
  Proteinas {REAL},
  Grasas {REAL},
  KHidratos {REAL},
  KProteinas {REAL},
  KGrasas {REAL},
  GHidratos {REAL},
  GProteinas {REAL},
  GGrasas {REAL},
  PesoIdeal {REAL},
  FactorAct {REAL},
  Fecha {FECHA},
  Observaciones {MEMO},
  IdPadron {LARGO},
  GastoMeta {REAL},
  GastoMetaTotal {REAL},
  EcuFAO {REAL},
  MetodoFormula {ENTERO},
  FactorInj {REAL},
  GrPRo {REAL},
  Por {REAL},
  IdUsuario {ENTERO},
  MetodoInstituto {ENTERO},
  InstitutoMedicina {REAL},
  GrHC {REAL},
  Tabla {TEXTO(5)} DEFAULT 'nCalo',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nCalorias_IdPadron ON nCalorias (IdPadron);

-- IdCalorias is the energy record the table is measured against.
CREATE TABLE nTablaCalorias (
  IdRegistro {ENTERO} NOT NULL,
  Observaciones {MEMO},
  Fecha {FECHA},
  IdPadron {LARGO},
  IdCalorias {ENTERO},
  IdUsuario {ENTERO},
  CategoriaIDR {TEXTO(255)},
  Tabla {TEXTO(5)} DEFAULT 'nTabl',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nTablaCalorias_IdPadron ON nTablaCalorias (IdPadron);

-- The lines of a composition table. Every save renumbers them 1 to n in the screen's
-- order; quantities and figures are numbers as the grid showed them. IdComentario 0 points
-- to the empty stock comment.
CREATE TABLE nTablaCaloriasDetalles (
  IdRegistro {ENTERO} NOT NULL,
  IdAlimento {ENTERO},
  Cantidad {REAL},
  Hidratos {REAL},
  Proteinas {REAL},
  Grasas {REAL},
  Calorias {REAL},
  Linea {ENTERO},
  Equivalencia {TEXTO(255)},
  IdComentario {ENTERO} DEFAULT 0,
  OtroComentario {MEMO},
  UNIQUE (IdRegistro, Linea)
);

-- A composition table's total of each nutrient its grid listed at the save.
CREATE TABLE nTablaCaloriasComponentes (
  IdRegistro {ENTERO} NOT NULL,
  IdComponente {ENTERO} NOT NULL,
  Total {REAL},
  PRIMARY KEY (IdRegistro, IdComponente)
);
