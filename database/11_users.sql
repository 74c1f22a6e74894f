-- Users and permissions. Row 0 of nUsuarios is reserved and can never log in (no login
-- name, no password). The first real user is created by the set-up with the password
-- the practice chooses; the schema ships none.

CREATE TABLE nUsuarios (
  IdUsuario {ENTERO} NOT NULL,
  NombreUsuario {TEXTO(100)},
  NivelUsuario {ENTERO},
  Nombre {TEXTO(255)},
  Observaciones {MEMO},
  Categoria {TEXTO(50)},
  Matricula {TEXTO(50)},
  ClaveAcceso {TEXTO(255)},
  PRIMARY KEY (IdUsuario),
  UNIQUE (NombreUsuario)
);

INSERT INTO nUsuarios (IdUsuario, NombreUsuario, NivelUsuario, Nombre, Categoria) VALUES (0, NULL, 0, '', '');

-- Module catalogue: Origen is the screen whose buttons the rights govern, Menues the
-- main-window item whose enabled state follows Ver. The Muestra... columns say whether
-- a right applies and are the value a new user gets; CategoriaAdmin is the Ver right of
-- a user who is not a professional.
CREATE TABLE nUsuariosModulos (
  IdModulo {ENTERO} NOT NULL,
  Nombre {TEXTO(255)},
  NroOrden {ENTERO},
  Origen {TEXTO(100)},
  Menues {TEXTO(100)},
  MuestraGuardar {ENTERO},
  MuestraEditar {ENTERO},
  MuestraEliminar {ENTERO},
  MuestraImprimir {ENTERO},
  MuestraVer {ENTERO},
  CategoriaAdmin {ENTERO},
  PRIMARY KEY (IdModulo)
);

INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (1, 'Alimentos', 1, 'frmAlimentos', 'MnuAlimentos', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (2, 'Componentes', 2, 'frmComponentes', 'MnuComponentes', 1, 1, 0, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (3, 'Ingestas Diarias', 3, 'frmIngestasDiarias', 'MnuIngestas', 1, 1, 1, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (4, 'Equivalencias', 4, 'frmEquivalencias', 'MnuEquivalencias', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (5, 'Alimentos y Reemplazos', 5, 'frmReemplazosyAlimentos', 'MnuReemplazosSel', 1, 0, 0, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (6, 'Comentarios', 6, 'frmComentarios', 'MnuComentarios', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (7, 'Recomendaciones', 7, 'frmRecomendaciones', 'MnuRecomendaciones', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (8, 'Ingestas Diarias Recomendadas', 8, 'frmIDR', 'MnuIngestasDiarias', 0, 0, 0, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (9, 'Componentes para Platos', 9, 'frmPlatosComponentes', 'MnuPlatos', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (10, 'Datos Antropométricos', 10, 'frmAntropometriaDatos', 'MnuDatos', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (11, 'Analisis de Laboratorio', 11, 'frmAnalisis', 'MnuAnalisis', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (12, 'Patologías', 12, 'frmPatologias', 'MnuPatologias', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (13, 'Localidades', 13, 'frmlocalidades', 'MnuLocalidades', 1, 1, 1, 1, 1, 1);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (14, 'Obras Sociales', 14, 'frmobra', 'MnuObras', 1, 1, 1, 1, 1, 1);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (15, 'Horarios', 15, 'frmhorarios', 'MnuHorarios', 1, 1, 1, 1, 1, 1);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (16, 'Feriados', 16, 'frmFeriados', 'MnuFeriados', 1, 1, 1, 1, 1, 1);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (17, 'Vacaciones', 17, 'frmVacaciones', 'MnuVacaciones', 1, 1, 1, 1, 1, 1);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (18, 'Turnos', 18, 'frmTurnosNuevo', 'MnuTurnos', 1, 0, 1, 1, 1, 1);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (19, 'Recetas', 19, 'frmRecetas', 'MnuRecetas', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (20, 'Listados', 20, 'frminformes', 'MnuListados', 0, 0, 0, 1, 1, 1);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (21, 'Opciones', 21, 'frmOpciones', 'MnuAjustes', 0, 0, 0, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (22, 'Pacientes', 22, 'frmPersonas', 'MnuPacientes', 1, 1, 1, 1, 1, 1);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (23, 'Usuarios', 23, 'frmusuarios', 'MnuUsuarios', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (24, 'Permisos', 24, 'frmUsuariosPermisosNuevo', 'MnuPermisos', 1, 0, 0, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (25, 'Exportar Datos', 25, 'frmExportarDatos', 'MnuExportar', 1, 0, 0, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (26, 'Grupos de Alimentos', 26, 'frmAlimentosGrupo', 'MnuGruposAlimentos', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (27, 'Ingestas Diaria Recomendada', 27, 'frmIDRabm', 'MnuIngestaABM', 0, 1, 1, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (28, 'Grupos de Analisis de Laboratorio', 28, 'frmAnalisisGrupo', 'MnuGruposLaboratorio', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (29, 'Recordatorio', 29, 'frmTurnosRecordatorio', 'MnuRecordatorio', 0, 0, 0, 0, 1, 1);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (30, 'Grupos de Recetas', 30, 'frmRecetasGrupos', 'MnuGruposRecetas', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (31, 'Imprimir Dietas', 31, 'frmCarpetas', 'MnuImprimirDietas', 0, 0, 0, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (32, 'Historia Clinica', 32, 'frmPersonasAP', 'MnuHistoriaClinica', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (33, 'Habitos', 33, 'frmHabitos', 'MnuHabitos', 0, 1, 0, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (34, 'Habitos Preguntas', 34, 'frmHabitosPre', 'MnuHabitosPreguntas', 1, 1, 1, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (35, 'Habitos Alimentos', 35, 'frmHabitosAlimentos', 'MnuHabitosAlimentos', 1, 1, 1, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (36, 'Observaciones', 36, 'frmObservaciones', 'MnuObservaciones', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (37, 'Antropometría', 37, 'frmAntropometriaNuevo', 'MnuAntropometria', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (38, 'Gráficas', 38, 'frmGrafica', 'MnuGraficas', 0, 0, 0, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (39, 'Calorias', 39, 'frmCalorias', 'MnuCalorias', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (40, 'Tablas', 40, 'frmTabla', 'MnuTablas', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (41, 'Distribución Diaria', 41, 'frmTablaDiaria', 'MnuDistribucionDiaria', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (42, 'Sugerencias', 42, 'frmRecomendacionesSel', 'MnuSugerencias', 1, 0, 0, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (43, 'Reemplazos', 43, 'frmReemplazos', 'MnuReemplazos', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (44, 'Mosaico', 44, 'frmMosaico', 'MnuMosaico', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (45, 'Platos', 45, 'frmGraficarPlato', 'MnuPlatosImagen', 1, 1, 1, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (46, 'Anexo', 46, 'frmAnexo', 'MnuAnexo', 0, 0, 0, 1, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (47, 'Comentarios Tabla Alminentos', 47, 'frmTablaEdicionNueva', 'MnuTablaEdicionNueva', 1, 0, 0, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (48, 'Equivalencias Tabla Alminentos', 48, 'frmTablaEdicionEqui', 'MnuTablaEdicionEqui', 1, 0, 0, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (49, 'Equivalencias Tabla Diaria', 49, 'frmTablaDiariaEqui', 'MnuTablaDiariaEqui', 1, 0, 0, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (50, 'Recetas Comentarios', 50, 'frmRecetasComentarios', 'MnuRecetasComentarios', 1, 0, 0, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (51, 'Recetas Equivalencias', 51, 'frmRecetasEquivalencias', 'MnuRecetasEquivalencias', 1, 0, 0, 0, 1, 0);
INSERT INTO nUsuariosModulos (IdModulo, Nombre, NroOrden, Origen, Menues, MuestraGuardar, MuestraEditar, MuestraEliminar, MuestraImprimir, MuestraVer, CategoriaAdmin) VALUES (52, 'Equivalencias Reemplazos', 52, 'frmReemEditaEqui', 'MnuReemEditaEqui', 1, 0, 0, 0, 1, 0);

-- One row per user and module; 1 allows, anything else denies.
CREATE TABLE nUsuariosPermisos (
  IdUsuario {ENTERO} NOT NULL,
  IdModulo {ENTERO} NOT NULL,
  Guardar {ENTERO},
  Editar {ENTERO},
  Eliminar {ENTERO},
  Imprimir {ENTERO},
  Ver {ENTERO},
  PRIMARY KEY (IdUsuario, IdModulo)
);

-- The separate catalogue of the module editor; no other screen reads these two tables.
CREATE TABLE UsuariosModulos (
  IdModulo {ENTERO} NOT NULL,
  Nombre {TEXTO(255)},
  Origen {TEXTO(100)},
  Menues {TEXTO(100)},
  MuestraGuardar {ENTERO},
  MuestraEditar {ENTERO},
  MuestraEliminar {ENTERO},
  MuestraImprimir {ENTERO},
  MuestraVer {ENTERO},
  PRIMARY KEY (IdModulo)
);

CREATE TABLE UsuariosPermisos (
  IdUsuario {ENTERO},
  IdModulo {ENTERO}
);
