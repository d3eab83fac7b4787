-- Linear actuator family "CorvaneBeltActuators.udb": toothed-belt actuators: a pulley of the given travel per revolution drives the carriage by a belt.
-- tools/gendb builds it into the program folder; the linear actuator picker only reads it. It is
-- named in "FileNames.udb" and is not a motor catalog (the first-run scan leaves it out).
--
-- Rules this family keeps (the picker and the data tests rely on them):
-- - BeltSelectors names the selector columns of BeltActuators (Series, BeltWidth, Stroke), at most six, in Priority
--   order; Type "A" sorts a selector's values as text, any other Type as numbers. Selector
--   columns are TEXT: the picker filters by the text it offers.
-- - DataGridFields names the columns of the parts view in Priority order; the first is PartNumber.
-- - Every part has every value the linear actuator element reads, none of them null:
--   DriveTrainInertia kg·cm² at the input shaft, the carriage included (unit 80);
--   LoadReflectedInertiaRatio kg·cm² per kg of load, the square of the travel per radian in cm;
--   LinearTravel the stroke in mm (unit 7), equal to Stroke; LinearDriveRatio the travel per
--   revolution in mm/rev (unit 41); Efficiency percent; FrictionCoefficient of the guides;
--   CarriageMass and TotalActuatorMass kg (unit 49); Friction the running torque at the input in
--   N·m (unit 55); TableMaxVelocity m/s (unit 18); TableMaxAccel m/s² (unit 33).
-- - The mass grows with the stroke (and so does the inertia where a screw or belt runs its
--   length); the maximum velocity never exceeds the travel per revolution at 3000 rpm.

CREATE TABLE BeltSelectors (
    Priority INTEGER NOT NULL,
    FieldName TEXT NOT NULL,
    AliasName TEXT NOT NULL,
    Type TEXT NOT NULL
);

INSERT INTO BeltSelectors (Priority, FieldName, AliasName, Type) VALUES
    (1, 'Series', 'Series', 'A'),
    (2, 'BeltWidth', 'Belt Width [mm]', 'N'),
    (3, 'Stroke', 'Stroke [mm]', 'N');

CREATE TABLE DataGridFields (
    Priority INTEGER NOT NULL,
    DataGridFieldNames TEXT NOT NULL,
    Caption TEXT NOT NULL
);

INSERT INTO DataGridFields (Priority, DataGridFieldNames, Caption) VALUES
    (1, 'PartNumber', 'Part Number'),
    (2, 'Series', 'Series'),
    (3, 'BeltWidth', 'Belt Width [mm]'),
    (4, 'Stroke', 'Stroke [mm]'),
    (5, 'LinearDriveRatio', 'Travel [mm/rev]'),
    (6, 'TableMaxVelocity', 'Max. Speed [m/s]');

CREATE TABLE BeltActuators (
    PartNumber TEXT NOT NULL UNIQUE,
    Series TEXT NOT NULL,
    BeltWidth TEXT NOT NULL,
    Stroke TEXT NOT NULL,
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

INSERT INTO BeltActuators (PartNumber, Series, BeltWidth, Stroke,
    DriveTrainInertia, LoadReflectedInertiaRatio, LinearTravel, LinearDriveRatio, Efficiency, FrictionCoefficient,
    CarriageMass, Friction, TableMaxVelocity, TableMaxAccel, TotalActuatorMass) VALUES
    ('LBA25-0500', 'LBA', '25', '500', 4.36, 3.9579, 500, 125, 95, 0.02, 0.8, 0.12, 5, 40, 2.2),
    ('LBA25-1000', 'LBA', '25', '1000', 4.9536, 3.9579, 1000, 125, 95, 0.02, 0.8, 0.12, 5, 40, 2.4),
    ('LBA25-1500', 'LBA', '25', '1500', 5.5473, 3.9579, 1500, 125, 95, 0.02, 0.8, 0.12, 5, 40, 2.6),
    ('LBA25-2000', 'LBA', '25', '2000', 6.141, 3.9579, 2000, 125, 95, 0.02, 0.8, 0.12, 5, 40, 2.8),
    ('LBA40-0500', 'LBA', '40', '500', 16.074, 7.7574, 500, 175, 95, 0.02, 1.6, 0.2, 5, 40, 4.52),
    ('LBA40-1000', 'LBA', '40', '1000', 17.935, 7.7574, 1000, 175, 95, 0.02, 1.6, 0.2, 5, 40, 4.84),
    ('LBA40-1500', 'LBA', '40', '1500', 19.797, 7.7574, 1500, 175, 95, 0.02, 1.6, 0.2, 5, 40, 5.16),
    ('LBA40-2000', 'LBA', '40', '2000', 21.659, 7.7574, 2000, 175, 95, 0.02, 1.6, 0.2, 5, 40, 5.48);
