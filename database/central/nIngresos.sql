-- Central account service, database nIngresos: the access log and the export registry.
-- The access log has one row per answered login attempt ("Entrada") and per exit from the
-- main window ("Salida"); the program writes it and never reads it back.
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

-- The data sets the export offers, the same for every practice database: Tabla is the
-- caption shown and the file name's end (a plain file name), NombreTabla the key of its
-- statement in the program (compared exactly), Orden its place in the list.
CREATE TABLE nBackupTablas (
  Id {ENTERO} NOT NULL,
  Tabla {TEXTO(100)} NOT NULL,
  NombreTabla {TEXTO(50)} NOT NULL,
  Orden {ENTERO} NOT NULL DEFAULT 0,
  PRIMARY KEY (Id)
);

-- When each set was last exported from each practice database: one row per set and
-- database, replaced at every export with the same Id. FechaHora is the central
-- database's time of the insert. Database names are compared exactly, as the server
-- names them.
CREATE TABLE nBackupRegistros (
  Id {ENTERO} NOT NULL,
  IdUsuario {ENTERO} NOT NULL DEFAULT 0,
  IdBackupTabla {ENTERO} NOT NULL,
  BaseDeDatos {TEXTO(64)} COLLATE utf8mb4_bin NOT NULL,
  FechaHora DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (Id),
  UNIQUE (IdBackupTabla, BaseDeDatos)
);

INSERT INTO nBackupTablas (Id, Tabla, NombreTabla, Orden) VALUES
  (1, 'Alimentos', 'nAlimentos', 1),
  (2, 'Grupos de Alimentos', 'nAlimentosGrupos', 2),
  (3, 'Composición de Alimentos', 'AlimentosComponentes', 3),
  (4, 'Componentes', 'nComponentes', 4),
  (5, 'Ingestas Diarias', 'nTablaDiariaDes', 5),
  (6, 'Alimentos y Reemplazos', 'nReemplazosSeleccion', 6),
  (7, 'Comentarios', 'nComentarios', 7),
  (8, 'Recomendaciones', 'nRecomendaciones', 8),
  (9, 'Ingestas Diarias Recomendadas', 'nIngestasRecomendadas', 9),
  (10, 'Componentes para Platos', 'nPlatoComponentes', 10),
  (11, 'Datos Antropométricos', 'nAntropometriaDatos', 11),
  (12, 'Análisis de Laboratorio', 'nAnalisisLaboratorio', 12),
  (13, 'Patologías', 'nPatologias', 13),
  (14, 'Localidades', 'nLocalidades', 14),
  (15, 'Obras Sociales', 'ObraSocial', 15),
  (16, 'Horarios', 'nHorarios', 16),
  (17, 'Feriados', 'Feriados', 17),
  (18, 'Vacaciones', 'Vacaciones', 18),
  (19, 'Turnos', 'nTurnos', 19),
  (20, 'Recetas', 'nRecetas', 20),
  (21, 'Pacientes', 'Padron', 21),
  (22, 'Historial de Pacientes', 'PacientesDetalles', 22),
  (23, 'Historia Clínica', 'nHistoria', 23),
  (24, 'Antecedentes', 'nAntecedentes', 24),
  (25, 'Análisis de Pacientes', 'nAnalisis', 25),
  (26, 'Anamnesis Alimentaria', 'Anamnesis', 26),
  (27, 'Frecuencia de Consumo', 'Consumo', 27),
  (28, 'Observaciones Generales', 'Observaciones', 28),
  (29, 'Antropometría Datos', 'AntropometriaDatos', 29),
  (30, 'Antropometría Fórmulas', 'AntropometriaFormulas', 30),
  (31, 'Requerimientos Energéticos', 'nCalorias', 31),
  (32, 'Tablas de Alimentos', 'TablaAlimentos', 32),
  (33, 'Tablas de Nutrientes', 'TablaCalculos', 33),
  (34, 'Distribución Diaria', 'DistribucionDiaria', 34),
  (35, 'Sugerencias', 'Sugerencias', 35),
  (36, 'Reemplazos', 'Reemplazos', 36),
  (37, 'Mosaico de Menúes', 'Mosaico', 37),
  (38, 'Platos', 'Platos', 38);
