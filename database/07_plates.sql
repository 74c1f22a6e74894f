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

-- Imagen holds the whole bytes of a bitmap file.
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
