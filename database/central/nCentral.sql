-- Central account service, database nCentral: the remote accounts, the customer
-- installations that hold their data, the latest version and the version history.
-- The program only reads these tables.

-- A remote account. NombreUsuario is the name typed at login and also the account's
-- MySQL user on the customer's database; mensaje is this user's message of the day.
CREATE TABLE nUsuarios (
  IdUsuario {ENTERO} NOT NULL,
  NombreUsuario {TEXTO(80)} NOT NULL,
  mensaje {MEMO},
  PRIMARY KEY (IdUsuario),
  UNIQUE (NombreUsuario)
);

-- A customer installation and where its database is. MySqlDriver is kept for the
-- record; the program always uses its own MySQL/MariaDB driver.
CREATE TABLE nClientes (
  IdCliente {ENTERO} NOT NULL,
  Nombre {TEXTO(255)},
  MySqlServer {TEXTO(255)} NOT NULL,
  MySqlDriver {TEXTO(100)},
  MySqlPort {ENTERO} NOT NULL DEFAULT 3306,
  MySqlBase {TEXTO(64)} NOT NULL,
  PRIMARY KEY (IdCliente)
);

-- The customer to whom each account belongs (one per account).
CREATE TABLE nClientesUsuarios (
  IdUsuario {ENTERO} NOT NULL,
  IdCliente {ENTERO} NOT NULL,
  PRIMARY KEY (IdUsuario)
);

-- The latest published version; the first row counts.
CREATE TABLE nVersion (
  Version {ENTERO} NOT NULL,
  Releas {ENTERO} NOT NULL,
  Revision {ENTERO} NOT NULL
);

-- One line of the version history. OrdenMenu (greater than 0) and Menu group the lines of
-- one version; SubMenu is one change, OrdenSubMenu its place; TipoActualizacion 0, 1 or 2.
CREATE TABLE nVersionHistorial (
  IdHistorial {ENTERO} NOT NULL,
  OrdenMenu {ENTERO} NOT NULL,
  Menu {TEXTO(255)} NOT NULL,
  OrdenSubMenu {ENTERO} NOT NULL,
  SubMenu {TEXTO(255)} NOT NULL,
  TipoActualizacion {ENTERO} NOT NULL DEFAULT 0,
  PRIMARY KEY (IdHistorial)
);

INSERT INTO nVersion (Version, Releas, Revision) VALUES (2, 4, 0);
