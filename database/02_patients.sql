-- Patient register: patients, localities, health insurers and their types, document
-- types, patient categories, general observations and the history scratch table.
-- Row 0 of Localidades, ObraSocial and Padron is reserved: lists leave it out by their
-- own condition, and a patient saved without locality or insurer points at it.

CREATE TABLE Localidades (
  IdLocalidad {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  CodPostal {ENTERO},
  Observaciones {MEMO},
  PRIMARY KEY (IdLocalidad)
);

INSERT INTO Localidades (IdLocalidad, Descripcion, CodPostal, Observaciones) VALUES (0, '', 0, '');

CREATE TABLE ObraTipo (
  IdTipo {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  PRIMARY KEY (IdTipo)
);

INSERT INTO ObraTipo (IdTipo, Descripcion) VALUES (1, 'Obra Social');
INSERT INTO ObraTipo (IdTipo, Descripcion) VALUES (2, 'Prepaga');
INSERT INTO ObraTipo (IdTipo, Descripcion) VALUES (3, 'Mutual');
INSERT INTO ObraTipo (IdTipo, Descripcion) VALUES (4, 'Otra');

CREATE TABLE ObraSocial (
  IdObra {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  IdTipo {ENTERO},
  Telefono {TEXTO(100)},
  Fax {TEXTO(100)},
  Calle {TEXTO(255)},
  Numero {TEXTO(50)},
  Piso {TEXTO(50)},
  Depto {TEXTO(50)},
  IdLocalidad {ENTERO},
  EMail {TEXTO(255)},
  Contacto {TEXTO(255)},
  Observaciones {MEMO},
  PRIMARY KEY (IdObra)
);

INSERT INTO ObraSocial (IdObra, Descripcion, IdTipo, Telefono, Fax, Calle, Numero, Piso, Depto, IdLocalidad, EMail, Contacto, Observaciones) VALUES (0, '', 0, '', '', '', '', '', '', 0, '', '', '');

-- Patients store the document type as its text, not its id; row 0 is never listed.
CREATE TABLE Tipo_Doc (
  IdTipo {ENTERO} NOT NULL,
  Descripcion {TEXTO(50)},
  PRIMARY KEY (IdTipo)
);

INSERT INTO Tipo_Doc (IdTipo, Descripcion) VALUES (0, '');
INSERT INTO Tipo_Doc (IdTipo, Descripcion) VALUES (1, 'DNI');
INSERT INTO Tipo_Doc (IdTipo, Descripcion) VALUES (2, 'LE');
INSERT INTO Tipo_Doc (IdTipo, Descripcion) VALUES (3, 'LC');
INSERT INTO Tipo_Doc (IdTipo, Descripcion) VALUES (4, 'CI');
INSERT INTO Tipo_Doc (IdTipo, Descripcion) VALUES (5, 'Pasaporte');
INSERT INTO Tipo_Doc (IdTipo, Descripcion) VALUES (6, 'Otro');

-- The register always assigns category 1.
CREATE TABLE Categorias (
  IdCategoria {ENTERO} NOT NULL,
  Descripcion {TEXTO(255)},
  PRIMARY KEY (IdCategoria)
);

INSERT INTO Categorias (IdCategoria, Descripcion) VALUES (1, 'TERCEROS');

-- IdPadron is the identity-document number. The anthropometric columns are texts
-- because the evaluation screen writes them as texts.
CREATE TABLE Padron (
  IdPadron {LARGO} NOT NULL,
  TipoDoc {TEXTO(50)},
  Apellido {TEXTO(255)},
  Nombre {TEXTO(255)},
  Fecha_Nacimiento {FECHA},
  Fecha_Ingreso {FECHA},
  Sexo {TEXTO(10)},
  GrupoSan {TEXTO(10)},
  EstadoCivil {TEXTO(50)},
  Telefono {TEXTO(100)},
  Celular {TEXTO(100)},
  Domicilio {TEXTO(255)},
  Email {TEXTO(255)},
  CodPostal {TEXTO(50)},
  IdLocalidad {ENTERO} DEFAULT 0,
  IdObra {ENTERO} DEFAULT 0,
  Ocupacion {TEXTO(255)},
  IdCategoria {ENTERO},
  Matricula {TEXTO(50)},
  Observaciones {MEMO},
  Talla {TEXTO(50)},
  Peso {TEXTO(50)},
  CCintura {TEXTO(50)},
  CCadera {TEXTO(50)},
  CMu {TEXTO(50)},
  PNi {TEXTO(50)},
  PAdole {TEXTO(50)},
  PHabitual {TEXTO(50)},
  ImagenRuta {TEXTO(1024)},
  IdHistoria {ENTERO},
  IdEstado {ENTERO},
  PRIMARY KEY (IdPadron)
);

INSERT INTO Padron (IdPadron, TipoDoc, Apellido, Nombre, IdLocalidad, IdObra, IdCategoria, ImagenRuta) VALUES (0, '', '', '', 0, 0, 1, ' ');

-- The surname lookup reads its list in this order a stretch at a time, and finds the
-- patients whose surname begins with a text in it.
CREATE INDEX Padron_Apellido ON Padron (Apellido, IdPadron);

-- Dated per-patient record; Tabla is the code the patient's event list shows.
CREATE TABLE nObservaciones (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  Observaciones {MEMO},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nObse',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nObservaciones_IdPadron ON nObservaciones (IdPadron);

-- Scratch copy of one patient's events for printing and export; each workstation owns
-- the rows carrying its address in IP. No key: rows are only inserted and deleted.
CREATE TABLE nInfoPaciente (
  IdRegistro {ENTERO},
  Fecha {FECHA},
  Tabla {TEXTO(5)},
  Observaciones {MEMO},
  IdPadron {LARGO},
  Evento {TEXTO(100)},
  IP {TEXTO(50)}
);

CREATE INDEX nInfoPaciente_IP ON nInfoPaciente (IP);
