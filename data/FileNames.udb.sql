-- Linear actuator list "FileNames.udb": one row per actuator family that the linear actuator
-- picker shows as a tab. tools/gendb builds it into the program folder; the picker only reads it.
-- It is not a motor catalog: the first-run scan leaves it and the files it names out.
--
-- Rules this list keeps:
-- - The picker shows the rows of Type 'RotaryToLinear' in Priority order.
-- - FileName is a plain file name in the program folder (no folder, no ".."); the family file
--   holds the tables named by ParameterTableName (its parts) and SelectorTableName (its
--   selectors) and the table DataGridFields.

CREATE TABLE FileNames (
    Type TEXT NOT NULL,
    Priority INTEGER NOT NULL,
    Description TEXT NOT NULL,
    FileName TEXT NOT NULL,
    ParameterTableName TEXT NOT NULL,
    SelectorTableName TEXT NOT NULL
);

INSERT INTO FileNames (Type, Priority, Description, FileName, ParameterTableName, SelectorTableName) VALUES
    ('RotaryToLinear', 1, 'Ball Screw Actuators', 'CorvaneScrewActuators.udb', 'Parts', 'Selectors'),
    ('RotaryToLinear', 2, 'Belt Actuators', 'CorvaneBeltActuators.udb', 'Parts', 'Selectors'),
    ('RotaryToLinear', 3, 'Rack and Pinion Actuators', 'CorvaneRackActuators.udb', 'Parts', 'Selectors');
