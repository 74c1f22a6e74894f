-- Energy requirements and diet composition: the patient's energy-requirement records
-- and composition tables (dated per-patient records).

-- Resting-energy columns hold the values of the formula grid; the K... and G... columns
-- are the macronutrient split as the screen shows it (texts in the workstation's number
-- form), so they are text columns.
CREATE TABLE nCalorias (
  IdRegistro {ENTERO} NOT NULL,
  MetodoPractico {REAL},
  EcuMiffin {REAL},
  EcuHarris {REAL},
  Calorias {REAL},
  Hidratos {REAL},
  Proteinas {REAL},
  Grasas {REAL},
  KHidratos {TEXTO(50)},
  KProteinas {TEXTO(50)},
  KGrasas {TEXTO(50)},
  GHidratos {TEXTO(50)},
  GProteinas {TEXTO(50)},
  GGrasas {TEXTO(50)},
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
