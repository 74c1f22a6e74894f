-- Clinical history and eating habits: the patient's habits record with its answers and
-- food frequencies and the two catalogues behind them, consultations, the
-- background (header, ticked pathologies, texts per group) with its fixed tree and the
-- pathology catalogue, and laboratory sheets. Observaciones exists in every dated table
-- because the patient's history reads it, even where no screen writes it.

-- One row per patient, created by the register's launcher.
CREATE TABLE nHabitos (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  Observaciones {MEMO},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nAlim',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nHabitos_IdPadron ON nHabitos (IdPadron);

-- The habits record's answers, one per question listed at its last save (an unanswered
-- question is an empty text), and how often the patient eats each listed food (free
-- texts, empty when blank). A save rewrites both sets of the record as a whole.
CREATE TABLE nHabitosRes (
  IdRegistro {ENTERO} NOT NULL,
  IdTabla {ENTERO} NOT NULL,
  Respuesta {MEMO},
  UNIQUE (IdRegistro, IdTabla)
);

CREATE INDEX nHabitosRes_IdTabla ON nHabitosRes (IdTabla);

CREATE TABLE nHabitosDetalle (
  IdRegistro {ENTERO} NOT NULL,
  IdTabla {ENTERO} NOT NULL,
  Dia {MEMO},
  Semana {MEMO},
  UNIQUE (IdRegistro, IdTabla)
);

CREATE INDEX nHabitosDetalle_IdTabla ON nHabitosDetalle (IdTabla);

-- The questionnaire and the foods of the frequency grid, listed by Orden. The habits
-- grids show every row, so neither ships a reserved row 0.
CREATE TABLE nHabitosPre (
  IdRegistro {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  Orden {ENTERO},
  PRIMARY KEY (IdRegistro)
);

CREATE TABLE nHabitosTabla (
  IdRegistro {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  Orden {ENTERO},
  PRIMARY KEY (IdRegistro)
);

-- A diet history's questions after FAO, "Dietary assessment: a resource guide to method
-- selection and application in low resource settings" (2018): the usual meal pattern,
-- who cooks, appetite, intolerances and aversions, fluids, supplements, eating out.
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (1, '¿Cuántas comidas hace por día?', 10);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (2, '¿A qué hora hace cada comida?', 20);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (3, '¿Qué comidas suele saltear?', 30);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (4, '¿Come entre comidas? ¿Qué come?', 40);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (5, '¿Quién cocina en su casa?', 50);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (6, '¿Cómo cocina? (hervido, horno, frito)', 60);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (7, '¿Cómo es su apetito?', 70);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (8, '¿Tiene alergias o intolerancias?', 80);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (9, '¿Qué alimentos no come o rechaza?', 90);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (10, '¿Cuánta agua toma por día?', 100);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (11, '¿Qué otras bebidas toma?', 110);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (12, '¿Toma alcohol? ¿Con qué frecuencia?', 120);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (13, '¿Toma suplementos o vitaminas?', 130);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (14, '¿Cuántas veces por semana come afuera?', 140);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (15, '¿Compra comida hecha o rápida?', 150);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (16, '¿Agrega sal a la comida servida?', 160);
INSERT INTO nHabitosPre (IdRegistro, Descripcion, Orden) VALUES (17, '¿Hizo dietas antes? ¿Con qué resultado?', 170);

-- Foods by the groups of the "Guías Alimentarias para la Población Argentina"
-- (Ministerio de Salud, 2016), in their order, then water.
-- Verduras y frutas
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (1, 'Verduras de hoja', 10);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (2, 'Otras verduras', 20);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (3, 'Frutas frescas', 30);
-- Legumbres, cereales, papa, pan y pastas
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (4, 'Legumbres', 40);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (5, 'Arroz, avena, polenta y otros cereales', 50);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (6, 'Papa, batata, choclo y mandioca', 60);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (7, 'Pan', 70);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (8, 'Galletitas', 80);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (9, 'Pastas', 90);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (10, 'Cereales de desayuno', 100);
-- Leche, yogur y queso
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (11, 'Leche', 110);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (12, 'Yogur', 120);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (13, 'Quesos', 130);
-- Carnes y huevos
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (14, 'Carne vacuna', 140);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (15, 'Pollo', 150);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (16, 'Pescados y mariscos', 160);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (17, 'Carne de cerdo', 170);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (18, 'Huevo', 180);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (19, 'Fiambres y embutidos', 190);
-- Aceites, frutas secas y semillas
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (20, 'Aceite', 200);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (21, 'Frutas secas y maní', 210);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (22, 'Semillas', 220);
-- Alimentos de consumo opcional
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (23, 'Manteca, crema y mayonesa', 230);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (24, 'Azúcar, dulces y golosinas', 240);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (25, 'Facturas, tortas y alfajores', 250);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (26, 'Snacks (papas fritas, palitos)', 260);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (27, 'Gaseosas y jugos azucarados', 270);
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (28, 'Bebidas alcohólicas', 280);
-- Agua
INSERT INTO nHabitosTabla (IdRegistro, Descripcion, Orden) VALUES (29, 'Agua segura', 290);

-- The consultation screen writes Tabla itself ('nHist'), so it has no default.
CREATE TABLE nHistoria (
  IdRegistro {ENTERO} NOT NULL,
  IdProfesional {ENTERO},
  IdUsuario {ENTERO},
  Fecha {FECHA},
  Descripcion {MEMO},
  IdPadron {LARGO},
  Tabla {TEXTO(5)},
  Observaciones {MEMO},
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nHistoria_IdPadron ON nHistoria (IdPadron);

-- One background header per patient.
CREATE TABLE nHistoriaAntecedentes (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nAnte',
  Observaciones {MEMO},
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nHistoriaAntecedentes_IdPadron ON nHistoriaAntecedentes (IdPadron);

-- A patient's free text per background group; rewritten as a whole at each save.
CREATE TABLE nHistoriaAnteDescri (
  IdPadron {LARGO},
  IdPatologia {ENTERO},
  Descripcion {MEMO},
  IdSubMenu {ENTERO}
);

CREATE INDEX nHistoriaAnteDescri_IdPadron ON nHistoriaAnteDescri (IdPadron);

-- The ticked pathologies of a background header, each with the group it was ticked in;
-- rewritten as a whole at each save.
CREATE TABLE nHistoriaAnteDetalles (
  IdRegistro {ENTERO},
  IdPatologia {ENTERO},
  IdSubMenu {ENTERO}
);

CREATE INDEX nHistoriaAnteDetalles_IdRegistro ON nHistoriaAnteDetalles (IdRegistro);
CREATE INDEX nHistoriaAnteDetalles_IdPatologia ON nHistoriaAnteDetalles (IdPatologia);

-- The background tree: top nodes and their groups. The screens find a group's node by its
-- caption, so captions are unique across the whole tree.
CREATE TABLE nMenu (
  IdMenu {ENTERO} NOT NULL,
  NombreMenu {TEXTO(255)},
  PRIMARY KEY (IdMenu)
);

CREATE TABLE nSubMenu (
  IdSubMenu {ENTERO} NOT NULL,
  IdMenu {ENTERO},
  NombreSubMenu {TEXTO(255)},
  PRIMARY KEY (IdSubMenu),
  UNIQUE (NombreSubMenu)
);

-- Pathologies by group. Modifica 'N' marks a system row the catalogue screen neither
-- changes nor deletes. The row named exactly 'Descripción' of each group is no pathology
-- but the slot of the patient's free text for that group.
-- Orden arrives as typed text: the check refuses anything but a whole number, so a bad
-- order fails the save instead of being stored as text (SQLite) or rounded (MariaDB).
CREATE TABLE nPatologias (
  Id {ENTERO} NOT NULL,
  Nombre {TEXTO(255)},
  Activo {TEXTO(50)},
  Orden {REAL} CHECK (Orden IS NULL OR Orden = ROUND(Orden)),
  IdSubMenu {ENTERO},
  Modifica {TEXTO(1)},
  PRIMARY KEY (Id)
);

CREATE INDEX nPatologias_IdSubMenu ON nPatologias (IdSubMenu);

INSERT INTO nMenu (IdMenu, NombreMenu) VALUES (1, 'Antecedentes personales');
INSERT INTO nMenu (IdMenu, NombreMenu) VALUES (2, 'Antecedentes familiares');

-- Groups after chapters of the International Classification of Diseases (CIE-10):
-- IV endocrine, nutritional and metabolic; IX circulatory; XI digestive; XIV
-- genitourinary. Group 0 is reserved and hangs under no top node.
INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (0, 0, '');
INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (1, 1, 'Endocrinas, nutricionales y metabólicas');
INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (2, 1, 'Circulatorias');
INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (3, 1, 'Digestivas');
INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (4, 1, 'Genitourinarias');
INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (5, 2, 'Endocrinas, nutricionales y metabólicas familiares');
INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (6, 2, 'Circulatorias familiares');
INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (7, 2, 'Digestivas familiares');
INSERT INTO nSubMenu (IdSubMenu, IdMenu, NombreSubMenu) VALUES (8, 2, 'Genitourinarias familiares');

-- Pathologies under their CIE-10 names; row 0 is reserved.
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (0, '', 'N', 0, 0, 'N');
-- Endocrinas, nutricionales y metabólicas
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (1, 'Descripción', 'N', 0, 1, 'N');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (2, 'Diabetes mellitus insulinodependiente', 'S', 1, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (3, 'Diabetes mellitus no insulinodependiente', 'S', 2, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (4, 'Obesidad', 'S', 3, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (5, 'Hipercolesterolemia pura', 'S', 4, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (6, 'Hipergliceridemia pura', 'S', 5, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (7, 'Hiperlipidemia mixta', 'S', 6, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (8, 'Hipoglicemia, no especificada', 'S', 7, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (9, 'Hipotiroidismo, no especificado', 'S', 8, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (10, 'Tirotoxicosis [hipertiroidismo]', 'S', 9, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (11, 'Desnutrición proteicocalórica moderada', 'S', 10, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (12, 'Desnutrición proteicocalórica leve', 'S', 11, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (13, 'Deficiencia de hierro', 'S', 12, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (14, 'Intolerancia a la lactosa', 'S', 13, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (15, 'Síndrome de ovario poliquístico', 'S', 14, 1, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (16, 'Fibrosis quística', 'S', 15, 1, 'S');
-- Circulatorias
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (17, 'Descripción', 'N', 0, 2, 'N');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (18, 'Hipertensión esencial (primaria)', 'S', 1, 2, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (19, 'Angina de pecho', 'S', 2, 2, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (20, 'Infarto agudo del miocardio', 'S', 3, 2, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (21, 'Enfermedad isquémica crónica del corazón', 'S', 4, 2, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (22, 'Insuficiencia cardíaca', 'S', 5, 2, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (23, 'Fibrilación y aleteo auricular', 'S', 6, 2, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (24, 'Infarto cerebral', 'S', 7, 2, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (25, 'Aterosclerosis', 'S', 8, 2, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (26, 'Flebitis y tromboflebitis', 'S', 9, 2, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (27, 'Hemorroides', 'S', 10, 2, 'S');
-- Digestivas
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (28, 'Descripción', 'N', 0, 3, 'N');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (29, 'Enfermedad del reflujo gastroesofágico', 'S', 1, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (30, 'Úlcera gástrica', 'S', 2, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (31, 'Úlcera duodenal', 'S', 3, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (32, 'Gastritis y duodenitis', 'S', 4, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (33, 'Síndrome del colon irritable', 'S', 5, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (34, 'Constipación', 'S', 6, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (35, 'Enfermedad de Crohn [enteritis regional]', 'S', 7, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (36, 'Colitis ulcerativa', 'S', 8, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (37, 'Enfermedad diverticular del intestino', 'S', 9, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (38, 'Enfermedad alcohólica del hígado', 'S', 10, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (39, 'Fibrosis y cirrosis del hígado', 'S', 11, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (40, 'Colelitiasis', 'S', 12, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (41, 'Enfermedad celíaca', 'S', 13, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (42, 'Pancreatitis aguda', 'S', 14, 3, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (43, 'Otras pancreatitis crónicas', 'S', 15, 3, 'S');
-- Genitourinarias
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (44, 'Descripción', 'N', 0, 4, 'N');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (45, 'Insuficiencia renal aguda', 'S', 1, 4, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (46, 'Insuficiencia renal crónica', 'S', 2, 4, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (47, 'Síndrome nefrótico', 'S', 3, 4, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (48, 'Cálculo del riñón y del uréter', 'S', 4, 4, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (49, 'Hiperplasia de la próstata', 'S', 5, 4, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (50, 'Amenorrea, sin otra especificación', 'S', 6, 4, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (51, 'Infertilidad femenina', 'S', 7, 4, 'S');
-- Endocrinas, nutricionales y metabólicas familiares
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (52, 'Descripción', 'N', 0, 5, 'N');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (53, 'Diabetes mellitus insulinodependiente', 'S', 1, 5, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (54, 'Diabetes mellitus no insulinodependiente', 'S', 2, 5, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (55, 'Obesidad', 'S', 3, 5, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (56, 'Hipercolesterolemia pura', 'S', 4, 5, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (57, 'Hiperlipidemia mixta', 'S', 5, 5, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (58, 'Hipotiroidismo, no especificado', 'S', 6, 5, 'S');
-- Circulatorias familiares
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (59, 'Descripción', 'N', 0, 6, 'N');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (60, 'Hipertensión esencial (primaria)', 'S', 1, 6, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (61, 'Infarto agudo del miocardio', 'S', 2, 6, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (62, 'Enfermedad isquémica crónica del corazón', 'S', 3, 6, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (63, 'Insuficiencia cardíaca', 'S', 4, 6, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (64, 'Infarto cerebral', 'S', 5, 6, 'S');
-- Digestivas familiares
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (65, 'Descripción', 'N', 0, 7, 'N');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (66, 'Úlcera gástrica', 'S', 1, 7, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (67, 'Enfermedad de Crohn [enteritis regional]', 'S', 2, 7, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (68, 'Colitis ulcerativa', 'S', 3, 7, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (69, 'Colelitiasis', 'S', 4, 7, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (70, 'Enfermedad celíaca', 'S', 5, 7, 'S');
-- Genitourinarias familiares
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (71, 'Descripción', 'N', 0, 8, 'N');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (72, 'Insuficiencia renal crónica', 'S', 1, 8, 'S');
INSERT INTO nPatologias (Id, Nombre, Activo, Orden, IdSubMenu, Modifica) VALUES (73, 'Cálculo del riñón y del uréter', 'S', 2, 8, 'S');

-- The laboratory sheet writes Tabla itself ('nLabo'), so it has no default.
CREATE TABLE nHistoriaLaboratorio (
  IdRegistro {ENTERO} NOT NULL,
  IdProfesional {ENTERO},
  IdUsuario {ENTERO},
  Fecha {FECHA},
  Descripcion {MEMO},
  IdPadron {LARGO},
  Tabla {TEXTO(5)},
  ValoresAnormales {MEMO},
  Observaciones {MEMO},
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nHistoriaLaboratorio_IdPadron ON nHistoriaLaboratorio (IdPadron);

-- The results of a sheet: one row per analysis listed when it was saved, 0 for none
-- entered. A save rewrites the rows of the analyses on its grid only.
CREATE TABLE nHistoriaLaboratorioDetalle (
  IdRegistro {ENTERO} NOT NULL,
  IdAnalisis {ENTERO} NOT NULL,
  Valor {REAL},
  UNIQUE (IdRegistro, IdAnalisis)
);

CREATE INDEX nHistoriaLaboratorioDetalle_IdAnalisis ON nHistoriaLaboratorioDetalle (IdAnalisis);

-- The groups the sheet lists its analyses under, by Orden; row 0 is reserved.
CREATE TABLE nAnalisisLaboratorioGrupo (
  IdGrupo {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  Orden {ENTERO},
  PRIMARY KEY (IdGrupo)
);

-- The analysis catalogue. ValorReferencia is the normal range as the professional reads
-- it; Desde and Hasta are the bounds the sheet compares results with (an empty one counts
-- as 0, and a lower bound of 0 sets no lower limit). Activo 'S' lists the analysis on the
-- sheet; row 0 is reserved and never listed.
CREATE TABLE nAnalisisLaboratorio (
  IdAnalisis {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  IdGrupo {ENTERO},
  Orden {ENTERO},
  ValorReferencia {TEXTO(255)},
  Desde {REAL},
  Hasta {REAL},
  Activo {TEXTO(1)},
  Unidad {TEXTO(50)},
  PRIMARY KEY (IdAnalisis)
);

CREATE INDEX nAnalisisLaboratorio_IdGrupo ON nAnalisisLaboratorio (IdGrupo);

INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES (0, '', 0);
INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES (1, 'Hematología', 1);
INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES (2, 'Química clínica', 2);
INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES (3, 'Lípidos', 3);
INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES (4, 'Hepatograma', 4);
INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES (5, 'Tiroides', 5);
INSERT INTO nAnalisisLaboratorioGrupo (IdGrupo, Descripcion, Orden) VALUES (6, 'Orina', 6);

-- Adult reference intervals in conventional units after MedlinePlus (U.S. National
-- Library of Medicine); the lipids after the NCEP ATP III report. A range that differs by
-- sex gives both in the text and bounds spanning both. A range with only a lower limit
-- (HDL cholesterol) ships as text without bounds: an empty upper bound counts as 0, which
-- would mark every result.
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (0, '', 0, 0, '', NULL, NULL, 'N', '');
-- Hematología
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (1, 'Glóbulos rojos', 1, 1, 'Hombres: 4,7 a 6,1 - Mujeres: 4,2 a 5,4', 4.2, 6.1, 'S', 'mill./mm³');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (2, 'Hemoglobina', 1, 2, 'Hombres: 13,8 a 17,2 - Mujeres: 12,1 a 15,1', 12.1, 17.2, 'S', 'g/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (3, 'Hematocrito', 1, 3, 'Hombres: 40,7 a 50,3 - Mujeres: 36,1 a 44,3', 36.1, 50.3, 'S', '%');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (4, 'Volumen corpuscular medio', 1, 4, '80 a 100', 80, 100, 'S', 'fL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (5, 'Hb corpuscular media', 1, 5, '27 a 31', 27, 31, 'S', 'pg');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (6, 'Conc. Hb corpuscular media', 1, 6, '32 a 36', 32, 36, 'S', 'g/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (7, 'Glóbulos blancos', 1, 7, '4.500 a 11.000', 4500, 11000, 'S', '/mm³');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (8, 'Plaquetas', 1, 8, '150.000 a 400.000', 150000, 400000, 'S', '/mm³');
-- Química clínica
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (9, 'Glucemia en ayunas', 2, 1, '70 a 100', 70, 100, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (10, 'Hemoglobina glicosilada A1c', 2, 2, 'Menor a 5,7', NULL, 5.7, 'S', '%');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (11, 'Nitrógeno ureico (BUN)', 2, 3, '6 a 20', 6, 20, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (12, 'Creatinina', 2, 4, 'Hombres: 0,7 a 1,3 - Mujeres: 0,6 a 1,1', 0.6, 1.3, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (13, 'Ácido úrico', 2, 5, '3,5 a 7,2', 3.5, 7.2, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (14, 'Sodio', 2, 6, '135 a 145', 135, 145, 'S', 'mEq/L');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (15, 'Potasio', 2, 7, '3,7 a 5,2', 3.7, 5.2, 'S', 'mEq/L');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (16, 'Cloro', 2, 8, '96 a 106', 96, 106, 'S', 'mEq/L');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (17, 'Calcio', 2, 9, '8,5 a 10,2', 8.5, 10.2, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (18, 'Fósforo', 2, 10, '2,8 a 4,5', 2.8, 4.5, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (19, 'Magnesio', 2, 11, '1,7 a 2,2', 1.7, 2.2, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (20, 'Proteínas totales', 2, 12, '6,0 a 8,3', 6.0, 8.3, 'S', 'g/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (21, 'Albúmina', 2, 13, '3,4 a 5,4', 3.4, 5.4, 'S', 'g/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (22, 'Hierro sérico', 2, 14, '60 a 170', 60, 170, 'S', 'µg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (23, 'Ferritina', 2, 15, 'Hombres: 24 a 336 - Mujeres: 11 a 307', 11, 336, 'S', 'ng/mL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (24, 'Vitamina B12', 2, 16, '160 a 950', 160, 950, 'S', 'pg/mL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (25, '25-hidroxivitamina D', 2, 17, '20 a 40', 20, 40, 'S', 'ng/mL');
-- Lípidos
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (26, 'Colesterol total', 3, 1, 'Deseable: menor a 200', NULL, 200, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (27, 'Colesterol LDL', 3, 2, 'Óptimo: menor a 100', NULL, 100, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (28, 'Colesterol HDL', 3, 3, '40 o más (bajo: menor a 40)', NULL, NULL, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (29, 'Colesterol no HDL', 3, 4, 'Óptimo: menor a 130', NULL, 130, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (30, 'Triglicéridos', 3, 5, 'Menor a 150', NULL, 150, 'S', 'mg/dL');
-- Hepatograma
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (31, 'Bilirrubina total', 4, 1, '0,1 a 1,2', 0.1, 1.2, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (32, 'Bilirrubina directa', 4, 2, 'Menor a 0,3', NULL, 0.3, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (33, 'Transaminasa GOT (AST)', 4, 3, '8 a 33', 8, 33, 'S', 'U/L');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (34, 'Transaminasa GPT (ALT)', 4, 4, '4 a 36', 4, 36, 'S', 'U/L');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (35, 'Fosfatasa alcalina', 4, 5, '44 a 147', 44, 147, 'S', 'UI/L');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (36, 'Gamma glutamil transferasa', 4, 6, '5 a 40', 5, 40, 'S', 'U/L');
-- Tiroides
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (37, 'TSH', 5, 1, '0,5 a 5,0', 0.5, 5.0, 'S', 'mUI/L');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (38, 'T4 libre', 5, 2, '0,9 a 1,7', 0.9, 1.7, 'S', 'ng/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (39, 'T4 total', 5, 3, '5,0 a 12,0', 5.0, 12.0, 'S', 'µg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (40, 'T3 total', 5, 4, '60 a 180', 60, 180, 'S', 'ng/dL');
-- Orina
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (41, 'Densidad', 6, 1, '1,005 a 1,030', 1.005, 1.030, 'S', '');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (42, 'pH', 6, 2, '4,6 a 8,0', 4.6, 8.0, 'S', '');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (43, 'Glucosa', 6, 3, '0 a 15', NULL, 15, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (44, 'Proteínas', 6, 4, '0 a 14', NULL, 14, 'S', 'mg/dL');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (45, 'Creatinina en orina de 24 h', 6, 5, '500 a 2.000', 500, 2000, 'S', 'mg/24 h');
INSERT INTO nAnalisisLaboratorio (IdAnalisis, Descripcion, IdGrupo, Orden, ValorReferencia, Desde, Hasta, Activo, Unidad) VALUES (46, 'Albúmina/creatinina', 6, 6, 'Menor a 30', NULL, 30, 'S', 'mg/g');
