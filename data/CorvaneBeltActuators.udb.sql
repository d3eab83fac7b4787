-- Linear actuator family "CorvaneBeltActuators.udb":
-- toothed-belt actuators: a pulley of the given travel per revolution drives the carriage by
-- a belt.
-- tools/gendb builds it into the program folder; the linear actuator picker only reads it. It is
-- named in "FileNames.udb" and is not a motor catalog (the first-run scan leaves it out).
-- The tables and the rules every family keeps are in schema/actuator_family.sql; this family's
-- selectors are Series, BeltWidth, Stroke.

-- include: schema/actuator_family.sql

ALTER TABLE Parts ADD COLUMN Series TEXT NOT NULL DEFAULT '';
ALTER TABLE Parts ADD COLUMN BeltWidth TEXT NOT NULL DEFAULT '';
ALTER TABLE Parts ADD COLUMN Stroke TEXT NOT NULL DEFAULT '';

INSERT INTO Selectors (Priority, FieldName, AliasName, Type) VALUES
    (1, 'Series', 'Series', 'A'),
    (2, 'BeltWidth', 'Belt Width [mm]', 'N'),
    (3, 'Stroke', 'Stroke [mm]', 'N');

INSERT INTO DataGridFields (Priority, DataGridFieldNames, Caption) VALUES
    (1, 'PartNumber', 'Part Number'),
    (2, 'Series', 'Series'),
    (3, 'BeltWidth', 'Belt Width [mm]'),
    (4, 'Stroke', 'Stroke [mm]'),
    (5, 'LinearDriveRatio', 'Travel [mm/rev]'),
    (6, 'TableMaxVelocity', 'Max. Speed [m/s]');

INSERT INTO Parts (PartNumber, Series, BeltWidth, Stroke,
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
