-- Reference tables "APPDATA.MDB": typical values that the axis design windows offer for picking.
-- tools/gendb builds it into the program folder; the program only reads it. Sliding (kinetic)
-- friction unless named otherwise; rolling elements give their rolling friction.

-- Friction coefficients of material pairs. A pick takes the value from the second character of its
-- text, at most four characters: every value is below 1 with at most three decimals.
CREATE TABLE Coefficient (
    Materials TEXT NOT NULL UNIQUE COLLATE NOCASE,
    Coefficient REAL NOT NULL CHECK (Coefficient > 0 AND Coefficient < 1)
);
INSERT INTO Coefficient (Materials, Coefficient) VALUES
    ('Aluminium on steel, dry',               0.47),
    ('Brass on steel, dry',                   0.44),
    ('Bronze on steel, lubricated',           0.16),
    ('Cast iron on cast iron, dry',           0.15),
    ('Cast iron on steel, dry',               0.23),
    ('Conveyor belt on steel slider bed',     0.35),
    ('Copper on steel, dry',                  0.36),
    ('Glass on glass, dry',                   0.4),
    ('Linear ball guide',                     0.003),
    ('Linear plain bearing, polymer',         0.15),
    ('Linear roller guide',                   0.002),
    ('Nylon on nylon',                        0.2),
    ('Nylon on steel',                        0.3),
    ('Polyethylene on steel',                 0.2),
    ('PTFE on PTFE',                          0.04),
    ('PTFE on steel',                         0.05),
    ('Rubber on steel, dry',                  0.6),
    ('Steel on steel, dry',                   0.57),
    ('Steel on steel, lubricated',            0.12),
    ('Steel wheel on steel rail',             0.002),
    ('Wood on steel, dry',                    0.3),
    ('Wood on wood, dry',                     0.35);

-- Densities: metric in g/cm³, English in lb/in³ (1 lb/in³ = 27.6799 g/cm³).
CREATE TABLE Density (
    Material TEXT NOT NULL UNIQUE COLLATE NOCASE,
    MetricNumber REAL NOT NULL CHECK (MetricNumber > 0),
    EENumber REAL NOT NULL CHECK (EENumber > 0)
);
INSERT INTO Density (Material, MetricNumber, EENumber) VALUES
    ('ABS',                      1.05, 0.03793),
    ('Acetal (POM)',             1.41, 0.05094),
    ('Acrylic (PMMA)',           1.18, 0.04263),
    ('Aluminium',                2.70, 0.09754),
    ('Brass',                    8.50, 0.3071),
    ('Bronze',                   8.80, 0.3179),
    ('Carbon fibre composite',   1.60, 0.05780),
    ('Cast iron',                7.20, 0.2601),
    ('Concrete',                 2.40, 0.08671),
    ('Copper',                   8.96, 0.3237),
    ('Glass',                    2.50, 0.09032),
    ('Glass fibre composite',    1.90, 0.06864),
    ('Granite',                  2.70, 0.09754),
    ('Lead',                    11.34, 0.4097),
    ('Magnesium',                1.74, 0.06286),
    ('Nickel',                   8.90, 0.3215),
    ('Nylon (PA 6)',             1.14, 0.04119),
    ('Paper, roll',              0.80, 0.02890),
    ('Polycarbonate',            1.20, 0.04335),
    ('Polyethylene (HDPE)',      0.95, 0.03432),
    ('Polypropylene',            0.90, 0.03251),
    ('Polyurethane',             1.20, 0.04335),
    ('PTFE',                     2.20, 0.07948),
    ('PVC',                      1.38, 0.04986),
    ('Rubber',                   0.93, 0.03360),
    ('Stainless steel',          7.93, 0.2865),
    ('Steel',                    7.85, 0.2836),
    ('Titanium',                 4.51, 0.1629),
    ('Tungsten',                19.30, 0.6973),
    ('Wood, oak',                0.75, 0.02710),
    ('Wood, pine',               0.50, 0.01806),
    ('Zinc',                     7.13, 0.2576);

-- Typical efficiencies in percent. A pick takes the value from the second character of its text,
-- at most three characters; the leading "~" marks a typical value.
CREATE TABLE Efficiency (
    Mechanism TEXT NOT NULL UNIQUE COLLATE NOCASE,
    Efficiency TEXT NOT NULL CHECK (Efficiency GLOB '~[1-9]*' AND length(Efficiency) <= 4)
);
INSERT INTO Efficiency (Mechanism, Efficiency) VALUES
    ('Ball screw',                          '~90'),
    ('Belt conveyor',                       '~85'),
    ('Bevel gear, one stage',               '~95'),
    ('Chain drive',                         '~96'),
    ('Coupling',                            '~99'),
    ('Cycloidal reducer',                   '~85'),
    ('Flat belt',                           '~96'),
    ('Harmonic drive',                      '~75'),
    ('Helical gear, one stage',             '~97'),
    ('Lead screw, bronze nut (Acme)',       '~40'),
    ('Lead screw, polymer nut',             '~55'),
    ('Linear actuator, ball screw',         '~90'),
    ('Linear actuator, toothed belt',       '~92'),
    ('Planetary gear, one stage',           '~97'),
    ('Planetary gear, two stages',          '~94'),
    ('Planetary gear, three stages',        '~91'),
    ('Rack and pinion',                     '~90'),
    ('Roller screw',                        '~88'),
    ('Rotary indexing table, worm drive',   '~60'),
    ('Spur gear, one stage',                '~97'),
    ('Timing belt',                         '~96'),
    ('V-belt',                              '~93'),
    ('Worm gear, ratio 5 to 10',            '~85'),
    ('Worm gear, ratio 30 to 60',           '~60');
