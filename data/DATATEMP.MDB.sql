-- The application file template "DATATEMP.MDB": every application file (".dat") starts as a
-- byte copy of it. Saving appends rows to AxisData, MechData, DataType and MultiAxes and never
-- touches ProjectInfo; opening reads every table in the order in which its rows were appended
-- (rowid order), which alone ties a MechData or DataType row to its axis and record.
--
-- Kinds of values: INTEGER for the 16-bit numbers and the Booleans (True -1, False 0), REAL for
-- the doubles, TEXT for the texts. No column has a constraint: the reader checks every value.

-- CompanyMarker begins with the maker's two-letter code "CV"; opening refuses any other file.
CREATE TABLE ProjectInfo (
    ProjectTitle TEXT,
    CompanyMarker TEXT
);
INSERT INTO ProjectInfo (ProjectTitle, CompanyMarker) VALUES
    ('Corvane Axiplan Application', 'CV-AXIPLAN-1');

-- One row per axis, in the order of the axis store; Number is the axis's own number, which the
-- parent, child and stacking references name.
CREATE TABLE AxisData (
    Number INTEGER,
    Description TEXT,
    ParentAxis INTEGER,
    ChildAxis INTEGER,
    MotorDefined INTEGER,
    MotorIdentifier INTEGER,
    MotorManufacturer TEXT,
    MotorProductFamily TEXT,
    MotorProductKey TEXT,
    Drive TEXT,
    MotorDataNumber INTEGER,
    NumberOfMechanisms INTEGER,
    LoadDefined INTEGER,
    LoadIdentifier INTEGER,
    LoadDataNumber INTEGER,
    MotionMode INTEGER,
    BrakeAppliedAtZeroSpeed INTEGER,
    NumberOfMotionSegments INTEGER,
    QuickSetupDefined INTEGER,
    QuickSetupMode INTEGER,
    JerkLimitationActive INTEGER,
    JerkLimitation REAL,
    VoltageIndex INTEGER,
    sVoltage TEXT,
    dVoltage REAL,
    AmbTemp REAL,
    OptPowerIndex INTEGER,
    ChkUserDefinedValue INTEGER,
    DriveVoltage REAL,
    CboSelIndex0 INTEGER,
    CboSelIndex1 INTEGER,
    CboSelIndex2 INTEGER,
    CboSelIndex3 INTEGER,
    CboSelIndex4 INTEGER,
    CboSelIndex5 INTEGER,
    TabMainCurrTab INTEGER,
    RowIndex INTEGER,
    AppliedLoad TEXT,
    ThrustForce TEXT,
    Angle TEXT
);

-- One row per mechanism of an axis, in chain order.
CREATE TABLE MechData (
    Identifier INTEGER,
    TextID INTEGER,
    Manufacturer TEXT,
    ProductKey TEXT,
    DataNumber INTEGER
);

-- One row per parameter record: per axis its motor, mechanism, load, segment and quick-setup
-- records, in that order.
CREATE TABLE DataType (
    MechanismID INTEGER,
    Data REAL,
    UnitType INTEGER,
    UnitID INTEGER,
    Factor REAL,
    Status INTEGER,
    TextID INTEGER,
    UnitText TEXT,
    HelpID INTEGER
);

-- The stacking values; no row when the application has no axis.
CREATE TABLE MultiAxes (
    NumberOfAxes INTEGER,
    AxisWeight1 REAL,
    AxisWeight2 REAL,
    AxisWeight3 REAL,
    AxisWeight4 REAL,
    AxisWeight5 REAL,
    CboIndex1 INTEGER,
    CboIndex2 INTEGER,
    CboIndex3 INTEGER,
    CboIndex4 INTEGER,
    CboIndex5 INTEGER
);
