-- Plate charts: the plate slices, the patient's plate records and the picture gallery.

CREATE TABLE nPlatos (
  IdRegistro {ENTERO} NOT NULL,
  IdPadron {LARGO},
  Fecha {FECHA},
  Observaciones {MEMO},
  IdUsuario {ENTERO},
  Tabla {TEXTO(5)} DEFAULT 'nPlat',
  PRIMARY KEY (IdRegistro)
);

CREATE INDEX nPlatos_IdPadron ON nPlatos (IdPadron);

-- The picture given to one meal of a plate record; one row per meal that has one.
CREATE TABLE nPlatosDetalles (
  IdRegistro {ENTERO},
  IdPlatoIngesta {ENTERO},
  IdImagen {ENTERO}
);

CREATE INDEX nPlatosDetalles_IdRegistro ON nPlatosDetalles (IdRegistro);
CREATE INDEX nPlatosDetalles_IdImagen ON nPlatosDetalles (IdImagen);

-- The comment on one meal of a plate record: every save writes one row per meal.
CREATE TABLE nPlatosComentarios (
  IdRegistro {ENTERO},
  IdPlatoIngesta {ENTERO},
  Observaciones {MEMO}
);

CREATE INDEX nPlatosComentarios_IdRegistro ON nPlatosComentarios (IdRegistro);

-- The meals of a plate record. Comment box k of the screen belongs to the meal whose Id
-- is k, so Orden rises with Id; IdIngesta orders the printed meals.
CREATE TABLE nPlatoIngesta (
  Id {ENTERO} NOT NULL,
  Descripcion {TEXTO(50)},
  Orden {ENTERO},
  IdIngesta {ENTERO},
  PRIMARY KEY (Id)
);

INSERT INTO nPlatoIngesta (Id, Descripcion, Orden, IdIngesta) VALUES (1, 'Desayuno', 1, 1);
INSERT INTO nPlatoIngesta (Id, Descripcion, Orden, IdIngesta) VALUES (2, 'Almuerzo', 2, 2);
INSERT INTO nPlatoIngesta (Id, Descripcion, Orden, IdIngesta) VALUES (3, 'Merienda', 3, 3);
INSERT INTO nPlatoIngesta (Id, Descripcion, Orden, IdIngesta) VALUES (4, 'Cena', 4, 4);

-- The picture gallery shared by every plate record: Imagen holds exactly the bytes of the
-- imported file (a bitmap as a rule), read and written whole.
CREATE TABLE nPlatosImagenes (
  IdRegistro {ENTERO} NOT NULL,
  Imagen {BLOB},
  PRIMARY KEY (IdRegistro)
);

-- The plate slices: the palette and legend vocabulary of the pie diagrams. Color holds
-- the decimal digits of red + 256 x green + 65536 x blue; Sistema 'S' marks a shipped row
-- the user may not delete (saving an edit writes 'N'). Orden is whole, so 2 sorts before 10.
-- The shipped rows are the food groups of the Argentine dietary guidelines (Guías
-- Alimentarias para la Población Argentina, Ministerio de Salud, 2016).
CREATE TABLE nPlatoComponentes (
  Id {ENTERO} NOT NULL,
  Descripcion {TEXTO(100)},
  Color {TEXTO(10)},
  Orden {ENTERO},
  Sistema {TEXTO(1)},
  PRIMARY KEY (Id)
);

INSERT INTO nPlatoComponentes (Id, Descripcion, Color, Orden, Sistema) VALUES (1, 'Verduras y frutas', '4694083', 1, 'S');
INSERT INTO nPlatoComponentes (Id, Descripcion, Color, Orden, Sistema) VALUES (2, 'Legumbres, cereales, papa, pan y pastas', '3707366', 2, 'S');
INSERT INTO nPlatoComponentes (Id, Descripcion, Color, Orden, Sistema) VALUES (3, 'Leche, yogur y quesos', '16024898', 3, 'S');
INSERT INTO nPlatoComponentes (Id, Descripcion, Color, Orden, Sistema) VALUES (4, 'Carnes y huevos', '3092435', 4, 'S');
INSERT INTO nPlatoComponentes (Id, Descripcion, Color, Orden, Sistema) VALUES (5, 'Aceites, frutas secas y semillas', '3528957', 5, 'S');
INSERT INTO nPlatoComponentes (Id, Descripcion, Color, Orden, Sistema) VALUES (6, 'Alimentos de consumo opcional', '11355278', 6, 'S');
