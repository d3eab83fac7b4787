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

-- include: schema/catalog_tables.sql

INSERT INTO VersionTable (VersionNumber, VersionDate, Notes) VALUES
    ('1.0', '2024-03-04', 'Empty catalog');
