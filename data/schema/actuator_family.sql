-- Tables of a linear actuator family file (the same in every family; "FileNames.udb" names the
-- parts table Parts and the selector table Selectors). Each family adds its selector columns to
-- Parts.
--
-- Rules every family keeps (the picker and the data tests rely on them):
-- - Selectors names the selector columns of Parts in Priority order, at most six; Type "A" sorts
--   a selector's values as text, any other Type as numbers. Selector columns are TEXT: the
--   picker filters by the text it offers.
-- - DataGridFields names the columns of the parts view in Priority order; the first is PartNumber.
-- - Every part has every value the linear actuator element reads, none of them null:
--   DriveTrainInertia kg·cm² at the input shaft, the carriage included (unit 80);
--   LoadReflectedInertiaRatio kg·cm² per kg of load, the square of the travel per radian in cm;
--   LinearTravel the stroke in mm (unit 7); LinearDriveRatio the travel per revolution in mm/rev
--   (unit 41); Efficiency percent; FrictionCoefficient of the guides; CarriageMass and
--   TotalActuatorMass kg (unit 49); Friction the running torque at the input in N·m (unit 55);
--   TableMaxVelocity m/s (unit 18); TableMaxAccel m/s² (unit 33).
-- - The mass grows with the stroke (and so does the inertia where a screw or belt runs its
--   length); the maximum velocity never exceeds the travel per revolution at 3000 rpm.
CREATE TABLE Selectors (
    Priority INTEGER NOT NULL,
    FieldName TEXT NOT NULL,
    AliasName TEXT NOT NULL,
    Type TEXT NOT NULL
);

CREATE TABLE DataGridFields (
    Priority INTEGER NOT NULL,
    DataGridFieldNames TEXT NOT NULL,
    Caption TEXT NOT NULL
);

CREATE TABLE Parts (
    PartNumber TEXT NOT NULL UNIQUE,
    DriveTrainInertia REAL NOT NULL CHECK (DriveTrainInertia > 0),
    LoadReflectedInertiaRatio REAL NOT NULL CHECK (LoadReflectedInertiaRatio > 0),
    LinearTravel REAL NOT NULL CHECK (LinearTravel > 0),
    LinearDriveRatio REAL NOT NULL CHECK (LinearDriveRatio > 0),
    Efficiency REAL NOT NULL CHECK (Efficiency > 0 AND Efficiency <= 100),
    FrictionCoefficient REAL NOT NULL CHECK (FrictionCoefficient >= 0),
    CarriageMass REAL NOT NULL CHECK (CarriageMass > 0),
    Friction REAL NOT NULL CHECK (Friction >= 0),
    TableMaxVelocity REAL NOT NULL CHECK (TableMaxVelocity > 0),
    TableMaxAccel REAL NOT NULL CHECK (TableMaxAccel > 0),
    TotalActuatorMass REAL NOT NULL CHECK (TotalActuatorMass > CarriageMass)
);
