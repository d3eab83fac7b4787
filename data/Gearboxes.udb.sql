-- Gear reducer catalog "Gearboxes.udb": the maker's planetary and right-angle servo reducers.
-- tools/gendb builds it into the program folder; the gear reducer picker only reads it. It is not
-- a motor catalog: the first-run scan of *.udb files leaves it out by name.
--
-- Rules this catalog keeps (the picker and the data tests rely on them):
-- - One row per part; PartNumber is unique and spells model, frame size, ratio and backlash class:
--   <model><frame>-<ratio, three digits>-<class>, e.g. MPX090-010-P3.
-- - The filter columns Model, FrameSize, GearboxRatio and txtBacklash are TEXT: the picker offers
--   them as they are stored and filters by the text shown. A ratio is shown as its reduction
--   alone ("10" for 10:1), so it also reads as a number.
-- - Units of the stored values: GearboxInertia kg·cm² at the input shaft (unit 80); Friction
--   (no-load running torque at the input), NominalTorque and MaxOutputTorque N·m (unit 55);
--   Weight kg (unit 49); MaxVelocityLimit rev/s at the input (unit 10); Efficiency percent.
-- - Physically consistent: within a model, ratio and backlash class the torques grow with the
--   frame size; within a model, frame size and class the inertia falls as the ratio grows. Two-
--   stage ratios (above 10) are less efficient and heavier than single-stage ones.
-- - Every value the picker reads is filled and greater than 0.
--
-- Families: MPX inline planetary reducers, frame sizes 60, 90 and 120 mm, precision class
-- "3 arcmin" and standard class "8 arcmin"; MRA right-angle planetary reducers (bevel input
-- stage), frame sizes 60, 90 and 120 mm, class "12 arcmin".

CREATE TABLE tblAllParts (
    PartNumber TEXT NOT NULL UNIQUE,
    Model TEXT NOT NULL,
    FrameSize TEXT NOT NULL,
    GearboxRatio TEXT NOT NULL,
    txtBacklash TEXT NOT NULL,
    GearboxInertia REAL NOT NULL CHECK (GearboxInertia > 0),
    Friction REAL NOT NULL CHECK (Friction > 0),
    Efficiency REAL NOT NULL CHECK (Efficiency > 0 AND Efficiency <= 100),
    Weight REAL NOT NULL CHECK (Weight > 0),
    NominalTorque REAL NOT NULL CHECK (NominalTorque > 0),
    MaxOutputTorque REAL NOT NULL CHECK (MaxOutputTorque >= NominalTorque),
    MaxVelocityLimit REAL NOT NULL CHECK (MaxVelocityLimit > 0)
);

INSERT INTO tblAllParts (PartNumber, Model, FrameSize, GearboxRatio, txtBacklash, GearboxInertia, Friction,
                         Efficiency, Weight, NominalTorque, MaxOutputTorque, MaxVelocityLimit) VALUES
    ('MPX060-003-P3', 'MPX', '60', '3', '3 arcmin', 0.25, 0.1, 97, 1.2, 40, 72, 133.333),
    ('MPX060-003-S8', 'MPX', '60', '3', '8 arcmin', 0.25, 0.1, 97, 1.2, 40, 72, 133.333),
    ('MPX060-005-P3', 'MPX', '60', '5', '3 arcmin', 0.17, 0.1, 97, 1.2, 40, 72, 133.333),
    ('MPX060-005-S8', 'MPX', '60', '5', '8 arcmin', 0.17, 0.1, 97, 1.2, 40, 72, 133.333),
    ('MPX060-010-P3', 'MPX', '60', '10', '3 arcmin', 0.12, 0.1, 97, 1.2, 40, 72, 133.333),
    ('MPX060-010-S8', 'MPX', '60', '10', '8 arcmin', 0.12, 0.1, 97, 1.2, 40, 72, 133.333),
    ('MPX060-025-P3', 'MPX', '60', '25', '3 arcmin', 0.1, 0.06, 94, 1.5, 40, 72, 133.333),
    ('MPX060-025-S8', 'MPX', '60', '25', '8 arcmin', 0.1, 0.06, 94, 1.5, 40, 72, 133.333),
    ('MPX060-050-P3', 'MPX', '60', '50', '3 arcmin', 0.08, 0.06, 94, 1.5, 40, 72, 133.333),
    ('MPX060-050-S8', 'MPX', '60', '50', '8 arcmin', 0.08, 0.06, 94, 1.5, 40, 72, 133.333),
    ('MPX060-100-P3', 'MPX', '60', '100', '3 arcmin', 0.07, 0.06, 94, 1.5, 40, 72, 133.333),
    ('MPX060-100-S8', 'MPX', '60', '100', '8 arcmin', 0.07, 0.06, 94, 1.5, 40, 72, 133.333),
    ('MPX090-003-P3', 'MPX', '90', '3', '3 arcmin', 1, 0.25, 97, 3, 120, 216, 100),
    ('MPX090-003-S8', 'MPX', '90', '3', '8 arcmin', 1, 0.25, 97, 3, 120, 216, 100),
    ('MPX090-005-P3', 'MPX', '90', '5', '3 arcmin', 0.68, 0.25, 97, 3, 120, 216, 100),
    ('MPX090-005-S8', 'MPX', '90', '5', '8 arcmin', 0.68, 0.25, 97, 3, 120, 216, 100),
    ('MPX090-010-P3', 'MPX', '90', '10', '3 arcmin', 0.48, 0.25, 97, 3, 120, 216, 100),
    ('MPX090-010-S8', 'MPX', '90', '10', '8 arcmin', 0.48, 0.25, 97, 3, 120, 216, 100),
    ('MPX090-025-P3', 'MPX', '90', '25', '3 arcmin', 0.4, 0.15, 94, 3.75, 120, 216, 100),
    ('MPX090-025-S8', 'MPX', '90', '25', '8 arcmin', 0.4, 0.15, 94, 3.75, 120, 216, 100),
    ('MPX090-050-P3', 'MPX', '90', '50', '3 arcmin', 0.32, 0.15, 94, 3.75, 120, 216, 100),
    ('MPX090-050-S8', 'MPX', '90', '50', '8 arcmin', 0.32, 0.15, 94, 3.75, 120, 216, 100),
    ('MPX090-100-P3', 'MPX', '90', '100', '3 arcmin', 0.28, 0.15, 94, 3.75, 120, 216, 100),
    ('MPX090-100-S8', 'MPX', '90', '100', '8 arcmin', 0.28, 0.15, 94, 3.75, 120, 216, 100),
    ('MPX120-003-P3', 'MPX', '120', '3', '3 arcmin', 3, 0.6, 97, 7.5, 260, 468, 75),
    ('MPX120-003-S8', 'MPX', '120', '3', '8 arcmin', 3, 0.6, 97, 7.5, 260, 468, 75),
    ('MPX120-005-P3', 'MPX', '120', '5', '3 arcmin', 2.04, 0.6, 97, 7.5, 260, 468, 75),
    ('MPX120-005-S8', 'MPX', '120', '5', '8 arcmin', 2.04, 0.6, 97, 7.5, 260, 468, 75),
    ('MPX120-010-P3', 'MPX', '120', '10', '3 arcmin', 1.44, 0.6, 97, 7.5, 260, 468, 75),
    ('MPX120-010-S8', 'MPX', '120', '10', '8 arcmin', 1.44, 0.6, 97, 7.5, 260, 468, 75),
    ('MPX120-025-P3', 'MPX', '120', '25', '3 arcmin', 1.2, 0.36, 94, 9.375, 260, 468, 75),
    ('MPX120-025-S8', 'MPX', '120', '25', '8 arcmin', 1.2, 0.36, 94, 9.375, 260, 468, 75),
    ('MPX120-050-P3', 'MPX', '120', '50', '3 arcmin', 0.96, 0.36, 94, 9.375, 260, 468, 75),
    ('MPX120-050-S8', 'MPX', '120', '50', '8 arcmin', 0.96, 0.36, 94, 9.375, 260, 468, 75),
    ('MPX120-100-P3', 'MPX', '120', '100', '3 arcmin', 0.84, 0.36, 94, 9.375, 260, 468, 75),
    ('MPX120-100-S8', 'MPX', '120', '100', '8 arcmin', 0.84, 0.36, 94, 9.375, 260, 468, 75),
    ('MRA060-005-S12', 'MRA', '60', '5', '12 arcmin', 0.272, 0.16, 94, 1.68, 32, 57.6, 106.667),
    ('MRA060-010-S12', 'MRA', '60', '10', '12 arcmin', 0.192, 0.16, 94, 1.68, 32, 57.6, 106.667),
    ('MRA060-025-S12', 'MRA', '60', '25', '12 arcmin', 0.16, 0.096, 91, 2.1, 32, 57.6, 106.667),
    ('MRA060-050-S12', 'MRA', '60', '50', '12 arcmin', 0.128, 0.096, 91, 2.1, 32, 57.6, 106.667),
    ('MRA060-100-S12', 'MRA', '60', '100', '12 arcmin', 0.112, 0.096, 91, 2.1, 32, 57.6, 106.667),
    ('MRA090-005-S12', 'MRA', '90', '5', '12 arcmin', 1.088, 0.4, 94, 4.2, 96, 172.8, 80),
    ('MRA090-010-S12', 'MRA', '90', '10', '12 arcmin', 0.768, 0.4, 94, 4.2, 96, 172.8, 80),
    ('MRA090-025-S12', 'MRA', '90', '25', '12 arcmin', 0.64, 0.24, 91, 5.25, 96, 172.8, 80),
    ('MRA090-050-S12', 'MRA', '90', '50', '12 arcmin', 0.512, 0.24, 91, 5.25, 96, 172.8, 80),
    ('MRA090-100-S12', 'MRA', '90', '100', '12 arcmin', 0.448, 0.24, 91, 5.25, 96, 172.8, 80),
    ('MRA120-005-S12', 'MRA', '120', '5', '12 arcmin', 3.264, 0.96, 94, 10.5, 208, 374.4, 60),
    ('MRA120-010-S12', 'MRA', '120', '10', '12 arcmin', 2.304, 0.96, 94, 10.5, 208, 374.4, 60),
    ('MRA120-025-S12', 'MRA', '120', '25', '12 arcmin', 1.92, 0.576, 91, 13.12, 208, 374.4, 60),
    ('MRA120-050-S12', 'MRA', '120', '50', '12 arcmin', 1.536, 0.576, 91, 13.12, 208, 374.4, 60),
    ('MRA120-100-S12', 'MRA', '120', '100', '12 arcmin', 1.344, 0.576, 91, 13.12, 208, 374.4, 60);
