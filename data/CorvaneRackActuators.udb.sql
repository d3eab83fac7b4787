-- Linear actuator family "CorvaneRackActuators.udb": toothed-rack actuators: a pinion on the carriage runs along a rack the length of the stroke.
-- tools/gendb builds it into the program folder; the linear actuator picker only reads it. It is
-- named in "FileNames.udb" and is not a motor catalog (the first-run scan leaves it out).
--
-- Rules this family keeps (the picker and the data tests rely on them):
-- - RackSelectors names the selector columns of RackActuators (Series, Module, Stroke), at most six, in Priority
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

CREATE TABLE RackSelectors (
    Priority INTEGER NOT NULL,
    FieldName TEXT NOT NULL,
    AliasName TEXT NOT NULL,
    Type TEXT NOT NULL
);

INSERT INTO RackSelectors (Priority, FieldName, AliasName, Type) VALUES
    (1, 'Series', 'Series', 'A'),
    (2, 'Module', 'Module', 'N'),
    (3, 'Stroke', 'Stroke [mm]', 'N');

CREATE TABLE DataGridFields (
    Priority INTEGER NOT NULL,
    DataGridFieldNames TEXT NOT NULL,
    Caption TEXT NOT NULL
);

INSERT INTO DataGridFields (Priority, DataGridFieldNames, Caption) VALUES
    (1, 'PartNumber', 'Part Number'),
    (2, 'Series', 'Series'),
    (3, 'Module', 'Module'),
    (4, 'Stroke', 'Stroke [mm]'),
    (5, 'LinearDriveRatio', 'Travel [mm/rev]'),
    (6, 'TableMaxVelocity', 'Max. Speed [m/s]');

CREATE TABLE RackActuators (
    PartNumber TEXT NOT NULL UNIQUE,
    Series TEXT NOT NULL,
    Module TEXT NOT NULL,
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

INSERT INTO RackActuators (PartNumber, Series, Module, Stroke,
    DriveTrainInertia, LoadReflectedInertiaRatio, LinearTravel, LinearDriveRatio, Efficiency, FrictionCoefficient,
    CarriageMass, Friction, TableMaxVelocity, TableMaxAccel, TotalActuatorMass) VALUES
    ('LRAM2-1000', 'LRA', '2', '1000', 8.4, 4, 1000, 125.66, 92, 0.015, 1.8, 0.25, 3, 20, 5.6),
    ('LRAM2-2000', 'LRA', '2', '2000', 8.4, 4, 2000, 125.66, 92, 0.015, 1.8, 0.25, 3, 20, 6.4),
    ('LRAM2-3000', 'LRA', '2', '3000', 8.4, 4, 3000, 125.66, 92, 0.015, 1.8, 0.25, 3, 20, 7.2),
    ('LRAM3-1000', 'LRA', '3', '1000', 35, 9, 1000, 188.5, 92, 0.015, 3.5, 0.4, 3, 20, 11.2),
    ('LRAM3-2000', 'LRA', '3', '2000', 35, 9, 2000, 188.5, 92, 0.015, 3.5, 0.4, 3, 20, 12.4),
    ('LRAM3-3000', 'LRA', '3', '3000', 35, 9, 3000, 188.5, 92, 0.015, 3.5, 0.4, 3, 20, 13.6);
