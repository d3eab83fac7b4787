-- Linear actuator family "CorvaneRackActuators.udb":
-- toothed-rack actuators: a pinion on the carriage runs along a rack the length of the
-- stroke.
-- tools/gendb builds it into the program folder; the linear actuator picker only reads it. It is
-- named in "FileNames.udb" and is not a motor catalog (the first-run scan leaves it out).
-- The tables and the rules every family keeps are in schema/actuator_family.sql; this family's
-- selectors are Series, Module, Stroke.

-- include: schema/actuator_family.sql

ALTER TABLE Parts ADD COLUMN Series TEXT NOT NULL DEFAULT '';
ALTER TABLE Parts ADD COLUMN Module TEXT NOT NULL DEFAULT '';
ALTER TABLE Parts ADD COLUMN Stroke TEXT NOT NULL DEFAULT '';

INSERT INTO Selectors (Priority, FieldName, AliasName, Type) VALUES
    (1, 'Series', 'Series', 'A'),
    (2, 'Module', 'Module', 'N'),
    (3, 'Stroke', 'Stroke [mm]', 'N');

INSERT INTO DataGridFields (Priority, DataGridFieldNames, Caption) VALUES
    (1, 'PartNumber', 'Part Number'),
    (2, 'Series', 'Series'),
    (3, 'Module', 'Module'),
    (4, 'Stroke', 'Stroke [mm]'),
    (5, 'LinearDriveRatio', 'Travel [mm/rev]'),
    (6, 'TableMaxVelocity', 'Max. Speed [m/s]');

INSERT INTO Parts (PartNumber, Series, Module, Stroke,
    DriveTrainInertia, LoadReflectedInertiaRatio, LinearTravel, LinearDriveRatio, Efficiency, FrictionCoefficient,
    CarriageMass, Friction, TableMaxVelocity, TableMaxAccel, TotalActuatorMass) VALUES
    ('LRAM2-1000', 'LRA', '2', '1000', 8.4, 4, 1000, 125.66, 92, 0.015, 1.8, 0.25, 3, 20, 5.6),
    ('LRAM2-2000', 'LRA', '2', '2000', 8.4, 4, 2000, 125.66, 92, 0.015, 1.8, 0.25, 3, 20, 6.4),
    ('LRAM2-3000', 'LRA', '2', '3000', 8.4, 4, 3000, 125.66, 92, 0.015, 1.8, 0.25, 3, 20, 7.2),
    ('LRAM3-1000', 'LRA', '3', '1000', 35, 9, 1000, 188.5, 92, 0.015, 3.5, 0.4, 3, 20, 11.2),
    ('LRAM3-2000', 'LRA', '3', '2000', 35, 9, 2000, 188.5, 92, 0.015, 3.5, 0.4, 3, 20, 12.4),
    ('LRAM3-3000', 'LRA', '3', '3000', 35, 9, 3000, 188.5, 92, 0.015, 3.5, 0.4, 3, 20, 13.6);
