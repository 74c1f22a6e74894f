-- Anthropometry: the catalogue of measurable data and its groups, the fixed indices, and
-- the patient's evaluations with their measured values and computed indices.

-- Groups of the data catalogue; shipped rows, written by no screen. Row 0 is reserved.
CREATE TABLE nAntropometriaGrupos (
  Id {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  PRIMARY KEY (Id)
);

INSERT INTO nAntropometriaGrupos (Id, Descripcion) VALUES (0, '');
INSERT INTO nAntropometriaGrupos (Id, Descripcion) VALUES (1, 'Medidas');
INSERT INTO nAntropometriaGrupos (Id, Descripcion) VALUES (2, 'Circunferencias');
INSERT INTO nAntropometriaGrupos (Id, Descripcion) VALUES (3, 'Pliegues cutáneos');

-- The measurable data. Grupo is a copy of the group's name; IdGrupo is written quoted by
-- the catalogue screen and compared as a number, so it is a numeric column. Activo 'S'
-- lists the datum in the evaluation's grid; row 0 is reserved and never 'S'.
-- Keys 1, 2, 26, 27, 28 and 29 are fixed: the indices find height, weight, usual weight,
-- waist, hip and wrist by them.
CREATE TABLE nAntropometriaDatos (
  IdRegistro {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  Grupo {TEXTO(255)},
  IdGrupo {ENTERO},
  Orden {ENTERO},
  Activo {TEXTO(1)},
  PRIMARY KEY (IdRegistro)
);

INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (0, '', '', 0, 0, 'N');
INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (1, 'Talla (cm)', 'Medidas', 1, 1, 'S');
INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (2, 'Peso (kg)', 'Medidas', 1, 2, 'S');
INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (26, 'Peso Habitual (kg)', 'Medidas', 1, 3, 'S');
INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (27, 'Circunferencia Cintura (cm)', 'Circunferencias', 2, 1, 'S');
INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (28, 'Circunferencia Cadera (cm)', 'Circunferencias', 2, 2, 'S');
INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (29, 'Circunferencia Muñeca (cm)', 'Circunferencias', 2, 3, 'S');
INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (3, 'Circ. Media del Brazo (cm)', 'Circunferencias', 2, 4, 'N');
INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (4, 'Pliegue Tricipital (mm)', 'Pliegues cutáneos', 3, 1, 'N');
INSERT INTO nAntropometriaDatos (IdRegistro, Descripcion, Grupo, IdGrupo, Orden, Activo) VALUES (5, 'Pliegue Subescapular (mm)', 'Pliegues cutáneos', 3, 2, 'N');

-- The seven indices; fixed rows, written by no screen. The body-mass index (1) must come
-- before the percent body fat (4), which uses it.
CREATE TABLE nAntropometriaFormulas (
  IdRegistro {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  Orden {ENTERO},
  IdGrupo {ENTERO},
  Activo {TEXTO(1)},
  PRIMARY KEY (IdRegistro)
);

INSERT INTO nAntropometriaFormulas (IdRegistro, Descripcion, Orden, IdGrupo, Activo) VALUES (1, 'IMC', 1, 1, 'S');
INSERT INTO nAntropometriaFormulas (IdRegistro, Descripcion, Orden, IdGrupo, Activo) VALUES (2, 'Contextura Corporal', 2, 1, 'S');
INSERT INTO nAntropometriaFormulas (IdRegistro, Descripcion, Orden, IdGrupo, Activo) VALUES (3, '% Peso Ideal', 3, 1, 'S');
INSERT INTO nAntropometriaFormulas (IdRegistro, Descripcion, Orden, IdGrupo, Activo) VALUES (4, '% Masa Grasa', 4, 1, 'S');
INSERT INTO nAntropometriaFormulas (IdRegistro, Descripcion, Orden, IdGrupo, Activo) VALUES (5, '% Sobrepeso', 5, 1, 'S');
INSERT INTO nAntropometriaFormulas (IdRegistro, Descripcion, Orden, IdGrupo, Activo) VALUES (6, '% Cambio de Peso (PCP)', 6, 1, 'S');
INSERT INTO nAntropometriaFormulas (IdRegistro, Descripcion, Orden, IdGrupo, Activo) VALUES (7, 'Indice Cintura / Cadera', 7, 1, 'S');

-- The patient's evaluations.
CREATE TABLE nAntropometria (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  PesoIdeal {REAL},
  PICorregido {REAL},
  Observaciones {MEMO},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nAntr',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nAntropometria_IdPadron ON nAntropometria (IdPadron);

-- One measured value per datum that was shown when the evaluation was last saved; every
-- save replaces the evaluation's rows.
CREATE TABLE nAntropometriaDetallesDatos (
  IdRegistro {ENTERO} NOT NULL,
  IdDatos {ENTERO} NOT NULL,
  Valor {REAL}
);

CREATE INDEX nAntropometriaDetallesDatos_IdRegistro ON nAntropometriaDetallesDatos (IdRegistro);

-- One computed index per listed index, as the screen showed it when it saved; Resultado
-- is the class text ('0' when none).
CREATE TABLE nAntropometriaDetallesFormulas (
  IdRegistro {ENTERO} NOT NULL,
  IdFormula {ENTERO} NOT NULL,
  Valor {REAL},
  Resultado {TEXTO(50)}
);

CREATE INDEX nAntropometriaDetallesFormulas_IdRegistro ON nAntropometriaDetallesFormulas (IdRegistro);
