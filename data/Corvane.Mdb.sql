-- Settings database "Corvane.Mdb": the unit list, the conversion factors, the parameter
-- catalogue and the functionality switches. tools/gendb builds it into the program folder; the
-- program only reads it. Booleans are -1 (True) and 0 (False). Rows are read in table order.
--
-- Basic units: every stored value times its factor is a value in the basic unit of its type, and
-- the calculation constants are written for these: length mm, rotary motion rev, time s, speed
-- rev/s and mm/s, acceleration rev/s² and mm/s², pitch and lead rev/mm, weight and force N,
-- torque N·m, inertia kg·m², density g/cm³.
--
-- Unit types (class NA: the same unit in both systems; M/EE: metric and English units):
--    1  distance, rotary or linear   no units of its own; its parameters take unit 1
--    2  rotary length                NA
--    3  linear length                M/EE
--    4  speed, rotary or linear      no units of its own; its parameters take unit 11
--    5  rotary speed                 NA
--    6  linear speed                 M/EE
--    7  acceleration, rotary or lin. no units of its own; its parameters take unit 27
--    8  rotary acceleration          NA
--    9  linear acceleration          M/EE
--   10  pitch and lead               M/EE
--   11  weight, thrust force         M/EE
--   12  torque                       M/EE
--   13  inertia                      M/EE
--   14  density                      M/EE; its parameters always take 62 (M) or 63 (EE)
--   15  dimensionless                no units (counts, coefficients, flags)
--   16  current                      NA
--   17  torque constant Kt           M/EE
--   18  power                        M/EE
--   19  efficiency                   NA, one unit: 74
--   20  angle                        NA, one unit: 75
--   21  ratio                        NA, one unit: 76
--   22  time                         NA
--   23  linear force                 M/EE
--   24  force constant Kf            M/EE
-- Types 22, 23 and 24 have no chosen unit: the first unit of each class is used, so that unit is
-- also the class default.
--
-- Fixed unit ids: the program names these ids; each must keep its type, class and meaning.
--   id  type class text      fixed because
--    1    2  NA   rev        the basic rotary length; the unit of every type-1 parameter
--  6-9    3  M/EE m, mm,     the length units of the pitch units: 6-42/44, 7-41/43, 8-45/47,
--                 in, ft     9-46/48
--    7    3  M    mm         the basic length; the stroke unit of the actuator catalogs
--   10    5  NA   rev/s      the basic rotary speed, also of type 4; the speed unit of the
--                            gear reducer catalog
--   11    5  NA   rpm        the unit of every type-4 parameter; the motor speed of the searches,
--                            the torque-speed curves and the report
--   10-15 and 18-25          velocity units whose acceleration unit of the same scale is 16 ids on
--                            (10-15 to 26-31) or 15 ids on (18-25 to 33-40); 14, 15, 30 and 31 unused
--   16, 17, 32               not used: a velocity unit there would have no acceleration unit
--   18    6  M    m/s        the speed unit of the force-speed curves and of the actuator catalogs
--   22    6  M    mm/s       the basic linear speed
--   26    8  NA   rev/s²     the basic rotary acceleration, also of type 7
--   27    8  NA   rpm/s      the unit of every type-7 parameter
--   33    9  M    m/s²       the acceleration unit of the actuator catalogs
--   37    9  M    mm/s²      the basic linear acceleration
--   41   10  M    mm/rev     the lead unit of the actuator catalogs; reciprocal of 43; to and from
--                            47 by formula (25.4 / v)
--   42   10  M    m/rev      reciprocal of 44 (inactive)
--   43   10  M    rev/mm     the basic pitch; to and from 45 by formula (1 / (25.4 × v))
--   44   10  M    rev/m      the pitch of a roller measured in m (inactive)
--   45   10  EE   in/rev     reciprocal of 47
--   46   10  EE   ft/rev     reciprocal of 48 (inactive)
--   47   10  EE   rev/in     the pitch of a roller measured in in
--   48   10  EE   rev/ft     the pitch of a roller measured in ft (inactive)
--   49   11  M    kg         catalog weights and forcer masses; the actuator picker's load
--   51   11  M    N          the basic weight; stacking weights; the actuator picker's thrust force
--   55   12  M    N·m        the basic torque; catalog torques
--   56   12  EE   lb·in      the torque of the English power formula (lb·in × rpm / 63025)
--   57   12  EE   oz·in      the torque unit of the motor model
--   59   13  M    kg·m²      the basic inertia
--   62   14  M    g/cm³      the metric unit of every type-14 parameter
--   63   14  EE   lb/in³     the English unit of every type-14 parameter
--   66   16  NA   A          the unit of the currents of the report
--   72   18  M    kW         metric power (N·m × rpm / 9550)
--   73   18  EE   hp         English power
--   74   19  NA   %          the unit of every type-19 parameter
--   75   20  NA   deg        the unit of every type-20 parameter
--   76   21  NA   :1         the unit of every type-21 parameter
--   80   13  M    kg·cm²     the inertia unit of the gear reducer and actuator catalogs
--   95   23  M    N          the basic force; the force unit of the force-speed curves
-- 42, 44, 46 and 48 stay inactive: between a lead and a pitch only the reciprocal (41-43, 45-47)
-- and the 25.4 formula (41-47, 43-45) exist, so a value entered in them could not be converted
-- to the other leads and pitches. The roller conversions of conveyors, nip rolls and winders can
-- still report 44 and 48; their factors to the other pitches are listed.

CREATE TABLE UnitList (
    ID INTEGER NOT NULL UNIQUE,
    Type INTEGER NOT NULL CHECK (Type BETWEEN 1 AND 24),
    Class TEXT NOT NULL CHECK (Class IN ('M', 'EE', 'NA')),
    Text TEXT NOT NULL,
    "Default" INTEGER NOT NULL CHECK ("Default" IN (-1, 0)),
    BasicUnit INTEGER NOT NULL CHECK (BasicUnit IN (-1, 0)),
    Active INTEGER NOT NULL CHECK (Active IN (-1, 0))
);

INSERT INTO UnitList (ID, Type, Class, Text, "Default", BasicUnit, Active) VALUES
    ( 1,  2, 'NA', 'rev',       -1, -1, -1),
    ( 2,  2, 'NA', 'deg',        0,  0, -1),
    ( 3,  2, 'NA', 'rad',        0,  0, -1),
    ( 6,  3, 'M',  'm',          0,  0, -1),
    ( 7,  3, 'M',  'mm',        -1, -1, -1),
    ( 8,  3, 'EE', 'in',        -1,  0, -1),
    ( 9,  3, 'EE', 'ft',         0,  0, -1),
    (10,  5, 'NA', 'rev/s',      0, -1, -1),
    (11,  5, 'NA', 'rpm',       -1,  0, -1),
    (12,  5, 'NA', 'rad/s',      0,  0, -1),
    (13,  5, 'NA', 'deg/s',      0,  0, -1),
    (18,  6, 'M',  'm/s',        0,  0, -1),
    (19,  6, 'M',  'm/min',      0,  0, -1),
    (20,  6, 'M',  'cm/s',       0,  0, -1),
    (21,  6, 'M',  'mm/min',     0,  0, -1),
    (22,  6, 'M',  'mm/s',      -1, -1, -1),
    (23,  6, 'EE', 'in/s',      -1,  0, -1),
    (24,  6, 'EE', 'in/min',     0,  0, -1),
    (25,  6, 'EE', 'ft/min',     0,  0, -1),
    (26,  8, 'NA', 'rev/s²',     0, -1, -1),
    (27,  8, 'NA', 'rpm/s',     -1,  0, -1),
    (28,  8, 'NA', 'rad/s²',     0,  0, -1),
    (29,  8, 'NA', 'deg/s²',     0,  0, -1),
    (33,  9, 'M',  'm/s²',       0,  0, -1),
    (34,  9, 'M',  'm/min/s',    0,  0, -1),
    (35,  9, 'M',  'cm/s²',      0,  0, -1),
    (36,  9, 'M',  'mm/min/s',   0,  0, -1),
    (37,  9, 'M',  'mm/s²',     -1, -1, -1),
    (38,  9, 'EE', 'in/s²',     -1,  0, -1),
    (39,  9, 'EE', 'in/min/s',   0,  0, -1),
    (40,  9, 'EE', 'ft/min/s',   0,  0, -1),
    (41, 10, 'M',  'mm/rev',    -1,  0, -1),
    (42, 10, 'M',  'm/rev',      0,  0,  0),
    (43, 10, 'M',  'rev/mm',     0, -1, -1),
    (44, 10, 'M',  'rev/m',      0,  0,  0),
    (45, 10, 'EE', 'in/rev',     0,  0, -1),
    (46, 10, 'EE', 'ft/rev',     0,  0,  0),
    (47, 10, 'EE', 'rev/in',    -1,  0, -1),
    (48, 10, 'EE', 'rev/ft',     0,  0,  0),
    (49, 11, 'M',  'kg',        -1,  0, -1),
    (50, 11, 'M',  'g',          0,  0, -1),
    (51, 11, 'M',  'N',          0, -1, -1),
    (52, 11, 'M',  'kN',         0,  0, -1),
    (53, 11, 'EE', 'lb',        -1,  0, -1),
    (54, 11, 'EE', 'oz',         0,  0, -1),
    (55, 12, 'M',  'N·m',       -1, -1, -1),
    (56, 12, 'EE', 'lb·in',     -1,  0, -1),
    (57, 12, 'EE', 'oz·in',      0,  0, -1),
    (58, 12, 'M',  'N·cm',       0,  0, -1),
    (59, 13, 'M',  'kg·m²',      0, -1, -1),
    (60, 13, 'M',  'g·cm²',      0,  0, -1),
    (61, 13, 'EE', 'lb·in²',    -1,  0, -1),
    (62, 14, 'M',  'g/cm³',     -1, -1, -1),
    (63, 14, 'EE', 'lb/in³',    -1,  0, -1),
    (64, 13, 'EE', 'lb·in·s²',   0,  0, -1),
    (65, 13, 'EE', 'oz·in·s²',   0,  0, -1),
    (66, 16, 'NA', 'A',         -1, -1, -1),
    (67, 17, 'M',  'N·m/A',     -1, -1, -1),
    (68, 17, 'M',  'N·cm/A',     0,  0, -1),
    (69, 17, 'EE', 'lb·in/A',   -1,  0, -1),
    (70, 17, 'EE', 'oz·in/A',    0,  0, -1),
    (71, 18, 'M',  'W',          0,  0, -1),
    (72, 18, 'M',  'kW',        -1, -1, -1),
    (73, 18, 'EE', 'hp',        -1,  0, -1),
    (74, 19, 'NA', '%',         -1, -1, -1),
    (75, 20, 'NA', 'deg',       -1, -1, -1),
    (76, 21, 'NA', ':1',        -1, -1, -1),
    (77, 22, 'NA', 's',         -1, -1, -1),
    (78, 22, 'NA', 'ms',         0,  0, -1),
    (79, 22, 'NA', 'min',        0,  0, -1),
    (80, 13, 'M',  'kg·cm²',    -1,  0, -1),
    (81, 24, 'M',  'N/A',       -1, -1, -1),
    (82, 24, 'EE', 'lbf/A',     -1,  0, -1),
    (83, 12, 'EE', 'lb·ft',      0,  0, -1),
    (84, 12, 'M',  'N·mm',       0,  0, -1),
    (85, 13, 'EE', 'lb·ft²',     0,  0, -1),
    (86, 13, 'EE', 'oz·in²',     0,  0, -1),
    (87, 14, 'M',  'kg/m³',      0,  0, -1),
    (88, 14, 'EE', 'lb/ft³',     0,  0, -1),
    (89, 16, 'NA', 'mA',         0,  0, -1),
    (95, 23, 'M',  'N',         -1, -1, -1),
    (96, 23, 'M',  'kN',         0,  0, -1),
    (97, 23, 'EE', 'lbf',       -1,  0, -1),
    (98, 23, 'EE', 'ozf',        0,  0, -1);

-- A value in unit From times Factor / Divisor is the value in unit To; the reverse direction
-- takes the reciprocal. Factor -1 marks a reciprocal pair (a lead and its pitch); Factor 0 with
-- Divisor 0 marks a pair converted by formula. Every pair of units of one type has a row.
CREATE TABLE ConversionFactors (
    "From" INTEGER NOT NULL,
    "To" INTEGER NOT NULL,
    Factor REAL NOT NULL,
    Divisor REAL NOT NULL,
    UNIQUE ("From", "To")
);

INSERT INTO ConversionFactors ("From", "To", Factor, Divisor) VALUES
    -- rotary length
    ( 2,  1, 1, 360),                                       -- deg -> rev
    ( 3,  1, 1, 6.283185307179586),                         -- rad -> rev
    ( 2,  3, 6.283185307179586, 360),                       -- deg -> rad
    -- linear length
    ( 6,  7, 1000, 1),                                      -- m -> mm
    ( 8,  7, 25.4, 1),                                      -- in -> mm
    ( 9,  7, 304.8, 1),                                     -- ft -> mm
    ( 6,  8, 1000, 25.4),                                   -- m -> in
    ( 6,  9, 1000, 304.8),                                  -- m -> ft
    ( 8,  9, 25.4, 304.8),                                  -- in -> ft
    -- rotary speed
    (11, 10, 1, 60),                                        -- rpm -> rev/s
    (12, 10, 1, 6.283185307179586),                         -- rad/s -> rev/s
    (13, 10, 1, 360),                                       -- deg/s -> rev/s
    (11, 12, 6.283185307179586, 60),                        -- rpm -> rad/s
    (11, 13, 6, 1),                                         -- rpm -> deg/s
    (12, 13, 360, 6.283185307179586),                       -- rad/s -> deg/s
    -- linear speed
    (18, 22, 1000, 1),                                      -- m/s -> mm/s
    (19, 22, 1000, 60),                                     -- m/min -> mm/s
    (20, 22, 10, 1),                                        -- cm/s -> mm/s
    (21, 22, 1, 60),                                        -- mm/min -> mm/s
    (23, 22, 25.4, 1),                                      -- in/s -> mm/s
    (24, 22, 25.4, 60),                                     -- in/min -> mm/s
    (25, 22, 5.08, 1),                                      -- ft/min -> mm/s
    (18, 19, 60, 1),                                        -- m/s -> m/min
    (18, 20, 100, 1),                                       -- m/s -> cm/s
    (18, 21, 60000, 1),                                     -- m/s -> mm/min
    (18, 23, 1000, 25.4),                                   -- m/s -> in/s
    (18, 24, 60000, 25.4),                                  -- m/s -> in/min
    (18, 25, 60000, 304.8),                                 -- m/s -> ft/min
    (19, 20, 1000, 600),                                    -- m/min -> cm/s
    (19, 21, 1000, 1),                                      -- m/min -> mm/min
    (19, 23, 1000, 1524),                                   -- m/min -> in/s
    (19, 24, 60000, 1524),                                  -- m/min -> in/min
    (19, 25, 60000, 18288),                                 -- m/min -> ft/min
    (20, 21, 600, 1),                                       -- cm/s -> mm/min
    (20, 23, 10, 25.4),                                     -- cm/s -> in/s
    (20, 24, 600, 25.4),                                    -- cm/s -> in/min
    (20, 25, 600, 304.8),                                   -- cm/s -> ft/min
    (21, 23, 1, 1524),                                      -- mm/min -> in/s
    (21, 24, 60, 1524),                                     -- mm/min -> in/min
    (21, 25, 60, 18288),                                    -- mm/min -> ft/min
    (23, 24, 60, 1),                                        -- in/s -> in/min
    (23, 25, 5, 1),                                         -- in/s -> ft/min
    (24, 25, 1524, 18288),                                  -- in/min -> ft/min
    -- rotary acceleration
    (27, 26, 1, 60),                                        -- rpm/s -> rev/s²
    (28, 26, 1, 6.283185307179586),                         -- rad/s² -> rev/s²
    (29, 26, 1, 360),                                       -- deg/s² -> rev/s²
    (27, 28, 6.283185307179586, 60),                        -- rpm/s -> rad/s²
    (27, 29, 6, 1),                                         -- rpm/s -> deg/s²
    (28, 29, 360, 6.283185307179586),                       -- rad/s² -> deg/s²
    -- linear acceleration
    (33, 37, 1000, 1),                                      -- m/s² -> mm/s²
    (34, 37, 1000, 60),                                     -- m/min/s -> mm/s²
    (35, 37, 10, 1),                                        -- cm/s² -> mm/s²
    (36, 37, 1, 60),                                        -- mm/min/s -> mm/s²
    (38, 37, 25.4, 1),                                      -- in/s² -> mm/s²
    (39, 37, 25.4, 60),                                     -- in/min/s -> mm/s²
    (40, 37, 5.08, 1),                                      -- ft/min/s -> mm/s²
    (33, 34, 60, 1),                                        -- m/s² -> m/min/s
    (33, 35, 100, 1),                                       -- m/s² -> cm/s²
    (33, 36, 60000, 1),                                     -- m/s² -> mm/min/s
    (33, 38, 1000, 25.4),                                   -- m/s² -> in/s²
    (33, 39, 60000, 25.4),                                  -- m/s² -> in/min/s
    (33, 40, 60000, 304.8),                                 -- m/s² -> ft/min/s
    (34, 35, 1000, 600),                                    -- m/min/s -> cm/s²
    (34, 36, 1000, 1),                                      -- m/min/s -> mm/min/s
    (34, 38, 1000, 1524),                                   -- m/min/s -> in/s²
    (34, 39, 60000, 1524),                                  -- m/min/s -> in/min/s
    (34, 40, 60000, 18288),                                 -- m/min/s -> ft/min/s
    (35, 36, 600, 1),                                       -- cm/s² -> mm/min/s
    (35, 38, 10, 25.4),                                     -- cm/s² -> in/s²
    (35, 39, 600, 25.4),                                    -- cm/s² -> in/min/s
    (35, 40, 600, 304.8),                                   -- cm/s² -> ft/min/s
    (36, 38, 1, 1524),                                      -- mm/min/s -> in/s²
    (36, 39, 60, 1524),                                     -- mm/min/s -> in/min/s
    (36, 40, 60, 18288),                                    -- mm/min/s -> ft/min/s
    (38, 39, 60, 1),                                        -- in/s² -> in/min/s
    (38, 40, 5, 1),                                         -- in/s² -> ft/min/s
    (39, 40, 1524, 18288),                                  -- in/min/s -> ft/min/s
    -- weight
    (49, 51, 9.80665, 1),                                   -- kg -> N
    (50, 51, 0.00980665, 1),                                -- g -> N
    (52, 51, 1000, 1),                                      -- kN -> N
    (53, 51, 4.4482216152605, 1),                           -- lb -> N
    (54, 51, 0.27801385095378125, 1),                       -- oz -> N
    (49, 50, 1000, 1),                                      -- kg -> g
    (49, 52, 0.00980665, 1),                                -- kg -> kN
    (49, 53, 9.80665, 4.4482216152605),                     -- kg -> lb
    (49, 54, 9.80665, 0.27801385095378125),                 -- kg -> oz
    (50, 52, 0.00000980665, 1),                             -- g -> kN
    (50, 53, 0.00980665, 4.4482216152605),                  -- g -> lb
    (50, 54, 0.00980665, 0.27801385095378125),              -- g -> oz
    (52, 53, 1000, 4.4482216152605),                        -- kN -> lb
    (52, 54, 1000, 0.27801385095378125),                    -- kN -> oz
    (53, 54, 16, 1),                                        -- lb -> oz
    -- torque
    (56, 55, 0.1129848290276167, 1),                        -- lb·in -> N·m
    (57, 55, 0.0070615518142260435, 1),                     -- oz·in -> N·m
    (58, 55, 0.01, 1),                                      -- N·cm -> N·m
    (83, 55, 1.3558179483314004, 1),                        -- lb·ft -> N·m
    (84, 55, 0.001, 1),                                     -- N·mm -> N·m
    (56, 57, 16, 1),                                        -- lb·in -> oz·in
    (56, 58, 11.29848290276167, 1),                         -- lb·in -> N·cm
    (56, 83, 0.1129848290276167, 1.3558179483314004),       -- lb·in -> lb·ft
    (56, 84, 112.9848290276167, 1),                         -- lb·in -> N·mm
    (57, 58, 0.0070615518142260435, 0.01),                  -- oz·in -> N·cm
    (57, 83, 0.0070615518142260435, 1.3558179483314004),    -- oz·in -> lb·ft
    (57, 84, 0.0070615518142260435, 0.001),                 -- oz·in -> N·mm
    (58, 83, 0.01, 1.3558179483314004),                     -- N·cm -> lb·ft
    (58, 84, 10, 1),                                        -- N·cm -> N·mm
    (83, 84, 1.3558179483314004, 0.001),                    -- lb·ft -> N·mm
    -- inertia
    (60, 59, 0.0000001, 1),                                 -- g·cm² -> kg·m²
    (61, 59, 0.0002926396534292, 1),                        -- lb·in² -> kg·m²
    (64, 59, 0.1129848290276167, 1),                        -- lb·in·s² -> kg·m²
    (65, 59, 0.0070615518142260435, 1),                     -- oz·in·s² -> kg·m²
    (80, 59, 0.0001, 1),                                    -- kg·cm² -> kg·m²
    (85, 59, 0.0421401100938048, 1),                        -- lb·ft² -> kg·m²
    (86, 59, 0.000018289978339325, 1),                      -- oz·in² -> kg·m²
    (60, 61, 0.0000001, 0.0002926396534292),                -- g·cm² -> lb·in²
    (60, 64, 0.0000001, 0.1129848290276167),                -- g·cm² -> lb·in·s²
    (60, 65, 0.0000001, 0.0070615518142260435),             -- g·cm² -> oz·in·s²
    (60, 80, 0.001, 1),                                     -- g·cm² -> kg·cm²
    (60, 85, 0.0000001, 0.0421401100938048),                -- g·cm² -> lb·ft²
    (60, 86, 0.0000001, 0.000018289978339325),              -- g·cm² -> oz·in²
    (61, 64, 0.0002926396534292, 0.1129848290276167),       -- lb·in² -> lb·in·s²
    (61, 65, 0.0002926396534292, 0.0070615518142260435),    -- lb·in² -> oz·in·s²
    (61, 80, 2.926396534292, 1),                            -- lb·in² -> kg·cm²
    (61, 85, 0.0002926396534292, 0.0421401100938048),       -- lb·in² -> lb·ft²
    (61, 86, 16, 1),                                        -- lb·in² -> oz·in²
    (64, 65, 16, 1),                                        -- lb·in·s² -> oz·in·s²
    (64, 80, 1129.848290276167, 1),                         -- lb·in·s² -> kg·cm²
    (64, 85, 0.1129848290276167, 0.0421401100938048),       -- lb·in·s² -> lb·ft²
    (64, 86, 0.1129848290276167, 0.000018289978339325),     -- lb·in·s² -> oz·in²
    (65, 80, 0.0070615518142260435, 0.0001),                -- oz·in·s² -> kg·cm²
    (65, 85, 0.0070615518142260435, 0.0421401100938048),    -- oz·in·s² -> lb·ft²
    (65, 86, 0.0070615518142260435, 0.000018289978339325),  -- oz·in·s² -> oz·in²
    (80, 85, 0.0001, 0.0421401100938048),                   -- kg·cm² -> lb·ft²
    (80, 86, 0.0001, 0.000018289978339325),                 -- kg·cm² -> oz·in²
    (85, 86, 2304, 1),                                      -- lb·ft² -> oz·in²
    -- density
    (63, 62, 453.59237, 16.387064),                         -- lb/in³ -> g/cm³
    (87, 62, 0.001, 1),                                     -- kg/m³ -> g/cm³
    (88, 62, 453.59237, 28316.846592),                      -- lb/ft³ -> g/cm³
    (63, 87, 453.59237, 0.016387064),                       -- lb/in³ -> kg/m³
    (63, 88, 1728, 1),                                      -- lb/in³ -> lb/ft³
    (87, 88, 28.316846592, 453.59237),                      -- kg/m³ -> lb/ft³
    -- current
    (89, 66, 0.001, 1),                                     -- mA -> A
    -- torque constant
    (68, 67, 0.01, 1),                                      -- N·cm/A -> N·m/A
    (69, 67, 0.1129848290276167, 1),                        -- lb·in/A -> N·m/A
    (70, 67, 0.0070615518142260435, 1),                     -- oz·in/A -> N·m/A
    (68, 69, 0.01, 0.1129848290276167),                     -- N·cm/A -> lb·in/A
    (68, 70, 0.01, 0.0070615518142260435),                  -- N·cm/A -> oz·in/A
    (69, 70, 16, 1),                                        -- lb·in/A -> oz·in/A
    -- power
    (71, 72, 0.001, 1),                                     -- W -> kW
    (73, 72, 0.74569987158227022, 1),                       -- hp -> kW
    (71, 73, 0.001, 0.74569987158227022),                   -- W -> hp
    -- time
    (78, 77, 0.001, 1),                                     -- ms -> s
    (79, 77, 60, 1),                                        -- min -> s
    (78, 79, 0.001, 60),                                    -- ms -> min
    -- linear force
    (96, 95, 1000, 1),                                      -- kN -> N
    (97, 95, 4.4482216152605, 1),                           -- lbf -> N
    (98, 95, 0.27801385095378125, 1),                       -- ozf -> N
    (96, 97, 1000, 4.4482216152605),                        -- kN -> lbf
    (96, 98, 1000, 0.27801385095378125),                    -- kN -> ozf
    (97, 98, 16, 1),                                        -- lbf -> ozf
    -- force constant
    (82, 81, 4.4482216152605, 1),                           -- lbf/A -> N/A
    -- pitch and lead: 43 is the basic unit
    (41, 43, -1, 1),                                        -- mm/rev <-> rev/mm, reciprocal
    (45, 47, -1, 1),                                        -- in/rev <-> rev/in, reciprocal
    (42, 44, -1, 1),                                        -- m/rev <-> rev/m, reciprocal
    (46, 48, -1, 1),                                        -- ft/rev <-> rev/ft, reciprocal
    (41, 47, 0, 0),                                         -- mm/rev <-> rev/in, by formula
    (43, 45, 0, 0),                                         -- rev/mm <-> in/rev, by formula
    (47, 43, 1, 25.4),                                      -- rev/in -> rev/mm
    (44, 43, 0.001, 1),                                     -- rev/m -> rev/mm
    (48, 43, 1, 304.8),                                     -- rev/ft -> rev/mm
    (44, 47, 0.0254, 1),                                    -- rev/m -> rev/in
    (44, 48, 0.3048, 1),                                    -- rev/m -> rev/ft
    (47, 48, 12, 1),                                        -- rev/in -> rev/ft
    (41, 45, 1, 25.4),                                      -- mm/rev -> in/rev
    (42, 41, 1000, 1),                                      -- m/rev -> mm/rev
    (42, 45, 1000, 25.4),                                   -- m/rev -> in/rev
    (42, 46, 1000, 304.8),                                  -- m/rev -> ft/rev
    (46, 41, 304.8, 1),                                     -- ft/rev -> mm/rev
    (46, 45, 12, 1);                                        -- ft/rev -> in/rev

-- Parameter catalogue: the k-th row of an owner, in Index order, is that owner's parameter k.
-- Owners: mechanism types, load types 20-28, motor types 10-18, 200 and 201, motion segments 30
-- and the quick setup 40. UnitID holds the unit type of the parameter. Status: 0 must be entered
-- (a zero leaves the mechanism incomplete); 1 may stay 0; 2 may stay 0 because the value follows
-- from other parameters (a weight from geometry and density); 3 a value of the maker's catalog.
-- TextID is the label text; HelpID is not used by the program and is 0.
CREATE TABLE ParameterSetup (
    "Index" INTEGER PRIMARY KEY,
    MechID INTEGER NOT NULL,
    UnitID INTEGER NOT NULL CHECK (UnitID BETWEEN 1 AND 24),
    Status INTEGER NOT NULL CHECK (Status BETWEEN 0 AND 3),
    TextID INTEGER NOT NULL,
    HelpID INTEGER NOT NULL
);

INSERT INTO ParameterSetup (MechID, UnitID, Status, TextID, HelpID) VALUES
    -- BeltPulley (0)
    (  0,  3, 0,  58, 0),      --  0 motor pulley diameter: "Motor Pulley Diameter"
    (  0, 11, 2,  59, 0),      --  1 motor pulley weight: "Motor Pulley Weight"
    (  0,  3, 2, 400, 0),      --  2 motor pulley thickness: "Motor Pulley Thickness"
    (  0, 14, 2, 401, 0),      --  3 motor pulley density: "Motor Pulley Density"
    (  0, 15, 0,  60, 0),      --  4 number of load pulleys: "Number of Load Pulleys"
    (  0,  3, 0,  61, 0),      --  5 load pulley diameter: "Load Pulley Diameter"
    (  0, 11, 2,  62, 0),      --  6 load pulley weight: "Load Pulley Weight"
    (  0,  3, 2, 402, 0),      --  7 load pulley thickness: "Load Pulley Thickness"
    (  0, 14, 2, 403, 0),      --  8 load pulley density: "Load Pulley Density"
    (  0, 11, 1,  63, 0),      --  9 belt weight: "Belt Weight"
    (  0, 19, 1,  65, 0),      -- 10 efficiency: "Mechanism Efficiency"
    (  0, 12, 1, 482, 0),      -- 11 torque at the input shaft: "Friction Torque at Shaft"
    -- Conveyor (1)
    (  1,  3, 0,  58, 0),      --  0 motor pulley diameter: "Motor Pulley Diameter"
    (  1, 11, 1,  59, 0),      --  1 motor pulley weight: "Motor Pulley Weight"
    (  1, 15, 1,  60, 0),      --  2 number of load pulleys: "Number of Load Pulleys"
    (  1,  3, 1,  61, 0),      --  3 load pulley diameter: "Load Pulley Diameter"
    (  1, 11, 1,  62, 0),      --  4 load pulley weight: "Load Pulley Weight"
    (  1, 11, 1,  63, 0),      --  5 belt weight: "Belt Weight"
    (  1, 15, 1,  64, 0),      --  6 friction coefficient: "Friction Coefficient"
    (  1, 19, 1,  65, 0),      --  7 efficiency: "Mechanism Efficiency"
    (  1, 11, 1,  66, 0),      --  8 thrust force: "Thrust Forces"
    (  1, 20, 1,  67, 0),      --  9 mounting angle: "Angle"
    (  1, 13, 1,  73, 0),      -- 10 additional inertia at the input: "Inertia"
    -- Coupling (2)
    (  2,  3, 0, 146, 0),      --  0 outer diameter: "Outer Diameter"
    (  2,  3, 1, 145, 0),      --  1 inner diameter: "Inner Diameter"
    (  2,  3, 2,  70, 0),      --  2 length: "Length"
    (  2, 11, 2,  71, 0),      --  3 weight: "Weight"
    (  2, 14, 2,  72, 0),      --  4 material density: "Material Density"
    -- Disk (3)
    (  3,  3, 0, 208, 0),      --  0 diameter: "Disk Diameter"
    (  3,  3, 2, 209, 0),      --  1 thickness: "Disk Thickness"
    (  3, 11, 2,  71, 0),      --  2 weight: "Weight"
    (  3, 14, 2, 210, 0),      --  3 material density: "Disk Density"
    -- Gearbox (4)
    (  4, 19, 1, 205, 0),      --  0 efficiency: "Reducer Efficiency"
    (  4, 13, 1, 206, 0),      --  1 inertia at the input: "Reducer Inertia"
    (  4, 21, 0, 207, 0),      --  2 ratio: "Reducer Ratio"
    (  4, 11, 1,  71, 0),      --  3 weight: "Weight"
    -- Leadscrew (5)
    (  5,  3, 0,  81, 0),      --  0 screw diameter: "Screw Diameter"
    (  5,  3, 0,  82, 0),      --  1 screw length: "Screw Length"
    (  5, 14, 0,  72, 0),      --  2 material density: "Material Density"
    (  5, 10, 0,  75, 0),      --  3 pitch or lead: "Pitch / Lead"
    (  5, 19, 1,  65, 0),      --  4 efficiency: "Mechanism Efficiency"
    (  5, 15, 1,  64, 0),      --  5 friction coefficient: "Friction Coefficient"
    (  5, 12, 1,  76, 0),      --  6 preload torque: "Preload Torque"
    (  5, 11, 1,  66, 0),      --  7 thrust force: "Thrust Forces"
    (  5, 11, 1,  77, 0),      --  8 carriage (table) weight: "Table Weight"
    (  5, 20, 1,  67, 0),      --  9 mounting angle: "Angle"
    (  5, 13, 1,  73, 0),      -- 10 additional inertia at the input: "Inertia"
    (  5,  4, 1,  78, 0),      -- 11 maximum (terminal) velocity, rotary or linear: "Max. Velocity"
    -- RackPinion (6)
    (  6,  3, 0,  83, 0),      --  0 pinion diameter: "Pinion Diameter"
    (  6,  3, 1,  84, 0),      --  1 pinion length: "Pinion Length"
    (  6, 11, 1,  80, 0),      --  2 rack weight: "Rack Weight"
    (  6,  3, 1, 178, 0),      --  3 rack length: "Rack Length"
    (  6, 14, 1,  72, 0),      --  4 material density: "Material Density"
    (  6, 10, 1,  75, 0),      --  5 travel per revolution: "Pitch / Lead"
    (  6, 19, 1,  65, 0),      --  6 efficiency: "Mechanism Efficiency"
    (  6, 15, 1,  64, 0),      --  7 friction coefficient: "Friction Coefficient"
    (  6, 11, 1,  66, 0),      --  8 thrust force: "Thrust Forces"
    (  6, 20, 1,  67, 0),      --  9 mounting angle: "Angle"
    (  6, 13, 1,  73, 0),      -- 10 additional inertia at the input: "Inertia"
    -- RotaryTable (7)
    (  7, 19, 1,  65, 0),      --  0 efficiency: "Mechanism Efficiency"
    (  7, 13, 1,  73, 0),      --  1 additional inertia at the input: "Inertia"
    (  7, 21, 1,  74, 0),      --  2 ratio: "Ratio"
    (  7, 11, 1,  77, 0),      --  3 table weight: "Table Weight"
    (  7,  3, 0,  68, 0),      --  4 table diameter: "Table Diameter"
    (  7,  3, 0,  69, 0),      --  5 table thickness: "Table Thickness"
    (  7, 14, 0,  72, 0),      --  6 material density: "Material Density"
    (  7,  5, 1, 211, 0),      --  7 maximum input velocity: "Max. Velocity At Shaft"
    -- NipRoll (9): roller 1 the drive roller, rollers 2 the driven rollers
    (  9,  3, 0, 474, 0),      --  0 roller 1 outer diameter: "Drive Roller Outer Diameter"
    (  9,  3, 1, 483, 0),      --  1 roller 1 inner diameter: "Drive Roller Inner Diameter"
    (  9,  3, 0, 475, 0),      --  2 roller 1 length: "Drive Roller Length"
    (  9, 14, 0, 476, 0),      --  3 roller 1 density: "Drive Roller Density"
    (  9, 15, 1, 477, 0),      --  4 number of rollers 2: "Number of Driven Rollers"
    (  9,  3, 1, 478, 0),      --  5 roller 2 outer diameter: "Driven Roller Outer Diameter"
    (  9,  3, 1, 484, 0),      --  6 roller 2 inner diameter: "Driven Roller Inner Diameter"
    (  9,  3, 1, 479, 0),      --  7 roller 2 length: "Driven Roller Length"
    (  9, 14, 1, 480, 0),      --  8 roller 2 density: "Driven Roller Density"
    (  9, 11, 1, 481, 0),      --  9 web tension: "Web Tension"
    (  9, 12, 1, 482, 0),      -- 10 friction torque at the shaft: "Friction Torque at Shaft"
    -- Winder1 (61), centre driven: roller 1 the wound roll, rollers 2 the support rollers
    ( 61,  3, 0, 495, 0),      --  0 roller 1 outer diameter: "Roller Max. Outer Diameter"
    ( 61,  3, 1, 496, 0),      --  1 roller 1 inner diameter: "Roller Inner Diameter"
    ( 61,  3, 0, 497, 0),      --  2 roller 1 length: "Roller Width"
    ( 61, 14, 0, 498, 0),      --  3 roller 1 density: "Roller Density"
    ( 61, 15, 1, 499, 0),      --  4 number of rollers 2: "Number of Support Rollers"
    ( 61,  3, 1, 500, 0),      --  5 roller 2 outer diameter: "Support Roller Outer  Diam."
    ( 61,  3, 1, 501, 0),      --  6 roller 2 inner diameter: "Support Roller Inner Diam."
    ( 61,  3, 1, 502, 0),      --  7 roller 2 length: "Support Roller Length"
    ( 61, 14, 1, 503, 0),      --  8 roller 2 density: "Support Roller Density"
    ( 61, 11, 1, 481, 0),      --  9 web tension: "Web Tension"
    ( 61, 12, 1, 482, 0),      -- 10 friction torque at the shaft: "Friction Torque at Shaft"
    -- Winder2 (62), surface driven: the motor turns the support rollers (rollers 2)
    ( 62,  3, 0, 495, 0),      --  0 roller 1 outer diameter: "Roller Max. Outer Diameter"
    ( 62,  3, 1, 496, 0),      --  1 roller 1 inner diameter: "Roller Inner Diameter"
    ( 62,  3, 0, 497, 0),      --  2 roller 1 length: "Roller Width"
    ( 62, 14, 0, 498, 0),      --  3 roller 1 density: "Roller Density"
    ( 62, 15, 1, 499, 0),      --  4 number of rollers 2: "Number of Support Rollers"
    ( 62,  3, 0, 500, 0),      --  5 roller 2 outer diameter: "Support Roller Outer  Diam."
    ( 62,  3, 1, 501, 0),      --  6 roller 2 inner diameter: "Support Roller Inner Diam."
    ( 62,  3, 1, 502, 0),      --  7 roller 2 length: "Support Roller Length"
    ( 62, 14, 1, 503, 0),      --  8 roller 2 density: "Support Roller Density"
    ( 62, 11, 1, 481, 0),      --  9 web tension: "Web Tension"
    ( 62, 12, 1, 482, 0),      -- 10 friction torque at the shaft: "Friction Torque at Shaft"
    -- Generic (65)
    ( 65, 13, 1,  73, 0),      --  0 inertia at the input: "Inertia"
    ( 65, 12, 1, 482, 0),      --  1 torque at the input: "Friction Torque at Shaft"
    ( 65, 21, 1,  74, 0),      --  2 ratio: "Ratio"
    ( 65, 19, 1,  65, 0),      --  3 efficiency: "Mechanism Efficiency"
    -- Gear reducer of the maker's catalog (66)
    ( 66, 21, 0,  74, 0),      --  0 ratio: "Ratio"
    ( 66, 13, 3, 613, 0),      --  1 inertia at the input: "Moment of Inertia"
    ( 66, 12, 3, 614, 0),      --  2 friction torque: "Internal Friction"
    ( 66, 19, 3,  65, 0),      --  3 efficiency: "Mechanism Efficiency"
    ( 66, 11, 3,  71, 0),      --  4 weight: "Weight"
    ( 66, 12, 3, 615, 0),      --  5 nominal output torque: "Nominal Output Torque"
    ( 66, 12, 3, 616, 0),      --  6 maximum output torque: "Max. Output Torque"
    ( 66,  5, 3, 617, 0),      --  7 maximum input speed: "Max. Input Speed"
    -- Linear actuator of the maker's catalog (67)
    ( 67, 13, 3, 613, 0),      --  0 inertia at the input: "Moment of Inertia"
    ( 67, 15, 1, 634, 0),      --  1 inertia per unit of load weight: "Inertia Factor"
    ( 67,  3, 3, 620, 0),      --  2 stroke length: "Stroke Length"
    ( 67, 10, 0,  75, 0),      --  3 pitch or lead: "Pitch / Lead"
    ( 67, 19, 3,  65, 0),      --  4 efficiency: "Mechanism Efficiency"
    ( 67, 15, 3,  64, 0),      --  5 friction coefficient: "Friction Coefficient"
    ( 67, 11, 3,  77, 0),      --  6 carriage (table) weight: "Table Weight"
    ( 67, 12, 3, 482, 0),      --  7 friction torque: "Friction Torque at Shaft"
    ( 67, 11, 1,  66, 0),      --  8 thrust force: "Thrust Forces"
    ( 67,  6, 3, 622, 0),      --  9 maximum velocity: "Maximum Velocity"
    ( 67,  9, 3, 623, 0),      -- 10 maximum acceleration: "Maximum Acceleration"
    ( 67, 20, 1, 624, 0),      -- 11 mounting angle: "Angle of Actuator Mounting"
    ( 67, 11, 3,  71, 0),      -- 12 weight: "Weight"
    -- Load 20: Weight only
    ( 20, 11, 0,  71, 0),      --  0 weight: "Weight"
    -- Load 21: Solid cylinder
    ( 21,  3, 0,  70, 0),      --  0 length: "Length"
    ( 21,  3, 0, 146, 0),      --  1 diameter: "Outer Diameter"
    ( 21, 14, 0,  72, 0),      --  2 material density: "Material Density"
    -- Load 22: Hollow cylinder
    ( 22,  3, 0,  70, 0),      --  0 length: "Length"
    ( 22,  3, 1, 145, 0),      --  1 inner diameter: "Inner Diameter"
    ( 22,  3, 0, 146, 0),      --  2 outer diameter: "Outer Diameter"
    ( 22, 14, 0,  72, 0),      --  3 material density: "Material Density"
    -- Load 23: Solid rectangular block
    ( 23,  3, 0,  70, 0),      --  0 length: "Length"
    ( 23,  3, 0, 124, 0),      --  1 first side of the cross-section: "Width"
    ( 23,  3, 0, 125, 0),      --  2 second side of the cross-section: "Height"
    ( 23, 14, 0,  72, 0),      --  3 material density: "Material Density"
    -- Load 24: Entered inertia
    ( 24, 13, 0,  73, 0),      --  0 load inertia: "Inertia"
    -- Load 25: Linear: mass and friction force
    ( 25, 11, 0,  71, 0),      --  0 moving mass (as a weight): "Weight"
    ( 25, 23, 1, 587, 0),      --  1 friction force: "Friction Force"
    -- Load 26: Linear: solid cylinder
    ( 26,  3, 0,  70, 0),      --  0 length: "Length"
    ( 26,  3, 0, 146, 0),      --  1 diameter: "Outer Diameter"
    ( 26, 14, 0,  72, 0),      --  2 material density: "Material Density"
    -- Load 27: Linear: hollow cylinder
    ( 27,  3, 0,  70, 0),      --  0 length: "Length"
    ( 27,  3, 1, 145, 0),      --  1 inner diameter: "Inner Diameter"
    ( 27,  3, 0, 146, 0),      --  2 outer diameter: "Outer Diameter"
    ( 27, 14, 0,  72, 0),      --  3 material density: "Material Density"
    -- Load 28: Linear: solid rectangular block
    ( 28,  3, 0,  70, 0),      --  0 length: "Length"
    ( 28,  3, 0, 124, 0),      --  1 first side of the cross-section: "Width"
    ( 28,  3, 0, 125, 0),      --  2 second side of the cross-section: "Height"
    ( 28, 14, 0,  72, 0),      --  3 material density: "Material Density"
    -- Motor 10: Generic motor
    ( 10,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    ( 10, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    ( 10, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    ( 10, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    ( 10, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    ( 10, 11, 1,  50, 0),      --  5 weight: "Weight"
    ( 10, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    ( 10, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    ( 10, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    ( 10, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 11: Syn. AC servo motor
    ( 11,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    ( 11, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    ( 11, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    ( 11, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    ( 11, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    ( 11, 11, 1,  50, 0),      --  5 weight: "Weight"
    ( 11, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    ( 11, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    ( 11, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    ( 11, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 12: DC servo brushless
    ( 12,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    ( 12, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    ( 12, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    ( 12, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    ( 12, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    ( 12, 11, 1,  50, 0),      --  5 weight: "Weight"
    ( 12, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    ( 12, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    ( 12, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    ( 12, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 13: Synch. DC servo motor
    ( 13,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    ( 13, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    ( 13, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    ( 13, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    ( 13, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    ( 13, 11, 1,  50, 0),      --  5 weight: "Weight"
    ( 13, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    ( 13, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    ( 13, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    ( 13, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 14: Pancake motor
    ( 14,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    ( 14, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    ( 14, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    ( 14, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    ( 14, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    ( 14, 11, 1,  50, 0),      --  5 weight: "Weight"
    ( 14, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    ( 14, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    ( 14, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    ( 14, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 15: Stepper motor
    ( 15,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    ( 15, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    ( 15, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    ( 15, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    ( 15, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    ( 15, 11, 1,  50, 0),      --  5 weight: "Weight"
    ( 15, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    ( 15, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    ( 15, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    ( 15, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 16: no name of its own
    ( 16,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    ( 16, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    ( 16, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    ( 16, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    ( 16, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    ( 16, 11, 1,  50, 0),      --  5 weight: "Weight"
    ( 16, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    ( 16, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    ( 16, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    ( 16, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 17: no name of its own
    ( 17,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    ( 17, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    ( 17, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    ( 17, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    ( 17, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    ( 17, 11, 1,  50, 0),      --  5 weight: "Weight"
    ( 17, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    ( 17, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    ( 17, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    ( 17, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 18: Asyn. AC servo motor
    ( 18,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    ( 18, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    ( 18, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    ( 18, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    ( 18, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    ( 18, 11, 1,  50, 0),      --  5 weight: "Weight"
    ( 18, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    ( 18, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    ( 18, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    ( 18, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 200: Direct drive
    (200,  5, 1, 251, 0),      --  0 maximum (rated) speed: "Rated Speed"
    (200, 12, 1, 252, 0),      --  1 rated torque: "Rated Torque"
    (200, 12, 1, 253, 0),      --  2 peak torque: "Max. (Peak) Torque"
    (200, 13, 1, 220, 0),      --  3 rotor inertia: "Rotor Inertia"
    (200, 17, 1,  53, 0),      --  4 torque constant Kt: "Kt"
    (200, 11, 1,  50, 0),      --  5 weight: "Weight"
    (200, 13, 1, 361, 0),      --  6 brake inertia: "Brake Inertia"
    (200, 21, 1, 362, 0),      --  7 gear ratio: "Gear Ratio"
    (200, 13, 1, 363, 0),      --  8 gear inertia: "Gear Inertia"
    (200, 11, 1, 366, 0),      --  9 brake weight: "Brake Weight"
    -- Motor 201: linear motor
    (201,  6, 1, 251, 0),      --  0 maximum speed: "Rated Speed"
    (201, 23, 1, 582, 0),      --  1 rated force: "Rated Force"
    (201, 23, 1, 583, 0),      --  2 peak force: "Max. Force"
    (201, 11, 1, 585, 0),      --  3 forcer mass (as a weight): "Forcer Mass"
    (201, 23, 1, 587, 0),      --  4 friction force: "Friction Force"
    (201, 24, 1, 586, 0),      --  5 force constant Kf: "Kf"
    (201, 11, 1,  50, 0),      --  6 weight: "Weight"
    -- Motion segment (30), in the order of the segment table
    ( 30,  4, 1, 132, 0),      --  0 start velocity: "Initial Velocity"
    ( 30,  4, 1, 133, 0),      --  1 end velocity: "Final Velocity"
    ( 30, 22, 1, 134, 0),      --  2 time: "Duration"
    ( 30,  7, 1, 135, 0),      --  3 acceleration: "Acceleration"
    ( 30,  1, 1, 136, 0),      --  4 distance: "Distance"
    ( 30, 15, 1, 196, 0),      --  5 load weight applied (1): "Load Weight Is Applied"
    ( 30, 15, 1, 395, 0),      --  6 thrust forces applied (1): "Thrust Forces Are Applied"
    -- Quick setup (40)
    ( 40,  4, 1, 147, 0),      --  0 velocity: "Velocity"
    ( 40, 22, 1, 139, 0),      --  1 total time: "Total Time"
    ( 40,  1, 1, 136, 0),      --  2 distance: "Distance"
    ( 40, 22, 1, 137, 0),      --  3 acceleration time: "Accel. Time"
    ( 40, 22, 1, 138, 0),      --  4 deceleration time: "Decel.Time"
    ( 40, 22, 1, 148, 0);      --  5 dwell time: "Dwell Time"

CREATE TABLE FunctionalitySettings (
    DynamicMenu INTEGER NOT NULL CHECK (DynamicMenu IN (-1, 0)),
    SafetyFactors INTEGER NOT NULL CHECK (SafetyFactors IN (-1, 0)),
    ReportOptions INTEGER NOT NULL CHECK (ReportOptions IN (-1, 0)),
    GraphOptions INTEGER NOT NULL CHECK (GraphOptions IN (-1, 0))
);
INSERT INTO FunctionalitySettings (DynamicMenu, SafetyFactors, ReportOptions, GraphOptions) VALUES (-1, -1, -1, -1);
