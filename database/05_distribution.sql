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

-- The replacements ticked in a list: a row is found by (IdRegistro, IdAlimento,
-- IdAlimentoReem); a save replaces the list's set. Amounts are numbers in the food's unit.
CREATE TABLE nReemplazosDetalles (
  IdRegistro {ENTERO} NOT NULL,
  IdAlimento {ENTERO},
  Cantidad1 {REAL},
  IdAlimentoReem {ENTERO},
  Cantidad2 {REAL},
  Equivalencia {TEXTO(255)}
);

CREATE INDEX nReemplazosDetalles_IdRegistro ON nReemplazosDetalles (IdRegistro);

-- The recommendations ticked for a patient; the set is replaced as a whole at each save.
CREATE TABLE nRecomendacionesDetalles (
  IdRegistro {ENTERO},
  IdPadron {LARGO},
  IdUsuario {ENTERO}
);

CREATE INDEX nRecomendacionesDetalles_IdPadron ON nRecomendacionesDetalles (IdPadron);

-- Groups of interchangeable foods. Row 0 is reserved and not shipped; the starting rows
-- are the food groups of the Argentine dietary guidelines (2016), for the dietitian to
-- edit or delete.
CREATE TABLE nReemplazosGrupos (
  IdGrupo {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  PRIMARY KEY (IdGrupo)
);

INSERT INTO nReemplazosGrupos (IdGrupo, Descripcion) VALUES (1, 'Verduras y frutas');
INSERT INTO nReemplazosGrupos (IdGrupo, Descripcion) VALUES (2, 'Legumbres, cereales, papa, pan y pastas');
INSERT INTO nReemplazosGrupos (IdGrupo, Descripcion) VALUES (3, 'Leche, yogur y queso');
INSERT INTO nReemplazosGrupos (IdGrupo, Descripcion) VALUES (4, 'Carnes y huevos');
INSERT INTO nReemplazosGrupos (IdGrupo, Descripcion) VALUES (5, 'Aceites, frutas secas y semillas');
INSERT INTO nReemplazosGrupos (IdGrupo, Descripcion) VALUES (6, 'Alimentos de consumo opcional');

-- Memberships of foods in replacement groups: no key, a food may stand in several groups.
-- Written whole by the membership screen; shipped empty.
CREATE TABLE nReemplazosSeleccion (
  IdGrupo {ENTERO},
  IdAlimento {ENTERO}
);

CREATE INDEX nReemplazosSeleccion_IdGrupo ON nReemplazosSeleccion (IdGrupo);
CREATE INDEX nReemplazosSeleccion_IdAlimento ON nReemplazosSeleccion (IdAlimento);

-- Advice texts ticked for each patient. Row 0 is reserved and not shipped; the starting
-- rows follow the key messages of the same guidelines.
CREATE TABLE nRecomendaciones (
  IdRegistro {ENTERO} NOT NULL,
  Descripcion {MEMO},
  PRIMARY KEY (IdRegistro)
);

INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (1, 'Comer a diario alimentos de todos los grupos y hacer al menos 30 minutos de actividad física.');
INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (2, 'Tomar a diario 8 vasos de agua segura.');
INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (3, 'Comer a diario 5 porciones de verduras y frutas de distintos tipos y colores.');
INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (4, 'Usar poca sal al cocinar, no agregarla en la mesa y elegir alimentos con poco sodio.');
INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (5, 'Limitar las bebidas azucaradas y los alimentos con mucha grasa, azúcar y sal.');
INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (6, 'Incluir a diario leche, yogur o queso, mejor descremados.');
INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (7, 'Quitar la grasa visible de las carnes, comer pescado más seguido e incluir huevo.');
INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (8, 'Elegir legumbres, cereales integrales, papa, batata, choclo o mandioca.');
INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (9, 'Usar aceite crudo como condimento y sumar frutas secas o semillas.');
INSERT INTO nRecomendaciones (IdRegistro, Descripcion) VALUES (10, 'Si se toman bebidas alcohólicas, con moderación; nunca al conducir, en el embarazo ni antes de los 18 años.');
