-- Linear actuator family "CorvaneScrewActuators.udb": ball-screw actuators: a screw of the given lead drives the carriage.
-- tools/gendb builds it into the program folder; the linear actuator picker only reads it. It is
-- named in "FileNames.udb" and is not a motor catalog (the first-run scan leaves it out).
--
-- Rules this family keeps (the picker and the data tests rely on them):
-- - ScrewSelectors names the selector columns of ScrewActuators (Series, FrameSize, Lead, Stroke), at most six, in Priority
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

CREATE TABLE ScrewSelectors (
    Priority INTEGER NOT NULL,
    FieldName TEXT NOT NULL,
    AliasName TEXT NOT NULL,
    Type TEXT NOT NULL
);

INSERT INTO ScrewSelectors (Priority, FieldName, AliasName, Type) VALUES
    (1, 'Series', 'Series', 'A'),
    (2, 'FrameSize', 'Frame Size', 'N'),
    (3, 'Lead', 'Lead [mm]', 'N'),
    (4, 'Stroke', 'Stroke [mm]', 'N');

CREATE TABLE DataGridFields (
    Priority INTEGER NOT NULL,
    DataGridFieldNames TEXT NOT NULL,
    Caption TEXT NOT NULL
);

INSERT INTO DataGridFields (Priority, DataGridFieldNames, Caption) VALUES
    (1, 'PartNumber', 'Part Number'),
    (2, 'Series', 'Series'),
    (3, 'FrameSize', 'Frame Size'),
    (4, 'Lead', 'Lead [mm]'),
    (5, 'Stroke', 'Stroke [mm]'),
    (6, 'TableMaxVelocity', 'Max. Speed [m/s]');

CREATE TABLE ScrewActuators (
    PartNumber TEXT NOT NULL UNIQUE,
    Series TEXT NOT NULL,
    FrameSize TEXT NOT NULL,
    Lead TEXT NOT NULL,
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

INSERT INTO ScrewActuators (PartNumber, Series, FrameSize, Lead, Stroke,
    DriveTrainInertia, LoadReflectedInertiaRatio, LinearTravel, LinearDriveRatio, Efficiency, FrictionCoefficient,
    CarriageMass, Friction, TableMaxVelocity, TableMaxAccel, TotalActuatorMass) VALUES
    ('LSA40-05-0200', 'LSA', '40', '5', '200', 0.10973, 0.0063326, 200, 5, 90, 0.01, 0.6, 0.05, 0.25, 10, 1.5461),
    ('LSA40-05-0400', 'LSA', '40', '5', '400', 0.14169, 0.0063326, 400, 5, 90, 0.01, 0.6, 0.05, 0.25, 10, 1.5922),
    ('LSA40-05-0600', 'LSA', '40', '5', '600', 0.17365, 0.0063326, 600, 5, 90, 0.01, 0.6, 0.05, 0.25, 10, 1.6382),
    ('LSA40-05-0800', 'LSA', '40', '5', '800', 0.20562, 0.0063326, 800, 5, 90, 0.01, 0.6, 0.05, 0.175, 10, 1.6843),
    ('LSA40-10-0200', 'LSA', '40', '10', '200', 0.12113, 0.02533, 200, 10, 90, 0.01, 0.6, 0.05, 0.5, 10, 1.5461),
    ('LSA40-10-0400', 'LSA', '40', '10', '400', 0.15309, 0.02533, 400, 10, 90, 0.01, 0.6, 0.05, 0.5, 10, 1.5922),
    ('LSA40-10-0600', 'LSA', '40', '10', '600', 0.18505, 0.02533, 600, 10, 90, 0.01, 0.6, 0.05, 0.5, 10, 1.6382),
    ('LSA40-10-0800', 'LSA', '40', '10', '800', 0.21701, 0.02533, 800, 10, 90, 0.01, 0.6, 0.05, 0.35, 10, 1.6843),
    ('LSA40-20-0200', 'LSA', '40', '20', '200', 0.16672, 0.10132, 200, 20, 90, 0.01, 0.6, 0.05, 1, 10, 1.5461),
    ('LSA40-20-0400', 'LSA', '40', '20', '400', 0.19869, 0.10132, 400, 20, 90, 0.01, 0.6, 0.05, 1, 10, 1.5922),
    ('LSA40-20-0600', 'LSA', '40', '20', '600', 0.23065, 0.10132, 600, 20, 90, 0.01, 0.6, 0.05, 1, 10, 1.6382),
    ('LSA40-20-0800', 'LSA', '40', '20', '800', 0.26261, 0.10132, 800, 20, 90, 0.01, 0.6, 0.05, 0.7, 10, 1.6843),
    ('LSA60-05-0200', 'LSA', '60', '5', '200', 0.25041, 0.0063326, 200, 5, 90, 0.01, 1.1, 0.08, 0.25, 10, 3.1819),
    ('LSA60-05-0400', 'LSA', '60', '5', '400', 0.35142, 0.0063326, 400, 5, 90, 0.01, 1.1, 0.08, 0.25, 10, 3.2638),
    ('LSA60-05-0600', 'LSA', '60', '5', '600', 0.45243, 0.0063326, 600, 5, 90, 0.01, 1.1, 0.08, 0.25, 10, 3.3458),
    ('LSA60-05-0800', 'LSA', '60', '5', '800', 0.55345, 0.0063326, 800, 5, 90, 0.01, 1.1, 0.08, 0.175, 10, 3.4277),
    ('LSA60-10-0200', 'LSA', '60', '10', '200', 0.2713, 0.02533, 200, 10, 90, 0.01, 1.1, 0.08, 0.5, 10, 3.1819),
    ('LSA60-10-0400', 'LSA', '60', '10', '400', 0.37232, 0.02533, 400, 10, 90, 0.01, 1.1, 0.08, 0.5, 10, 3.2638),
    ('LSA60-10-0600', 'LSA', '60', '10', '600', 0.47333, 0.02533, 600, 10, 90, 0.01, 1.1, 0.08, 0.5, 10, 3.3458),
    ('LSA60-10-0800', 'LSA', '60', '10', '800', 0.57434, 0.02533, 800, 10, 90, 0.01, 1.1, 0.08, 0.35, 10, 3.4277),
    ('LSA60-20-0200', 'LSA', '60', '20', '200', 0.35489, 0.10132, 200, 20, 90, 0.01, 1.1, 0.08, 1, 10, 3.1819),
    ('LSA60-20-0400', 'LSA', '60', '20', '400', 0.45591, 0.10132, 400, 20, 90, 0.01, 1.1, 0.08, 1, 10, 3.2638),
    ('LSA60-20-0600', 'LSA', '60', '20', '600', 0.55692, 0.10132, 600, 20, 90, 0.01, 1.1, 0.08, 1, 10, 3.3458),
    ('LSA60-20-0800', 'LSA', '60', '20', '800', 0.65793, 0.10132, 800, 20, 90, 0.01, 1.1, 0.08, 0.7, 10, 3.4277),
    ('LSH80-10-0200', 'LSH', '80', '10', '200', 1.2135, 0.02533, 200, 10, 90, 0.01, 2.2, 0.15, 0.5, 10, 6.9),
    ('LSH80-10-0400', 'LSH', '80', '10', '400', 1.8156, 0.02533, 400, 10, 90, 0.01, 2.2, 0.15, 0.5, 10, 7.1),
    ('LSH80-10-0600', 'LSH', '80', '10', '600', 2.4177, 0.02533, 600, 10, 90, 0.01, 2.2, 0.15, 0.5, 10, 7.3),
    ('LSH80-10-0800', 'LSH', '80', '10', '800', 3.0198, 0.02533, 800, 10, 90, 0.01, 2.2, 0.15, 0.35, 10, 7.5),
    ('LSH80-25-0200', 'LSH', '80', '25', '200', 1.5061, 0.15831, 200, 25, 90, 0.01, 2.2, 0.15, 1.25, 10, 6.9),
    ('LSH80-25-0400', 'LSH', '80', '25', '400', 2.1082, 0.15831, 400, 25, 90, 0.01, 2.2, 0.15, 1.25, 10, 7.1),
    ('LSH80-25-0600', 'LSH', '80', '25', '600', 2.7103, 0.15831, 600, 25, 90, 0.01, 2.2, 0.15, 1.25, 10, 7.3),
    ('LSH80-25-0800', 'LSH', '80', '25', '800', 3.3124, 0.15831, 800, 25, 90, 0.01, 2.2, 0.15, 0.875, 10, 7.5);
