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
