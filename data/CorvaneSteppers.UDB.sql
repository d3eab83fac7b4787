-- Catalog database "CorvaneSteppers.UDB": rotary stepper motors and their drives.
-- tools/gendb builds it into the program folder; the program only reads it. Maker, families
-- and products are fictional; the values follow public datasheet figures of such motors.
--
-- Rules this catalog keeps (the program relies on them):
-- - One manufacturer, "Corvane"; every family belongs to it.
-- - Every family is motor type 15 (stepper). Steppers are judged on their catalog data and curves
--   alone and only by the continuous (pull-out) curve: each pairing has one continuous curve and no
--   peak curve. RatedTorque of a pairing is the pull-out torque at standstill, MaxTorque the
--   holding torque at the drive's current.
-- - Product keys end with the rated supply, "VDC" and the winding connection (S series,
--   P parallel): the first three of the last four characters name the voltage unit shown beside
--   Voltage in the candidate list. Each key is unique.
-- - Every pairing names a drive of AmplifierDataTable (currents there are the peak of the phase
--   current); StandardDrive is the motor's first pairing, on its rated supply.
-- - The motor model columns are filled with the motor's electrical and thermal data; an open-loop
--   motor has no encoder and gives its own maximum speed as EncoderMaxSpeed.
--
-- Units of the stored values (the motor model hand-over converts where it says so):
--   torques N·m (unit 55); rotor, brake and gear inertias kg·m²; rotary MaxSpeed and
--   EncoderMaxSpeed rev/s (the hand-over takes the smaller times 60 as rpm); linear MaxSpeed and
--   EncoderMaxSpeed m/s; forces N; ForcerMass kg (unit 49); Weight and BrakeWeight N, the basic
--   weight unit in which a candidate carries them; Kt N·m per sine-peak ampere (MotorKb × √3/2);
--   MotorKb V/(rad/s) or V/(m/s), equal to the torque (force) per six-state ampere;
--   WindingResistance Ω terminal to terminal at 25 °C; inductances mH (the model takes their
--   mean / 1000 as H); voltages V; Damping oz-in per krpm (rotary) or N per m/s (linear);
--   Friction oz-in (rotary); thermal resistances °C/W, WindingThermalResistance winding to case and
--   MotorThermalResistance case to ambient (the model's winding-to-ambient value is their sum);
--   time constants minutes (the hand-over multiplies by 60); temperatures °C; ISat1x..ISat3x
--   six-state amperes on a winding of SatN turns; MotorPoles the number of poles (linear: the pole
--   pitch in mm); MotorRptc the allowed ratio of peak to continuous current.
--   Drives: torques N·m (TorqueUnitID 55), forces N (ForceUnitID 95). MotorPerformance: rotary
--   speeds rpm (SpeedUnitID 11), linear speeds m/s (18); torques N·m (55), forces N (95).
--   AmplifierDataTable: VsDefault, VsMaxAmplifier and VsMinAmplifier in UnitsOfVoltage; the DC bus
--   voltages V; powers W (below 1: no limit); SwitchFreq kHz (the hand-over multiplies by 1000);
--   currents amperes as the peak of the sine.
-- Voltage (MotorData) and BusVoltage (MotorPerformance) hold the DC bus voltage of the winding's
-- supply (325 for 230 VAC, 560 for 400 VAC, or the DC supply itself), so that a curve and its motor
-- speak of the same voltage.
-- Product status (Ranking, AmpRanking): 1 featured, 2 active, 3 mature.
-- Catalog ratings (NominalTorque, MaxTorque, pair torques and the curves) are the model's values at
-- 25 °C ambient: continuous with the winding at RatedWindingTemp, peak at MotorRptc times the
-- continuous current, each pair limited by its drive's currents, powers and bus voltage.

-- include: schema/catalog_tables.sql

INSERT INTO ManufacturerInfo (ID, Name) VALUES
    (1, 'Corvane');

INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES
    -- open-loop hybrid stepper motors, 1.8° step, NEMA 17, 23 and 34 frames
    (1, 'CST', 1, 15),
    -- closed-loop hybrid stepper motors with incremental encoder
    (2, 'CSC', 1, 15);

-- Each motor is one row, its values in the groups of the column list (one group a line).
INSERT INTO MotorData (
    ID, ProductKey, Manufacturer, MotorFamily, Ranking, Voltage, StandardDrive,
    NominalTorque, MaxTorque, Inertia, BrakeInertia, BrakeWeight, Weight, MaxSpeed, GearRatio,
    GearInertia, Kt,
    NominalForce, MaxForce, ForcerMass, FrictionForce,
    MotorType, MotorKb, WindingResistance, MaxInductance, MinInductance, MotorMaxBusVoltage,
    Damping, Friction, EncoderMaxSpeed, MotorPoles, MotorRptc,
    WindingThermalResistance, MotorThermalResistance, WindingThermalTimeConstant,
    MotorThermalTimeConstant, RatedWindingTemp, MotorMaxWindingTemp, MotorMaxCaseTemp,
    MotorMinCaseTemp,
    IncEncFeedback, ResFeedback, Rendat, Endat, Sincos, HallOnly,
    ISat1x, ISat2x, ISat3x, TorqSatPercent2x, TorqSatPercent3x, SatN, NumberOfTurns,
    WindingNumber, HeatSinkType,
    Th_Description, Comment)
VALUES
    (1, 'CST17-030-24VDCS', 1, 1, 2, 24, 1,
     0.27, 0.3, 3.8e-06, 0, 0, 2.75, 40, 0, 0, 0.1768,
     0, 0, 0, 0,
     'ROTARY', 0.2041, 2.4, 3.96, 3.24, 60, 0.425, 0.85, 40, 100, 1,
     1.57, 2.93, 0.3, 10, 100, 130, 100, -10,
     0, 0, 0, 0, 0, 0,
     1.91, 2.94, 4.41, 10, 25, 82, 82,
     'Series, 1.2 A per phase', 'Aluminium plate 150 x 150 x 6 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '0.3 N·m holding torque, NEMA 17, rated for 24 VDC drives'),
    (2, 'CST17-045-24VDCS', 1, 1, 1, 24, 3,
     0.405, 0.45, 6.8e-06, 0, 0, 3.53, 40, 0, 0, 0.1871,
     0, 0, 0, 0,
     'ROTARY', 0.2161, 1.6, 3.3, 2.7, 60, 0.637, 1.27, 40, 100, 1,
     1.4, 2.6, 0.3, 11, 100, 130, 100, -10,
     0, 0, 0, 0, 0, 0,
     2.71, 4.16, 6.25, 10, 25, 86, 86,
     'Series, 1.7 A per phase', 'Aluminium plate 150 x 150 x 6 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '0.45 N·m holding torque, NEMA 17, rated for 24 VDC drives'),
    (3, 'CST23-090-48VDCS', 1, 1, 1, 48, 5,
     0.81, 0.9, 2.6e-05, 0, 0, 5.88, 50, 0, 0, 0.2272,
     0, 0, 0, 0,
     'ROTARY', 0.2624, 0.9, 3.08, 2.52, 90, 1.27, 2.55, 50, 100, 1,
     0.91, 1.69, 0.5, 14, 100, 130, 100, -10,
     0, 0, 0, 0, 0, 0,
     4.46, 6.86, 10.3, 10, 25, 105, 105,
     'Series, 2.8 A per phase', 'Aluminium plate 250 x 250 x 6 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '0.9 N·m holding torque, NEMA 23, rated for 48 VDC drives'),
    (4, 'CST23-130-48VDCP', 1, 1, 1, 48, 7,
     1.17, 1.3, 3.8e-05, 0, 0, 8.83, 50, 0, 0, 0.2188,
     0, 0, 0, 0,
     'ROTARY', 0.2527, 0.5, 1.98, 1.62, 90, 1.84, 3.68, 50, 100, 1,
     0.77, 1.43, 0.5, 15, 100, 130, 100, -10,
     0, 0, 0, 0, 0, 0,
     6.69, 10.3, 15.4, 10, 25, 101, 101,
     'Parallel, 4.2 A per phase', 'Aluminium plate 250 x 250 x 6 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '1.3 N·m holding torque, NEMA 23, rated for 48 VDC drives'),
    (5, 'CST23-190-48VDCP', 1, 1, 2, 48, 9,
     1.71, 1.9, 4.8e-05, 0, 0, 11.3, 50, 0, 0, 0.2687,
     0, 0, 0, 0,
     'ROTARY', 0.3103, 0.45, 2.2, 1.8, 90, 2.69, 5.38, 50, 100, 1,
     0.7, 1.3, 0.5, 16, 100, 130, 100, -10,
     0, 0, 0, 0, 0, 0,
     7.96, 12.2, 18.4, 10, 25, 124, 124,
     'Parallel, 5 A per phase', 'Aluminium plate 250 x 250 x 6 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '1.9 N·m holding torque, NEMA 23, rated for 48 VDC drives'),
    (6, 'CST34-350-75VDCP', 1, 1, 1, 75, 11,
     3.15, 3.5, 0.00014, 0, 0, 17.7, 33.3333333, 0, 0, 0.4419,
     0, 0, 0, 0,
     'ROTARY', 0.5103, 0.45, 4.4, 3.6, 340, 4.96, 9.91, 33.3333333, 100, 1,
     0.525, 0.975, 0.8, 20, 100, 130, 100, -10,
     0, 0, 0, 0, 0, 0,
     8.92, 13.7, 20.6, 10, 25, 204, 204,
     'Parallel, 5.6 A per phase', 'Aluminium plate 300 x 300 x 12 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '3.5 N·m holding torque, NEMA 34, rated for 75 VDC drives'),
    (7, 'CST34-600-75VDCP', 1, 1, 2, 75, 13,
     5.4, 6, 0.00027, 0, 0, 28.4, 33.3333333, 0, 0, 0.7071,
     0, 0, 0, 0,
     'ROTARY', 0.8165, 0.55, 6.6, 5.4, 340, 8.5, 17, 33.3333333, 100, 1,
     0.455, 0.845, 0.8, 24, 100, 130, 100, -10,
     0, 0, 0, 0, 0, 0,
     9.55, 14.7, 22, 10, 25, 327, 327,
     'Parallel, 6 A per phase', 'Aluminium plate 300 x 300 x 12 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '6 N·m holding torque, NEMA 34, rated for 75 VDC drives'),
    (8, 'CST34-850-75VDCP', 1, 1, 3, 75, 15,
     7.65, 8.5, 0.0004, 0, 0, 37.3, 30, 0, 0, 1.002,
     0, 0, 0, 0,
     'ROTARY', 1.157, 0.75, 9.35, 7.65, 340, 12, 24.1, 30, 100, 1,
     0.385, 0.715, 0.8, 28, 100, 130, 100, -10,
     0, 0, 0, 0, 0, 0,
     9.55, 14.7, 22, 10, 25, 463, 463,
     'Parallel, 6 A per phase', 'Aluminium plate 300 x 300 x 12 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '8.5 N·m holding torque, NEMA 34, rated for 75 VDC drives'),
    (9, 'CSC23-130-48VDCP', 1, 2, 1, 48, 17,
     1.17, 1.3, 4e-05, 0, 0, 9.81, 50, 0, 0, 0.2188,
     0, 0, 0, 0,
     'ROTARY', 0.2527, 0.5, 1.98, 1.62, 90, 1.84, 3.68, 50, 100, 1,
     0.77, 1.43, 0.5, 15, 100, 130, 100, -10,
     -1, 0, 0, 0, 0, 0,
     6.69, 10.3, 15.4, 10, 25, 101, 101,
     'Parallel, 4.2 A per phase', 'Aluminium plate 250 x 250 x 6 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '1.3 N·m holding torque, NEMA 23, rated for 48 VDC drives, closed loop'),
    (10, 'CSC34-600-75VDCP', 1, 2, 1, 75, 19,
     5.4, 6, 0.00028, 0, 0, 30.4, 33.3333333, 0, 0, 0.7071,
     0, 0, 0, 0,
     'ROTARY', 0.8165, 0.55, 6.6, 5.4, 340, 8.5, 17, 50, 100, 1,
     0.455, 0.845, 0.8, 24, 100, 130, 100, -10,
     -1, 0, 0, 0, 0, 0,
     9.55, 14.7, 22, 10, 25, 327, 327,
     'Parallel, 6 A per phase', 'Aluminium plate 300 x 300 x 12 mm',
     'Flange mounted on the heat sink, 25 °C ambient, still air', '6 N·m holding torque, NEMA 34, rated for 75 VDC drives, closed loop');

-- Drives: the pairings of each motor with the drives that can run it (names as in
-- AmplifierDataTable); the pair torques (forces) are the standstill values of the pair.
INSERT INTO Drives (ID, Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, RatedForce, MaxForce,
    ForceUnitID) VALUES
    (1, 'CSD-24-03', 1, 0.27, 0.3, 55, 0, 0, 95),
    (2, 'CSD-48-06', 1, 0.27, 0.3, 55, 0, 0, 95),
    (3, 'CSD-24-03', 2, 0.405, 0.45, 55, 0, 0, 95),
    (4, 'CSD-48-06', 2, 0.405, 0.45, 55, 0, 0, 95),
    (5, 'CSD-48-06', 3, 0.81, 0.9, 55, 0, 0, 95),
    (6, 'CSD-75-08', 3, 0.81, 0.9, 55, 0, 0, 95),
    (7, 'CSD-48-06', 4, 1.17, 1.3, 55, 0, 0, 95),
    (8, 'CSD-75-08', 4, 1.17, 1.3, 55, 0, 0, 95),
    (9, 'CSD-48-06', 5, 1.71, 1.9, 55, 0, 0, 95),
    (10, 'CSD-75-08', 5, 1.71, 1.9, 55, 0, 0, 95),
    (11, 'CSD-75-08', 6, 3.15, 3.5, 55, 0, 0, 95),
    (12, 'CSD-230-06', 6, 3.15, 3.5, 55, 0, 0, 95),
    (13, 'CSD-75-08', 7, 5.4, 6, 55, 0, 0, 95),
    (14, 'CSD-230-06', 7, 5.4, 6, 55, 0, 0, 95),
    (15, 'CSD-75-08', 8, 7.65, 8.5, 55, 0, 0, 95),
    (16, 'CSD-230-06', 8, 7.65, 8.5, 55, 0, 0, 95),
    (17, 'CSD-48-06', 9, 1.3, 1.3, 55, 0, 0, 95),
    (18, 'CSD-75-08', 9, 1.3, 1.3, 55, 0, 0, 95),
    (19, 'CSD-75-08', 10, 6, 6, 55, 0, 0, 95),
    (20, 'CSD-230-06', 10, 6, 6, 55, 0, 0, 95);

INSERT INTO AmplifierDataTable (Dname, VsDefault, UnitsOfVoltage, VsMaxAmplifier, VsMinAmplifier,
    MaxContPower, MaxPeakPower, VsDefaultDC, VsMaxAmpDC, VsMinAmpDC, SwitchFreq, IrDrivePeakSine,
    IpDrivePeakSine, IncEncFeedback, ResFeedback, Rendat, Endat, Sincos, HallOnly,
    VoltageLimitModelType, AmpRanking) VALUES
    ('CSD-24-03', 24, 'VDC', 36, 12, 150, 300, 24, 36, 12, 20, 4.2, 4.2, 0, 0, 0, 0, 0, 0, 'ANALOG', 1),
    ('CSD-48-06', 48, 'VDC', 60, 20, 400, 800, 48, 60, 20, 20, 8.5, 8.5, -1, 0, 0, 0, 0, 0, 'ANALOG', 1),
    ('CSD-75-08', 75, 'VDC', 90, 24, 800, 1500, 75, 90, 24, 20, 11.3, 11.3, -1, 0, 0, 0, 0, 0, 'ANALOG', 2),
    ('CSD-230-06', 230, 'VAC', 253, 100, 1000, 2000, 325, 360, 140, 16, 8.5, 8.5, -1, 0, 0, 0, 0, 0, 'ANALOG', 3);

-- Performance curves: for each pair listed, the peak and the continuous curve together, at the
-- bus voltage of the pair's drive, speeds rising from standstill to the motor's maximum speed.
INSERT INTO MotorPerformance (MotorID, DriveID, PeakCurve, BusVoltage, Speed, SpeedUnitID, Torque,
    TorqueUnitID, Force, ForceUnitID) VALUES
    -- CST17-030-24VDCS on CSD-24-03 (pairing 1), bus 24 V
    (1, 1, 0, 24, 0, 11, 0.27, 55, 0, 95),
    (1, 1, 0, 24, 60, 11, 0.268, 55, 0, 95),
    (1, 1, 0, 24, 150, 11, 0.261, 55, 0, 95),
    (1, 1, 0, 24, 300, 11, 0.238, 55, 0, 95),
    (1, 1, 0, 24, 450, 11, 0.211, 55, 0, 95),
    (1, 1, 0, 24, 600, 11, 0.185, 55, 0, 95),
    (1, 1, 0, 24, 900, 11, 0.143, 55, 0, 95),
    (1, 1, 0, 24, 1200, 11, 0.115, 55, 0, 95),
    (1, 1, 0, 24, 1500, 11, 0.0948, 55, 0, 95),
    (1, 1, 0, 24, 1800, 11, 0.0806, 55, 0, 95),
    (1, 1, 0, 24, 2400, 11, 0.0616, 55, 0, 95),
    -- CST17-030-24VDCS on CSD-48-06 (pairing 2), bus 48 V
    (1, 2, 0, 48, 0, 11, 0.27, 55, 0, 95),
    (1, 2, 0, 48, 60, 11, 0.27, 55, 0, 95),
    (1, 2, 0, 48, 150, 11, 0.268, 55, 0, 95),
    (1, 2, 0, 48, 300, 11, 0.261, 55, 0, 95),
    (1, 2, 0, 48, 450, 11, 0.251, 55, 0, 95),
    (1, 2, 0, 48, 600, 11, 0.238, 55, 0, 95),
    (1, 2, 0, 48, 900, 11, 0.211, 55, 0, 95),
    (1, 2, 0, 48, 1200, 11, 0.185, 55, 0, 95),
    (1, 2, 0, 48, 1500, 11, 0.162, 55, 0, 95),
    (1, 2, 0, 48, 1800, 11, 0.143, 55, 0, 95),
    (1, 2, 0, 48, 2400, 11, 0.115, 55, 0, 95),
    -- CST17-045-24VDCS on CSD-24-03 (pairing 3), bus 24 V
    (2, 3, 0, 24, 0, 11, 0.405, 55, 0, 95),
    (2, 3, 0, 24, 60, 11, 0.402, 55, 0, 95),
    (2, 3, 0, 24, 150, 11, 0.386, 55, 0, 95),
    (2, 3, 0, 24, 300, 11, 0.343, 55, 0, 95),
    (2, 3, 0, 24, 450, 11, 0.294, 55, 0, 95),
    (2, 3, 0, 24, 600, 11, 0.252, 55, 0, 95),
    (2, 3, 0, 24, 900, 11, 0.19, 55, 0, 95),
    (2, 3, 0, 24, 1200, 11, 0.15, 55, 0, 95),
    (2, 3, 0, 24, 1500, 11, 0.123, 55, 0, 95),
    (2, 3, 0, 24, 1800, 11, 0.104, 55, 0, 95),
    (2, 3, 0, 24, 2400, 11, 0.0789, 55, 0, 95),
    -- CST17-045-24VDCS on CSD-48-06 (pairing 4), bus 48 V
    (2, 4, 0, 48, 0, 11, 0.405, 55, 0, 95),
    (2, 4, 0, 48, 60, 11, 0.404, 55, 0, 95),
    (2, 4, 0, 48, 150, 11, 0.4, 55, 0, 95),
    (2, 4, 0, 48, 300, 11, 0.386, 55, 0, 95),
    (2, 4, 0, 48, 450, 11, 0.366, 55, 0, 95),
    (2, 4, 0, 48, 600, 11, 0.343, 55, 0, 95),
    (2, 4, 0, 48, 900, 11, 0.294, 55, 0, 95),
    (2, 4, 0, 48, 1200, 11, 0.252, 55, 0, 95),
    (2, 4, 0, 48, 1500, 11, 0.217, 55, 0, 95),
    (2, 4, 0, 48, 1800, 11, 0.19, 55, 0, 95),
    (2, 4, 0, 48, 2400, 11, 0.15, 55, 0, 95),
    -- CST23-090-48VDCS on CSD-48-06 (pairing 5), bus 48 V
    (3, 5, 0, 48, 0, 11, 0.81, 55, 0, 95),
    (3, 5, 0, 48, 60, 11, 0.806, 55, 0, 95),
    (3, 5, 0, 48, 150, 11, 0.787, 55, 0, 95),
    (3, 5, 0, 48, 300, 11, 0.729, 55, 0, 95),
    (3, 5, 0, 48, 450, 11, 0.656, 55, 0, 95),
    (3, 5, 0, 48, 600, 11, 0.582, 55, 0, 95),
    (3, 5, 0, 48, 900, 11, 0.46, 55, 0, 95),
    (3, 5, 0, 48, 1200, 11, 0.372, 55, 0, 95),
    (3, 5, 0, 48, 1500, 11, 0.309, 55, 0, 95),
    (3, 5, 0, 48, 1800, 11, 0.264, 55, 0, 95),
    (3, 5, 0, 48, 2400, 11, 0.203, 55, 0, 95),
    (3, 5, 0, 48, 3000, 11, 0.164, 55, 0, 95),
    -- CST23-090-48VDCS on CSD-75-08 (pairing 6), bus 75 V
    (3, 6, 0, 75, 0, 11, 0.81, 55, 0, 95),
    (3, 6, 0, 75, 60, 11, 0.808, 55, 0, 95),
    (3, 6, 0, 75, 150, 11, 0.8, 55, 0, 95),
    (3, 6, 0, 75, 300, 11, 0.774, 55, 0, 95),
    (3, 6, 0, 75, 450, 11, 0.735, 55, 0, 95),
    (3, 6, 0, 75, 600, 11, 0.689, 55, 0, 95),
    (3, 6, 0, 75, 900, 11, 0.593, 55, 0, 95),
    (3, 6, 0, 75, 1200, 11, 0.509, 55, 0, 95),
    (3, 6, 0, 75, 1500, 11, 0.44, 55, 0, 95),
    (3, 6, 0, 75, 1800, 11, 0.384, 55, 0, 95),
    (3, 6, 0, 75, 2400, 11, 0.303, 55, 0, 95),
    (3, 6, 0, 75, 3000, 11, 0.249, 55, 0, 95),
    -- CST23-130-48VDCP on CSD-48-06 (pairing 7), bus 48 V
    (4, 7, 0, 48, 0, 11, 1.17, 55, 0, 95),
    (4, 7, 0, 48, 60, 11, 1.16, 55, 0, 95),
    (4, 7, 0, 48, 150, 11, 1.14, 55, 0, 95),
    (4, 7, 0, 48, 300, 11, 1.06, 55, 0, 95),
    (4, 7, 0, 48, 450, 11, 0.959, 55, 0, 95),
    (4, 7, 0, 48, 600, 11, 0.855, 55, 0, 95),
    (4, 7, 0, 48, 900, 11, 0.68, 55, 0, 95),
    (4, 7, 0, 48, 1200, 11, 0.553, 55, 0, 95),
    (4, 7, 0, 48, 1500, 11, 0.461, 55, 0, 95),
    (4, 7, 0, 48, 1800, 11, 0.394, 55, 0, 95),
    (4, 7, 0, 48, 2400, 11, 0.303, 55, 0, 95),
    (4, 7, 0, 48, 3000, 11, 0.245, 55, 0, 95),
    -- CST23-130-48VDCP on CSD-75-08 (pairing 8), bus 75 V
    (4, 8, 0, 75, 0, 11, 1.17, 55, 0, 95),
    (4, 8, 0, 75, 60, 11, 1.17, 55, 0, 95),
    (4, 8, 0, 75, 150, 11, 1.16, 55, 0, 95),
    (4, 8, 0, 75, 300, 11, 1.12, 55, 0, 95),
    (4, 8, 0, 75, 450, 11, 1.07, 55, 0, 95),
    (4, 8, 0, 75, 600, 11, 1, 55, 0, 95),
    (4, 8, 0, 75, 900, 11, 0.872, 55, 0, 95),
    (4, 8, 0, 75, 1200, 11, 0.751, 55, 0, 95),
    (4, 8, 0, 75, 1500, 11, 0.651, 55, 0, 95),
    (4, 8, 0, 75, 1800, 11, 0.57, 55, 0, 95),
    (4, 8, 0, 75, 2400, 11, 0.452, 55, 0, 95),
    (4, 8, 0, 75, 3000, 11, 0.372, 55, 0, 95),
    -- CST23-190-48VDCP on CSD-48-06 (pairing 9), bus 48 V
    (5, 9, 0, 48, 0, 11, 1.71, 55, 0, 95),
    (5, 9, 0, 48, 60, 11, 1.7, 55, 0, 95),
    (5, 9, 0, 48, 150, 11, 1.63, 55, 0, 95),
    (5, 9, 0, 48, 300, 11, 1.46, 55, 0, 95),
    (5, 9, 0, 48, 450, 11, 1.25, 55, 0, 95),
    (5, 9, 0, 48, 600, 11, 1.08, 55, 0, 95),
    (5, 9, 0, 48, 900, 11, 0.813, 55, 0, 95),
    (5, 9, 0, 48, 1200, 11, 0.642, 55, 0, 95),
    (5, 9, 0, 48, 1500, 11, 0.527, 55, 0, 95),
    (5, 9, 0, 48, 1800, 11, 0.446, 55, 0, 95),
    (5, 9, 0, 48, 2400, 11, 0.34, 55, 0, 95),
    (5, 9, 0, 48, 3000, 11, 0.274, 55, 0, 95),
    -- CST23-190-48VDCP on CSD-75-08 (pairing 10), bus 75 V
    (5, 10, 0, 75, 0, 11, 1.71, 55, 0, 95),
    (5, 10, 0, 75, 60, 11, 1.7, 55, 0, 95),
    (5, 10, 0, 75, 150, 11, 1.68, 55, 0, 95),
    (5, 10, 0, 75, 300, 11, 1.59, 55, 0, 95),
    (5, 10, 0, 75, 450, 11, 1.47, 55, 0, 95),
    (5, 10, 0, 75, 600, 11, 1.34, 55, 0, 95),
    (5, 10, 0, 75, 900, 11, 1.1, 55, 0, 95),
    (5, 10, 0, 75, 1200, 11, 0.915, 55, 0, 95),
    (5, 10, 0, 75, 1500, 11, 0.773, 55, 0, 95),
    (5, 10, 0, 75, 1800, 11, 0.665, 55, 0, 95),
    (5, 10, 0, 75, 2400, 11, 0.516, 55, 0, 95),
    (5, 10, 0, 75, 3000, 11, 0.42, 55, 0, 95),
    -- CST34-350-75VDCP on CSD-75-08 (pairing 11), bus 75 V
    (6, 11, 0, 75, 0, 11, 3.15, 55, 0, 95),
    (6, 11, 0, 75, 60, 11, 3.1, 55, 0, 95),
    (6, 11, 0, 75, 150, 11, 2.88, 55, 0, 95),
    (6, 11, 0, 75, 300, 11, 2.36, 55, 0, 95),
    (6, 11, 0, 75, 450, 11, 1.9, 55, 0, 95),
    (6, 11, 0, 75, 600, 11, 1.55, 55, 0, 95),
    (6, 11, 0, 75, 900, 11, 1.11, 55, 0, 95),
    (6, 11, 0, 75, 1200, 11, 0.857, 55, 0, 95),
    (6, 11, 0, 75, 1500, 11, 0.695, 55, 0, 95),
    (6, 11, 0, 75, 1800, 11, 0.583, 55, 0, 95),
    (6, 11, 0, 75, 2000, 11, 0.527, 55, 0, 95),
    -- CST34-350-75VDCP on CSD-230-06 (pairing 12), bus 325 V
    (6, 12, 0, 325, 0, 11, 3.15, 55, 0, 95),
    (6, 12, 0, 325, 60, 11, 3.15, 55, 0, 95),
    (6, 12, 0, 325, 150, 11, 3.13, 55, 0, 95),
    (6, 12, 0, 325, 300, 11, 3.09, 55, 0, 95),
    (6, 12, 0, 325, 450, 11, 3.01, 55, 0, 95),
    (6, 12, 0, 325, 600, 11, 2.92, 55, 0, 95),
    (6, 12, 0, 325, 900, 11, 2.69, 55, 0, 95),
    (6, 12, 0, 325, 1200, 11, 2.44, 55, 0, 95),
    (6, 12, 0, 325, 1500, 11, 2.2, 55, 0, 95),
    (6, 12, 0, 325, 1800, 11, 1.99, 55, 0, 95),
    (6, 12, 0, 325, 2000, 11, 1.87, 55, 0, 95),
    -- CST34-600-75VDCP on CSD-75-08 (pairing 13), bus 75 V
    (7, 13, 0, 75, 0, 11, 5.4, 55, 0, 95),
    (7, 13, 0, 75, 60, 11, 5.19, 55, 0, 95),
    (7, 13, 0, 75, 150, 11, 4.4, 55, 0, 95),
    (7, 13, 0, 75, 300, 11, 3.11, 55, 0, 95),
    (7, 13, 0, 75, 450, 11, 2.29, 55, 0, 95),
    (7, 13, 0, 75, 600, 11, 1.79, 55, 0, 95),
    (7, 13, 0, 75, 900, 11, 1.23, 55, 0, 95),
    (7, 13, 0, 75, 1200, 11, 0.935, 55, 0, 95),
    (7, 13, 0, 75, 1500, 11, 0.752, 55, 0, 95),
    (7, 13, 0, 75, 1800, 11, 0.629, 55, 0, 95),
    (7, 13, 0, 75, 2000, 11, 0.567, 55, 0, 95),
    -- CST34-600-75VDCP on CSD-230-06 (pairing 14), bus 325 V
    (7, 14, 0, 325, 0, 11, 5.4, 55, 0, 95),
    (7, 14, 0, 325, 60, 11, 5.39, 55, 0, 95),
    (7, 14, 0, 325, 150, 11, 5.33, 55, 0, 95),
    (7, 14, 0, 325, 300, 11, 5.13, 55, 0, 95),
    (7, 14, 0, 325, 450, 11, 4.85, 55, 0, 95),
    (7, 14, 0, 325, 600, 11, 4.51, 55, 0, 95),
    (7, 14, 0, 325, 900, 11, 3.85, 55, 0, 95),
    (7, 14, 0, 325, 1200, 11, 3.27, 55, 0, 95),
    (7, 14, 0, 325, 1500, 11, 2.81, 55, 0, 95),
    (7, 14, 0, 325, 1800, 11, 2.45, 55, 0, 95),
    (7, 14, 0, 325, 2000, 11, 2.25, 55, 0, 95),
    -- CST34-850-75VDCP on CSD-75-08 (pairing 15), bus 75 V
    (8, 15, 0, 75, 0, 11, 7.65, 55, 0, 95),
    (8, 15, 0, 75, 60, 11, 7.1, 55, 0, 95),
    (8, 15, 0, 75, 150, 11, 5.39, 55, 0, 95),
    (8, 15, 0, 75, 300, 11, 3.4, 55, 0, 95),
    (8, 15, 0, 75, 450, 11, 2.4, 55, 0, 95),
    (8, 15, 0, 75, 600, 11, 1.84, 55, 0, 95),
    (8, 15, 0, 75, 900, 11, 1.25, 55, 0, 95),
    (8, 15, 0, 75, 1200, 11, 0.942, 55, 0, 95),
    (8, 15, 0, 75, 1500, 11, 0.756, 55, 0, 95),
    (8, 15, 0, 75, 1800, 11, 0.631, 55, 0, 95),
    -- CST34-850-75VDCP on CSD-230-06 (pairing 16), bus 325 V
    (8, 16, 0, 325, 0, 11, 7.65, 55, 0, 95),
    (8, 16, 0, 325, 60, 11, 7.62, 55, 0, 95),
    (8, 16, 0, 325, 150, 11, 7.45, 55, 0, 95),
    (8, 16, 0, 325, 300, 11, 6.94, 55, 0, 95),
    (8, 16, 0, 325, 450, 11, 6.28, 55, 0, 95),
    (8, 16, 0, 325, 600, 11, 5.6, 55, 0, 95),
    (8, 16, 0, 325, 900, 11, 4.46, 55, 0, 95),
    (8, 16, 0, 325, 1200, 11, 3.62, 55, 0, 95),
    (8, 16, 0, 325, 1500, 11, 3.02, 55, 0, 95),
    (8, 16, 0, 325, 1800, 11, 2.58, 55, 0, 95),
    -- CSC23-130-48VDCP on CSD-48-06 (pairing 17), bus 48 V
    (9, 17, 0, 48, 0, 11, 1.3, 55, 0, 95),
    (9, 17, 0, 48, 60, 11, 1.3, 55, 0, 95),
    (9, 17, 0, 48, 150, 11, 1.28, 55, 0, 95),
    (9, 17, 0, 48, 300, 11, 1.21, 55, 0, 95),
    (9, 17, 0, 48, 450, 11, 1.12, 55, 0, 95),
    (9, 17, 0, 48, 600, 11, 1.03, 55, 0, 95),
    (9, 17, 0, 48, 900, 11, 0.846, 55, 0, 95),
    (9, 17, 0, 48, 1200, 11, 0.703, 55, 0, 95),
    (9, 17, 0, 48, 1500, 11, 0.595, 55, 0, 95),
    (9, 17, 0, 48, 1800, 11, 0.512, 55, 0, 95),
    (9, 17, 0, 48, 2400, 11, 0.398, 55, 0, 95),
    (9, 17, 0, 48, 3000, 11, 0.324, 55, 0, 95),
    -- CSC23-130-48VDCP on CSD-75-08 (pairing 18), bus 75 V
    (9, 18, 0, 75, 0, 11, 1.3, 55, 0, 95),
    (9, 18, 0, 75, 60, 11, 1.3, 55, 0, 95),
    (9, 18, 0, 75, 150, 11, 1.29, 55, 0, 95),
    (9, 18, 0, 75, 300, 11, 1.26, 55, 0, 95),
    (9, 18, 0, 75, 450, 11, 1.22, 55, 0, 95),
    (9, 18, 0, 75, 600, 11, 1.16, 55, 0, 95),
    (9, 18, 0, 75, 900, 11, 1.04, 55, 0, 95),
    (9, 18, 0, 75, 1200, 11, 0.921, 55, 0, 95),
    (9, 18, 0, 75, 1500, 11, 0.814, 55, 0, 95),
    (9, 18, 0, 75, 1800, 11, 0.724, 55, 0, 95),
    (9, 18, 0, 75, 2400, 11, 0.584, 55, 0, 95),
    (9, 18, 0, 75, 3000, 11, 0.485, 55, 0, 95),
    -- CSC34-600-75VDCP on CSD-75-08 (pairing 19), bus 75 V
    (10, 19, 0, 75, 0, 11, 6, 55, 0, 95),
    (10, 19, 0, 75, 60, 11, 5.84, 55, 0, 95),
    (10, 19, 0, 75, 150, 11, 5.16, 55, 0, 95),
    (10, 19, 0, 75, 300, 11, 3.87, 55, 0, 95),
    (10, 19, 0, 75, 450, 11, 2.94, 55, 0, 95),
    (10, 19, 0, 75, 600, 11, 2.33, 55, 0, 95),
    (10, 19, 0, 75, 900, 11, 1.63, 55, 0, 95),
    (10, 19, 0, 75, 1200, 11, 1.24, 55, 0, 95),
    (10, 19, 0, 75, 1500, 11, 0.999, 55, 0, 95),
    (10, 19, 0, 75, 1800, 11, 0.836, 55, 0, 95),
    (10, 19, 0, 75, 2000, 11, 0.754, 55, 0, 95),
    -- CSC34-600-75VDCP on CSD-230-06 (pairing 20), bus 325 V
    (10, 20, 0, 325, 0, 11, 6, 55, 0, 95),
    (10, 20, 0, 325, 60, 11, 5.99, 55, 0, 95),
    (10, 20, 0, 325, 150, 11, 5.94, 55, 0, 95),
    (10, 20, 0, 325, 300, 11, 5.79, 55, 0, 95),
    (10, 20, 0, 325, 450, 11, 5.55, 55, 0, 95),
    (10, 20, 0, 325, 600, 11, 5.26, 55, 0, 95),
    (10, 20, 0, 325, 900, 11, 4.64, 55, 0, 95),
    (10, 20, 0, 325, 1200, 11, 4.05, 55, 0, 95),
    (10, 20, 0, 325, 1500, 11, 3.54, 55, 0, 95),
    (10, 20, 0, 325, 1800, 11, 3.12, 55, 0, 95),
    (10, 20, 0, 325, 2000, 11, 2.89, 55, 0, 95);

INSERT INTO VersionTable (VersionNumber, VersionDate, Notes) VALUES
    ('1.0', '2024-03-04', 'First release'),
    ('1.1', '2024-11-20', 'CSC closed-loop steppers added');
