-- Catalog template "Template.Udb": an empty catalog with the schema of the shipped catalogs, from
-- which a user catalog is made. tools/gendb builds it into the program folder; the first-run scan
-- never registers it.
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

-- Schema of a catalog database (the same in every catalog and in the template). Text keys compare
-- without regard to case (COLLATE NOCASE); the program reads rows in insertion order where no order
-- is asked for. Booleans are -1 (True) and 0 (False). Identifiers and codes are 16-bit values.
CREATE TABLE ManufacturerInfo (
    ID INTEGER NOT NULL UNIQUE CHECK (ID BETWEEN 1 AND 32767),
    Name TEXT NOT NULL COLLATE NOCASE
);

CREATE TABLE MotorFamilies (
    ID INTEGER NOT NULL UNIQUE CHECK (ID BETWEEN 1 AND 32767),
    Name TEXT NOT NULL COLLATE NOCASE,
    Manufacturer INTEGER NOT NULL,
    MotorTypeID INTEGER NOT NULL CHECK (MotorTypeID IN (10, 11, 12, 13, 14, 15, 18, 200, 201))
);

CREATE TABLE MotorData (
    ID INTEGER NOT NULL UNIQUE CHECK (ID BETWEEN 1 AND 32767),
    ProductKey TEXT NOT NULL COLLATE NOCASE,
    Manufacturer INTEGER NOT NULL,
    MotorFamily INTEGER NOT NULL,
    Ranking INTEGER NOT NULL CHECK (Ranking BETWEEN -32768 AND 32767),
    Voltage REAL NOT NULL,
    StandardDrive INTEGER NOT NULL CHECK (StandardDrive BETWEEN -32768 AND 32767),
    NominalTorque REAL NOT NULL,
    MaxTorque REAL NOT NULL,
    Inertia REAL NOT NULL,
    BrakeInertia REAL NOT NULL,
    BrakeWeight REAL NOT NULL,
    Weight REAL NOT NULL,
    MaxSpeed REAL NOT NULL,
    GearRatio REAL NOT NULL,
    GearInertia REAL NOT NULL,
    Kt REAL NOT NULL,
    NominalForce REAL NOT NULL,
    MaxForce REAL NOT NULL,
    ForcerMass REAL NOT NULL,
    FrictionForce REAL NOT NULL,
    MotorType TEXT NOT NULL CHECK (upper(MotorType) IN ('ROTARY', 'FRAMELESS', 'LINEAR', 'TABLE')),
    MotorKb REAL NOT NULL,
    WindingResistance REAL NOT NULL,
    MaxInductance REAL NOT NULL,
    MinInductance REAL NOT NULL,
    MotorMaxBusVoltage REAL NOT NULL,
    Damping REAL NOT NULL,
    Friction REAL NOT NULL,
    EncoderMaxSpeed REAL NOT NULL,
    MotorPoles REAL NOT NULL,
    MotorRptc REAL NOT NULL,
    WindingThermalResistance REAL NOT NULL,
    MotorThermalResistance REAL NOT NULL,
    WindingThermalTimeConstant REAL NOT NULL,
    MotorThermalTimeConstant REAL NOT NULL,
    RatedWindingTemp REAL NOT NULL,
    MotorMaxWindingTemp REAL NOT NULL,
    MotorMaxCaseTemp REAL NOT NULL,
    MotorMinCaseTemp REAL NOT NULL,
    IncEncFeedback INTEGER NOT NULL CHECK (IncEncFeedback IN (-1, 0)),
    ResFeedback INTEGER NOT NULL CHECK (ResFeedback IN (-1, 0)),
    Rendat INTEGER NOT NULL CHECK (Rendat IN (-1, 0)),
    Endat INTEGER NOT NULL CHECK (Endat IN (-1, 0)),
    Sincos INTEGER NOT NULL CHECK (Sincos IN (-1, 0)),
    HallOnly INTEGER NOT NULL CHECK (HallOnly IN (-1, 0)),
    ISat1x REAL NOT NULL,
    ISat2x REAL NOT NULL,
    ISat3x REAL NOT NULL,
    TorqSatPercent2x REAL NOT NULL,
    TorqSatPercent3x REAL NOT NULL,
    SatN REAL NOT NULL,
    NumberOfTurns REAL NOT NULL,
    WindingNumber TEXT NOT NULL,
    HeatSinkType TEXT NOT NULL,
    Th_Description TEXT NOT NULL,
    Comment TEXT NOT NULL
);

CREATE TABLE Drives (
    ID INTEGER NOT NULL UNIQUE CHECK (ID BETWEEN 1 AND 32767),
    Name TEXT NOT NULL COLLATE NOCASE,
    MotorID INTEGER NOT NULL,
    RatedTorque REAL NOT NULL,
    MaxTorque REAL NOT NULL,
    TorqueUnitID INTEGER NOT NULL,
    RatedForce REAL NOT NULL,
    MaxForce REAL NOT NULL,
    ForceUnitID INTEGER NOT NULL
);

CREATE TABLE MotorPerformance (
    MotorID INTEGER NOT NULL,
    DriveID INTEGER NOT NULL,
    PeakCurve INTEGER NOT NULL CHECK (PeakCurve IN (-1, 0)),
    BusVoltage REAL NOT NULL,
    Speed REAL NOT NULL,
    SpeedUnitID INTEGER NOT NULL,
    Torque REAL NOT NULL,
    TorqueUnitID INTEGER NOT NULL,
    Force REAL NOT NULL,
    ForceUnitID INTEGER NOT NULL
);

CREATE TABLE AmplifierDataTable (
    Dname TEXT NOT NULL UNIQUE COLLATE NOCASE,
    VsDefault REAL NOT NULL,
    UnitsOfVoltage TEXT NOT NULL CHECK (upper(UnitsOfVoltage) IN ('VAC', 'VDC')),
    VsMaxAmplifier REAL NOT NULL,
    VsMinAmplifier REAL NOT NULL,
    MaxContPower REAL NOT NULL,
    MaxPeakPower REAL NOT NULL,
    VsDefaultDC REAL NOT NULL,
    VsMaxAmpDC REAL NOT NULL,
    VsMinAmpDC REAL NOT NULL,
    SwitchFreq REAL NOT NULL,
    IrDrivePeakSine REAL NOT NULL,
    IpDrivePeakSine REAL NOT NULL,
    IncEncFeedback INTEGER NOT NULL CHECK (IncEncFeedback IN (-1, 0)),
    ResFeedback INTEGER NOT NULL CHECK (ResFeedback IN (-1, 0)),
    Rendat INTEGER NOT NULL CHECK (Rendat IN (-1, 0)),
    Endat INTEGER NOT NULL CHECK (Endat IN (-1, 0)),
    Sincos INTEGER NOT NULL CHECK (Sincos IN (-1, 0)),
    HallOnly INTEGER NOT NULL CHECK (HallOnly IN (-1, 0)),
    VoltageLimitModelType TEXT NOT NULL CHECK (upper(VoltageLimitModelType) IN
        ('SBC', 'DIGITAL', 'SINE', 'SINUSIODAL', 'VTQ', 'VELTRANE', 'SIXSTATE', 'ANALOG')),
    AmpRanking INTEGER NOT NULL CHECK (AmpRanking BETWEEN -32768 AND 32767)
);

CREATE TABLE VersionTable (
    VersionNumber TEXT NOT NULL COLLATE NOCASE,
    VersionDate TEXT NOT NULL,
    Notes TEXT NOT NULL
);

INSERT INTO VersionTable (VersionNumber, VersionDate, Notes) VALUES
    ('1.0', '2024-03-04', 'Empty catalog');
